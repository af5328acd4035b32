#pragma once

#include "engine/DQuorbel.h"
#include "suite/Ugnproce.h"

#include <memory>

namespace tarquil {

namespace Ui {
class Tarquil;
}

/// The main form. It is in one of two modes: data entry, where the user gives the dates, the bank and the layout; or
/// selection, where the user narrows the employees and runs the generation.
class TFrmTarquil final : public TFrmFormaProcesos, public IFormaPrincipal {
    Q_OBJECT

public:
    static constexpr char ServerGUID[] = "{1EA74CD3-6222-4BEF-83B5-1452B027C4AA}";
    static constexpr char ServerName[] = "VTarquil.VTarquilDmr";

    explicit TFrmTarquil(TDtmQuorbel& pDatos);
    ~TFrmTarquil() override;

    /// Checks the inputs in order, storing each in the run parameters. The first that is wrong is an Error.
    void ValidarDatos();
    /// Writes the employee query for the company and the entity.
    void CambiarSQL();
    /// Also reaches the reports that the components own.
    void BvAsignarRptPreview(const QObjectList& pComponentes) override;

    SDCOMConnection& Conexion() override { return DCOMCnction; }
    SClientDataSet& Temporal() override { return CdsTemporal; }
    DataSet& Empresas() override { return CdsGnEmpre; }
    void SetTituloSeleccion(const QString& pTitulo) override;
    QString getNombProg() const override { return gStNombProg; }
    QString CodiUsua() const override { return gStCodiUsua; }

protected:
    /// During a run the form refuses to close. It stops the run, and closes its window when the run has ended.
    void closeEvent(QCloseEvent* event) override;

private:
    /// The three codes of the cascade, each of which depends on those before it.
    enum TNivel { nvEntidad, nvSucursal, nvMagnetico };
    struct TCodigo;

    // Creation and modes.
    void ArmarControles();
    void EnlazarEventos();
    void FormCreate() override;
    void cmbEmpresaChange() override;
    void SpdBtnDatosClick();
    void SpdBtnSeleccionClick();
    void VLDBQbe1SetupParametros();
    void CambiarModo(bool pBoSeleccion);
    void HabilitarDatos(bool pBoHabilitar);
    void HabilitarSeleccion(bool pBoHabilitar);
    void PrepararPgina1Click();

    // Data entry.
    void InicializarDatos();
    void EdtTipEntiChange();
    void EdtCodentiChange();
    void EdtCodSucuChange();
    void EdtCodMagnChange();
    void ActivarEntidad(bool pBoActivar);
    void ActivarSucursal(bool pBoActivar);
    void ActivarMagnetico(bool pBoActivar);
    void ValidarTipoDeEntidad() const;
    TCodigo Codigo(TNivel pNivel) const;
    void MostrarNombre(TNivel pNivel, const QString& pMensaje);
    void AbrirCodigo(TNivel pNivel);
    void VPFldtipcod_entiClick();
    void VPFldcod_sucuClick();
    void VPFldcod_magnClick();
    void Buscar(TVPField& pLupa, const QStringList& pSQL, const QList<Edit*>& pDestinos);

    // The run, and what follows it.
    void BitBtnAceptaClick();
    void GenerarMagnetico();
    void OfrecerResultados();
    void BitBtnRptErrClick();
    void BitBtnMagneticoClick();
    void BitBtnListadoClick();

    std::unique_ptr<Ui::Tarquil> ui;
    TDtmQuorbel& FDatos;
    SClientDataSet QryError{"QryError", "DtsPError"};
    TVInfoAyuda VInfoAyuda1;
    bool FEnProceso = false;
    bool FCierrePedido = false;
};

extern QPointer<TFrmTarquil> FrmTarquil;

} // namespace tarquil

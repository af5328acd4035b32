#pragma once

#include "engine/DQuorbel.Datos.h"
#include "engine/IFormaPrincipal.h"
#include "engine/Listado.h"
#include "platform/DataSource.h"
#include "query/uTbvConsultasVBO.h"
#include "shared/uTbvDevLog.h"

namespace tarquil {

inline constexpr char CodigoDePrograma[] = "VTarquil";

/// The values of TDtmQuorbel::gSmTipArch.
enum TTipoArchivo : qint16 { taInscripcion, taRetiro };

/// What the main form and the engine share for a run: its parameters, the selected employees, the listing, and the
/// module's one query component and one log.
class TDtmQuorbel : public QObject {
public:
    explicit TDtmQuorbel(QObject* aOwner = nullptr);

    /// Binds the data sets to the main form, which is created after this data module.
    void Conectar(IFormaPrincipal& pForma);
    IFormaPrincipal& Forma() const { return *FForma; }
    /// Runs a statement in the main form's scratch data set.
    DataSet& ConsultarEnTemporal(const QStringList& pSQL) const;

    /// Leaves the listing open and empty, whatever was last loaded into it or failed to be.
    void CrearCdsReporte();
    /// Keeps this run's company, kind and period with the listing's rows, which may be shown long after it.
    void EncabezarCdsReporte();
    void frxReporteGetValue(const QString& VarName, Variant& Value) const;
    /// Deletes a contract's unpaid cheques of a period.
    void BorrarChegi(long double pExCodEmpl, const QString& pStNroCont, DateTime pDtFecInic, DateTime pDtFecFina);

    TbvConsultasVBO gConsultasDB{this};
    TbvDevLog gBvDevLog{this};

    QString gStFiltroListado; ///< The account class that the listing shows; empty for all.
    DateTime gDtFecInic, gDtFecFina, gDtFecAbon;
    qint16 gSmCodEnti = 0, gSmCodMagn = 0, gSmCodSucu = 0;
    qint32 gInSecEmpl = 0;
    QString gStTipEnti;
    QString gStCodEnti, gStCodSucu, gStCodMagn; ///< The names, not the codes.
    qint16 gSmTipArch = taInscripcion;

    TQryEmpleados QryEmpleados;
    TQryNmEntid QryNmEntid;
    TQryNmSucur QryNmSucur;
    TQryMagnetico QryMagnetico;
    TQryNmMuni QryNmMuni;
    DataSource DtsEmpleados{&QryEmpleados}, DtsNmEnti{&QryNmEntid}, DtsNmSucur{&QryNmSucur}, DtsNmCaban{&QryMagnetico};

    ClientDataSet cdsReporte{"cdsReporte"};
    TListado frxReporte{this, cdsReporte};
    PrinterSetupDialog PrinterSetupDialog1;

private:
    void DataModuleCreate();
    void QryEmpleadosAfterOpen() { MostrarCantidad(QryEmpleados.recordCount()); }
    void QryEmpleadosAfterClose() { MostrarCantidad(0); }
    void QryEmpleadosCalcFields();
    void MostrarCantidad(int pFilas);

    IFormaPrincipal* FForma = nullptr;
};

extern QPointer<TDtmQuorbel> DtmQuorbel;

/// A file in the folder of the generation's work files, or without a name the folder itself. Creates the folder.
QString RutaDeTrabajo(const QString& pNombre = {});
QString RutaDelListado();

} // namespace tarquil

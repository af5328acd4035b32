#include "module/UTarquil.h"

#include "engine/DMgEngin.h"
#include "module/UFiltLis.h"
#include "platform/Error.h"
#include "shared/UINFOP50.h"
#include "shared/uTbvEntorno.h"
#include "ui_UTarquil.h"

#include <QCloseEvent>
#include <QFileInfo>

namespace tarquil {

void TFrmTarquil::BitBtnAceptaClick()
{
    // Criteria that the server failed to answer leave the query closed.
    if (!FDatos.QryEmpleados.isOpen())
        throw Error("No hay una selección de empleados. Aplique de nuevo los criterios");
    // The kind is the one input that can still change once the employees are selected.
    FDatos.gSmTipArch = qint16(ui->RGTipo->itemIndex());
    FEnProceso = true;
    const QScopeGuard alTerminar([this] {
        FEnProceso = false;
        if (std::exchange(FCierrePedido, false))
            QTimer::singleShot(0, window(), &QWidget::close);
    });
    const auto mostrarLog = [this] {
        if (EnEntornoDesarrollo())
            FDatos.gBvDevLog.GuardarLog({}).ShowLog();
    };

    try {
        GenerarMagnetico();
        OfrecerResultados();
    } catch (const Error&) {
        mostrarLog();
        throw;
    }
    mostrarLog();
}

void TFrmTarquil::GenerarMagnetico()
{
    // The progress window lets events through, and none may change what the engine is reading.
    setEnabled(false);
    window()->setCursor(Qt::BusyCursor);
    const QScopeGuard alTerminar([this] {
        window()->unsetCursor();
        setEnabled(true);
        BitBtnAcepta->setFocus();
    });

    FDatos.gBvDevLog.Clear(true).Add("Inicia Proceso...");
    FrmInfoP50->setWindowTitle("Información del Proceso de Generación de Magnéticos");
    FrmInfoP50->Inicializar(FDatos.QryEmpleados.recordCount(), true);
    try {
        if (!FCierrePedido)
            DtmMgEngine->Magnetico();
    } catch (const Error& falla) {
        FDatos.gBvDevLog.AddError(falla.message(), {}, {}, {});
    }
    FrmInfoP50->Finalizar();
    FrmInfoP50->close();
    FDatos.gBvDevLog.Add("Finaliza Proceso...");
}

void TFrmTarquil::OfrecerResultados()
{
    ui->BitBtnMagnetico->setEnabled(true);
    ui->BitBtnListado->setEnabled(true);
    if (!FDatos.gBvDevLog.HayErrorOAviso())
        return;
    FDatos.gBvDevLog.Add("   Con Error");
    ui->BitBtnRptErr->setEnabled(true);
    if (confirmWarning("La generación del magnético a terminado con errores\r      ¿Desea Ver el reporte de errores?"))
        BitBtnRptErrClick();
}

void TFrmTarquil::closeEvent(QCloseEvent* event)
{
    event->setAccepted(!FEnProceso);
    if (FEnProceso) {
        FCierrePedido = true;
        FrmInfoP50->BDetenerProcesoClick();
    }
}

void TFrmTarquil::BitBtnRptErrClick()
{
    FDatos.gBvDevLog.ShowErrors({}, {});
}

void TFrmTarquil::BitBtnMagneticoClick()
{
    AbrirArchivo(DtmMgEngine->PathArchivoMagnetico(), false);
}

/// Shows the listing that the last run saved, also a run of an earlier day.
void TFrmTarquil::BitBtnListadoClick()
{
    if (!QFileInfo::exists(RutaDelListado()))
        throw Error("No existen datos generados");
    ClientDataSet& listado = FDatos.cdsReporte;
    listado.clearFields();
    listado.loadFromFile(RutaDelListado());

    TFrmFiltList FrmFiltList(this);
    if (FrmFiltList.exec() != QDialog::Accepted)
        return;
    FDatos.gStFiltroListado = FrmFiltList.ClaseDeCuenta();
    const QScopeGuard sinFiltro([&] { listado.setFilter({}); });
    if (!FDatos.gStFiltroListado.isEmpty())
        listado.setFilter("TipoCuenta = " + quoted(FDatos.gStFiltroListado));
    FDatos.frxReporte.showReport();
}

} // namespace tarquil

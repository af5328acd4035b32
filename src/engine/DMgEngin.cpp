/*
 * Runs the making of a file from start to end. Magnetico loads the layout, asks where to save,
 * lets ProcesarInfo build the lines and writes them. ProcesarInfo works in two passes: the
 * employees first, which settles the totals, and then the record types in order, with the stored
 * detail lines put in at their place. Errors in the layout reach the caller of Magnetico, while
 * those of the run itself are logged and show up as missing lines, which is why the result is
 * checked afterwards.
 */
#include "engine/DMgEngin.h"

#include "platform/Application.h"
#include "platform/Error.h"
#include "platform/Files.h"
#include "shared/UINFOP50.h"
#include "shared/uAbrirConsulta.h"

namespace tarquil {

// Becomes null by itself when the module is destroyed.
QPointer<TDtmMgEngine> DtmMgEngine;

// Keeps references to pDatos and its log, so pDatos must outlive this object.
TDtmMgEngine::TDtmMgEngine(TDtmQuorbel& pDatos, QObject* aOwner)
    : QObject(aOwner), FDatos(pDatos), gBvDevLog(pDatos.gBvDevLog)
{
    // TblCntmg is absent because it is created locally and asks nothing of a server.
    for (ClientDataSet* consulta : std::initializer_list<ClientDataSet*>{
             &QryNmCaban, &QryNmDeban, &QryCtaReg, &QryNmSuRel, &QrySustituto, &QryFntDatos, &QryNoInclud})
        consulta->setRemoteServer(&FDatos.Forma().Conexion());
    QryNoInclud.onCalcFields = [this] { QryNoIncludCalcFields(); };
}

void TDtmMgEngine::Magnetico()
{
    gBvDevLog.Add("Entra a: TDtmMgEngine.Magnetico");
    gArchivoMagnetico.clear();
    // What the last run left open may have been corrected since.
    QryNmCaban.close();
    QryNmDeban.close();
    QryNmSuRel.close();
    // Comes before the dialog, which proposes the file name stored in the layout.
    CargarDefinicion();

    SveDlgArchivo.folder = RutaDeTrabajo();
    SveDlgArchivo.fileName = namePart(QryNmCaban.NOM_FISI.toText());
    const QString ruta = SveDlgArchivo.execute(FrmInfoP50);
    // The user cancelled; nothing has been built or written yet.
    if (ruta.isEmpty())
        return;
    FPathArchivoMagnetico = ruta;
    gBvDevLog.Add("FPathArchivoMagnetico", ruta);

    ProcesarInfo();
    // ProcesarInfo does not pass on its errors, so an empty list is the sign that the run failed
    // before its first line. A run that failed later still has its lines written.
    if (gArchivoMagnetico.isEmpty())
        throw Error("No se generaron registros. El archivo no se generó");
    writeTextFile(ruta, gArchivoMagnetico);
    gBvDevLog.Add("Archivo Magnético Guardado...! Registros", qint64(gArchivoMagnetico.size()));
    AvisarSiFaltanEmpleados();
}

/// Such a file has its header and its totals like any other, so nothing in it shows what it lacks.
void TDtmMgEngine::AvisarSiFaltanEmpleados()
{
    const auto avisar = [this](const QString& pAviso) {
        gBvDevLog.AddWarning(pAviso, QString::number(Application::tag()), {}, {});
    };
    // The cursor is where RecorrerSeleccion left it, so not being at the end means that the walk
    // was stopped.
    if (const DataSet& seleccion = FDatos.QryEmpleados; !seleccion.eof()) {
        avisar(QString("El archivo está incompleto: el proceso se detuvo tras revisar %1 de los %2 empleados "
                       "seleccionados. Genérelo de nuevo antes de enviarlo al banco")
                   .arg(seleccion.position())
                   .arg(seleccion.recordCount()));
    }
    if (gArchivoPreCalculoEmpleados.isEmpty())
        avisar("El archivo no tiene empleados. Compruebe que pulsó Criterios, y revise las fechas y el tipo");
}

void TDtmMgEngine::CargarDefinicion()
{
    const qint16 codigo = FDatos.gSmCodMagn;
    AbrirConsulta(QryNmCaban, {Application::tag()});
    // Also places the cursor on the layout that the rest of the run reads.
    if (!QryNmCaban.locate("cod_magn", codigo))
        throw Error("No pudo ser localizada la definición de magnetico");

    AbrirConsulta(QryNmDeban, {Application::tag(), codigo});
    if (QryNmDeban.isEmpty())
        throw Error(
            QString("No hay registros de estructura (Nm_Deban) del archivo magnético seleccionado: %1").arg(codigo));
    // Checked up front: a zero would divide by zero in IterarEmpleados, and the loop in
    // ExtraerEmpleados would not advance.
    if (QryNmCaban.REG_LINE.toInt() < 1) {
        throw Error(QString("El magnético %1 (%2) debe tener al menos 1 registro por línea")
                        .arg(QString::number(codigo), QryNmCaban.NOM_MAGN.toText()));
    }
}

// Leaves QryCtaReg open on purpose, because ArmarRegistros walks the same rows later.
int TDtmMgEngine::ContarTiposDeRegistro()
{
    QryCtaReg.close();
    AbrirConsulta(QryCtaReg, {Application::tag(), FDatos.gSmCodMagn});
    return QryCtaReg.recordCount();
}

void TDtmMgEngine::ArmarRutaArchivoErrores()
{
    // Everything from the first dot on is dropped: "abono.txt" gives "abono.err".
    FPathArchivoErrores = RutaDeTrabajo(namePart(QryNmCaban.NOM_FISI.toText()).section(u'.', 0, 0) + ".err");
}

/// A failure here ends the run, but the lines built until then are still written.
void TDtmMgEngine::ProcesarInfo()
{
    gBvDevLog.Add("Entra a:TDtmMgEngine.ProcesarInfo");
    // Thousands of employees share a few branches and towns, each looked up for every one of them.
    const SDCOMConnection::Memoria memoria(FDatos.Forma().Conexion());
    // The order matters. InicializarGeneral opens QryCtaReg and sets the counters,
    // LimpiarTablaDeControl empties the control table before the walk fills it, and ArmarRegistros
    // needs both the totals and the detail lines.
    try {
        ArmarRutaArchivoErrores();
        InicializarGeneral();
        LimpiarTablaDeControl();
        IterarEmpleados();
        ArmarRegistros();
    } catch (const Error& falla) {
        // If the walk failed, ArmarRegistros did not run, so gArchivoMagnetico is still empty and
        // Magnetico raises its own error.
        gBvDevLog.AddError(falla.message(), QString::number(Application::tag()), {}, {});
        FrmInfoP50->MensajeDelProceso(falla.message());
    }
}

/// Comes after the walk, so that a header sees the final totals just as a trailer does.
void TDtmMgEngine::ArmarRegistros()
{
    FrmInfoP50->MensajeDelProceso("Grabando Archivo de Magnético...");
    gBvDevLog.Add("Comienza a iterar QryCtaReg. Registros", QryCtaReg.recordCount())
        .Add("QryNmCabanREG_REPI", QryNmCaban.REG_REPI.toText());
    for (QryCtaReg.first(); !QryCtaReg.eof(); QryCtaReg.next()) {
        gBvDevLog.Add("...QryCtaRegORD_REGI", QryCtaReg.ORD_REGI.toText());
        // The repeated type stands for the whole block of employees, placed where its number falls
        // among the others. The remaining types are built now, once each.
        if (QryCtaReg.ORD_REGI.toInt() == QryNmCaban.REG_REPI.toInt())
            ExtraerEmpleados(QryNmCaban.REG_LINE.toSmallInt());
        else
            ProcesarRegistro(QryCtaReg.ORD_REGI.toSmallInt(), false);
    }
    gBvDevLog.Add("Finaliza ciclo");
    FrmInfoP50->MensajeDelProceso("Cerrando Archivo de Magnético...");
    QryFntDatos.close();
}

/// Each group of detail records is one line. Records of zeros complete the last group.
void TDtmMgEngine::ExtraerEmpleados(qint16 pSmRegistrosPorLinea)
{
    gBvDevLog.AddBreak({}, 1, false)
        .Add("Entra a TDtmMgEngine.ExtraerEmpleados. registros por linea", pSmRegistrosPorLinea);
    FrmInfoP50->MensajeDelProceso("Abriendo Archivo Temporal de Empleados...");
    gBvDevLog.Add("pSmRegistrosPorLinea=", pSmRegistrosPorLinea);

    // In a comma file a record ends without its separator, so one is added between neighbours.
    // Records of other separated files already end in theirs.
    const QString entreRegistros = EsDeComas() ? "," : "";
    const QStringList& registros = gArchivoPreCalculoEmpleados;
    // Five records at 2 per line give three lines: 1 with 2, 3 with 4, and 5 with zeros.
    for (qint64 i = 0; i < registros.size(); i += pSmRegistrosPorLinea) {
        gBvDevLog.Add("Iterando para i", i);
        QString linea = registros[i];
        // The zeros are as long as the first record of the group, which keeps a fixed-width line
        // at its full length.
        for (qint64 k = i + 1; k < i + pSmRegistrosPorLinea; ++k)
            linea +=
                entreRegistros + (k < registros.size() ? registros[k] : ReplicarCaracter(u'0', registros[i].size()));
        gArchivoMagnetico << linea;
    }
}

void TDtmMgEngine::QryNoIncludCalcFields()
{
    // Emptied first, so that an unknown employee shows a blank name.
    QryNoInclud.DtfNmbEmpleado.set(QString());
    TbvConsultasVBO& empleado = FDatos.gConsultasDB.ConsultarEmpleado(QryNoInclud.COD_EMPL.toFloat());
    if (!empleado.Existe())
        return;
    const auto de = [&](const char* pCampo) { return trim(empleado.getValorCampo(pCampo).toText()); };
    // The outer trim removes the blank in the middle when one of the two names is missing.
    QryNoInclud.DtfNmbEmpleado.set(trim(de("APE_EMPL") + u' ' + de("NOM_EMPL")));
}

} // namespace tarquil

/*
 * Walks the selected employees and builds one detail record for each that meets the conditions,
 * before any header is written. For every such employee, CargarEmpleado fills gRcEmpleado and adds
 * it to the totals in gRcGeneral, ProcesarRegistro turns both into a line of
 * gArchivoPreCalculoEmpleados, and then the listing and the control table get their rows.
 * InicializarGeneral must come before the walk, since the counters start from the number of record
 * types. A failing employee is undone and noted, and the walk goes on.
 */
#include "engine/DMgEngin.h"

#include "platform/Application.h"
#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/Formats.h"
#include "shared/UINFOP50.h"
#include "shared/uAbrirConsulta.h"

#include <algorithm>
#include <cmath>

namespace tarquil {
namespace {

// Ties the word stored for an account class to the layout column with its abbreviation and to its
// two totals. Because they are pointers to members, one constant table serves both
// AbreviaturaTipoCuenta and SumarEmpleado.
struct TClaseDeCuenta {
    QStringView Nombre;
    const Field TQryNmCaban::*Abreviatura;
    long double TRcGeneral::*Valor;
    qint64 TRcGeneral::*Numero;
};

constexpr TClaseDeCuenta ClasesDeCuenta[] = {
    {u"CORRIENTE", &TQryNmCaban::STR_CTAC, &TRcGeneral::ValorTransaccionesCtaCte,
     &TRcGeneral::NumeroDeTransaccionesCtaCte},
    {u"AHORROS", &TQryNmCaban::STR_CTAA, &TRcGeneral::ValorTransaccionesCtaAho,
     &TRcGeneral::NumeroDeTransaccionesCtaAho},
    {u"DESPRENDIB", &TQryNmCaban::STR_DESP, &TRcGeneral::ValorTransaccionesDesprendib,
     &TRcGeneral::NumeroDeTransaccionesDesprendib},
    {u"EFECTIVO", &TQryNmCaban::STR_EFEC, &TRcGeneral::ValorTransaccionesEfectivo,
     &TRcGeneral::NumeroDeTransaccionesEfectivo},
    {u"CHEQUE", &TQryNmCaban::STR_CHEQ, &TRcGeneral::ValorTransaccionesCheque,
     &TRcGeneral::NumeroDeTransaccionesCheque},
};

/// Null for any other text, also for the same word in other letter case.
const TClaseDeCuenta* ClaseDeCuenta(QStringView pNombre)
{
    // The result points into a table with static lifetime, so callers may keep it, but they must
    // test it for null.
    const auto clase = std::ranges::find(ClasesDeCuenta, pNombre, &TClaseDeCuenta::Nombre);
    return clase == std::end(ClasesDeCuenta) ? nullptr : clase;
}

double RedondearAlPar(long double pValor, int pDecimales)
{
    const double escala = std::pow(10.0, std::clamp(pDecimales, 0, 15));
    return double(std::rint(pValor * escala) / escala);
}

} // namespace

// Both records are wiped first, so nothing of an earlier run reaches the totals.
void TDtmMgEngine::InicializarGeneral()
{
    gRcEmpleado = {};
    gRcGeneral = {};
    gRcGeneral.FechaDelProceso = today();
    gRcGeneral.FechaDeAbono = FDatos.gDtFecAbon;
    // The detail type is taken off because its records are counted as they come. With a header, a
    // detail and a trailer both counters start at 2, and ten employees bring CantidadDeRegistros
    // to 12.
    gRcGeneral.CantidadDeRegistros = gRcGeneral.NumeroDeLineas = ContarTiposDeRegistro() - 1;
    gRcGeneral.Sucursal = FDatos.gSmCodSucu;
    // One below the first number wanted, because SumarEmpleado adds one before the line is built.
    // A start of 1 is kept as 0, and the first employee gets 1.
    gRcGeneral.SecuencialEmpleados = qint64(FDatos.gInSecEmpl) - 1;
    // Taken once per run, so that each record that shows it carries the same value.
    gRcGeneral.NumeroUnicoPorArchivo = formatDateTime(u"hhnnss", now());
}

// The listing is saved whether the walk ends or fails. A failure is then passed on to
// ProcesarInfo, which skips the building of the file.
void TDtmMgEngine::IterarEmpleados()
{
    gBvDevLog.Add("Entra a: TDtmMgEngine.IterarEmpleados");
    FDatos.CrearCdsReporte();
    FDatos.EncabezarCdsReporte();
    try {
        RecorrerSeleccion();
        // A copy on disk; ExtraerEmpleados takes the lines from memory.
        writeTextFile(RutaDeTrabajo("VQuorbel.tmp"), gArchivoPreCalculoEmpleados);
        const int porLinea = QryNmCaban.REG_LINE.toInt();
        // Division rounded up, as a last incomplete group still takes a line: ten records at 3 per
        // line give (10 + 2) / 3 = 4. CargarDefinicion has already refused a REG_LINE below 1.
        gRcGeneral.NumeroDeLineas += (gArchivoPreCalculoEmpleados.size() + porLinea - 1) / porLinea;
    } catch (const Error&) {
        FDatos.cdsReporte.saveToFile(RutaDelListado());
        throw;
    }
    FDatos.cdsReporte.saveToFile(RutaDelListado());
}

// Leaves the cursor where the walk ended. AvisarSiFaltanEmpleados reads it afterwards to tell a
// finished walk from a stopped one.
void TDtmMgEngine::RecorrerSeleccion()
{
    TQryEmpleados& fila = FDatos.QryEmpleados;
    const DataSet::DisplayPause pausa(fila);
    fila.first();
    FrmInfoP50->MensajeDelProceso("Calculando Archivo Temporal de Empleados...");
    gArchivoPreCalculoEmpleados.clear();

    // The end is tested before the request to stop, so a stop asked for during the last employee
    // does not make the file count as incomplete.
    for (; !fila.eof() && FrmInfoP50->ContinuarProceso(); fila.next()) {
        if (EmpleadoIncluido())
            ProcesarEmpleado();
        else
            gBvDevLog.Add("Registro no cumple con condiciones",
                          fila.COD_EMPL.toText() + " - " + fila.NRO_CONT.toText());
        // Also called for those left out, so that the progress covers the whole selection.
        FrmInfoP50->EmpleadoActualTerminado();
    }
}

/// An enrolment takes the accounts opened in the period; a withdrawal, the contracts that ended in it.
bool TDtmMgEngine::EmpleadoIncluido() const
{
    const TQryEmpleados& fila = FDatos.QryEmpleados;
    // Both ends of the period are included.
    const auto enElPeriodo = [this](Field pFecha) {
        return FDatos.gDtFecInic <= pFecha.toDateTime() && pFecha.toDateTime() <= FDatos.gDtFecFina;
    };
    if (FDatos.gSmTipArch == taInscripcion)
        return enElPeriodo(fila.FEC_INIC);
    // An archive type other than these two includes nobody.
    return FDatos.gSmTipArch == taRetiro && fila.IND_ACTI.text() == u"I" && enElPeriodo(fila.FEC_DEJA);
}

void TDtmMgEngine::ProcesarEmpleado()
{
    const TQryEmpleados& fila = FDatos.QryEmpleados;
    // Copied before loading, because SumarEmpleado changes the totals before it is known whether
    // the line can be built.
    const auto antes = std::pair(gRcGeneral, gRcEmpleado);
    bool escrito = false;
    try {
        FrmInfoP50->EmpleadoActual(fila.COD_EMPL.toFloat(), fila.NOM_EMPL.toText() + u' ' + fila.APE_EMPL.toText());
        CargarEmpleado();
        ProcesarRegistro(QryNmCaban.REG_REPI.toSmallInt(), true);
        // From here on the line is in the list and will reach the file. A later failure in the
        // listing still gives an "N" in the control table, but the totals stay as they are.
        escrito = true;
        GrabarArchivoListado();
        GrabarControl(u'S', {});
    } catch (const Error& falla) {
        // The bank checks the totals against the records, so they count exactly the employees who have one.
        if (!escrito)
            std::tie(gRcGeneral, gRcEmpleado) = antes;
        gBvDevLog.AddError(falla.message(), fila.COD_EMPL.toText(), {}, {});
        GrabarControl(u'N', falla.message());
        FrmInfoP50->UltimoError(falla.message());
    }
}

void TDtmMgEngine::CargarEmpleado()
{
    const TQryEmpleados& fila = FDatos.QryEmpleados;
    TRcEmpleado& empleado = gRcEmpleado;
    empleado.Empresa = fila.COD_EMPR.toSmallInt();
    empleado.CodigoDeEmpleado = fila.COD_EMPL.toFloat();
    empleado.TipoDeEntidad = fila.TIP_ENTI.toText();
    empleado.Entidad = fila.COD_ENTI.toSmallInt();
    empleado.TipoDeCuenta = fila.CLA_CUEN.toText();
    empleado.NumeroDeCuenta = fila.NRO_CUEN.toText();
    empleado.SucursalCuenta = fila.COD_SUCU.toSmallInt();
    empleado.CentrodeCostos = fila.COD_CCOS.toSmallInt();
    empleado.NumeroContrato = fila.NRO_CONT.toText();
    empleado.DirecciondelEmpleado = fila.DIR_RESI.toText();
    empleado.Telefono = fila.TEL_RESI.toText();
    empleado.Email = fila.EEE_MAIL.toText();
    empleado.NombreCiudad = fila.DtfNmbmuni.toText();
    empleado.BoxMail = fila.BOX_MAIL.toText();

    // The values follow the order of the placeholders: company, entity type, entity, branch.
    AbrirConsulta(QryNmSuRel, {Application::tag(), empleado.TipoDeEntidad, empleado.Entidad, empleado.SucursalCuenta});
    empleado.SucursalRelacionada = QryNmSuRel.COD_RELA.toText();
    empleado.NombreSucursalCuenta =
        NombreSucursalEntidad(empleado.TipoDeEntidad, empleado.Entidad, empleado.SucursalCuenta);

    // The employee's own names and identification go in first; CargarTutor then overwrites them
    // where a guardian applies.
    empleado.Nombre = fila.NOM_EMPL.toText();
    empleado.Apellidos = fila.APE_EMPL.toText();
    empleado.TipoDeIdentificacion = fila.TIP_DOCU.toText();
    empleado.NumeroDeIdentificacion = fila.COD_EMPL.toFloat();
    empleado.NumIdentificacionEspecial = fila.REL_EMPL.toText();
    if (fila.IND_ACTI.text() == u"B")
        CargarTutor();

    // Last, when the record is complete.
    SumarEmpleado();
}

/// A contract under substitution is written in its guardian's name, if it has one, with the employee's own account.
void TDtmMgEngine::CargarTutor()
{
    const TQryEmpleados& fila = FDatos.QryEmpleados;
    QrySustituto.close();
    AbrirConsulta(QrySustituto, {fila.COD_EMPR.value(), fila.COD_EMPL.value(), fila.NRO_CONT.value()});
    // The code -1 would ask for the third party of the previous look-up, who is somebody else's guardian.
    if (QrySustituto.IND_TUTO.text() != u"S" || QrySustituto.COD_TUTO.toFloat() == -1)
        return;

    TbvConsultasVBO& tutor = FDatos.gConsultasDB.ConsultarTercero(QrySustituto.COD_TUTO.toFloat());
    // Without a third party for that code, the employee's own names stay.
    if (!tutor.Existe())
        return;
    gRcEmpleado.Nombre = tutor.getValorCampo("NOM_TERC").toText();
    gRcEmpleado.Apellidos = tutor.getValorCampo("APE_TERC").toText();
    gRcEmpleado.TipoDeIdentificacion = tutor.getValorCampo("TIP_TERC").toText();
    gRcEmpleado.NumeroDeIdentificacion = tutor.getValorCampo("COD_TERC").toFloat();
    // Replaced along with the rest, since Identificacion may write this text instead of the
    // number, and it would otherwise still be the employee's.
    gRcEmpleado.NumIdentificacionEspecial = formatFixed(gRcEmpleado.NumeroDeIdentificacion, 0);
}

/// Comes before the employee's line is built, so that the line's counters include it.
void TDtmMgEngine::SumarEmpleado()
{
    // An unknown class adds to no class total, but the employee still counts in the general ones.
    if (const TClaseDeCuenta* clase = ClaseDeCuenta(gRcEmpleado.TipoDeCuenta)) {
        gRcGeneral.*clase->Valor += gRcEmpleado.ValorNeto;
        ++(gRcGeneral.*clase->Numero);
    }
    ++gRcGeneral.CantidadDeEmpleadosProceso;
    ++gRcGeneral.CantidadDeRegistros;
    // Rounded before adding, so that the total equals the sum of the amounts as printed: three
    // nets of 0.004 at 2 decimals print as 0.00 and add up to 0.00, not 0.01.
    gRcGeneral.SumatoriaDeNetos += parseNumber(formatFixed(gRcEmpleado.ValorNeto, QryNmCaban.CAN_DECI.toInt()));
    ++gRcGeneral.SecuencialEmpleados;
}

// An unknown class gives an empty text, which EscribirValor then fills or refuses like any other
// short value.
QString TDtmMgEngine::AbreviaturaTipoCuenta(const QString& pStTipoCuenta) const
{
    const TClaseDeCuenta* clase = ClaseDeCuenta(pStTipoCuenta);
    return clase ? (QryNmCaban.*clase->Abreviatura).toText() : QString();
}

QString TDtmMgEngine::NombreSucursalEntidad(const QString& pStTipEnti, qint16 pSmCodEnti, qint16 pSmCodSucu)
{
    // The type is the one text value in the statement, so it goes through quoted; the rest are
    // numbers.
    DataSet& sucursal = FDatos.ConsultarEnTemporal({
        "select nom_enti from nm_entid",
        "where cod_empr = " + QString::number(Application::tag()),
        "  and tip_enti = " + quoted(pStTipEnti),
        "  and cod_enti = " + QString::number(pSmCodEnti),
        "  and cod_sucu = " + QString::number(pSmCodSucu),
    });
    return sucursal.field(u"nom_enti").toText();
}

void TDtmMgEngine::GrabarArchivoListado()
{
    const TRcEmpleado& empleado = gRcEmpleado;
    // A code of -1 asks for the one in the bag, which must not be the previous employee's.
    FDatos.gConsultasDB.AddParam("COD_ENTI", empleado.Entidad).AddParam("COD_SUCU", empleado.SucursalCuenta);
    // Looked up before the append, so that a failure here leaves no half-filled row in the
    // listing.
    const Variant sucursal =
        FDatos.gConsultasDB.ConsultarSucursalEntidad(empleado.TipoDeEntidad, empleado.Entidad, empleado.SucursalCuenta)
            .getValorCampo("NOM_ENTI", QString());

    DataSet& listado = FDatos.cdsReporte;
    listado.append();
    listado.field(u"TipoCuenta").set(empleado.TipoDeCuenta);
    listado.field(u"Identificacion").set(double(empleado.NumeroDeIdentificacion));
    listado.field(u"NumCuenta").set(empleado.NumeroDeCuenta);
    listado.field(u"Nombres").set(empleado.Nombre);
    listado.field(u"Apellidos").set(empleado.Apellidos);
    listado.field(u"Sucursal").set(sucursal);
    listado.field(u"ValorNeto").set(RedondearAlPar(empleado.ValorNeto, QryNmCaban.CAN_DECI.toInt()));
    listado.field(u"TipoEntidad").set(empleado.TipoDeEntidad);
    listado.field(u"Entidad").set(empleado.Entidad);
    listado.field(u"SucursalCuenta").set(empleado.SucursalCuenta);
    listado.field(u"Contrato").set(empleado.NumeroContrato);
    listado.field(u"CentroCostos").set(empleado.CentrodeCostos);
    listado.post();
}

// Handles its own errors: a row that cannot be stored is dropped and the user is told, but the
// walk continues. ProcesarEmpleado also calls this from its own handler, where an escaping error
// would end the run.
void TDtmMgEngine::GrabarControl(QChar pChEstadoDeLiquidacion, const QString& pStObservaciones)
{
    const TQryEmpleados& fila = FDatos.QryEmpleados;
    try {
        TblCntmg.open();
        TblCntmg.append();
        TblCntmg.COD_EMPR.set(fila.COD_EMPR.value());
        TblCntmg.COD_EMPL.set(fila.COD_EMPL.value());
        TblCntmg.NRO_CONT.set(fila.NRO_CONT.value());
        TblCntmg.EST_LIQU.set(QString(pChEstadoDeLiquidacion));
        TblCntmg.OBS_ERVA.set(pStObservaciones);
        TblCntmg.post();
    } catch (const Error&) {
        TblCntmg.cancel();
        showMessage("Error al insertar Empleado en Control");
    }
}

void TDtmMgEngine::LimpiarTablaDeControl()
{
    TblCntmg.create();
}

} // namespace tarquil

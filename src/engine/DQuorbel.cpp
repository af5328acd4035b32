#include "engine/DQuorbel.h"

#include "platform/Application.h"
#include "platform/Formats.h"
#include "shared/uTbvEntorno.h"

namespace tarquil {

QPointer<TDtmQuorbel> DtmQuorbel;

QString RutaDeTrabajo(const QString& pNombre)
{
    return RutaDatosLocales("Trev/nm/wrk/", true) + pNombre;
}

QString RutaDelListado()
{
    return RutaDeTrabajo("VQuorbel.lst");
}

QStringList TQryEmpleados::SQLCon(const QStringList& pCondiciones)
{
    QStringList lineas{
        "select c.cod_empr, c.cod_empl, e.nom_empl",
        "     , e.ape_empl, e.tip_docu, c.nro_cont",
        "     , e.dir_resi, c.cod_tnom, n.nom_tnom",
        "     , c.cod_cenp, c.cod_ccos, c.cod_arbo",
        "     , c.ide_arbo, c.cod_niv1, c.cod_niv2",
        "     , c.cod_niv3, c.cod_niv4, c.cod_niv5",
        "     , c.cod_niv6, c.cod_niv7, c.rmt_nive",
        "     , c.ind_acti, t.tip_enti, t.cod_enti",
        "     , t.cla_cuen, t.nro_cuen, t.cod_sucu",
        "     , t.fec_inic, c.fec_deja, e.box_mail",
        "     , e.eee_mail, e.tel_resi, e.pai_resi",
        "     , e.dto_resi, e.mpi_resi, e.rel_empl",
        "from nm_contr c, nm_cuent t, bi_emple e, nm_tnomi n",
        "where c.cod_empr = t.cod_empr",
        "  and c.cod_empl = t.cod_empl",
        "  and c.nro_cont = t.nro_cont",
        "  and c.cod_empr = e.cod_empr",
        "  and c.cod_empl = e.cod_empl",
        "  and c.cod_empr = n.cod_empr",
        "  and c.cod_tnom = n.cod_tnom",
        "  and",
        "  (",
        "    (c.ind_acti <> 'I')",
        "    or",
        "    (c.ind_acti = 'I' and c.fec_deja >= :FECINIC)",
        "  )",
        "  and c.for_pago = 'G'",
    };
    return lineas << pCondiciones << "  and t.fec_inic <= :FECAPLI";
}

TDtmQuorbel::TDtmQuorbel(QObject* aOwner) : QObject(aOwner)
{
    QryEmpleados.afterOpen = [this] { QryEmpleadosAfterOpen(); };
    QryEmpleados.afterClose = [this] { QryEmpleadosAfterClose(); };
    QryEmpleados.onCalcFields = [this] { QryEmpleadosCalcFields(); };
    frxReporte.onGetValue = std::bind_front(&TDtmQuorbel::frxReporteGetValue, this);
    DataModuleCreate();
}

void TDtmQuorbel::DataModuleCreate()
{
    gBvDevLog.SetEntorno(teCliente).setRutaArchivo(CodigoDePrograma).SetDebugMode(EnEntornoDesarrollo());
    CrearCdsReporte();
}

void TDtmQuorbel::Conectar(IFormaPrincipal& pForma)
{
    FForma = &pForma;
    for (ClientDataSet* consulta :
         std::initializer_list<ClientDataSet*>{&QryEmpleados, &QryNmEntid, &QryNmSucur, &QryMagnetico, &QryNmMuni})
        consulta->setRemoteServer(&pForma.Conexion());
    QryEmpleados.lookUp(QryEmpleados.DtfNmbEmpresa, "cod_empr", pForma.Empresas(), "NOM_EMPR");
}

DataSet& TDtmQuorbel::ConsultarEnTemporal(const QStringList& pSQL) const
{
    SClientDataSet& temporal = Forma().Temporal();
    temporal.close();
    temporal.SetSQL(pSQL);
    temporal.open();
    return temporal;
}

void TDtmQuorbel::MostrarCantidad(int pFilas)
{
    Forma().SetTituloSeleccion(QString(" Selección de Empleados (%1 Reg.) ").arg(pFilas));
}

void TDtmQuorbel::QryEmpleadosCalcFields()
{
    const TQryEmpleados& empleado = QryEmpleados;
    if (empleado.MPI_RESI.isNull() && empleado.PAI_RESI.isNull() && empleado.DTO_RESI.isNull()) {
        empleado.DtfNmbmuni.set(Null());
        return;
    }
    QryNmMuni.close();
    QryNmMuni.params()[0].value = empleado.PAI_RESI.toInt();
    QryNmMuni.params()[1].value = empleado.DTO_RESI.toInt();
    QryNmMuni.params()[2].value = empleado.MPI_RESI.toInt();
    QryNmMuni.open();
    empleado.DtfNmbmuni.set(QryNmMuni.NOM_MPIO.value());
}

void TDtmQuorbel::CrearCdsReporte()
{
    using enum DataType;
    cdsReporte.clearFields();
    cdsReporte.declare("TipoCuenta", Text, 30);
    cdsReporte.declare("Identificacion", Float);
    cdsReporte.declare("NumCuenta", Text, 60);
    cdsReporte.declare("Nombres", Text, 120);
    cdsReporte.declare("Apellidos", Text, 120);
    cdsReporte.declare("Sucursal", Text, 250);
    cdsReporte.declare("ValorNeto", Float);
    cdsReporte.declare("TipoEntidad", Text, 5);
    cdsReporte.declare("Entidad", Integer);
    cdsReporte.declare("SucursalCuenta", Integer);
    cdsReporte.declare("Contrato", Text, 12);
    cdsReporte.declare("CentroCostos", Integer);
    cdsReporte.create();
}

void TDtmQuorbel::EncabezarCdsReporte()
{
    for (const char* campo : {"NOM_EMPR", "NIT_EMPR", "BMP_REPO"})
        cdsReporte.setAttribute(campo, Forma().Empresas().field(campo).value());
    cdsReporte.setAttribute("gSmTipArch", gSmTipArch);
    cdsReporte.setAttribute("gDtFecInic", gDtFecInic);
    cdsReporte.setAttribute("gDtFecFina", gDtFecFina);
}

void TDtmQuorbel::frxReporteGetValue(const QString& VarName, Variant& Value) const
{
    // An older work file has none of these, and its heading is better left short than filled in from the form.
    const Variant tipo = cdsReporte.attribute("gSmTipArch");
    const Variant desde = cdsReporte.attribute("gDtFecInic"), hasta = cdsReporte.attribute("gDtFecFina");

    if (VarName == "gStNomProg")
        Value = Forma().getNombProg();
    else if (VarName == "gStCodUsua")
        Value = Forma().CodiUsua();
    else if (VarName == "gSubTitulo")
        Value = !tipo.hasValue()                ? "Relación de Cuentas"
                : tipo.toInt() == taInscripcion ? "Relación de Cuentas Nuevas"
                                                : "Relación de Cuentas Retiradas";
    else if (VarName == "gProcedencia")
        Value = gStFiltroListado == "CORRIENTE" ? "Cuentas Corrientes"
                : gStFiltroListado == "AHORROS" ? "Cuentas de Ahorros"
                                                : "Cuentas Corrientes y de Ahorros";
    else if (VarName == "gPeriodo")
        Value = desde.hasValue() ? "Del " + formatDate(desde.toDateTime()) + " al " + formatDate(hasta.toDateTime())
                                 : "Período desconocido";
}

void TDtmQuorbel::BorrarChegi(long double pExCodEmpl, const QString& pStNroCont, DateTime pDtFecInic,
                              DateTime pDtFecFina)
{
    SClientDataSet& temporal = Forma().Temporal();
    temporal.close();
    temporal.SetSQL({
        "delete from nm_chegi",
        "where cod_empr = :codempr",
        "  and cod_empl = :codempl",
        "  and nro_cont = :nrocont",
        "  and fec_inic = :fecinic",
        "  and fec_fina = :fecfina",
        "  and EST_CHEQ = 'N'",
    });
    temporal.params().set("codempr", Application::tag());
    temporal.params().set("codempl", double(pExCodEmpl));
    temporal.params().set("nrocont", pStNroCont);
    temporal.params().set("fecinic", pDtFecInic);
    temporal.params().set("fecfina", pDtFecFina);
    gConsultasDB.EjecutarSQL(temporal);
}

} // namespace tarquil

/*
 * Builds and opens the queries on accumulated payroll values and their dates, with one SELECT per
 * chosen table joined by UNION ALL. The three look-ups of values each fill a TConsultaDeAcumulados
 * for ConsultarValores, which validates it, collects a branch per table from Rama and lets
 * AbrirPorContrato bind the parameters. The two date look-ups use UnionDeFechas instead. Company
 * and code lists are written into the SQL text, while dates, employee and contract are bound, so a
 * condition and its parameter have to appear or be left out together.
 */
#include "query/uTbvConsultasVBO.h"

#include "platform/Error.h"

namespace tarquil {
namespace {

/// In the order of TenumTablasAcumu.
const char* const NombreDeTabla[] = {"NM_ACUMU", "NM_PRENO", "NM_HACUM", "NM_ACUMT"};

} // namespace

/// What the three look-ups of accumulated values ask for, and what tells them apart.
struct TbvConsultasVBO::TConsultaDeAcumulados {
    // The look-ups below fill these fields by position, so a field added or moved here must be
    // added or moved in their braced lists too.
    QString Metodo;
    QString NombreDeLista; ///< As the refusal of an empty list calls it.
    TenumOrigenConcpetos Origen;
    /// The general look-up joins the contracts, and knows the list "*".
    bool EsGeneral;

    QString Lista;
    TsetTablasAcum Tablas;
    // -1 stands for all employees; it drops both the condition in Rama and the parameter in
    // AbrirPorContrato.
    double Empleado;
    // Empty for all contracts, with the same effect on condition and parameter.
    QString Contrato;
    DateTime Desde, Hasta;
    // Select comes without its keyword, which Rama adds. The other three are inserted as they are,
    // so they bring their own AND, GROUP BY and ORDER BY.
    QString Select, Condicion, GroupBy, OrderBy;

    // In the two other look-ups "*" has no special meaning and is treated as any list.
    bool TodosLosConceptos() const { return EsGeneral && Lista == "*"; }
    void Validar() const;
    QString Rama(TenumTablasAcumu pTabla, const QString& pEmpresa) const;
};

// Runs before any SQL is built; the first check that fails decides the message.
void TbvConsultasVBO::TConsultaDeAcumulados::Validar() const
{
    const QString origen = "Error: [TbvConsultasVBO." + Metodo + "]. ";
    if (Tablas.EstaVacio())
        throw Error(origen + "No definió tablas para la consulta de acumulados");
    if (Lista.isEmpty())
        throw Error(origen + "No definió " + NombreDeLista + " para la consulta de acumulados");
    // A query by prototypes puts the list inside "COD_PROT in (...)", where "*" cannot stand for
    // all.
    if (TodosLosConceptos() && Origen == ocPrototipos)
        throw Error(origen + "No puede listar todos los conceptos de nómina cuando la fuente es prototipos");
}

QString TbvConsultasVBO::TConsultaDeAcumulados::Rama(TenumTablasAcumu pTabla, const QString& pEmpresa) const
{
    const bool porPrototipos = Origen == ocPrototipos;
    // The tables are joined by commas, so each one named here needs its matching conditions below;
    // without them every row would pair with every row of that table.
    QStringList lineas{" SELECT " + Select, QString(" FROM ") + NombreDeTabla[pTabla] + " A" +
                                                (porPrototipos ? ", NM_PROTO P" : "") + ", NM_CONCE C" +
                                                (EsGeneral ? ", NM_CONTR CT" : "")};
    // The concept is reached through the prototype: A to P, then P to C. A concept that belongs to
    // two listed prototypes therefore yields each of its accumulated rows twice, once per
    // prototype.
    if (porPrototipos) {
        lineas += {" WHERE (A.COD_EMPR = P.COD_EMPR)", "   AND (A.COD_CONC = P.COD_CONC)",
                   "   AND (P.COD_EMPR = C.COD_EMPR)", "   AND (P.COD_CONC = C.COD_CONC)"};
    } else {
        lineas += {" WHERE (A.cod_empr = C.COD_EMPR)", "   AND (A.cod_conc = C.COD_CONC)"};
    }
    // A contract is matched by company, employee and number together.
    if (EsGeneral) {
        lineas += {"   AND (A.cod_empr = CT.cod_empr)", "   AND (A.cod_empl = CT.cod_empl)",
                   "   AND (A.nro_cont = CT.nro_cont)"};
    }
    lineas << "   AND (A.COD_EMPR = " + pEmpresa + u')';
    // Must test the same value as AbrirPorContrato, or the text would refer to a parameter that is
    // not supplied.
    if (Empleado != -1)
        lineas << "   AND (A.COD_EMPL = :pCOD_EMPL)";
    if (porPrototipos)
        lineas << "   AND (P.COD_PROT in (" + Lista + "))";
    // Both limits are included.
    lineas += {"   AND (A.FEC_ACUM >= :pFEC_INIC)", "   AND (A.FEC_ACUM <= :pFEC_FINA)"};
    // The general look-up has nro_cont in both A and CT, so a bare name would be ambiguous there.
    // Params::find ignores letter case, so pNro_Cont and pNRO_CONT are the same parameter.
    if (!Contrato.isEmpty())
        lineas << (EsGeneral ? "   AND (CT.nro_cont = :pNro_Cont)" : "   AND (nro_cont = :pNro_Cont)");
    if (!porPrototipos) {
        const QString sangria = EsGeneral || pTabla == taPRENO ? "   " : " \t ";
        // A list "1,2" becomes "and (C.cod_conc in (1,2))"; for "*" an empty line takes its place
        // and no concept is left out.
        lineas << (TodosLosConceptos() ? QString() : sangria + "and (C.cod_conc in (" + Lista + "))");
    }
    // Condicion follows the last condition with no separator, so it must start with a blank or a
    // line break. GroupBy closes each branch, so totals are made per table: a concept found in two
    // tables gives two rows.
    return lineas.join(u'\r') + Condicion + u'\r' + GroupBy;
}

TbvConsultasVBO& TbvConsultasVBO::ConsultarValores(const TConsultaDeAcumulados& pConsulta)
{
    Comenzar(pConsulta.Metodo);
    pConsulta.Validar();

    QStringList ramas;
    for (const TenumTablasAcumu tabla : {taPRENO, taACUMU, taHACUM}) {
        if (pConsulta.Tablas.Incluye(tabla))
            ramas << pConsulta.Rama(tabla, Empresa());
    }
    // UNION ALL keeps equal rows, which a plain UNION would merge, losing amounts. The ORDER BY is
    // added once, after the last branch, because it sorts the union as a whole.
    QString sql = ramas.join("\r UNION ALL\r");
    if (!pConsulta.OrderBy.isEmpty())
        sql += u'\r' + pConsulta.OrderBy;
    // The limits lose their time of day: a range ending on a day at 15:30 is bound as ending on
    // that day at 00:00.
    return AbrirPorContrato(
        sql, pConsulta.Empleado, pConsulta.Contrato,
        {{"pFEC_INIC", DateTime(pConsulta.Desde.date())}, {"pFEC_FINA", DateTime(pConsulta.Hasta.date())}},
        pConsulta.Condicion);
}

/// Opens a statement that binds its dates, and its employee and contract unless it is about all of them.
TbvConsultasVBO& TbvConsultasVBO::AbrirPorContrato(const QString& pSQL, double pEmpleado, const QString& pContrato,
                                                   const Params& pFechas, const QString& pCondicion)
{
    // Only the parameters that the text refers to are added, by the same tests on -1 and the empty
    // contract as in Rama.
    Params valores;
    if (pEmpleado != -1)
        valores.push_back({"pCOD_EMPL", pEmpleado});
    if (!pContrato.isEmpty())
        valores.push_back({"pNRO_CONT", pContrato});
    valores.insert(valores.end(), pFechas.begin(), pFechas.end());
    return Abrir(pSQL, valores, pCondicion, "COD_EMPR;pCOD_EMPL;pNRO_CONT;pFEC_INIC;pFEC_FINA");
}

TbvConsultasVBO& TbvConsultasVBO::ConsultarAcumulados(DateTime pFechaIni, DateTime pFechaFin,
                                                      const QString& pListaValores,
                                                      TenumOrigenConcpetos pOrigenConceptos, TsetTablasAcum pTablas,
                                                      double pCod_empl, const QString& pNro_Cont)
{
    // The guard lives until the method returns or throws, so the object's clauses are copied into
    // the query before it acts.
    const auto limpieza = LimpiarClausulasAlSalir();
    return ConsultarValores({"ConsultarAcumulados", "conceptos/prototipos", pOrigenConceptos, true, pListaValores,
                             pTablas, pCod_empl, pNro_Cont, pFechaIni, pFechaFin, Select(), FCondicion, FGroupBy,
                             FOrderBy});
}

TbvConsultasVBO& TbvConsultasVBO::ConsultarAcumuladosConceptos(double pCod_Empl, const QString& pNro_cont,
                                                               DateTime pFechaIni, DateTime pFechaFin,
                                                               const QString& pListaConceptos, const QString& pSelect,
                                                               const QString& pGroupBy, const QString& pOrderBy,
                                                               TsetTablasAcum pTablas, const QString& pCondicion)
{
    // The clauses come from the arguments, not from the object, so no guard is needed. The `false`
    // leaves out the contracts table and the meaning of "*".
    return ConsultarValores({"ConsultarAcumuladosConceptos", "conceptos", ocConcpetos, false, pListaConceptos, pTablas,
                             pCod_Empl, pNro_cont, pFechaIni, pFechaFin, pSelect, pCondicion, pGroupBy, pOrderBy});
}

TbvConsultasVBO& TbvConsultasVBO::ConsultarAcumuladosPrototipos(double pCod_Empl, const QString& pNro_cont,
                                                                DateTime pFechaIni, DateTime pFechaFin,
                                                                const QString& pListaPrototipos, const QString& pSelect,
                                                                const QString& pGroupBy, const QString& pOrderBy,
                                                                TsetTablasAcum pTablas, const QString& pCondicion)
{
    // With ocPrototipos the list holds prototype codes and filters P.COD_PROT instead of
    // C.cod_conc.
    return ConsultarValores({"ConsultarAcumuladosPrototipos", "prototipos", ocPrototipos, false, pListaPrototipos,
                             pTablas, pCod_Empl, pNro_cont, pFechaIni, pFechaFin, pSelect, pCondicion, pGroupBy,
                             pOrderBy});
}

TbvConsultasVBO& TbvConsultasVBO::ConsultarFechasAcumu(DateTime pFechaIni, DateTime pFechaFin, TsetTablasAcum pTablas)
{
    Comenzar("ConsultarFechasAcumu");
    // Resolved before the comparison; otherwise an end date left at zero would be compared as the
    // zero date instead of as today.
    const DateTime fin = FechaFinalOHoy(pFechaFin);
    if (pFechaIni > fin)
        throw Error("Error [TbvConsultasVBO.ConsultarFechasAcumu] Fecha inicial, no puede ser mayor que fecha final");
    // DISTINCT works twice: inside each branch for repeats within a table, and outside for dates
    // that several tables share.
    return Abrir(UnionDeFechas(pTablas, "DISTINCT FEC_ACUM", "BETWEEN :pFECHAINI AND :pFECHAFIN") +
                     "\rORDER BY FEC_ACUM DESC",
                 {{"pFECHAINI", pFechaIni}, {"pFECHAFIN", fin}});
}

DateTime TbvConsultasVBO::ConsultarMaxFechaAcumu(DateTime pFechaFin, TsetTablasAcum pTablas)
{
    Comenzar("ConsultarMaxFechaAcumu");
    // The alias matters because the outer MAX(FEC_ACUM) reads the column that the branches name
    // FEC_ACUM.
    Abrir(UnionDeFechas(pTablas, "MAX(FEC_ACUM) FEC_ACUM", "<= :pFECHAFIN"),
          {{"pFECHAFIN", FechaFinalOHoy(pFechaFin)}});
    // MAX over no rows is Null, and toDateTime reads a Null as the zero date, so that is the
    // result when nothing is found.
    return getValorCampo("FEC_ACUM").toDateTime().date();
}

DateTime TbvConsultasVBO::FechaFinalOHoy(DateTime pFechaFin)
{
    // Today comes from the server's clock, not from this computer's, and without its time of day.
    return pFechaFin.isZero() ? getFechaServidor().date() : pFechaFin;
}

/// Selects `pColumna` from each table, and once more from their union.
QString TbvConsultasVBO::UnionDeFechas(TsetTablasAcum pTablas, const QString& pColumna, const QString& pCondicion) const
{
    // For a maximum, each branch gives the latest date of one table and the outer SELECT the
    // latest of those: the 10th and the 20th of a month give the 20th.
    QStringList ramas;
    for (const TenumTablasAcumu tabla : {taACUMU, taPRENO, taHACUM, taACUMT}) {
        if (pTablas.Incluye(tabla)) {
            ramas << " SELECT " + pColumna + "\rFROM " + NombreDeTabla[tabla] + "\rWHERE COD_EMPR = " + Empresa() +
                         "\rAND FEC_ACUM " + pCondicion;
        }
    }
    return "SELECT " + pColumna + " FROM (\r" + ramas.join("\rUNION ALL\r") + "\r) CC1";
}

} // namespace tarquil

/*
 * Builds the two payroll history look-ups line by line, adding a filter only for what the caller
 * narrows. Both take the company from the bag, pass their dates as parameters and clear the
 * clauses on leaving, even after an error.
 */
#include "query/uTbvConsultasVBO.h"

namespace tarquil {

// The two look-ups place the caller's clauses differently, and callers write their clauses to suit.

TbvConsultasVBO& TbvConsultasVBO::ConsultarLiquidacion(DateTime pFechaIni, DateTime pFechaFin, double pCod_empl,
                                                       const QString& pNro_Cont)
{
    const auto limpieza = LimpiarClausulasAlSalir();
    Comenzar("ConsultarLiquidacion");

    QStringList lineas{" SELECT " + Select(), " FROM NM_AUTOL", " WHERE COD_EMPR = " + Empresa()};
    if (pCod_empl != -1)
        lineas << " AND COD_EMPL=" + sqlNumber(pCod_empl);
    if (!pNro_Cont.isEmpty())
        lineas << " AND NRO_CONT=" + quoted(pNro_Cont);
    lineas << " AND FEC_PROC BETWEEN :pFechaIni AND :pFechaFin";
    if (!FCondicion.isEmpty())
        lineas << FCondicion;
    if (!FGroupBy.isEmpty())
        lineas << FGroupBy;
    if (!FOrderBy.isEmpty())
        lineas.last() += FOrderBy;
    else if (!FSelect.isEmpty())
        lineas << " ORDER BY FEC_PROC DESC";

    // Abrir sets both dates before it fills the condition's parameters from the bag. Listing them
    // as excluded keeps the bag from having to hold them, or from replacing them.
    return Abrir(lineas.join(u'\r'), {{"pFechaIni", pFechaIni}, {"pFechaFin", pFechaFin}}, FCondicion,
                 "COD_EMPR;pFechaIni;pFechaFin");
}

TbvConsultasVBO& TbvConsultasVBO::ConsultarSueldos(DateTime pFechaFin, TenumTablasSueldo pTablaSueldo, double pCod_empl,
                                                   const QString& pNro_Cont)
{
    const auto limpieza = LimpiarClausulasAlSalir();
    Comenzar("ConsultarSueldos");
    // ConsultarConcepto leaves its key in the bag under this same name. After
    // ConsultarConcepto(12), this look-up reads only concept 12 until the bag is cleared.
    const Param* enLaBolsa = FParams.find(u"COD_CONC");
    const int concepto = enLaBolsa ? enLaBolsa->value.toInt() : -1;
    // A concept overrides the table asked for: tsHSUEL with concept 12 still reads NM_HOCOF.
    const bool porConceptos = pTablaSueldo == tsHOCOF || concepto != -1;

    QStringList lineas{" SELECT " + Select(), porConceptos ? "   FROM NM_HOCOF" : "   FROM NM_HSUEL",
                       "  WHERE COD_EMPR = " + Empresa()};
    // The placeholder exists only when there is an employee to fill it, and the contract below
    // works alike. Both values go on to AbrirPorContrato.
    if (pCod_empl != -1)
        lineas << " AND COD_EMPL = :pCOD_EMPL";
    if (!pNro_Cont.isEmpty())
        lineas << " AND NRO_CONT = :pNRO_CONT";
    lineas << "    AND FEC_NOVE <= :pFEC_FINA";
    if (concepto != -1)
        lineas.last() += " AND NUM_CONC=" + sqlNumber(concepto);
    // Keeps the rows still in force at the end date: those in state A without a final date, and
    // those whose final date is not earlier.
    if (porConceptos)
        lineas.last() += " and ( ((EST_NOVE ='A') AND (FEC_FINA IS NULL)) or FEC_FINA >= :pFEC_FINA)";
    lineas.last() += FCondicion;
    if (!FGroupBy.isEmpty())
        lineas << FGroupBy;
    if (!FOrderBy.isEmpty())
        lineas << FOrderBy;
    else if (FSelect.isEmpty())
        lineas.last() += " Order by fec_nove desc";

    // Only the date part is passed, so the time of day in pFechaFin does not affect either
    // comparison.
    return AbrirPorContrato(lineas.join(u'\r'), pCod_empl, pNro_Cont, {{"pFEC_FINA", DateTime(pFechaFin.date())}},
                            FCondicion);
}

} // namespace tarquil

/*
 * Checks the queries over payroll history: accumulated values, settlements and salaries, on both
 * databases. The fixtures give nearly every row a day of its own, so a list of days tells which
 * rows a query let through. Several queries use up the clauses set on the component, while others
 * take them as arguments and leave the component's own untouched; the tests check both. Parameters
 * stay in the bag from one call to the next, so the order of calls matters.
 */
#include "query/QueryTest.h"

namespace tarquil {
namespace {

class HistoryTest : public QueryTest {
protected:
    /// In January, each table has its own day for contract 7/a, and the days of the rest tell whose they are.
    void loadAccumulations()
    {
        // For company 1 and concept 10, day 11 belongs to contract b and day 12 to employee 8. Day
        // 13 is concept 20, day 14 is company 2, and 31 December lies just before the period.
        // Employee 8 gets no row in nm_contr, which matters to queries that need a contract.
        sql(R"(insert into nm_acumu values (1, 7, 'a', 10, '2026-01-01 00:00:00'), (1, 7, 'a', 10, '2025-12-31 00:00:00'),
                   (1, 7, 'b', 10, '2026-01-11 00:00:00'), (1, 8, 'a', 10, '2026-01-12 00:00:00'),
                   (1, 7, 'a', 20, '2026-01-13 00:00:00'), (2, 7, 'a', 10, '2026-01-14 00:00:00');
               insert into nm_preno values (1, 7, 'a', 10, '2026-01-02 00:00:00'), (1, 7, 'a', 10, '2026-01-31 10:00:00');
               insert into nm_hacum values (1, 7, 'a', 10, '2026-01-31 00:00:00');
               insert into nm_acumt values (1, 7, 'a', 10, '2026-01-04 00:00:00');
               insert into nm_conce (cod_empr, cod_conc) values (1, 10), (1, 20), (2, 10);
               insert into nm_proto values (1, 5, 10), (1, 6, 20), (2, 5, 10);
               insert into nm_contr (cod_empr, cod_empl, nro_cont) values (1, 7, 'a'), (1, 7, 'b'), (2, 7, 'a'))");
    }

    static QString days(TbvConsultasVBO& result, const QString& name = "FEC_ACUM")
    {
        // Only January 2026 is stripped, so a date from outside the period would stand out in
        // full.
        return values(result, name).remove("/01/2026");
    }

    const DateTime first = at("2026-01-01"), last = at("2026-01-31");
};
ON_BOTH_DATABASES(HistoryTest);

TEST_P(HistoryTest, ListsAccumulationDates)
{
    // A maximum over no rows is still one row holding a null, hence a zero date and yet a result.
    EXPECT_TRUE(query.ConsultarMaxFechaAcumu({}, {taAll}).isZero());
    EXPECT_TRUE(query.Existe());
    loadAccumulations();
    // taAll leaves out nm_acumt, whose day 04 shows up only when taACUMT is asked for by name.
    EXPECT_EQ(days(query.ConsultarFechasAcumu(first, last, {taAll})), "31,13,12,11,02,01");
    EXPECT_EQ(days(query.ConsultarFechasAcumu(first, last, {taACUMT, taPRENO})), "04,02");
    EXPECT_EQ(query.ConsultarMaxFechaAcumu(last, {taACUMU, taACUMT}), at("2026-01-13"));
    // The stored time is 10:00 on the 31st, but the answer is midnight: the time of day is
    // dropped.
    EXPECT_EQ(query.ConsultarMaxFechaAcumu(at("2026-02-01"), {taPRENO}), last);

    // Without a final date the server's is used, cut to its day. That is why a start at 00:00:01
    // on the 31st is already too late, although the server says 23:00.
    server->onCall = [](VariantArray&) { return at("2026-01-31 23:00:00"); };
    EXPECT_EQ(days(query.ConsultarFechasAcumu(last, {}, {taAll})), "31");
    EXPECT_EQ(FAILURE_OF(query.ConsultarFechasAcumu(at("2026-01-31 00:00:01"), {}, {taAll})),
              "Error [TbvConsultasVBO.ConsultarFechasAcumu] Fecha inicial, no puede ser mayor que fecha final");
    // With no tables there is no statement to hold the parameter, so setting it fails.
    EXPECT_EQ(FAILURE_OF(query.ConsultarMaxFechaAcumu(last, {})), "No se encontró el parámetro 'pFECHAFIN'");
}

TEST_P(HistoryTest, ReadsAccumulatedValues)
{
    loadAccumulations();
    // Both limits are cut to their day. Day 01, stored at midnight, gets in despite the start at
    // noon, and the row of 10:00 on the 31st stays out.
    const DateTime from = at("2026-01-01 12:00:00"), to = at("2026-01-31 12:00:00");
    const auto general = [&](const char* list, TenumOrigenConcpetos origin, double employee, const char* contract) {
        // Each call uses up the clauses, so they are set again every time.
        query.SetSelect("A.FEC_ACUM").SetOrderBy("order by 1");
        return days(query.ConsultarAcumulados(from, to, list, origin, {taAll, taACUMT}, employee, contract));
    };
    EXPECT_EQ(general("10", ocConcpetos, 7, "a"), "01,02,31");
    // Here -1 and an empty contract mean everybody, not the 7/a remembered from the previous call.
    EXPECT_EQ(general("*", ocConcpetos, -1, ""), "01,02,11,13,31") << "employee 8 has no contract";
    // Prototypes 5 and 6 lead to concepts 10 and 20. The extra condition then cuts day 31, since
    // Tope is the 13th.
    query.AddParam("Tope", at("2026-01-13")).SetCondicion(" and A.FEC_ACUM <= :TOPE");
    EXPECT_EQ(general("5,6", ocPrototipos, 7, "a"), "01,02,13");
    EXPECT_FALSE(clausesAreSet());

    query.SetSelect("intacto");
    // This one does not need a contract row, so employee 8's day 12 appears.
    EXPECT_EQ(days(query.ConsultarAcumuladosConceptos(-1, "a", from, to, "10", "FEC_ACUM", "group by FEC_ACUM",
                                                      "order by 1", {taACUMU, taHACUM}, " and FEC_ACUM <= :tope")),
              "01,12");
    // The condition and the grouping belong to each table's part and must come before UNION ALL.
    EXPECT_THAT(lastStatement(), Has("(nro_cont = :pNro_Cont)\r \t and (C.cod_conc in (10)) and FEC_ACUM <= "
                                     ":tope\rgroup by FEC_ACUM\r UNION ALL\r"));
    EXPECT_EQ(
        days(query.ConsultarAcumuladosPrototipos(7, {}, from, to, "5", "FEC_ACUM", {}, "order by 1", {taACUMU}, {})),
        "01,11");
    EXPECT_EQ(query.Select(), "intacto");
}

TEST_P(HistoryTest, RefusesAccumulationsThatAskForNothing)
{
    const QString general = "Error: [TbvConsultasVBO.ConsultarAcumulados]. ";
    EXPECT_EQ(FAILURE_OF(query.ConsultarAcumulados(first, last, {}, ocConcpetos, {}, -1, {})),
              general + "No definió tablas para la consulta de acumulados");
    EXPECT_EQ(FAILURE_OF(query.ConsultarAcumulados(first, last, {}, ocConcpetos, {taAll}, -1, {})),
              general + "No definió conceptos/prototipos para la consulta de acumulados");
    EXPECT_EQ(FAILURE_OF(query.SetSelect("x").ConsultarAcumulados(first, last, "*", ocPrototipos, {taAll}, -1, {})),
              general + "No puede listar todos los conceptos de nómina cuando la fuente es prototipos");
    // A refused call uses up the clauses too.
    EXPECT_FALSE(clausesAreSet());
    EXPECT_EQ(
        FAILURE_OF(query.ConsultarAcumuladosPrototipos(-1, {}, first, last, {}, "*", {}, {}, {taAll}, {})),
        "Error: [TbvConsultasVBO.ConsultarAcumuladosPrototipos]. No definió prototipos para la consulta de acumulados");
    // taACUMT alone gives this query no table to read, so it fails on the parameter as an empty
    // set would.
    EXPECT_THAT(FAILURE_OF(query.ConsultarAcumulados(first, last, "1", ocConcpetos, {taACUMT}, -1, {})),
                Has("No se encontró el parámetro"));
    EXPECT_THAT(server->requests, IsEmpty());
}

TEST_P(HistoryTest, ReadsSettlements)
{
    // The employee code does not fit in 32 bits and the contract holds a quote. The row one second
    // past midnight on the 31st must fall outside a period ending that day.
    sql(R"(insert into nm_autol values (1, 900000000000010, 'a''', '2026-01-01 00:00:00'), (1, 900000000000010, 'a''', '2026-01-31 00:00:00'),
               (1, 900000000000010, 'a''', '2026-01-31 00:00:01'), (1, 900000000000010, 'b', '2026-01-02 00:00:00'),
               (1, 8, 'a''', '2026-01-03 00:00:00'), (2, 900000000000010, 'a''', '2026-01-04 00:00:00'))");
    EXPECT_EQ(days(query.SetSelect("FEC_PROC").ConsultarLiquidacion(first, last, 900000000000010, "a'"), "FEC_PROC"),
              "31,01");

    // The method's own first date must overwrite this pFechaIni; otherwise only day 31 would be
    // left.
    query.AddParam("pFechaIni", last)
        .AddParam("otro", "b")
        .SetCondicion("and NRO_CONT <> :otro")
        .SetOrderBy(" order by FEC_PROC");
    // -1 lifts the employee filter, so employee 8's day 03 joins in, while the added condition
    // removes contract b's day 02.
    EXPECT_EQ(days(query.ConsultarLiquidacion(first, last, -1, {}), "FEC_PROC"), "01,03,31");
    EXPECT_TRUE(lastStatement().endsWith(":pFechaFin\rand NRO_CONT <> :otro order by FEC_PROC"));
    EXPECT_FALSE(clausesAreSet());
}

TEST_P(HistoryTest, ReadsSalariesOrTheConceptLeftInTheBag)
{
    sql(R"(insert into nm_hsuel values (1, 7, 'a', '2026-01-01 00:00:00'), (1, 7, 'a', '2026-01-31 00:00:00'),
               (1, 7, 'a', '2026-01-31 08:00:00'), (1, 7, 'b', '2026-01-02 00:00:00'), (2, 7, 'a', '2026-01-03 00:00:00'),
               (1, 8, 'a', '2026-01-04 00:00:00');
           insert into nm_hocof values (1, 7, 'a', 10, 'A', null, '2026-01-05 00:00:00'), (1, 7, 'a', 10, 'I', null, '2026-01-06 00:00:00'),
               (1, 7, 'a', 20, 'I', '2026-01-31 00:00:00', '2026-01-07 00:00:00'),
               (1, 7, 'a', 20, 'A', '2026-01-30 00:00:00', '2026-01-08 00:00:00'))");
    // The limit is cut to midnight, so the salary of 08:00 on the 31st is not listed despite the
    // noon argument.
    EXPECT_EQ(days(query.ConsultarSueldos(at("2026-01-31 12:00:00"), tsHSUEL, 7, "a"), "FEC_NOVE"), "31,01");
    // Day 05 is active with no end and day 07 ends on the limit itself. Day 06 is inactive with no
    // end, and day 08 ended the day before, active or not.
    EXPECT_EQ(days(query.ConsultarSueldos(last, tsHOCOF, -1, {}), "FEC_NOVE"), "07,05");

    // The look-up leaves concept 10 in the bag, and that sends the next call to nm_hocof even
    // though it asks for tsHSUEL.
    query.ConsultarConcepto(10).AddParam("estado", "A").SetSelect("FEC_NOVE").SetCondicion(" and EST_NOVE = :estado");
    EXPECT_EQ(days(query.ConsultarSueldos(last, tsHSUEL, 7, {}), "FEC_NOVE"), "05");
    EXPECT_TRUE(lastStatement().endsWith("or FEC_FINA >= :pFEC_FINA) and EST_NOVE = :estado"));
    EXPECT_FALSE(clausesAreSet());
}

} // namespace
} // namespace tarquil

/*
 * Checks the look-ups that find a row by its code, and the lists of concepts, on both databases. A
 * look-up stores the keys it is given in the component's bag, and -1 or an empty text means taking
 * the key from there. Most tests therefore call a method once with keys and again without them.
 * They also pin down what reaches the server, and which methods use up the extra clauses.
 */
#include "query/QueryTest.h"

namespace tarquil {
namespace {

using LookUpsTest = QueryTest;
ON_BOTH_DATABASES(LookUpsTest);

TEST_P(LookUpsTest, EachFindsItsOwnRowAndRemembersItsKeys)
{
    // The keys are written as SQL literals for the inserts. run(true) passes those same keys as
    // arguments, and run(false) passes none, which leaves the method to the bag.
    struct Case {
        const char *method, *table, *keys, *wanted, *other, *missing;
        std::function<void(bool given)> run;
    };
    const auto text = [](bool given, const char* key) { return given ? key : ""; };
    // The keys are chosen to break careless statement building. One exceeds 32 bits, 1e6 must not
    // be sent in exponent form, and 0 is a real code unlike -1. Quotes, a backslash and a colon
    // must stay plain text. Juzgado tells :j from :J, whereas Variable finds 'Ab''c' when asked
    // for aB'c.
    const Case cases[] = {
        {"Empleado", "bi_emple", "cod_empl", "900000000000010", "900000000000011", "Código Empleado no definido",
         [&](bool g) { query.ConsultarEmpleado(g ? 900000000000010 : -1); }},
        {"Tercero", "gn_terce", "cod_terc", "1000000", "2", "Código Tercero no definido",
         [&](bool g) { query.ConsultarTercero(g ? 1e6 : -1); }},
        {"Concepto", "nm_conce", "cod_conc", "0", "2", "Código Concepto no definido",
         [&](bool g) { query.ConsultarConcepto(g ? 0 : -1); }},
        {"GrupoPrototipos", "nm_gprot", "cod_gpro", "3", "2", "Código de grupo no definido",
         [&](bool g) { query.ConsultarGrupoPrototipos(g ? 3 : -1); }},
        {"Prototipo", "nm_tprot", "cod_prot", "3", "2", "Código de Prototipo no definido",
         [&](bool g) { query.ConsultarPrototipo(g ? 3 : -1); }},
        {"CtaContable", "nm_ctaco", "cod_cuen", "'a''b'", "'a'", "Código de Cuenta no definido",
         [&](bool g) { query.ConsultarCtaContable(text(g, "a'b")); }},
        {"Juzgado", "nm_juzga", "cod_juzg", "':j\\'", "':J\\'", "Código Juzgado no definido",
         [&](bool g) { query.ConsultarJuzgado(text(g, ":j\\")); }},
        {"Variable", "nm_varia", "cod_vari", "'Ab''c'", "'x'", "Código de variable no definido",
         [&](bool g) { query.ConsultarVariable(text(g, "aB'c")); }},
        {"Calendario", "gn_tipca", "ini_tipc, cod_tipc", "'m', 2", "'m', 3", "Tipo de calendario no definido",
         [&](bool g) { query.ConsultarCalendario(text(g, "M"), g ? 2 : -1); }},
        {"SucursalEntidad", "nm_entid", "tip_enti, cod_enti, cod_sucu", "'B', 7, 0", "'B', 7, 1",
         "Tipo de entidad no definido",
         [&](bool g) { g ? query.ConsultarEntidad("B", 7) : query.ConsultarSucursalEntidad({}, -1, -1); }},
        {"Contrato", "nm_contr", "cod_empl, nro_cont", "5, 'c'''", "5, 'c'", "Código Empleado no definido",
         [&](bool g) { query.ConsultarContrato(g ? 5 : -1, text(g, "c'")); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.method);
        // Decoys: company 1 gets the other key and company 2 the wanted one, so a look-up that
        // ignores either the key or the company finds a row too soon.
        sql(QString("insert into %1 (cod_empr, %2) values (1, %4), (2, %3)")
                .arg(each.table, each.keys, each.wanted, each.other));
        // Close empties the bag, so the keys left by the previous case cannot hide the missing
        // one.
        EXPECT_EQ(FAILURE_OF(query.Close(), each.run(false)),
                  QString("Error: [TbvConsultasVBO.Consultar%1] %2").arg(each.method, each.missing));
        // Finds nothing yet, but leaves its keys in the bag for the call without arguments below.
        each.run(true);
        EXPECT_FALSE(query.Existe());

        sql(QString("insert into %1 (cod_empr, %2) values (1, %3)").arg(each.table, each.keys, each.wanted));
        each.run(false);
        // One row and no more: the decoys must still be left out.
        EXPECT_TRUE(query.Existe() && query.Next().Eof());
    }
}

TEST_P(LookUpsTest, NeedACompanyAndSendNothingThatIsNotANumber)
{
    TbvConsultasVBO fresh(nullptr, &connection);
    EXPECT_EQ(FAILURE_OF(fresh.ConsultarTercero(1)),
              "Error: [TbvConsultasVBO.ConsultarTercero] Código Empresa no definido");
    EXPECT_EQ(FAILURE_OF(fresh.ConsultarNmParco(-1)),
              "Error: [TbvConsultasVBO.ConsultarNmParco] Código Empresa no definido");
    EXPECT_THROW(fresh.AddParam("COD_EMPR", "1 or 1=1"), Error);
    // A text placed in the bag is checked when a look-up uses it as a number, so it never becomes
    // part of a statement.
    EXPECT_THAT(FAILURE_OF(query.AddParam("COD_TERC", "1 or 1=1").ConsultarTercero(-1)),
                Has("COD_TERC: '1 or 1=1' no es un número"));
    EXPECT_THROW(query.AddParam("COD_PROT", "1;").ListarConceptos(-1, {}, {}), Error);
    EXPECT_THROW(query.AddParam("COD_CONC", "1 --").ConsultarSueldos(clock, tsHSUEL, -1, {}), Error);
    EXPECT_THROW(query.AddParam("COD_EMPR", Null()).ConsultarMaxFechaAcumu(clock, {taAll}), Error);
    EXPECT_THAT(server->requests, IsEmpty());
    // After Close the missing company is no longer an error, and the look-up merely finds nothing.
    EXPECT_FALSE(fresh.Close().ConsultarTercero(1).Existe());
}

TEST_P(LookUpsTest, ReadCompaniesFlagsAndDivisions)
{
    loadDemo();
    sql("insert into gn_brimf values (0, 'f'), (1, 'f'), (2, 'f'), (1, 'F');\ninsert into nm_parco (cod_empr) values "
        "(1), (2)");
    // The argument applies to this call alone: the next line still reads company 1.
    EXPECT_EQ(values(query.ConsultarEmpresa(2), "COD_EMPR"), "2");
    EXPECT_EQ(values(query.ConsultarNmParco(-1), "COD_EMPR"), "1");
    // Rows of company 0 count along with the component's own, and 'F' is another flag. The query
    // promises no order, hence the two answers.
    EXPECT_THAT(values(query.ConsultarBrimFlag("f"), "EMP_VARI"), testing::AnyOf("0,1", "1,0"));

    EXPECT_EQ(values(query.ConsultarDiviPol(57, 0, 0, 0), "NOM_PAIS"), "Colombia");
    // Zeros stand for the levels not asked for, so a department's own row carries its name where a
    // town's would be.
    EXPECT_EQ(values(query.ConsultarDiviPol(57, 5, 0, 0), "NOM_MPIO"), "Antioquia");
    EXPECT_EQ(values(query.ConsultarDiviPol(57, 5, 1, 0), "NOM_MPIO"), "Medellín");
    EXPECT_EQ(values(query, "NOM_DPTO"), "Antioquia");
    EXPECT_FALSE(query.ConsultarDiviPol(57, 5, 1, 2).Existe());
}

TEST_P(LookUpsTest, EachTreatsTheClausesItsOwnWay)
{
    loadDemo();
    const auto setClauses = [&](const char* select) {
        query.SetSelect(select).SetCondicion("and 1 = :uno").SetOrderBy("order by 1");
    };

    setClauses("cod_ccos");
    // A missing key is noticed before the clauses are used, so they survive and the next call can
    // still take them.
    EXPECT_THAT(FAILURE_OF(query.ConsultarContrato(1000000003, {})), Has("Número de Contrato no definido"));
    EXPECT_TRUE(clausesAreSet());
    // The employee comes from the refused call above, which had already stored it. This failure
    // happens later, while filling :uno, and by then the clauses are gone.
    EXPECT_THAT(FAILURE_OF(query.ConsultarContrato(-1, "3")), Has("no ha definido el parámetro uno"));
    EXPECT_FALSE(clausesAreSet());
    setClauses("cod_ccos");
    EXPECT_EQ(values(query.AddParam("UNO", 1).ConsultarContrato(-1, {}), "COD_CCOS"), "200");
    EXPECT_EQ(lastStatement(), " SELECT cod_ccos\r  FROM NM_CONTR\r WHERE COD_EMPR = 1\r   AND COD_EMPL = 1000000003\r"
                               "   AND NRO_CONT = '3'\rand 1 = :uno\rorder by 1");

    setClauses("x");
    // Unlike ConsultarContrato, this one drops the clauses even when its key is missing.
    EXPECT_THROW(query.ConsultarPrototipo(-1), Error);
    EXPECT_FALSE(clausesAreSet());

    setClauses("");
    EXPECT_FALSE(query.ConsultarCuentaEntidad(1000000001, "10", {}).Existe()) << "the contract is somebody else's";
    EXPECT_FALSE(query.ConsultarCuentaEntidad(900000000000010, "10", "COR").Existe());
    // The employee and contract come from the bag, but the third argument does not: if 'COR' were
    // reused, this would find nothing, like the call before.
    EXPECT_EQ(values(query.ConsultarCuentaEntidad(-1, {}, {}), "NOM_ENTI"), "Banco del Páramo");
    // The empty grouping still leaves its line break, hence the two in a row.
    EXPECT_TRUE(lastStatement().endsWith("ENT.COD_SUCU = 0\rand 1 = :uno\r\rorder by 1"));
    EXPECT_TRUE(clausesAreSet());
}

TEST_P(LookUpsTest, ListConcepts)
{
    // With no concepts configured the list is "0", not an empty text.
    EXPECT_EQ(query.getConceptosPARCO(tcTodos, true), "0");
    EXPECT_EQ(server->requests.size(), 3u);
    // The nines mark rows that must not be read: those of company 2 and those of concept 22, which
    // nm_parco does not name.
    sql(R"(insert into nm_parco (cod_empr, cod_vact, cod_cesa, cod_pri2, cod_salu, cod_pens) values (1, 11, 0, 12, 21, 11), (2, 9, 9, 9, 9, 9);
           insert into nm_pcesa (cod_empr, cid_icfa) values (1, 13);
           insert into nm_conce (cod_empr, cod_conc, dia_cont, con_reaj) values (1, 21, 31, 32), (1, 22, 9, 9), (2, 21, 9, 9);
           insert into nm_tprot values (1, 5, 'p'), (1, 6, 'q'), (2, 5, 'r');
           insert into nm_proto values (1, 5, 21), (1, 5, 22), (1, 6, 21), (2, 5, 21))");
    // The 0 in cod_cesa means no concept and is skipped.
    EXPECT_EQ(query.getConceptosPARCO(tcPrestaciones, false), "11,12,13");
    EXPECT_EQ(query.getConceptosPARCO(tcSegSocial, false), "21,11");
    // The groups are joined without removing repeats, so 11 appears twice. The 31 and 32 come from
    // the nm_conce row of concept 21, which is in the list.
    EXPECT_EQ(query.SetSelect("x").getConceptosPARCO(tcTodos, true), "11,12,13,21,11,31,32");
    EXPECT_FALSE(query.Existe() || clausesAreSet());

    EXPECT_EQ(values(query.ListarConceptos(5, {}, "order by CNC.COD_CONC desc"), "COD_CONC"), "22,21");
    EXPECT_EQ(values(query.ListarConceptos(6, "NOM_PROT", {}), "NOM_PROT"), "q");
}

TEST_P(LookUpsTest, DescribeCodes)
{
    const auto row = [](TbvConsultasVBO& result) {
        return Row{result.getValorCampo("Codigo"), result.getValorCampo("Descripcion")};
    };
    EXPECT_EQ(FAILURE_OF(query.ConsultarTipoDocumento("C", {})),
              "Error: [TbvConsultasVBO.ConsultarTipDocu] Driver no definido");
    EXPECT_EQ(FAILURE_OF(query.ConcultarEstadoCivil({}, {})),
              "Error: [TbvConsultasVBO.ConcultarEstadoCivil] Código de estado no definido");

    // The code is trimmed and put in capitals, and a known code keeps its own description over the
    // one given.
    EXPECT_EQ(row(query.ConcultarEstadoCivil(" u ", "x")), (Row{"U", "Unión Libre"}));
    // An unknown code is cut to three letters and takes the given description. The next call
    // remembers VIU but not that description.
    EXPECT_EQ(row(query.ConcultarEstadoCivil("viudo", "x")), (Row{"VIU", "x"}));
    EXPECT_EQ(row(query.ConcultarEstadoCivil({}, {})), (Row{"VIU", Null()}));
    // The lower-case driver is accepted and remembered for the next line, but it does not select
    // the form with Dual.
    EXPECT_EQ(row(query.ConsultarTipoDocumento("E", "ora")), (Row{"E", "Cédula Extranjeria"}));
    EXPECT_EQ(row(query.ConsultarTipoDocumento("x'yzw", {})), (Row{"x'yzw", Null()}));

    // The exact ORA selects from Dual, which the test databases lack. The call fails, but the
    // statement it sent can still be examined.
    EXPECT_THROW(query.ConsultarTipoDocumento("N", "ORA"), Error);
    EXPECT_TRUE(lastStatement().startsWith(
        " SELECT * FROM (SELECT 'T' Codigo, 'Tarjeta Identidad' Descripcion From Dual Union All SELECT 'C'"));
    EXPECT_TRUE(lastStatement().endsWith("'NIT' Descripcion From Dual ) C1 WHERE Codigo = 'N'"));
}

} // namespace
} // namespace tarquil

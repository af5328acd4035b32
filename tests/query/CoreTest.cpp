/*
 * Exercises the query component against a database through a recording server: filling parameters
 * from its bag, moving through a result, copying it to other data sets, and executing statements
 * or remote functions. The tests build on state the component keeps between calls, such as its
 * last statement, parameters and filter, so the order of lines within a test matters. Assigning
 * onCall replaces the server's reply where a case needs a particular one.
 */
#include "query/QueryTest.h"

namespace tarquil {
namespace {

class CoreTest : public DatabaseTest {
protected:
    // The first argument of the latest server call: the statement or function name, followed by
    // its values. At least one call must have been recorded.
    const VariantArray& sent() const { return server->calls.back().second[0].toArray(); }

    TbvConsultasVBO query{nullptr, &connection};
    // Two values that differ only in case, a blank one paired with a null number, and one holding
    // a comma and a quote.
    const QString letters =
        "select 'A' t, 1 n union all select 'a', 2 union all select '  ', null union all select 'x,\"', 4";
};

TEST_F(CoreTest, TheBagFillsAStatementAndSurvivesUntilReset)
{
    query.AddParam("cod_empr", 7).AddParam("Dato", "x").SetDriver("ORA").SetUserName("ana");
    EXPECT_EQ(query.CodEmpr(), 7);
    EXPECT_EQ(query.sqlAdd("select :COD_EMPR e,").sqlAdd(":dato d").getSQL(), "select :COD_EMPR e,\r:dato d");
    EXPECT_EQ(query.Consultar({}).getValorCampo("d"), "x");
    EXPECT_THROW(query.Consultar("select :UserName"), Error);

    // Close drops dato, while the company, driver and user name still answer as parameters below.
    EXPECT_EQ(FAILURE_OF(query.Close().Consultar("select :dato")),
              "Error: [TbvConsultasVBO.Consultar] Parámetro \"dato\" no definido");
    EXPECT_EQ(query.XMLData(), "");
    EXPECT_EQ(query.Consultar("select :cod_empr || :driver || :username t").getValorCampo("t"), "7ORAana");
}

TEST_F(CoreTest, ReadsTheResult)
{
    // Nothing has been opened yet, so the default comes back instead of an error.
    EXPECT_EQ(query.getValorCampo("t", 9), 9);
    EXPECT_FALSE(query.GetCampo("t") || query.Locate("t", "a", {}));
    query.Consultar(letters);
    // The blank value is left out, and the one holding the separator is quoted with its own quote
    // doubled.
    EXPECT_EQ(query.getValoresColumna("t", u',', false), R"(A,a,"x,""")");
    // The last argument drops repeats regardless of case, so 'a' goes after 'A'. Without a
    // separator each value ends in a line break and is not quoted.
    EXPECT_EQ(query.getValoresColumna("t", {}, true), "A\r\nx,\"\r\n");
    EXPECT_TRUE(query.Eof());
    // The third row's n is null, which also yields the default.
    EXPECT_EQ(query.Last().Prior().getValorCampo("n", 9), 9);
    EXPECT_EQ(query.First().Next().GetCampo("N")->toInt(), 2);
    EXPECT_TRUE(query.Locate("t", "X", {.caseInsensitive = true, .partialKey = true}));

    // An empty statement runs the previous one again, now under the filter: n = 1 and the null row
    // fall away.
    EXPECT_EQ(query.SetFilter("n > 1").Consultar({}).getValorCampo("n"), 2);
    EXPECT_FALSE(query.SetFilter("n > 9").SetFilter({}).Existe()) << "without rows, the filter cannot be changed";
    EXPECT_EQ(query.Init().Consultar(letters).getValorCampo("n"), 1);
}

TEST_F(CoreTest, HandsTheResultToOtherDataSets)
{
    ClientDataSet own, copy, assigned;
    DataSet plain;
    plain.load({{{"N", DataType::Text}}, {{"0"}}});

    EXPECT_TRUE(query.Consultar(own, letters).Existe(&copy));
    query.AssignToDataSet(assigned);
    query.AssignToDataSet(plain);
    // The copies come from the result already held, so the server was asked just once.
    EXPECT_EQ(server->requests.size(), 1u);
    EXPECT_EQ(copy.table(), own.table());
    EXPECT_EQ(assigned.table(), own.table());
    // Loading into a plain data set appends: the row "0" stays, the null becomes an empty entry,
    // and column t has no counterpart there.
    EXPECT_EQ(column(plain, "N"), "0,1,2,,4");
    EXPECT_FALSE(query.Close().Existe(&copy));
    EXPECT_EQ(copy.fieldCount(), 0);
}

TEST_F(CoreTest, ALocalProviderRunsItsQueryAnewEachTime)
{
    ClientDataSet source;
    source.setRemoteServer(&connection);
    source.setProviderName(generalProvider);
    const QPointer first = new DataSetProvider(&source);
    DataSetProvider second(&source);

    TbvConsultasVBO local(nullptr, first.data());
    EXPECT_EQ(local.AddParam("a", 1).Consultar("select :a n").getValorCampo("n"), 1);
    // Setting the provider, even the same one, discards the open result.
    EXPECT_FALSE(local.setDtsProvider(first).Existe());
    EXPECT_EQ(local.AddParam("a", 2).Consultar({}).getValorCampo("n"), 2);
    local.setDtsProvider(&second);
    // Replacing the provider deleted the first one, which the QPointer shows by turning null.
    EXPECT_TRUE(first.isNull());
    EXPECT_THAT(FAILURE_OF(query.setDtsProvider("DtsPOtro").Consultar("select 1")), Has("DtsPOtro"));
}

TEST_F(CoreTest, EachFormOfEjecutarSQLSendsItsOwnArray)
{
    const QString insert = "insert into gn_paise values (:a, :b)", clear = "delete from gn_paise where cod_pais > 9";
    query.EjecutarSQL(insert, VariantArray{1, "x"});
    // The number of trailing empty values depends on the form called: one here, none for a bare
    // statement, two when the last statement is repeated.
    EXPECT_THAT(sent(), ElementsAre(insert, 1, "x", Variant()));
    query.EjecutarSQL(clear);
    EXPECT_THAT(sent(), ElementsAre(clear));
    EXPECT_EQ(query.getSQL(), clear);

    EXPECT_EQ(FAILURE_OF(query.AddParam("a", 2).EjecutarSQL(insert)),
              "Error [TbvConsultasVBO.CompletarParametros] no ha definido el parámetro b");
    // A null counts as defined, unlike the absent b just before.
    query.AddParam("b", Null()).EjecutarSQL(insert);
    EXPECT_THAT(sent(), ElementsAre(insert, 2, Null(), Variant()));
    query.AddParam("a", 3).EjecutarSQL();
    EXPECT_THAT(sent(), ElementsAre(insert, 3, Null(), Variant(), Variant()));
    // Repeating the insert with a = 3 hits the key, which shows that the previous call really
    // stored its row.
    EXPECT_THAT(FAILURE_OF(query.EjecutarSQL()), Has("UNIQUE"));
    EXPECT_EQ(query.Consultar("select * from gn_paise").getValoresColumna("cod_pais", u',', false), "1,2,3");
    EXPECT_EQ(FAILURE_OF(query.SetDCOM(nullptr).EjecutarSQL(clear)),
              "Error [TbvConsultasVBO.EjecutarSQL]: RemoteServer no asignado");
}

TEST_F(CoreTest, ARemoteFunctionReportsInsteadOfRaising)
{
    const auto call = [&] {
        Variant results;
        QString error;
        const int status = query.ExecRemoteFunction("f'", VariantArray{5}, results, error);
        return VariantArray{status, error, results};
    };
    EXPECT_THAT(call(), ElementsAre(1, "El servidor no tiene la función 'f''", VariantArray{}));
    EXPECT_THAT(sent(), ElementsAre("f'", 5));

    // The first element of the reply is the message and the rest are the results, while the text
    // "0" becomes the integer status.
    server->onCall = [](VariantArray& arguments) {
        arguments[1] = VariantArray{"aviso", 8, 9};
        return "0";
    };
    EXPECT_THAT(call(), ElementsAre(0, "aviso", VariantArray{8, 9}));
    server->onCall = [](VariantArray&) -> Variant { throw Error("caído"); };
    EXPECT_EQ(call()[1],
              "[TbvConsultasVBO.ExecRemoteFunction] Error al llamar la función remota 'f'''\r\nError: caído");
    query.SetDCOM(nullptr);
    EXPECT_THAT(call(), ElementsAre(1, "[TbvConsultasVBO.ExecRemoteFunction] DCOM no asignado", VariantArray{}));
    // With no server to ask, the date comes from the local clock.
    EXPECT_EQ(query.getFechaServidor(), clock);
}

} // namespace
} // namespace tarquil

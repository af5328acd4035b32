/*
 * Checks the real server directly, without the query component, on both databases: the types and
 * values it returns, how it binds parameters, and how it reports failures. Tables created along
 * the way reuse known column names with other types, to show that a value follows its own column.
 * Some server methods raise an error, while others return a nonzero status and leave the message
 * among the arguments, so the tests look in both places.
 */
#include "support/DatabaseTest.h"

#include <QFileInfo>

namespace tarquil {
namespace {

class SqlServerTest : public BothDatabasesTest {
protected:
    Table fetch(const QString& statement, const Params& params = {})
    {
        return realServer->fetch({generalProvider, statement, params});
    }

    QList<DataType> typesOf(const Table& table)
    {
        QList<DataType> types;
        for (const FieldDef& field : table.fields)
            types << field.type;
        return types;
    }
};
ON_BOTH_DATABASES(SqlServerTest);

TEST_P(SqlServerTest, GivesTheSameTypedRows)
{
    // The first date's midnight did not exist in the tests' time zone.
    sql(R"(insert into nm_cuent (cod_empr, cod_empl, cod_sucu, nro_cuen, fec_inic) values
               (1, 900000000000010, 7, 'D''Ángelo \ ', '1992-05-03 00:00:00'),
               (1, 2, null, '', '2026-01-31 00:00:00'),
               (1, 3, 1, '', '2026-01-31 00:00:01'))");
    using enum DataType;
    const QString select = "select cod_empl, cod_sucu, nro_cuen, fec_inic from nm_cuent where ";

    // Names match whatever their case, and desde is used twice. The second row can only match
    // through :b, where a null QString acts as empty text, because comparing with the null :nada
    // is never true. The third row is one second past :hasta.
    const Table rows =
        fetch(select + "fec_inic between :Desde and :hasta and (nro_cuen in (:a, :b) or nro_cuen = :nada) "
                       "and fec_inic >= :DESDE order by fec_inic",
              {{"desde", at("1992-05-03")},
               {"HASTA", at("2026-01-31")},
               {"a", "D'Ángelo \\ "},
               {"b", QString()},
               {"nada", Null()}});
    EXPECT_EQ(rows,
              (Table{{{"COD_EMPL", Float}, {"COD_SUCU", Integer}, {"NRO_CUEN", Text}, {"FEC_INIC", DateTime}},
                     {{900000000000010.0, 7, "D'Ángelo \\ ", at("1992-05-03")}, {2.0, Null(), "", at("2026-01-31")}}}));
    // With no rows there are no values to judge by, and the types must still be the same.
    EXPECT_EQ(fetch(select + "1 = 0").fields, rows.fields);

    // Expressions have no declared column type. 5000000000 exceeds 32 bits and so becomes a
    // LargeInt, while the count stays an Integer.
    const Table computed =
        fetch("select max(fec_inic) ultima, count(*) n, 5000000000 grande, 1.5 x, 'a' t from nm_cuent");
    EXPECT_THAT(typesOf(computed), ElementsAre(DateTime, Integer, LargeInt, Float, Text));
    EXPECT_EQ(computed.rows[0], (Row{at("2026-01-31 00:00:01"), 3, 5e9, 1.5, "a"}));
}

TEST_P(SqlServerTest, NoValueChangesForTheSakeOfAnotherColumnOfItsName)
{
    const QByteArray logo("\x89PNG\0\xFF", 6);
    database->run("insert into gn_empre (cod_empr, bmp_repo) values (1, :logo)", {{"logo", logo}});
    sql(R"(insert into nm_cuent (nro_cuen) values ('004410020031'), ('12345678901234567');
           insert into gn_paise (cod_pais) values (1), (2);
           create table importacion (nro_cuen numeric, cod_pais varchar(9));
           create table respaldo as select * from gn_empre)");
    // The server starts again with the new tables already present, where nro_cuen is also a number
    // and cod_pais also a text.
    realServer.emplace(signOn, QString());

    // Neither account number would survive being read as a double: the first would lose its zeros,
    // and the second is above 2^53.
    EXPECT_EQ(fetch("select nro_cuen from nm_cuent order by 1").rows,
              (QList<Row>{{"004410020031"}, {"12345678901234567"}}));
    EXPECT_EQ(fetch("select bmp_repo from gn_empre").rows[0][0], logo);
    // Aliases named like known columns must not convert the value: the average of 1 and 2 stays
    // 1.5, '007' keeps its zeros, and the text that looks like a date stays text.
    EXPECT_EQ(
        fetch("select avg(cod_pais) cod_pais, '007' cod_empr, '2026-01-15T00:00:00' fec_inic from gn_paise").rows[0],
        (Row{1.5, "007", "2026-01-15T00:00:00"}));
    EXPECT_EQ(fetch("select cod_pais from gn_paise union all select 2.5 order by 1").rows.last()[0], 2.5);

    sql("insert into importacion (nro_cuen) values (1.5), (4410020031), (12345678901234567)");
    const QList<Row> numbers = fetch("select nro_cuen from importacion order by 1").rows;
    EXPECT_EQ(numbers.first(2), (QList<Row>{{1.5}, {4410020031.0}}));
    // Too long for a double to hold exactly, so it is compared as text.
    EXPECT_EQ(numbers[2][0].toText(), "12345678901234567");
    // The scale of 2 must not add ".00" to a whole number.
    EXPECT_EQ(fetch("select cast(max(nro_cuen) as numeric(22, 2)) from importacion").rows[0][0].toText(),
              "12345678901234567");
}

TEST_P(SqlServerTest, ADateIsComparedAsADateHoweverItWasStored)
{
    // Compared as text, '2026-01-15' would sort before '2026-01-15 00:00:00', and a T would sort
    // after a space, so rows on the limits would be lost. The last two rows lie just outside the
    // period, one second before it and one millisecond after it.
    sql(R"(insert into nm_cuent (fec_inic) values ('2026-01-15'), ('2026-01-31T00:00:00'), ('2026-01-31 00:00:00.000'),
               ('2026-01-14T23:59:59'), ('2026-01-31 00:00:00.001'))");
    const Params period{{"desde", at("2026-01-15")}, {"hasta", at("2026-01-31")}};
    // The parameter stands on either side of the comparison, since both forms must treat the
    // column as a date.
    for (const QString condition :
         {"fec_inic between :desde and :hasta", ":desde <= fec_inic and fec_inic <= :hasta"}) {
        EXPECT_EQ(fetch("select fec_inic from nm_cuent where " + condition + " order by 1", period).rows,
                  (QList<Row>{{at("2026-01-15")}, {at("2026-01-31")}, {at("2026-01-31")}}));
    }
}

TEST_P(SqlServerTest, ParametersKeepTheirTypes)
{
    sql("insert into gn_paise (cod_pais) values (2)");
    const Params values{{"n", 1.6}, {"i", 5}, {"j", 100'000}, {"l", qint64(1) << 40}, {"d", 1e6}, {"f", clock}};
    // If 1.6 were bound as an integer it could round to 2 and match the row.
    EXPECT_THAT(fetch("select * from gn_paise where cod_pais in (:n, :j, :l)", values).rows, IsEmpty());
    // Two integers divide to 2, not 2.5. The comparisons must be numeric, because as text "5" is
    // greater than "100000". The quoted question mark is no placeholder.
    EXPECT_EQ(fetch("select '?', :i / 2, :n, :l, :f where :i < :d and :i < :j", values).rows,
              (QList<Row>{{"?", 2, 1.6, qint64(1) << 40, clock}}));
}

TEST_P(SqlServerTest, OnlyThePaddingOfAFixedLengthColumnIsDropped)
{
    sql(R"(create table cuentas (fija char(20), libre varchar(20), letra char(1));
           insert into cuentas values (' 44', ' 44 ', ' '), (null, '', 'a'), ('', ' ', null))");
    // fija loses the blanks that fill it to 20 but keeps the leading one, and libre keeps its
    // trailing blank. A single blank in char(1) is the value itself, and null stays distinct from
    // empty.
    EXPECT_EQ(fetch("select * from cuentas").rows,
              (QList<Row>{{" 44", " 44 ", " "}, {Null(), "", "a"}, {"", " ", Null()}}));
}

TEST_P(SqlServerTest, RefusesASecondStatement)
{
    // This method reports through its status, and the text of the error is in the third argument.
    const auto errorOf = [&](const QString& statement) {
        VariantArray arguments{VariantArray{statement}, Variant(), QString()};
        return realServer->call("EjecutarSQL", arguments) == 0 ? "none" : arguments[2].toText();
    };
    // The semicolons inside the literal and the comment do not separate statements, and a final
    // one with nothing after it is allowed.
    EXPECT_EQ(errorOf("insert into gn_paise values (1, 'a;b'); -- c; d\r;"), "none");
    EXPECT_EQ(errorOf("delete from gn_paise; delete from nada"), "Solo se puede enviar una instrucción SQL a la vez");
    // The row is still there, so the refused pair did not run even its first half.
    EXPECT_EQ(fetch("select nom_pais from gn_paise;").rows, (QList<Row>{{"a;b"}}));
}

TEST_P(SqlServerTest, StaysUsableAfterEveryKindOfError)
{
    VariantArray none, generic{VariantArray{"Calcular"}, Variant()};
    EXPECT_EQ(FAILURE_OF(realServer->fetch({"DtsPOtro", "select 1"})), "El servidor no tiene el proveedor 'DtsPOtro'");
    EXPECT_EQ(FAILURE_OF(realServer->call("Otro", none)), "El servidor no tiene el método 'Otro'");
    EXPECT_EQ(FAILURE_OF(realServer->call("Generic", none)), "El método 'Generic' recibe 2 argumentos");
    EXPECT_THAT(FAILURE_OF(fetch("selec 1")), Has("La base de datos rechazó la instrucción"));
    EXPECT_THAT(FAILURE_OF(fetch("select * from nada where 1 = :a", {{"a", 1}})), Has("Falta una tabla"));
    // A parameter named but never given a value is an error, whereas an explicit null is accepted
    // elsewhere.
    EXPECT_EQ(FAILURE_OF(fetch("select :a", {{"a"}})), "El parámetro 'a' no tiene valor");
    // Generic does not raise for an unknown function: it returns a nonzero status and puts the
    // message in its second argument.
    EXPECT_NE(realServer->call("Generic", generic), 0);
    EXPECT_EQ(generic[1], VariantArray{"El servidor no tiene la función 'Calcular'"});
    // PostgreSQL refuses further work in a transaction after an error, so this shows that the
    // failures above left none open.
    EXPECT_EQ(fetch("select 1").rows[0][0], 1);
}

TEST_P(SqlServerTest, AFailurePartWayIsNotAShortResult)
{
    sql("insert into gn_paise (cod_pais) values (1), (2)");
    // The first row gives 9223372036854775807, the largest 64-bit integer, and the second
    // overflows by one. The error thus comes after a good row and must not pass for the end of the
    // result.
    EXPECT_THROW(fetch("select abs(-9223372036854775806 - cod_pais) from gn_paise"), Error);
}

TEST_P(SqlServerTest, ExecutesWithValuesInOrderOfFirstAppearance)
{
    const QByteArray logo("\0\xFF'\\", 4);
    // :N repeats :n, so three values serve four markers, and the extra empty ones at the end are
    // ignored.
    VariantArray arguments{
        VariantArray{"insert into gn_empre (nom_empr, cod_empr, nit_empr, bmp_repo) values (:n, :c, :N, :b)", "a';--",
                     3, logo, Variant(), Variant()},
        Variant(), QString()};
    EXPECT_EQ(realServer->call("EjecutarSQL", arguments), 0);
    EXPECT_EQ(fetch("select * from gn_empre").rows, (QList<Row>{{3, "a';--", "a';--", logo}}));
    // The same key again: the database's refusal comes back as a status and a message, not as an
    // exception.
    EXPECT_NE(realServer->call("EjecutarSQL", arguments), 0);
    EXPECT_THAT(arguments[2].toText(), Has("rechazó"));

    VariantArray none;
    EXPECT_GE(realServer->call("BuscarFechaServidor", none).toDateTime(), at("2020-01-01"));
}

TEST_P(SqlServerTest, GivesProgramPathsOnlyToTheSignedOnUser)
{
    replaceFile(path("VNmEntid.ovtr"), {});
    const auto ask = [&](const QString& user, const QString& password) {
        // The second argument joins user and password with a blank, and the answer arrives in the
        // last one.
        VariantArray arguments{VariantArray{R"("VNmcaban","VNmEntid","./VNmEntid")"}, user + u' ' + password + " 1U",
                               "U", user, Variant()};
        realServer->call("BuscarPathProgramaArreglo", arguments);
        return splitCommaText(arguments[4].toArray()[0].toText());
    };
    // The reply keeps one place per requested name. It is empty for a program with no file, and
    // also for "./VNmEntid", although that path would lead to an existing file.
    EXPECT_THAT(ask(signOn.user, signOn.password), ElementsAre("", path("VNmEntid.ovtr"), ""));
    EXPECT_EQ(FAILURE_OF(ask(signOn.user, "otra")), "Las credenciales no son las del usuario conectado");
    EXPECT_THROW(ask("otro", signOn.password), Error);
}

TEST_P(SqlServerTest, RefusesABadSignOnWithoutShowingThePassword)
{
    // Changes one part of a valid sign-on, so the failure can only come from that part.
    const auto failureWith = [&](QString SignOn::*part, const QString& value) {
        SignOn changed = signOn;
        changed.*part = value;
        return FAILURE_OF(Database attempt(changed));
    };
    EXPECT_THAT(failureWith(&SignOn::protocol, "dcom"), Has("El protocolo 'dcom' no existe"));
    if (signOn.protocol == "postgresql") {
        // The quote and the blank would split a connection string that was not escaped, and the
        // remainder could then show up in the error.
        EXPECT_THAT(failureWith(&SignOn::password, "se'cre to"),
                    AllOf(Has("contraseña no válidos"), Not(Has("cre to"))));
        EXPECT_THAT(failureWith(&SignOn::alias, "nada"), Has("No se pudo conectar"));
        EXPECT_THAT(failureWith(&SignOn::server, "127.0.0.1:1"), Has("No se pudo conectar"));
        return;
    }
    EXPECT_THAT(failureWith(&SignOn::alias, path("nada.db")), Has("No existe la base de datos"));
    // SQLite creates a missing file by default when it opens one, so a mistyped name must not
    // leave an empty database behind.
    EXPECT_FALSE(QFileInfo::exists(path("nada.db")));
    replaceFile(path("rota.db"), QByteArray(4096, 'x'));
    EXPECT_THAT(failureWith(&SignOn::alias, path("rota.db")), Has("está dañado"));
    // The lock is never released, so this has to remain the last check.
    database->run("begin exclusive");
    EXPECT_THAT(failureWith(&SignOn::alias, signOn.alias), Has("está bloqueada"));
}

} // namespace
} // namespace tarquil

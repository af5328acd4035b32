/*
 * Checks the shared helpers for stamps, padding, paths, text files, copies between data sets and
 * opening a query with parameters. Most tests need only the temporary data folder and the
 * note-taking desktop of their fixture, and compare returned text or the exact bytes on disk. The
 * opener test puts a real database behind a server that records requests, so it can count how
 * often a query is sent.
 */
#include "shared/uAbrirConsulta.h"
#include "shared/uTbvEntorno.h"
#include "shared/uTbvHelpers.Data.h"
#include "shared/uTbvHelpers.System.h"
#include "suite/SClientDataSet.h"
#include "support/DatabaseTest.h"

#include <QFileInfo>

namespace tarquil {
namespace {

using HelpersTest = DesktopTest;
using OpenerTest = DatabaseTest;

TEST_F(HelpersTest, WritesStampsAndPads)
{
    // The year has three digits and is not padded; the 900 milliseconds are dropped, not rounded
    // up to second 04.
    const DateTime moment = at("0987-03-05 09:07:03.900");
    EXPECT_EQ(FechaHoraATexto(moment, true, true, true), "987-03-05 09:07:03");
    EXPECT_EQ(FechaHoraATexto(moment, false, true, true), "9870305090703");
    EXPECT_EQ(FechaHoraATexto(moment, true, false, true), "09:07:03");
    EXPECT_EQ(RellenarIzquierda("7", 3, u'0'), "007");
    // A text that is too long keeps its right end.
    EXPECT_EQ(RellenarIzquierda("12345", 3, u'0'), "345");
    EXPECT_EQ(RellenarIzquierda("1", -1, u'0'), "");
}

TEST_F(HelpersTest, NormalisesTheFolderPartOnly)
{
    // In the folder part each pair of backslashes becomes one slash, so three give two. Leading
    // blanks go, but the last part keeps its own, as in " d ". A double slash at the very start
    // survives.
    const std::pair<const char*, const char*> cases[] = {
        {R"(  a\\b\\\c\ d )", "a/b//c/ d "}, {R"(\\red\\x\y)", "//red/x/y"}, {"C:a", "C:/a"}, {"a", "a"}};
    for (const auto& [given, normal] : cases)
        EXPECT_EQ(NormalizarRuta(given), normal);
}

TEST_F(HelpersTest, TheProductFolderIsItsOwnersAloneAndNeverUnderTheRoot)
{
    // The leading backslash does not lead out of the product folder, and the call creates the
    // folder but not the file.
    EXPECT_EQ(RutaDatosLocales(R"(\Tmp\a.ERR)", true), productPath("Tmp/a.ERR"));
    EXPECT_TRUE(QFileInfo(productPath("Tmp")).isDir());
    EXPECT_FALSE(QFileInfo::exists(productPath("Tmp/a.ERR")));
    // The mask 0x77 covers the group and other bits of Qt's permissions.
    EXPECT_EQ(QFileInfo(productPath({})).permissions().toInt() & 0x77, 0);

    const QScopeGuard restore([home = qgetenv("HOME")] { qputenv("HOME", home); });
    // A relative XDG_DATA_HOME is ignored, so the path falls back to HOME.
    qputenv("XDG_DATA_HOME", "relativa");
    qputenv("HOME", "/casa");
    EXPECT_EQ(RutaAppDataLocal("x", false), "/casa/.local/share/x");
    qunsetenv("HOME");
    EXPECT_THAT(FAILURE_OF(RutaDatosLocales({}, true)), Has("No se encontró la carpeta de datos"));
}

TEST_F(HelpersTest, SavesAndAppendsText)
{
    EXPECT_EQ(GuardarTextoEnArchivo("a\nñ", "t", true, true, false), productPath("Tmp/t"));
    GuardarTextoEnArchivo("c", "t", true, false, false);
    const QByteArray appended = "\xEF\xBB\xBF"
                                "a\r\nñ\r\n\r\nc\r\n";
    EXPECT_EQ(readFile(productPath("Tmp/t")), appended);
    {
        // The file already holds 15 bytes, so under a limit of 4 the append must fail and leave
        // them as they were.
        const FullDisk disk(4);
        EXPECT_THROW(GuardarTextoEnArchivo("d", "t", true, false, false), Error);
    }
    EXPECT_EQ(readFile(productPath("Tmp/t")), appended);

    EXPECT_EQ(readFile(GuardarTextoEnArchivo("ñ", R"(x\t)", false, false, true)), "\xF1\r\n");
    // The old content must return byte for byte, even bytes to which Windows-1252 assigns no
    // character.
    const QByteArray unassigned = "\x81\x8D\x8F\x90\x9D?\r\n";
    replaceFile(productPath("x/t"), unassigned);
    EXPECT_EQ(readFile(GuardarTextoEnArchivo("c", "x/t", true, false, true)), unassigned + "\r\nc\r\n");
    AbrirArchivo(productPath("x/t"), false);
    AbrirArchivo(productPath("nada"), true);
    EXPECT_THAT(opened, ElementsAre(productPath("x/t")));
}

TEST_F(HelpersTest, CopiesStructureAndRows)
{
    using enum DataType;
    ClientDataSet source, target;
    source.load({{{"A", Integer, 0, "Uno", true}, {"b", Text, 5}, {"C", Text}}, {{1, "x", "7"}, {2, "y", "z"}}});

    CopiarEstructura(target, source, "a;B", "b", false, false);
    EXPECT_EQ(target.fieldDefs(), (FieldDefs{{"A", Integer, 0, "Uno"}}));
    EXPECT_FALSE(target.isOpen());
    // An empty list of wanted fields means all. The blank in "C; b" counts as part of the name, so
    // only C is left out.
    CopiarEstructura(target, source, {}, "C; b", true, true);
    EXPECT_EQ(target.fieldDefs(), source.fieldDefs().first(2));

    source.last();
    // The pending new row must vanish: the copy yields exactly the two source rows, with the
    // target on its first row and the source back where it was.
    target.append();
    CopiarDatos(target, source, {" B "});
    EXPECT_EQ(target.table().rows, (QList<Row>{{1, Null()}, {2, Null()}}));
    EXPECT_EQ(std::pair(target.position(), source.position()), std::pair(0, 1));

    // The second row does not convert: the first stays, and nothing of the second.
    DataSet numbers;
    numbers.load({{{"A", Bytes}, {"C", Integer}}, {}});
    source.first();
    EXPECT_THROW(CopiarDatos(numbers, source), Error);
    EXPECT_EQ(column(numbers, "C"), "7");
    EXPECT_EQ(source.position(), 0);
}

TEST_F(OpenerTest, AsksTheServerOnlyWhenAValueChanged)
{
    loadDemo();
    SClientDataSet branches("QryNmSucur", generalProvider,
                            {"select cod_sucu from nm_entid where cod_empr = :e and cod_enti = :b"},
                            {DataType::SmallInt, DataType::SmallInt});
    branches.setRemoteServer(&connection);
    // Neither of these failing calls may reach the server, as the first step below still expects a
    // total of one request.
    EXPECT_EQ(FAILURE_OF(AbrirConsulta(branches, {1, Null()})),
              "No se ha asignado el parámetro 2 de la consulta QryNmSucur");
    EXPECT_THROW(AbrirConsulta(branches, {1, 2, 3}), Error);

    // The steps build on each other. 7 as another integer type or as text is no change. Null and
    // the empty list ask again, yet still give the rows of 7. 65543 does not fit a SmallInt and
    // ends as its low 16 bits, 7.
    const std::pair<VariantArray, size_t> steps[] = {{{1, 7}, 1}, {{1, qint16(7)}, 1}, {{1, "7"}, 1}, {{1, Null()}, 2},
                                                     {{}, 3},     {{1, 65536 + 7}, 4}};
    for (const auto& [values, requests] : steps) {
        AbrirConsulta(branches, values);
        EXPECT_EQ(server->requests.size(), requests);
        // Reading the column leaves the data set past its end, so this also proves that an opening
        // without a request returns to the first row.
        EXPECT_EQ(branches.position(), 0);
        EXPECT_EQ(column(branches, "COD_SUCU"), "0,10,20");
    }
}

} // namespace
} // namespace tarquil

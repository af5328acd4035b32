/*
 * Drives the debug log and its error list through chained calls and compares the text in memory,
 * the files written and the files opened. The clock stands still, so every stamp is known in
 * advance. Entries build on earlier state such as environment, depth, level and debug mode, which
 * makes the order of the calls in a chain part of each expectation.
 */
#include "shared/uTbvDevLog.h"
#include "support/DesktopTest.h"

#include <QFileInfo>
#include <QMenuBar>

namespace tarquil {
namespace {

// Starts as a client in debug mode, since ordinary entries are dropped outside it.
class LogTest : public DesktopTest {
protected:
    LogTest() { log.SetEntorno(teCliente).SetDebugMode(true); }

    /// The lines without the header and the entries' prefix.
    QStringList entries() { return splitLines(log.GetLog().replace("[CLI 09:05:03] ", "|")).mid(1); }

    TbvDevLog log;
};

TEST_F(LogTest, SavesItsExactBytes)
{
    // One level indents by two blanks. Going down five levels from one stops at zero, and 999.999
    // is rounded and grouped to 1,000.
    log.setRutaArchivo(" VTarquil ").SubirProfundidad(1).Add("ñ").BajarProfundidad(5).Add("Total", 999.999);
    log.SetEntorno(teNoDefinido).Add("a", 0.5).SetEntorno(teServidor).Add("b", Null()).GuardarLog({}).ShowLog();
    EXPECT_THAT(opened, ElementsAre(productPath("Wrk/VTarquil.log")));
    // The header still says CLI although the environment is the server's by the time of saving. An
    // undefined environment loses both its tag and the blank after the bracket.
    EXPECT_EQ(readFile(opened[0]), "\xEF\xBB\xBF[CLI] 2026-01-02 09:05:03\r\n"
                                   "[CLI 09:05:03]   ñ\r\n"
                                   "[CLI 09:05:03] Total = 1,000\r\n"
                                   "[09:05:03]a = 0.5\r\n"
                                   "[SRV 09:05:03] b = \r\n");
    EXPECT_EQ(log.GuardarLog("Otro").Archivo(), productPath("Wrk/Otro.log"));
    // The file name was trimmed, but the program code keeps its blanks.
    EXPECT_EQ(log.CodPrograma(), " VTarquil ");
}

TEST_F(LogTest, OutsideDebugModeOnlyErrorsAndContinuationsAreKept)
{
    log.setRutaArchivo("p").Add("x").SetDebugMode(false);
    log.Add("y")
        .AddBreak(2)
        .AddBreak("-", 0, true)
        .AttachLog("z")
        .AddError("e", {}, {}, {})
        .AddNear("!", 1)
        .GuardarLog({});
    // "x" was added while debug mode was on, and AddNear continues that line. The error is missing
    // from the text but is held in the error list, as the checks below show.
    EXPECT_THAT(entries(), ElementsAre("|x! = 1"));
    EXPECT_FALSE(QFileInfo::exists(log.Archivo()));
    // Clear(false) keeps the errors; ClearLog removes them too.
    EXPECT_TRUE(log.Clear(false).HayErrores());
    EXPECT_FALSE(log.HayWarnings());
    EXPECT_FALSE(log.ClearLog().HayErrorOAviso());
}

TEST_F(LogTest, DrawsRulesAndAttachesBlocks)
{
    log.SetProfundidad(1)
        .AddNear("abc")
        .AddBreak("-", 0, true)
        .AddBreak("=", 0, false)
        .AddBreak("ab", 2, true)
        .AttachLog("1\n2");
    // The full line is 22 characters long: 15 of prefix, 4 blanks and "abc". With length 0 a rule
    // takes its width from that line. The flag true indents it by 17, leaving 5 dashes, and draws
    // it above and below; false draws 22 characters below only.
    const QString rule = QString(17, u' ') + "-----";
    EXPECT_THAT(entries(), ElementsAre(rule, "|    abc", rule, QString(22, u'='), "abab", "", "  1", "2", ""));
}

TEST_F(LogTest, PrintsValuesOfEveryShape)
{
    DataSet rows;
    const Params params{{"p", 7}};
    // Level 1 lets through entries of level 0 and 1 and drops those of level 2, so "." lands on
    // the line of "sí".
    log.SetNivel(1).AddLvl("no", 2).AddLvl("sí", 1, 5).AddNearLvl("no", 2, 0).AddNearLvl(".", 0).Entra({}).Sale({});
    log.AttachOleArrayToLog("no", Null()).AttachOleArrayToLog("v", VariantArray{1234.5}).PrintParams(&params);
    // The listing ends at the nested empty array: "b" is not printed.
    log.PrintOleVariant(VariantArray{"a", VariantArray{}, "b"}, "t").PrintCurrentRecord(rows);
    rows.load({{{"N", DataType::Float}}, {{1234.5}}});
    log.PrintCurrentRecord(rows);
    EXPECT_THAT(entries(),
                ElementsAre("|sí = 5.", "|Entra a: []", "|Sale de: [<Módulo no Especificado>]", "|v", "|   0 = 1234.5",
                            "|TParams:", "|p 7", "|t", "|0 = a", "| < DataSet sin registros >", "|N = 1,234.5"));
}

TEST_F(LogTest, AMarkerOrTheMenuSwitchesDebugMode)
{
    log.SetDebugMode(false).setRutaArchivo("p");
    replaceFile(productPath("Wrk/p.bgr"), {});
    EXPECT_TRUE(log.CheckDebugRequest().DebugMode());
    // The first check used up the marker, so a second one finds no request.
    EXPECT_FALSE(log.SetDebugMode(false).CheckDebugRequest().DebugMode());

    QMenuBar bar;
    log.ConfigurarMenuDebug(bar);
    const QList<QAction*> items = bar.findChild<QMenu*>()->actions();
    items[1]->trigger();
    EXPECT_THAT(takeMessages(),
                ElementsAre("No se ha definido nombre de archivo o no existe archivo en la ruta especificada"));
    items[0]->trigger();
    // Even with the file name emptied, the menu still finds the log through the path set at the
    // start.
    log.Add("x").GuardarLog({}).SetArchivo({});
    items[1]->trigger();
    EXPECT_THAT(opened, ElementsAre(productPath("Wrk/p.log")));
    items[0]->trigger();
    EXPECT_FALSE(log.DebugMode());
}

TEST_F(LogTest, TheErrorReportHasItsExactBytes)
{
    log.setRutaArchivo("VTarquil").ShowErrors({}, {});
    // The only entry is an error, so the filter for warnings leaves nothing to report and no file
    // is opened.
    log.AddError("No existe", "123", {}, {}).ShowErrors({}, "warning");
    EXPECT_THAT(opened, IsEmpty());
    EXPECT_THAT(entries(), ElementsAre("|ERROR: (123) No existe"));

    log.AddWarning("Año\nŁ", "7", "a=1", "M").ShowErrors({}, {}).ShowErrors("avisos.txt", "warning ");
    ASSERT_THAT(opened, ElementsAre(productPath("Wrk/VTarquil.ERR"), productPath("Tmp/avisos.txt")));
    // The report has one byte per character and no byte order mark. The line break in the message
    // becomes a blank, and Ł, which has no such byte, becomes a question mark.
    const QByteArray warning = "[02/01/2026 09:05:03] [CLI] WARNING: [M] (7) A\xF1o ? PARAMS = a=1\r\n";
    EXPECT_EQ(readFile(opened[0]), "[02/01/2026 09:05:03] [CLI] ERROR: (123) No existe\r\n" + warning);
    EXPECT_EQ(readFile(opened[1]), warning);
}

TEST_F(LogTest, ErrorListsMerge)
{
    TbvLogErrores alone(nullptr, nullptr);
    // While the list is empty, a malformed packet is ignored; once it holds entries, the same
    // packet raises an Error and leaves them in place.
    EXPECT_EQ(alone.AppendErrors("null").AppendErrors("<roto").GetXMLErrors(), "");

    const QString packet = log.SetEntorno(teServidor).AddError("uno", {}, {}, {}).GetXMLErrors();
    // Merging does not remove duplicates, and "NULL" in either case adds nothing. Merged entries
    // keep the tag of their origin.
    alone.AppendErrors(packet).AddWarning("dos", {}, {}, {}).AppendErrors("NULL").AppendErrors(packet);
    EXPECT_THROW(alone.AppendErrors("<roto"), Error);
    alone.ShowErrors({}, {});
    EXPECT_THAT(readTextFile(productPath("Tmp/ERRORS_20260102090503.ERR")).lines,
                ElementsAre("[02/01/2026 09:05:03] [SRV] ERROR: uno", "[02/01/2026 09:05:03] WARNING: dos",
                            "[02/01/2026 09:05:03] [SRV] ERROR: uno"));
}

} // namespace
} // namespace tarquil

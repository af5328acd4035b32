/*
 * Runs the shell and the command line driver as child processes and judges them by exit code,
 * printed text and the files they leave. The working directory is the test's own folder, so the
 * short file names in the arguments refer to it. For the driver, 0 is a run without errors, 1 a
 * run that ended with errors and 2 one that could not be done.
 */
#include "support/DatabaseTest.h"
#include "support/Pdf.h"

#include <QDir>
#include <QRegularExpression>

#include <csignal>
#include <filesystem>

namespace tarquil {
namespace {

/// The two programs, as separate processes.
class ProgramsTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        loadDemo();
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.setWorkingDirectory(path({}));
    }

    std::pair<int, QString> run(const QString& program, const QString& arguments)
    {
        process.start(QCoreApplication::applicationDirPath() + u'/' + program, QProcess::splitCommand(arguments));
        EXPECT_TRUE(process.waitForFinished(120'000));
        const QStringList lines = splitLines(QString(process.readAll()));
        // Both output channels arrive merged. Lines starting with "This plugin" are dropped, as
        // they are Qt's remarks about the offscreen platform and not the program's.
        return {process.exitCode(), lines.filter(QRegularExpression("^(?!This plugin)")).join(u'\n')};
    }

    std::pair<int, QString> drive(const QString& more)
    {
        // The extra arguments come last and win over the defaults: with "--entity 65543" the
        // driver sees entity 7 first and then reports 65543 as invalid.
        return run("tarquil-drive", "--alias nomina.db --from 2026-01-01 --to 2026-01-31 --pay 2026-01-31 --type BAN "
                                    "--entity 7 --branch 10 --layout 1 --sequence 1 --out banco.txt " +
                                        more);
    }

    QProcess process;
};

using testing::Pair;

TEST_F(ProgramsTest, TheShellSaysWhyItCannotStart)
{
    EXPECT_THAT(run("tarquil", "--help"), Pair(0, Has("--company")));
    EXPECT_THAT(run("tarquil", "--alias nada.db"), Pair(1, "No existe la base de datos nada.db"));
    EXPECT_THAT(run("tarquil", "--alias nomina.db --company 9"), Pair(1, "La empresa 9 no existe"));
    // The complaint about the unknown option must not repeat the value given with it.
    EXPECT_THAT(run("tarquil", "--password=secreta"), Pair(1, AllOf(Has("desconocida"), Not(Has("secreta")))));
}

TEST_F(ProgramsTest, TheDriversExitCodeTellsHowTheRunWent)
{
    EXPECT_THAT(drive("--errors e.txt --pdf l.pdf --screenshot f.png"), Pair(0, ""));
    // The run had no errors, so e.txt is missing from the list although it was asked for.
    EXPECT_THAT(QDir(path({})).entryList(QDir::Files), ElementsAre("banco.txt", "f.png", "l.pdf", "nomina.db"));
    EXPECT_THAT(pagesOfPdf(path("l.pdf")), ElementsAre(Has("Beatriz")));

    EXPECT_THAT(drive("--layout 2 --errors e.txt"), Pair(1, Has("a terminado con errores")));
    EXPECT_THAT(readFile(path("e.txt")), Has("WARNING: (1000000002)"));
    QFile::link("e.txt", path("enlace"));
    EXPECT_THAT(drive("--errors enlace"), Pair(0, ""));
    // QFile::exists follows links, so this one check fails if either the link or e.txt is gone.
    EXPECT_TRUE(QFile::exists(path("enlace"))) << "neither a link nor what it leads to is deleted";
    EXPECT_THAT(drive("--errors e.txt"), Pair(0, ""));
    EXPECT_FALSE(QFile::exists(path("e.txt"))) << "that report is an earlier run's";
    EXPECT_THAT(drive("--kind 1 --from 2026-01-16 --to 2026-01-16"), Pair(1, Has("a terminado con errores")));
    EXPECT_THAT(drive("--entity 65543"), Pair(2, "Código de Entidad no Válido"));
    EXPECT_THAT(drive("--alias nada.db"), Pair(2, "No existe la base de datos nada.db"));
    sql("update nm_caban set reg_line = 0");
    EXPECT_EQ(drive("--pdf otro.pdf").first, 1);
    EXPECT_FALSE(QFile::exists(path("otro.pdf"))) << "the listing at hand is an earlier run's";
    sql("drop table nm_cuent");
    EXPECT_THAT(drive({}), Pair(2, Has("Falta una tabla")));
}

TEST_F(ProgramsTest, TheDriverRefusesOneFileForTwoPurposes)
{
    // Kept to prove that no refused call touched the database.
    const QByteArray payroll = readFile(path("nomina.db"));
    QFile::link("nomina.db", path("enlace"));
    // Its target does not exist yet, so a comparison of existing files alone would miss that it
    // leads to the bank file.
    QFile::link("banco.txt", path("colgante"));
    QFile::link(".", path("carpeta"));
    createFolder(path("sub/dentro"));
    QFile::link("sub/dentro", path("honda"));
    // The link is stored in sub/dentro, and its two steps up start there and end at nomina.db.
    // Counted from the name honda, they would leave the folder.
    QFile::link("../../nomina.db", path("honda/relativo"));
    // A hard link has a path of its own and nothing to follow; only the identity of the file gives
    // it away.
    std::filesystem::create_hard_link(path("nomina.db").toStdString(), path("gemelo").toStdString());
    for (const char* paths : {"--out nomina.db", "--out enlace", "--screenshot gemelo", "--pdf ./banco.txt",
                              "--errors colgante", "--errors e --pdf carpeta/e", "--errors honda/relativo"})
        EXPECT_THAT(drive(paths), Pair(2, Has("son el mismo archivo"))) << paths;
    EXPECT_TRUE(readFile(path("nomina.db")) == payroll);
    EXPECT_FALSE(QFile::exists(path("banco.txt")));
}

TEST_F(ProgramsTest, KilledWhileSavingItLeavesTheOldFileWhole)
{
    // Only the bank file outgrows the limit, and the signal kills the process in the middle of writing it.
    sql("update nm_deban set pos_fina = 32000 where ord_regi <> 2");
    replaceFile(path("banco.txt"), "anterior");
    // Runs in the child before the program starts, so the limits of 200,000 bytes per file and no
    // core dump do not affect the test itself.
    process.setChildProcessModifier([] {
        const rlimit size{200'000, 200'000}, noCore{};
        setrlimit(RLIMIT_FSIZE, &size);
        setrlimit(RLIMIT_CORE, &noCore);
    });
    // For a process killed by a signal, the exit code holds the signal's number.
    EXPECT_EQ(drive({}).first, SIGXFSZ);
    // The work file is complete, so the process died while saving and not while collecting the
    // data.
    EXPECT_EQ(readTextFile(workPath("VQuorbel.tmp")).lines.size(), 5);
    EXPECT_EQ(readFile(path("banco.txt")), "anterior");
}

} // namespace
} // namespace tarquil

/*
 * Breaks the database, the folders or the shell around a run and checks what the user is told and
 * what becomes of the bank file. Each test starts from a completed selection and an older bank
 * file, whose unchanged bytes prove that a failed run saved nothing. Faults in the middle of a run
 * are injected through the server's onRequest hook. The one run that is stopped on purpose does
 * replace the file, with a shorter one.
 */
#include "platform/Application.h"
#include "workflow/WorkflowTest.h"

#include <QDir>

namespace tarquil {
namespace {

/// Starts with everybody selected and a previous bank file in place.
class FaultsTest : public WorkflowTest {
protected:
    void SetUp() override { startWith("sqlite"); }

    void startWith(const QString& protocol)
    {
        // This sets pathToSave and opens the window, so both steps below depend on it. A skip
        // inside it only returns from there, hence the check before the window is used.
        start(protocol);
        if (IsSkipped())
            return;
        selectEverybody();
        replaceFile(pathToSave, previous);
    }

    /// Happens once, in the middle of the run: at its first employee of branch 20.
    void duringTheRun(std::function<void()> action)
    {
        // The action is emptied before it is called, so requests that it causes itself, or later
        // ones for the same branch, do not start it again. The match is on the statement's text
        // and breaks if the query is worded differently.
        server->onRequest = [action](const Request& request) mutable {
            if (action && request.statement.contains("cod_sucu = 20"))
                std::exchange(action, nullptr)();
        };
    }

    const QByteArray previous = "anterior\r\n";
};

class PostgresqlFaultsTest : public FaultsTest {
protected:
    void SetUp() override { startWith("postgresql"); }
};

TEST_F(PostgresqlFaultsTest, TheServerGoesAwayMidRun)
{
    duringTheRun([this] {
        // Ends every other session on this database but spares the one that sends the statement,
        // and waits up to five seconds for each to be gone, so that the run cannot slip in another
        // query.
        database->run("select pg_terminate_backend(pid, 5000) from pg_stat_activity "
                      "where datname = current_database() and pid <> pg_backend_pid()");
    });
    EXPECT_THAT(runWithErrors(), AllOf(Has("Se perdió la conexión con la base de datos"),
                                       Has("El archivo no se generó"), Not(Has("rechazó")), Not(Has(signOn.password))));
    EXPECT_EQ(readFile(pathToSave), previous);
}

TEST_F(PostgresqlFaultsTest, ATableIsLockedForAWhile)
{
    database->run("begin");
    // The lock lasts until the rollback. After that the same click succeeds without a new
    // selection, so a failed run must leave the form ready to try again.
    database->run("lock table nm_deban");
    EXPECT_THAT(runWithErrors(), Has("La base de datos está bloqueada por otro programa"));
    EXPECT_EQ(readFile(pathToSave), previous);
    database->run("rollback");
    click("BitBtnAcepta");
    EXPECT_EQ(readTextFile(pathToSave).lines.size(), 7);
}

TEST_F(FaultsTest, ATableIsMissing)
{
    sql("drop table nm_deban");
    EXPECT_THAT(runWithErrors(), Has("Falta una tabla en la base de datos"));
    EXPECT_EQ(readFile(pathToSave), previous);
}

TEST_F(FaultsTest, TheDatabaseIsLockedForAWhile)
{
    database->run("begin exclusive");
    EXPECT_THAT(runWithErrors(), Has("La base de datos está bloqueada"));
    EXPECT_EQ(readFile(pathToSave), previous);
    database->run("rollback");
    click("BitBtnAcepta");
    EXPECT_EQ(readTextFile(pathToSave).lines.size(), 7);
}

TEST_F(FaultsTest, ASelectionThatFailedCannotBeRun)
{
    // A good selection already exists from SetUp. The failed one must discard it, or the run would
    // go on with employees the user no longer asked for.
    sql("drop table nm_tnomi");
    click("VLDBQbe1", {pressEnter});
    click("BitBtnAcepta");
    EXPECT_THAT(takeMessages(), ElementsAre(Has("Falta una tabla"), Has("No hay una selección de empleados")));
    EXPECT_THAT(saveDialogs, IsEmpty());
}

TEST_F(FaultsTest, ClosingTheShellAsARunStartsWritesNothing)
{
    // The timer fires once the click below lets events through, which is when the run has begun.
    // The close is refused at that moment, but it still cancels the run.
    QTimer::singleShot(0, [this] { EXPECT_FALSE(window->close()); });
    the<QAbstractButton>("BitBtnAcepta").click();
    EXPECT_EQ(readFile(pathToSave), previous);
}

TEST_F(FaultsTest, AFolderCannotBeWritten)
{
    // A file in a folder's place stops even root.
    replaceFile(productPath("Trev"), {});
    EXPECT_THAT(runWithErrors(), AllOf(Has("No se pudo escribir el archivo " + workPath("VQuorbel.lst")),
                                       Has("El archivo no se generó")));
    EXPECT_EQ(readFile(pathToSave), previous);

    QFile::remove(productPath("Trev"));
    // The bank file itself now stands where a folder is needed, so the work files can be written
    // and only the final save fails.
    pathToSave += "/otro.txt";
    EXPECT_THAT(runWithErrors(), Has("No se pudo escribir el archivo " + pathToSave));
}

TEST_F(FaultsTest, ADamagedListingDoesNotSpoilTheNextRun)
{
    click("BitBtnListado");
    EXPECT_THAT(takeMessages(), ElementsAre("No existen datos generados"));
    // A packet cut off in the middle of a tag. The next run has to write the listing anew without
    // reading this one.
    replaceFile(workPath("VQuorbel.lst"), "<packet><field name=");
    click("BitBtnListado");
    EXPECT_THAT(takeMessages(), ElementsAre(Has("Los datos están dañados")));

    click("BitBtnAcepta");
    click("BitBtnListado", {pressEnter, &QDialog::reject});
}

TEST_F(FaultsTest, TheFormTakesNoInputDuringARun)
{
    duringTheRun([this] {
        // These are raw events sent while the run is under way. Had they been accepted, there
        // would be a second save dialog or company 2 would be current.
        clickOn(the("BitBtnAcepta"));
        clickOn(the("SpdBtnSeleccion"));
        QTest::keyClick(&the("cmbEmpresa"), Qt::Key_Down);
    });
    click("BitBtnAcepta");
    EXPECT_EQ(saveDialogs.size(), 1u);
    EXPECT_EQ(Application::tag(), 1);
    EXPECT_EQ(readTextFile(pathToSave).lines.size(), 7);
    EXPECT_TRUE(the("BitBtnAcepta").isEnabled());
}

TEST_F(FaultsTest, ClosingTheShellStopsTheRunAndWaitsForIt)
{
    duringTheRun([this] {
        EXPECT_FALSE(window->close());
        // Unloading would pull the code from under the running export, so the function must throw
        // until the run has ended.
        EXPECT_THROW(QLibrary::resolve(QCoreApplication::applicationDirPath() + "/CTarquil.ovtr", "VOpUnLoadDll")(),
                     Error);
    });
    EXPECT_THAT(runWithErrors(), AllOf(Has("El archivo está incompleto"), Has("2 de los 8")));
    // The two employees written before branch 20 are kept, and the file still gets its closing
    // line, so it is well formed though incomplete.
    EXPECT_THAT(readTextFile(pathToSave).lines,
                ElementsAre(Has("0010000002"), Has("Gómez"), Has("Muñoz"), "3000004000001000001"));
    // The close that was refused is carried out later by the event loop, once the run is over, so
    // the test has to wait for it.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !window->isVisible(); }));
}

} // namespace
} // namespace tarquil

/*
 * Base for tests that use the form as a person would. start() creates the database, fills it with
 * the demo payroll and opens the shell for company 1, in that order, and the helpers then find
 * widgets by object name in that window. Messages pile up until they are taken, and TearDown fails
 * if any remain, so a test must take each one it causes.
 */
#pragma once

#include "shell/ShellWindow.h"
#include "support/DatabaseTest.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLineEdit>
#include <QTest>

namespace tarquil {

/// The real library in the real shell, over the demo payroll, worked only through key presses and clicks.
class WorkflowTest : public DatabaseTest {
protected:
    void SetUp() override { start("sqlite"); }
    void TearDown() override
    {
        // The window goes first, so that messages caused by closing it are counted too.
        window.reset();
        EXPECT_THAT(takeMessages(), IsEmpty());
    }

    void start(const QString& protocol)
    {
        createDatabase(protocol);
        // A skip inside createDatabase leaves only that function. Without this check the shell
        // would be opened without a database.
        if (IsSkipped())
            return;
        loadDemo();
        pathToSave = path("banco.txt");
        window.emplace(Options{signOn, "1"}, *server).show();
    }

    // The reference is good only until the window is reset or replaced.
    template <class T = QWidget>
    T& the(const QString& name)
    {
        return component<T>(*window, name);
    }
    QString textOf(const QString& edit) { return the<QLineEdit>(edit).text(); }

    /// Replaces what an edit holds.
    void type(const QString& edit, const QString& text)
    {
        // Selects the old text so that the first key replaces it. An empty text sends no key, so
        // Backspace has to do the deleting.
        QTest::keyClick(&the(edit), Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(&the(edit), Qt::Key_Backspace);
        QTest::keyClicks(&the(edit), text);
    }

    // Near the left edge, where a radio button has its mark; the blank space to the right of its
    // caption does not react.
    static void clickOn(QWidget& button) { QTest::mouseClick(&button, Qt::LeftButton, {}, {8, button.height() / 2}); }
    // The answers are used one for each dialog, in the order in which the dialogs open.
    void click(const QString& button, const std::vector<Answer>& answers = {})
    {
        EXPECT_TRUE(answering([&] { clickOn(the(button)); }, answers)) << button.toStdString();
    }
    static void pressEnter(QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Return); }

    void fillForm(const QString& layout = "1")
    {
        // The order matters: a code is enabled only once the one before it is filled, so the
        // layout has to come last.
        for (const auto& [edit, text] : QList<std::pair<QString, QString>>{{"EdtFecInic", "01/01/2026"},
                                                                           {"EdtFecFina", "31/01/2026"},
                                                                           {"EdtFecAbon", "05/02/2026"},
                                                                           {"EdtSecEmpl", "1"},
                                                                           {"EdtTipEnti", "BAN"},
                                                                           {"EdtCodenti", "7"},
                                                                           {"EdtCodSucu", "10"},
                                                                           {"EdtCodMagn", layout}})
            type(edit, text);
    }

    void selectEverybody(const QString& layout = "1")
    {
        fillForm(layout);
        click("SpdBtnSeleccion");
        // Enter without a criterion selects all employees.
        click("VLDBQbe1", {pressEnter});
    }

    /// Runs, expecting errors, and returns their report.
    QString runWithErrors()
    {
        // Answers the question about the report with yes, so that its path lands in opened. The
        // list is emptied first so that its last entry belongs to this run.
        const QScopedValueRollback yes(answerYes, true);
        opened.clear();
        click("BitBtnAcepta");
        EXPECT_THAT(
            takeMessages(),
            ElementsAre(
                "La generación del magnético a terminado con errores\r      ¿Desea Ver el reporte de errores?"));
        return opened.isEmpty() ? QString() : fromWindows1252(readFile(opened.last()));
    }

    // Optional because it can be made only after the database exists, must go before the final
    // check, and may be replaced during a test.
    std::optional<ShellWindow> window;
};

} // namespace tarquil

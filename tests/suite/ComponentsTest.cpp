/*
 * Covers two components: the connection's memory of answers, checked by counting what reaches the
 * recording server, and the date picker, driven by key presses while its popup is open.
 */
#include "suite/Controles.h"
#include "support/DatabaseTest.h"

#include <QCalendarWidget>
#include <QTest>

namespace tarquil {
namespace {

using ComponentsTest = DatabaseTest;

TEST_F(ComponentsTest, TheConnectionRemembersOnlySuccessesAndOnlyForAWhile)
{
    // Tells whether a fetch reached the server. A failure is swallowed, so that failing statements
    // can be counted too.
    const auto sentFor = [&](const QString& statement, const Variant& value = 0) {
        const size_t before = server->requests.size();
        FAILURE_OF(connection.fetch({generalProvider, statement, {{"a", value}}}));
        return server->requests.size() > before;
    };
    {
        const SDCOMConnection::Memoria memory(connection);
        EXPECT_TRUE(sentFor("select :a", 1));
        EXPECT_FALSE(sentFor("select :a", 1));
        // The text "1" and the number 1 are different questions.
        EXPECT_TRUE(sentFor("select :a", "1"));
        EXPECT_TRUE(sentFor("select nada"));
        EXPECT_TRUE(sentFor("select nada"));

        // A flood of answers that are wanted once pushes out the unused, not the one that keeps being asked for.
        const QString hundredRows =
            "with recursive c (n) as (select 1 union all select n + 1 from c where n < 100) select :a from c";
        // Each answer has 100 rows, so the loop alone brings in as many rows as the capacity.
        // Asking for the first answer in every round keeps it in use.
        for (int number = 0; number < SDCOMConnection::Memoria::Capacidad / 100; ++number) {
            sentFor(hundredRows, number);
            ASSERT_FALSE(sentFor("select :a", 1));
        }
        EXPECT_TRUE(sentFor("select :a", "1"));
    }
    // The memory ended with its scope, so the same question is sent again.
    EXPECT_TRUE(sentFor("select :a", 1));
}

TEST_F(ComponentsTest, TheDatePickerOpensOnItsEditsDate)
{
    QLineEdit edit("15/03/2024");
    TVlFecha picker;
    picker.Referencia = &edit;
    const auto pickWith = [&](std::vector<Qt::Key> keys) {
        // The click blocks while the popup is open, so the keys must be queued beforehand.
        QTimer::singleShot(0, [&] {
            for (const Qt::Key key : keys)
                QTest::keyClick(QApplication::activePopupWidget()->focusWidget(), key);
        });
        picker.click();
        return picker.Fecha;
    };
    EXPECT_EQ(pickWith({Qt::Key_Right, Qt::Key_Return}), "16/03/2024");
    // Cancelling also replaces the date picked before.
    EXPECT_EQ(pickWith({Qt::Key_Escape}), "Unknown");
}

} // namespace
} // namespace tarquil

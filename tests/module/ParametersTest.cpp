/*
 * Checks how a parameter text is split: the items go to gSlParams, and a condition starting with
 * AND stays behind in the text itself.
 */
#include "module/CTarquil.Parametros.h"
#include "suite/Ugnproce.h"
#include "support/DesktopTest.h"

namespace tarquil {
namespace {

TEST(ParametersTest, SplitsItemsAndTakesOutTheConditions)
{
    // Input, items, and what is left in the text. Of two conditions the first is kept and the
    // second dropped, and neither becomes an item.
    const std::tuple<QString, QStringList, QString> cases[] = {
        {R"~(01 "AND c.cod_empl IN (1,2)" X)~", {"01", "X"}, "AND c.cod_empl IN (1,2)"},
        {"ANDES 5", {"5"}, "ANDES"},
        {"  7", {"", "7"}, ""},
        {R"("abc def)", {"", "abc", "def"}, ""},
        {R"("and a=1" 5 "AND b=2")", {"5"}, "and a=1"},
        {"AND x=1", {"x=1"}, "AND"},
        {"a    b\tc \r\n", {"a", "b\tc"}, ""},
        {R"("")", {""}, ""},
        {R"(ab"c d"e)", {"ab", "c d", "e"}, ""},
        {QString("x ").repeated(200'000), QStringList(200'000, "x"), ""},
    };
    // Copied on purpose, since the call overwrites the text it is given.
    for (auto [text, items, condition] : cases) {
        ProcesarParametrosHpv(text);
        EXPECT_EQ(gSlParams, items);
        EXPECT_EQ(text, condition);
    }
}

TEST(ParametersTest, NoInputFailsAndNoQuoteReachesAnItem)
{
    // Damaged variants of one text have no known result, so just the rule about quotes is checked.
    for (QString text : mutationsOf(R"(01 "AND a = 'b'" x"y" "" and)", 5000)) {
        ProcesarParametrosHpv(text);
        ASSERT_FALSE((gSlParams.join(QString()) + text).contains(u'"'));
    }
}

} // namespace
} // namespace tarquil

/*
 * Checks the text parsers and writers without a database: the packet format for tables, SQL
 * parameter scanning, number quoting, comma text, filters and dates. One table of difficult values
 * feeds the round trip, the damage cases and the fuzzing, so a value added there reaches them
 * together. The fuzzing accepts a refusal but checks what was parsed whenever there is none.
 */
#include "platform/Packet.h"
#include "platform/Statement.h"
#include "support/DesktopTest.h"

namespace tarquil {
namespace {

using ParsersTest = DesktopTest;

Table everyKindOfValue()
{
    using enum DataType;
    // Markup, an entity, a backslash escape, control characters, a character beyond 16 bits, a
    // NUL, a lone surrogate and a noncharacter. XML cannot carry the last three as they are, so
    // the writer must encode them.
    const QString awkward =
        QString("  <a href=\"x\">&amp;\\0041\t\r\nñ\U0001F600 ") + QChar(0) + QChar(0xD800) + QChar(0xFFFF);
    return {{{"Texto \"1\"", Text, 60, "Título", true},
             {"F", Float},
             {"S", SmallInt},
             {"L", LargeInt},
             {"D", DateTime},
             {"B", Bytes},
             {"V", Boolean},
             {"C", Text, 0, "", false, true}},
            {{awkward, 0.1 + 0.2, qint16(-7), qint64(1) << 60, at("2026-01-02 03:04:05.678"), QByteArray("\0\xFF", 2),
              true, "c"},
             {"", 900000000000010.0, Null(), Null(), tarquil::DateTime(), QByteArray(), false, Null()},
             Row(8, Null())},
            {{"<a>", awkward}, {"logo", QByteArray("\0\xFF", 2)}, {"desde", at("2026-01-02")}}};
}

TEST_F(ParsersTest, APacketReadsBackExactlyInAnyLocale)
{
    // The packet is written before the formats change, so writer and reader work under different
    // decimal and date settings.
    const QByteArray packet = writePacket(everyKindOfValue());
    formats() = Formats::of(QLocale("es_CO"));
    EXPECT_EQ(readPacket(packet), everyKindOfValue());
}

TEST_F(ParsersTest, ADamagedPacketIsRefused)
{
    const QByteArray packet = writePacket(everyKindOfValue());
    const auto with = [&](const char* old, const char* replacement) {
        return QByteArray(packet).replace(old, replacement);
    };
    // In order: nothing, a foreign root, a cut end, trailing content, an undeclared column, a
    // number too large for a SmallInt (70000 against 32767) and an unknown type name.
    for (const QByteArray& damaged : {QByteArray(), QByteArray("<other/>"), packet.chopped(10), packet + "<x/>",
                                      with("c2=", "c9="), with("\"-7\"", "\"70000\""), with("smallint", "tiny")})
        EXPECT_THAT(FAILURE_OF(readPacket(damaged)), Has("Los datos están dañados"));
}

TEST_F(ParsersTest, FindsParametersOutsideQuotesAndComments)
{
    // The doubled quote keeps :b inside its literal, and the lone quote after :d opens nothing
    // because it is in a comment. :A is the same parameter as :a, so three markers yield two
    // names.
    const QString sql = "select :a, ':b''', \":c\", x::int -- :d'\r/* :e */ where :Cod_1=:A";
    EXPECT_EQ(Statement(sql).positional, "select ?, ':b''', \":c\", x::int \r  where ?=?");
    EXPECT_EQ(paramsOf(sql), (Params{{"a"}, {"Cod_1"}}));
}

TEST_F(ParsersTest, OnlyANumberStandsUnquoted)
{
    // A decimal comma here must not leak into SQL, where 1,5 would read as two values.
    formats().decimalMark = u',';
    EXPECT_EQ(sqlNumber(1.5), "1.5");
    EXPECT_EQ(sqlNumber(" -12 "), "-12");
    for (const Variant& value : VariantArray{"1 or 1=1", "1\n;", "", Null(), clock, qQNaN()})
        EXPECT_THROW(sqlNumber(value), Error);
}

TEST_F(ParsersTest, SplitsCommaText)
{
    EXPECT_THAT(splitCommaText(uR"(a,b ,"c d" "e,""f",,)"), ElementsAre("a", "b", "c d", "e,\"f", "", ""));
    EXPECT_THAT(splitCommaText(u""), IsEmpty());
}

// Whatever the input, a parser gives a sound result or an Error. The sanitizers watch for the rest.
TEST_F(ParsersTest, SurviveMutatedInput)
{
    const auto fuzz = [](const QString& sample, const std::function<void(const QString&)>& parse) {
        int accepted = 0;
        // At least one mutation must be accepted, or a parser that refuses everything would pass.
        for (const QString& input : mutationsOf(sample, 5000))
            accepted += FAILURE_OF(parse(input)) == "no failure";
        EXPECT_GT(accepted, 0) << sample.toStdString();
    };
    const Table table = everyKindOfValue();

    fuzz("select 'a:b', \"c\" /* :d */ from t -- e\rwhere f = :g and h::int = :G", [](const QString& sql) {
        const Statement statement(sql);
        // Not equality, because a mutation can leave a question mark of its own in the text.
        EXPECT_GE(statement.positional.count(u'?'), statement.references.size());
    });
    fuzz("NOT (F >= -1.5 AND S <> 3) OR D < '2026-01-02' OR (B IS NOT NULL AND V = 1 AND L = F)",
         [&](const QString& text) {
             const RowFilter filter = compileFilter(text, table.fields);
             EXPECT_NO_THROW(std::ranges::for_each(table.rows, filter)) << text.toStdString();
         });
    fuzz(QString::fromUtf8(writePacket(table)), [](const QString& xml) {
        const Table read = readPacket(xml.toUtf8());
        EXPECT_NO_THROW(EXPECT_EQ(readPacket(writePacket(read)), read));
    });
    fuzz("dddd dd/mmm/yyyy 'a las' hh:mm:ss.zzz \"x\"", [&](const QString& pattern) {
        formatDateTime(pattern, clock);
        // A pattern that does not fit the date may fail here without the input counting as
        // refused.
        FAILURE_OF(parseDate(u"01/02/2026", pattern));
    });
    fuzz("31/12/2026", [](const QString& text) { EXPECT_TRUE(parseDate(text).date().isValid()); });
    fuzz("a, \"b c\",\"d\"\"e\" f", [](const QString& text) { splitCommaText(text); });
}

} // namespace
} // namespace tarquil

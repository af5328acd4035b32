/*
 * Checks how numbers, dates and variants turn into text and back, under the formats of the test or
 * those of a locale. The fixture's clock stands at 2 January 2026, 09:05:03, which explains the
 * expected dates.
 */
#include "support/DesktopTest.h"

namespace tarquil {
namespace {

using FormatsTest = DesktopTest;

TEST_F(FormatsTest, RoundsHalvesAwayFromZero)
{
    // 0.125 and 2.5 are exact in binary and so true halves. A value rounded to zero loses its
    // minus sign, and negative decimals count as none: 12.7 gives 13.
    const std::tuple<long double, int, const char*> cases[] = {
        {0.125, 2, "0.13"},      {2.5, 0, "3"},       {-2.5, 0, "-3"},
        {999.999, 2, "1000.00"}, {-0.001, 2, "0.00"}, {0, 3, "0.000"},
        {12.7, -1, "13"},        {1.005L, 2, "1.01"}, {1e19L, 0, "10000000000000000000"}};
    for (const auto& [value, decimals, text] : cases)
        EXPECT_EQ(formatFixed(value, decimals), text);
    EXPECT_EQ(formatGrouped(-123456.5, 1), "-123,456.5");
}

TEST_F(FormatsTest, FollowsTheLocaleButKeepsAFourDigitYear)
{
    formats() = Formats::of(QLocale("es_CO"));
    EXPECT_EQ(formatDate(clock), "02/01/2026");
    EXPECT_EQ(formatMoney(1234.5), "$ 1.234,50");
    EXPECT_EQ(parseNumber(u"12,5"), 12.5);
    // The dot groups thousands in this locale, and a grouped number is refused rather than guessed
    // at.
    EXPECT_EQ(FAILURE_OF(parseNumber(u"1.234")), "'1.234' no es un número válido");

    formats() = Formats::of(QLocale("en_US"));
    EXPECT_EQ(formatDate(clock), "01/02/2026");
    EXPECT_EQ(parseDate(u"1/2/2026"), today());
}

TEST_F(FormatsTest, WritesDatePatterns)
{
    // The slash in a pattern stands for this separator, while a quoted slash stays as it is.
    formats().dateSeparator = u'-';
    // "mm" means minutes right after hours and the month elsewhere, so "mm hh dd mm" gives 01 at
    // both ends. A quote left open takes the rest as plain text.
    const std::pair<const char*, const char*> cases[] = {
        {"yyyymmdd", "20260102"},       {"d/m/yy", "2-1-26"},           {"hhmm", "0905"},
        {"hh:nn:ss", "09:05:03"},       {"mm hh dd mm", "01 09 02 01"}, {"'d'\"/\"d.1", "d/2.1"},
        {"dddd mmmm", "viernes enero"}, {"yy'open", "26open"}};
    for (const auto& [pattern, text] : cases)
        EXPECT_EQ(formatDateTime(QString(pattern), clock), text);
}

TEST_F(FormatsTest, ReadsOnlyRealDates)
{
    EXPECT_EQ(parseDate(u" 29/2/2024 "), at("2024-02-29"));
    // Two-digit years fall between 1976 and 2075.
    EXPECT_EQ(parseDate(u"1/1/75"), at("2075-01-01"));
    EXPECT_EQ(parseDate(u"1/1/76"), at("1976-01-01"));
    for (const QString text : {"", "29/02/2025", "1-1-2026", "1/1/202", "1/13/2026", "1/1/2026 x", "1/1/0000"})
        EXPECT_EQ(FAILURE_OF(parseDate(text)), "'" + text + "' no es una fecha válida");
}

TEST_F(FormatsTest, ValuesKeepTheirKindsApartAndNeverWrap)
{
    // Unassigned, null and empty text are three different values, and text never equals a number,
    // while numbers of different types compare by value.
    EXPECT_NE(Variant(), Variant(Null()));
    EXPECT_NE(Variant(QString()), Variant(Null()));
    EXPECT_NE(Variant("7"), Variant(7));
    EXPECT_EQ(Variant(qint16(7)), Variant(7.0));
    EXPECT_EQ(Variant(1000000.0).toText(), "1000000");
    EXPECT_EQ(Variant(900000000000010.0).toText(), "900000000000010");
    EXPECT_EQ(Variant(at("1850-03-04 05:06:07")).toText(), "04/03/1850 05:06:07");
    // 65543 is 65536 + 7, so cutting it to 16 bits would quietly give 7.
    EXPECT_EQ(FAILURE_OF(Variant("65543").toSmallInt()), "El número 65543 está fuera del rango permitido");
    for (const Variant& value : VariantArray{"7x", 1e300, clock, VariantArray{}})
        EXPECT_THROW(value.toInt(), Error);
    for (const char* text : {"", "nan", "inf", "1e999", "1 2"})
        EXPECT_THROW(Variant(text).toFloat(), Error) << text;
}

} // namespace
} // namespace tarquil

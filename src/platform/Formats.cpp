/*
 * Turns numbers and dates into text and back, following one process-wide set of marks, separators
 * and patterns. The number writers build on one another: money adds a currency to grouped text,
 * which adds separators to fixed text, whose digits are rounded as characters. Dates are written
 * by walking a pattern run by run, and read by taking from a pattern nothing but the order of day,
 * month and year. Text that cannot be read ends in an Error with a Spanish message.
 */
#include "platform/Formats.h"

#include "platform/Desktop.h"
#include "platform/Error.h"

#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace tarquil {
namespace {

// The bound keeps the cast within the range of qint64 and is tested first, because an out-of-range
// cast is undefined. NaN fails it too.
bool isWhole(long double value)
{
    return std::abs(value) < 1e18L && value == static_cast<long double>(qint64(value));
}

/// Adds one to a run of decimal digits.
void increment(QString& digits)
{
    // Trailing nines turn to zeros until another digit takes the one: "1299" becomes "1300", while
    // "999" runs out of digits and gets a new one in front.
    auto digit = digits.rbegin();
    for (; digit != digits.rend() && *digit == u'9'; ++digit)
        *digit = u'0';
    if (digit == digits.rend())
        digits.prepend(u'1');
    else
        *digit = QChar(digit->unicode() + 1);
}

/// The digits of `magnitude` times ten to the `decimals`. Rounded as text, so that a half is seen as one.
QString scaledDigits(long double magnitude, int decimals)
{
    if (isWhole(magnitude))
        return QString::number(qint64(magnitude)) + QString(decimals, u'0');

    // Without a precision, to_chars writes the shortest digits that read back as the same value.
    // With 2 decimals, 0.125 has the fraction "125": "0" and "12" join to "012", and the 5 that
    // follows lifts it to "013", which formatFixed shows as 0.13.
    std::string buffer(2 * std::numeric_limits<long double>::max_exponent10, '\0');
    const auto written = std::to_chars(&buffer.front(), &buffer.back(), magnitude, std::chars_format::fixed);
    const QString exact = QString::fromLatin1(buffer.data(), written.ptr - buffer.data());
    // The padding guarantees one digit beyond the wanted decimals, the one that decides the
    // rounding.
    const QString fraction = exact.section(u'.', 1).leftJustified(decimals + 1, u'0');
    QString digits = exact.section(u'.', 0, 0) + fraction.first(decimals);
    if (fraction[decimals] >= u'5')
        increment(digits);
    return digits;
}

/// "d", "m" and "y" in the order in which a date pattern has them.
QString dateOrder(QStringView pattern)
{
    QString order;
    // The appended letters supply whatever the pattern lacks, so the result holds all three once:
    // "yyyy-MM-dd" gives "ymd", and an empty pattern "dmy".
    for (const QChar letter : pattern.toString().toLower() + "dmy") {
        if (QStringView(u"dmy").contains(letter) && !order.contains(letter))
            order += letter;
    }
    return order;
}

/// What `count` repetitions of a pattern letter write; a null text when the letter means nothing.
QString datePart(QChar letter, qsizetype count, DateTime value)
{
    const auto number = [count](int part) { return QString::number(part).rightJustified(count > 1 ? 2 : 1, u'0'); };
    const auto nameLength = count == 3 ? QLocale::ShortFormat : QLocale::LongFormat;
    const QDate date = value.date();
    const QTime time = value.time();

    switch (letter.unicode()) {
    case u'd':
        return count <= 2 ? number(date.day()) : QLocale(QLocale::Spanish).dayName(date.dayOfWeek(), nameLength);
    case u'm':
        return count <= 2 ? number(date.month()) : QLocale(QLocale::Spanish).monthName(date.month(), nameLength);
    case u'y':
        return QString::number(date.year()).rightJustified(4, u'0').right(count <= 2 ? 2 : 4);
    case u'h':
        return number(time.hour());
    case u'n':
        return number(time.minute());
    case u's':
        return number(time.second());
    case u'z':
        return QString::number(time.msec()).rightJustified(count > 1 ? 3 : 1, u'0');
    case u'/':
        return QString(count, formats().dateSeparator);
    case u':':
        return QString(count, formats().timeSeparator);
    default:
        return {};
    }
}

// Places the two digits in the hundred years that begin 50 years ago. If this year were 2030, the
// window would run from 1980 to 2079: 79 gives 1980 + (79 - 80 + 100) % 100 = 2079, and 80 gives
// 1980.
int nearestYear(int twoDigits)
{
    const int earliest = now().date().year() - 50;
    return earliest + (twoDigits - earliest % 100 + 100) % 100;
}

[[noreturn]] void refuse(QStringView text, const char* expected)
{
    throw Error(QString("'%1' no es %2").arg(text, QString(expected)));
}

} // namespace

Formats Formats::of(const QLocale& locale)
{
    Formats result;
    if (locale.language() == QLocale::C)
        return result;

    const auto firstOf = [](const QString& text, QChar otherwise) { return text.isEmpty() ? otherwise : text[0]; };
    const auto separatorIn = [&](const QString& pattern, QChar otherwise) {
        return firstOf(QRegularExpression("[-/.:]").match(pattern).captured(), otherwise);
    };
    const QString localDate = locale.dateFormat(QLocale::ShortFormat);
    QStringList parts;
    // The order is the locale's but the widths are fixed, so "M/d/yy" becomes "MM/dd/yyyy". The
    // slash that joins the parts stands for dateSeparator when formatDateTime writes it.
    for (const QChar letter : dateOrder(localDate))
        parts << (letter == u'd' ? "dd" : letter == u'm' ? "MM" : "yyyy");

    result.decimalMark = firstOf(locale.decimalPoint(), result.decimalMark);
    result.thousandsSeparator = firstOf(locale.groupSeparator(), result.thousandsSeparator);
    result.dateSeparator = separatorIn(localDate, result.dateSeparator);
    result.timeSeparator = separatorIn(locale.timeFormat(QLocale::ShortFormat), result.timeSeparator);
    result.shortDate = parts.join(u'/');
    result.currency = locale.currencySymbol();
    return result;
}

// The reference is to the live object, so a change reaches later calls, including default
// arguments that name formats(), which are evaluated at each call.
Formats& formats()
{
    static Formats current;
    return current;
}

QString formatFixed(long double value, int decimals)
{
    if (!std::isfinite(value))
        throw Error("El valor no es un número válido");
    decimals = std::max(decimals, 0);
    QString text = scaledDigits(std::abs(value), decimals);
    // A value that rounds to nothing loses its sign: -0.004 with 2 decimals has the digits "000"
    // and is written 0.00.
    const bool negative = value < 0 && text.count(u'0') < text.size();
    if (decimals > 0)
        text.insert(text.size() - decimals, formats().decimalMark);
    return negative ? u'-' + text : text;
}

QString formatGrouped(long double value, int decimals)
{
    QString text = formatFixed(value, decimals);
    const qsizetype firstDigit = text.startsWith(u'-') ? 1 : 0;
    // Starts three digits left of the decimal mark and moves left. "-123456.70" gets a separator
    // at 4, and the next position, 1, is the first digit, so none follows the minus.
    for (qsizetype at = text.size() - (decimals > 0 ? decimals + 1 : 0) - 3; at > firstDigit; at -= 3)
        text.insert(at, formats().thousandsSeparator);
    return text;
}

QString formatMoney(long double value)
{
    return formats().currency + u' ' + formatGrouped(value, 2);
}

QString formatGeneral(double value, QChar decimalMark)
{
    return isWhole(value) ? QString::number(qint64(value)) : QString::number(value, 'g', 15).replace(u'.', decimalMark);
}

QString formatDateTime(QStringView pattern, DateTime value)
{
    QString text;
    bool afterHour = false;
    for (qsizetype at = 0, end = 0; at < pattern.size(); at = end) {
        const QChar letter = pattern[at].toLower();
        if (letter == u'"' || letter == u'\'') {
            const qsizetype closing = pattern.indexOf(letter, at + 1);
            // For a quote that is never closed, `end` lands one past the pattern, so the slice
            // takes all the rest and the loop stops.
            end = (closing < 0 ? pattern.size() : closing) + 1;
            text += pattern.sliced(at + 1, end - at - 2);
            continue;
        }
        while (end < pattern.size() && pattern[end].toLower() == letter)
            ++end;
        // In "hh:mm dd/mm" the first run is minutes and the second the month. The colon is no
        // letter, so it leaves `afterHour` set; the minutes then clear it.
        const QString part = datePart(letter == u'm' && afterHour ? u'n' : letter, end - at, value);
        text += part.isNull() ? pattern.sliced(at, end - at) : part;
        if (letter.isLetter())
            afterHour = letter == u'h';
    }
    return text;
}

QString formatDate(DateTime value)
{
    return formatDateTime(formats().shortDate.trimmed().isEmpty() ? Formats().shortDate : formats().shortDate, value);
}

QString formatDateAndTime(DateTime value)
{
    return formatDate(value) + u' ' + formatDateTime(formats().longTime, value);
}

qint64 parseInteger(QStringView text)
{
    bool valid = false;
    const qint64 value = text.trimmed().toLongLong(&valid);
    if (!valid)
        refuse(text, "un número entero válido");
    return value;
}

long double parseNumber(QStringView text, QChar decimalMark)
{
    QString plain = text.trimmed().toString();
    if (plain.startsWith(u'+'))
        plain.remove(0, 1);
    // Where the mark is a comma, a point separates thousands: taking it for a mark would give another number.
    const bool foreignMark = decimalMark != u'.' && plain.contains(u'.');
    const QByteArray bytes = plain.replace(decimalMark, u'.').toLatin1();

    long double value = 0;
    // from_chars stops at the first character it cannot use, hence the check of where it ended. It
    // also accepts "inf" and "nan", which the negated comparison refuses.
    const auto read = std::from_chars(bytes.begin(), bytes.end(), value);
    if (foreignMark || read.ec != std::errc() || read.ptr != bytes.end() ||
        !(std::abs(value) <= std::numeric_limits<double>::max()))
        refuse(text, "un número válido");
    return value;
}

DateTime parseDate(QStringView text, QStringView pattern)
{
    // The back reference demands the same separator in both places.
    static const QRegularExpression shape(R"(\A(\d{1,4})(.)(\d{1,4})\2(\d{1,4})\z)");
    const auto match = shape.match(text.trimmed().toString());
    if (!match.hasMatch() || match.captured(2) != formats().dateSeparator)
        refuse(text, "una fecha válida");

    const QStringList parts{match.captured(1), match.captured(3), match.captured(4)};
    const QString order = dateOrder(pattern);
    // With the pattern "MM/dd/yyyy", `order` is "mdy", so "03/05/2024" takes its month from the
    // first part and its day from the second.
    const auto part = [&](char letter) { return parts[order.indexOf(letter)]; };
    const QString year = part('y');
    const QDate date(year.size() == 2 ? nearestYear(year.toInt()) : year.toInt(), part('m').toInt(), part('d').toInt());
    if (!date.isValid() || (year.size() != 2 && year.size() != 4))
        refuse(text, "una fecha válida");
    return date;
}

} // namespace tarquil

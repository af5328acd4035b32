#pragma once

#include "platform/DateTime.h"

#include <QLocale>

namespace tarquil {

/// How the user writes numbers and dates. The defaults are those of the C locale.
struct Formats {
    QChar decimalMark = u'.';
    QChar thousandsSeparator = u',';
    QChar dateSeparator = u'/';
    QChar timeSeparator = u':';
    QString shortDate = "dd/MM/yyyy"; ///< A pattern of formatDateTime, always with a four-digit year.
    QString longTime = "hh:nn:ss";
    QString currency = "$";

    static Formats of(const QLocale& locale);
};

/// The formats of the whole process.
Formats& formats();

/// Exactly `decimals` decimals, halves rounded away from zero; no grouping and no exponent.
QString formatFixed(long double value, int decimals);
/// As formatFixed, with the thousands separated.
QString formatGrouped(long double value, int decimals);
QString formatMoney(long double value);
/// A whole number with all its digits, any other with up to 15 significant ones.
QString formatGeneral(double value, QChar decimalMark = formats().decimalMark);

/// Writes a date by a pattern whose letters may be of either case:
///  - d, dd, ddd, dddd: day and weekday; m, mm, mmm, mmmm: month; yy, yyyy: year;
///  - h, hh: hour; n, nn (or m, mm straight after an hour): minute; s, ss: second; z, zzz: millisecond;
///  - "/" and ":": the date and time separators; quoted text and any other character stand for themselves.
QString formatDateTime(QStringView pattern, DateTime value);
/// The short date.
QString formatDate(DateTime value);
/// The short date and the long time.
QString formatDateAndTime(DateTime value);

/// The parse functions allow blanks around the value, and raise an Error for anything else they cannot read.
qint64 parseInteger(QStringView text);
long double parseNumber(QStringView text, QChar decimalMark = formats().decimalMark);
/// Reads day, month and year in the order of `pattern`. A two-digit year is the one nearest to today.
DateTime parseDate(QStringView text, QStringView pattern = formats().shortDate);

} // namespace tarquil

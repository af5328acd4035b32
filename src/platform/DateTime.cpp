#include "platform/DateTime.h"

namespace tarquil {
namespace {

constexpr qint64 msecsPerDay = 24 * 60 * 60 * 1000;
constexpr qint64 zeroJulianDay = 2415019;

qint64 msecsIntoDay(qint64 msecs)
{
    return (msecs % msecsPerDay + msecsPerDay) % msecsPerDay;
}

/// The number that a few digits make; -1 when there is anything else among them.
int number(QStringView digits)
{
    int value = 0;
    for (const QChar digit : digits) {
        if (digit < u'0' || digit > u'9')
            return -1;
        value = value * 10 + (digit.unicode() - u'0');
    }
    return value;
}

QTime timeOf(QStringView text)
{
    if (text.size() < 8 || text[2] != u':' || text[5] != u':')
        return {};
    int msecs = 0;
    if (text.size() > 8)
        msecs = text[8] == u'.' ? number(text.sliced(9).toString().leftJustified(3, u'0', true)) : -1;
    return {number(text.first(2)), number(text.sliced(3, 2)), number(text.sliced(6, 2)), msecs};
}

} // namespace

DateTime::DateTime(QDate date, QTime time)
{
    if (date.isValid())
        m_msecs = (date.toJulianDay() - zeroJulianDay) * msecsPerDay + time.msecsSinceStartOfDay();
}

std::optional<DateTime> DateTime::fromStamp(QStringView text)
{
    if (text.size() < 10 || text[4] != u'-' || text[7] != u'-')
        return std::nullopt;
    const int year = number(text.first(4));
    const QDate date(year, number(text.sliced(5, 2)), number(text.sliced(8, 2)));
    if (year < 1 || !date.isValid())
        return std::nullopt;
    if (text.size() == 10)
        return DateTime(date);
    const QTime time = timeOf(text.sliced(11));
    if ((text[10] != u' ' && text[10] != u'T') || !time.isValid())
        return std::nullopt;
    return DateTime(date, time);
}

QString DateTime::toStamp() const
{
    return date().toString(Qt::ISODate) + u' ' + time().toString(time().msec() ? Qt::ISODateWithMs : Qt::ISODate);
}

QDate DateTime::date() const
{
    return QDate::fromJulianDay(zeroJulianDay + (m_msecs - msecsIntoDay(m_msecs)) / msecsPerDay);
}

QTime DateTime::time() const
{
    return QTime::fromMSecsSinceStartOfDay(int(msecsIntoDay(m_msecs)));
}

} // namespace tarquil

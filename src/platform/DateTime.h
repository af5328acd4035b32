#pragma once

#include <QDate>
#include <QTime>

#include <compare>
#include <optional>

namespace tarquil {

/// A calendar date and a time on the wall clock, in no time zone.
///
/// A payroll date means the same everywhere. QDateTime would tie it to a zone, where the midnight of a clock change
/// does not exist, and would consult the zone's rules for every value read from the database.
class DateTime {
public:
    /// The zero date, 30 December 1899, which stands for "no date".
    constexpr DateTime() = default;
    DateTime(QDate date, QTime time = QTime(0, 0));

    /// Reads "YYYY-MM-DD", optionally followed by " HH:MM:SS" and a fraction of a second.
    static std::optional<DateTime> fromStamp(QStringView text);
    /// "YYYY-MM-DD HH:MM:SS", followed by the milliseconds when there are any.
    QString toStamp() const;

    QDate date() const;
    QTime time() const;
    bool isZero() const { return m_msecs == 0; }
    qint64 msecsTo(DateTime later) const { return later.m_msecs - m_msecs; }

    auto operator<=>(const DateTime&) const = default;

private:
    qint64 m_msecs = 0;
};

} // namespace tarquil

#pragma once

#include <QStringList>

namespace tarquil {

/// Without the blanks and control characters at both ends.
QString trim(QStringView text);
/// Only the letters a to z change case.
QString upperAscii(QString text);
/// Only the letters A to Z change case.
QString lowerAscii(QString text);
/// Whether two names of fields or parameters are the same, whatever their letter case.
inline bool sameName(QStringView a, QStringView b)
{
    return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
}

/// Between two `quote`s, with each inner one doubled. With the default, an SQL string literal.
QString quoted(QString text, QChar quote = u'\'');
/// Reads the quoted text that opens at `position`, and moves `position` past it; to -1 when it is never closed.
QString readQuoted(QStringView text, qsizetype& position);
/// The items of a list separated by commas or blanks, where an item between double quotes may hold both.
QStringList splitCommaText(QStringView text);

/// A CR, an LF or a CR LF ends a line; the last line needs no ending.
QStringList splitLines(QStringView text);
/// Every line followed by CR LF.
QString joinLines(const QStringList& lines);
/// Each CR and each LF replaced by a blank.
QString withoutLineBreaks(QString text);

} // namespace tarquil

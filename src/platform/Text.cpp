/*
 * Trims, quotes, splits and joins text, and changes the case of the 26 ASCII letters alone.
 * splitCommaText leans on readQuoted for items in double quotes; the two share a position that
 * moves forward through the text, and -1 in it means that a quote was not closed, which ends the
 * splitting.
 */
#include "platform/Text.h"

namespace tarquil {
namespace {

QString shiftLetters(QString text, char16_t from, char16_t to)
{
    for (QChar& character : text) {
        // With `from` 'a' (97) and `to` 'A' (65), 'c' (99) becomes 99 - 97 + 65 = 67, 'C'.
        // Accented letters lie outside the range and stay.
        if (character.unicode() >= from && character.unicode() < from + 26)
            character = QChar(character.unicode() - from + to);
    }
    return text;
}

} // namespace

QString trim(QStringView text)
{
    while (!text.isEmpty() && text.front() <= u' ')
        text = text.sliced(1);
    while (!text.isEmpty() && text.back() <= u' ')
        text.chop(1);
    return text.toString();
}

QString upperAscii(QString text)
{
    return shiftLetters(std::move(text), u'a', u'A');
}

QString lowerAscii(QString text)
{
    return shiftLetters(std::move(text), u'A', u'a');
}

QString quoted(QString text, QChar quote)
{
    // The inner quotes are doubled before the outer ones are added, so those stay single: a'b
    // becomes 'a''b'.
    if (text.contains(quote))
        text.replace(quote, QString(2, quote));
    return quote + text + quote;
}

QString readQuoted(QStringView text, qsizetype& position)
{
    const QChar quote = text[position];
    QString content;
    while (++position < text.size()) {
        // The position moves past the quote before the next character is tested. A second quote
        // there is content and is added once, so "a""b" reads as a"b; anything else ends the text,
        // with the position just past it.
        if (text[position] == quote && (++position == text.size() || text[position] != quote))
            return content;
        content += text[position];
    }
    position = -1;
    return content;
}

QStringList splitCommaText(QStringView text)
{
    QStringList items;
    qsizetype at = 0;
    const auto more = [&] { return at >= 0 && at < text.size(); };
    const auto skipBlanks = [&] {
        while (more() && text[at] <= u' ')
            ++at;
    };

    for (skipBlanks(); more();) {
        if (text[at] == u'"') {
            items << readQuoted(text, at);
        } else {
            // When a comma stands here the slice is empty, which is how "a,,b" gets its empty
            // middle item.
            const qsizetype start = at;
            while (more() && text[at] > u' ' && text[at] != u',')
                ++at;
            items << text.sliced(start, at - start).toString();
        }
        skipBlanks();
        if (more() && text[at] == u',') {
            ++at;
            skipBlanks();
            // A comma at the very end announces one more item, so "a," gives "a" and an empty
            // text.
            if (!more())
                items << QString();
        }
    }
    return items;
}

QStringList splitLines(QStringView text)
{
    // CR LF is replaced first; otherwise its CR and LF would end two lines.
    QStringList lines = text.toString().replace("\r\n", "\n").replace(u'\r', u'\n').split(u'\n');
    // "a" and "a" followed by CR LF both give one line, and an empty text gives none.
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString joinLines(const QStringList& lines)
{
    return lines.isEmpty() ? QString() : lines.join("\r\n") + "\r\n";
}

QString withoutLineBreaks(QString text)
{
    return text.replace(u'\r', u' ').replace(u'\n', u' ');
}

} // namespace tarquil

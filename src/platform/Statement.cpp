/*
 * Turns SQL with named references into SQL with "?" marks and finds the parameters behind the
 * names. The Statement constructor does this in one pass over the text, and paramsOf runs the same
 * scan only for the names, dropping repeats through Params::find. sqlNumber stands apart: it
 * serves SQL built by joining text, where a value has no "?" to be bound to.
 */
#include "platform/Statement.h"

#include "platform/Error.h"
#include "platform/Formats.h"
#include "platform/Text.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace tarquil {
namespace {

bool startsName(QChar character)
{
    return character.isLetter() || character == u'_';
}

bool continuesName(QChar character)
{
    return startsName(character) || character.isDigit();
}

/// The length of the run at the start of `text` whose characters pass the test.
qsizetype lengthWhile(QStringView text, bool (*passes)(QChar))
{
    return std::find_if_not(text.begin(), text.end(), passes) - text.begin();
}

/// The length of `text` up to and including `closing`, sought from `from`; all of it when it is never closed.
qsizetype lengthThrough(QStringView text, QStringView closing, qsizetype from)
{
    const qsizetype at = text.indexOf(closing, from);
    return at < 0 ? text.size() : at + closing.size();
}

} // namespace

Param* Params::find(QStringView name)
{
    return const_cast<Param*>(std::as_const(*this).find(name));
}

const Param* Params::find(QStringView name) const
{
    const auto found = std::find_if(begin(), end(), [name](const Param& param) { return sameName(param.name, name); });
    return found == end() ? nullptr : &*found;
}

void Params::set(const QString& name, Variant value)
{
    Param* param = find(name);
    if (!param)
        throw Error(QString("No se encontró el parámetro '%1'").arg(name));
    param->value = std::move(value);
}

Statement::Statement(const QString& sql)
{
    // `end` is an offset into `positional`, not into `sql`, and stays -1 until a first ";" turns
    // up.
    qsizetype length = 0, end = -1;
    for (QStringView rest = sql; !rest.isEmpty(); rest = rest.sliced(length)) {
        if (rest[0] == u'\'' || rest[0] == u'"') {
            // A doubled quote needs no case of its own: 'it''s' is read as 'it' and then 's', and
            // both runs are copied unchanged.
            length = lengthThrough(rest, rest.first(1), 1);
            positional += rest.first(length);
        } else if (rest.startsWith(u"--")) {
            length = lengthWhile(rest, [](QChar character) { return character != u'\r' && character != u'\n'; });
        } else if (rest.startsWith(u"/*")) {
            length = lengthThrough(rest, u"*/", 2);
            positional += u' ';
        } else if (rest[0] == u':' && rest.size() > 1 && startsName(rest[1])) {
            length = 1 + lengthWhile(rest.sliced(1), continuesName);
            references << rest.sliced(1, length - 1).toString();
            // Taken before the "?" is appended, so the size is the index that the "?" will have.
            places << positional.size();
            positional += u'?';
        } else if (rest[0] == u';') {
            length = 1;
            end = end < 0 ? positional.size() : end;
        } else {
            // "::" is copied as a pair; otherwise the second colon of "x::int" would open a
            // reference named "int".
            length = rest.startsWith(u"::") ? 2 : 1;
            positional += rest.first(length);
        }
    }
    // "a; " leaves only a blank after the ";" and counts as one statement; "a;b" leaves "b" and
    // counts as several.
    isSeveral = end >= 0 && !positional.sliced(end).trimmed().isEmpty();
}

Params paramsOf(const QString& sql)
{
    Params params;
    if (sql.contains(u':')) {
        for (const QString& name : Statement(sql).references) {
            if (!params.find(name))
                params.push_back({name});
        }
    }
    return params;
}

QString sqlNumber(const Variant& value)
{
    static const QRegularExpression plainNumber(R"(\A-?[0-9]+(\.[0-9]+)?\z)");
    // A NaN or an infinite number fails this test and is refused by the next one, since it is not
    // a text.
    if (value.isNumber() && std::isfinite(value.toFloat()))
        return value.is<double>() ? formatGeneral(value.toFloat(), u'.') : value.toText();
    // The whole text must match: " 12.50 " passes and is returned trimmed, while "1,5", "1e5",
    // "+3" and an empty text are refused.
    if (!value.is<QString>() || !plainNumber.match(trim(value.toText())).hasMatch())
        throw Error(QString("'%1' no es un número válido").arg(value.toText()));
    return trim(value.toText());
}

} // namespace tarquil

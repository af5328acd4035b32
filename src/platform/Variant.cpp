/*
 * Reads a value of one type as another, or throws an Error when that cannot be done. The narrower
 * integers go through toLargeInt and then a range check, and convertedTo chooses among the
 * converters by DataType. Equality and hashing belong together: numbers of different types that
 * compare equal must also hash alike, so both work on the value as a double.
 */
#include "platform/Variant.h"

#include "platform/Error.h"
#include "platform/Formats.h"

#include <QHashFunctions>

#include <cmath>
#include <utility>

namespace tarquil {
namespace {

[[noreturn]] void refuseConversion(const char* target)
{
    throw Error(QString("El valor no se puede convertir en ") + target);
}

template <class Narrow>
Narrow narrowed(qint64 value)
{
    // 40000 fits a qint32 but not a qint16, whose limit is 32767, so toSmallInt refuses it instead
    // of wrapping it round.
    if (!std::in_range<Narrow>(value))
        throw Error(QString("El número %1 está fuera del rango permitido").arg(value));
    return Narrow(value);
}

} // namespace

DataType Variant::type() const
{
    using enum DataType;
    // Indexed by the position of the alternative in m_value, so both lists must change together.
    // The first two entries are Empty and Null, the last is the array. Date does not appear: a
    // value without a time of day still reports DateTime.
    static constexpr DataType byAlternative[] = {Unknown, Unknown,  Boolean, SmallInt, Integer, LargeInt,
                                                 Float,   DateTime, Text,    Bytes,    Unknown};
    return byAlternative[m_value.index()];
}

QString Variant::toText() const
{
    if (const auto* text = std::get_if<QString>(&m_value))
        return *text;
    if (!hasValue())
        return {};
    if (const auto* number = std::get_if<double>(&m_value))
        return formatGeneral(*number);
    // Doubles have already returned above, so only the integer types get here.
    if (isNumber())
        return QString::number(toLargeInt());
    // A moment at exactly midnight is written as a date alone.
    if (const auto* moment = std::get_if<DateTime>(&m_value))
        return moment->time() == QTime(0, 0) ? formatDate(*moment) : formatDateAndTime(*moment);
    if (const auto* flag = std::get_if<bool>(&m_value))
        return *flag ? "True" : "False";
    if (const auto* bytes = std::get_if<QByteArray>(&m_value))
        return QString::fromUtf8(*bytes);
    refuseConversion("texto");
}

qint16 Variant::toSmallInt() const
{
    return narrowed<qint16>(toLargeInt());
}

qint32 Variant::toInt() const
{
    return narrowed<qint32>(toLargeInt());
}

qint64 Variant::toLargeInt() const
{
    // Each branch that can convert returns; whatever falls out of the chain, such as a DateTime,
    // bytes or an array, reaches the refusal at the end. A bool counts as integral and gives 0 or
    // 1.
    return std::visit(
        [this]<class T>(const T& value) -> qint64 {
            if constexpr (std::is_integral_v<T>) {
                return value;
            } else if constexpr (std::is_same_v<T, QString>) {
                return parseInteger(value);
            } else if constexpr (std::is_same_v<T, double>) {
                // The limit lies below the largest qint64, about 9.22e18, so llrint cannot
                // overflow; a NaN fails the comparison and is refused. In the default rounding
                // mode halves go to the even number: 2.5 gives 2 and 3.5 gives 4.
                if (std::abs(value) < 9e18)
                    return std::llrint(value);
            } else if (!hasValue()) {
                return 0;
            }
            refuseConversion("número entero");
        },
        m_value);
}

double Variant::toFloat() const
{
    if (const auto* number = std::get_if<double>(&m_value))
        return *number;
    // Texts are parsed here because toLargeInt would read them as integers.
    if (const auto* text = std::get_if<QString>(&m_value))
        return double(parseNumber(*text));
    return double(toLargeInt());
}

DateTime Variant::toDateTime() const
{
    if (const auto* moment = std::get_if<DateTime>(&m_value))
        return *moment;
    if (const auto* text = std::get_if<QString>(&m_value)) {
        // The stamp form is tried first, and only a text that is not a stamp goes to parseDate.
        const auto stamp = DateTime::fromStamp(*text);
        return stamp ? *stamp : parseDate(*text);
    }
    if (hasValue())
        refuseConversion("fecha");
    return {};
}

QByteArray Variant::toBytes() const
{
    if (const auto* bytes = std::get_if<QByteArray>(&m_value))
        return *bytes;
    // Numbers, booleans and dates are refused although toText could write them. A text becomes
    // UTF-8, which toText reads back.
    if (hasValue() && !is<QString>())
        refuseConversion("datos binarios");
    return toText().toUtf8();
}

const VariantArray& Variant::toArray() const
{
    // Empty and Null are refused too, unlike in the other converters: the result is a reference
    // into this value, so there must be an array to refer to.
    if (!is<VariantArray>())
        refuseConversion("arreglo");
    return std::get<VariantArray>(m_value);
}

Variant Variant::convertedTo(DataType target) const
{
    // Empty and Null take the Unknown path and return unchanged, so a Null does not turn into 0 or
    // an empty text.
    switch (hasValue() ? target : DataType::Unknown) {
    case DataType::Unknown:
        break;
    case DataType::Boolean:
        // Goes through the rounded integer: 0.4 gives false and 2.5 gives true.
        return toLargeInt() != 0;
    case DataType::SmallInt:
        return toSmallInt();
    case DataType::Integer:
        return toInt();
    case DataType::LargeInt:
        return toLargeInt();
    case DataType::Float:
        return toFloat();
    case DataType::Date:
        return DateTime(toDateTime().date());
    case DataType::DateTime:
        return toDateTime();
    case DataType::Text:
        return toText();
    case DataType::Bytes:
        return toBytes();
    }
    return *this;
}

bool Variant::operator==(const Variant& other) const
{
    // Values of one type are compared exactly, so two large qint64 are not rounded to double
    // first.
    if (m_value.index() == other.m_value.index())
        return m_value == other.m_value;
    return isNumber() && other.isNumber() && toFloat() == other.toFloat();
}

size_t qHash(const Variant& value, size_t seed)
{
    // Follows operator==: the qint32 5 and the double 5.0 are equal and need the same hash.
    if (value.isNumber())
        return ::qHash(value.toFloat(), seed);
    if (value.is<DateTime>())
        return ::qHash(DateTime().msecsTo(value.toDateTime()), seed);
    // text() is empty for all but texts, so Empty, Null, booleans, bytes and arrays share one hash
    // and are told apart by operator== alone.
    return ::qHash(value.text(), seed);
}

} // namespace tarquil

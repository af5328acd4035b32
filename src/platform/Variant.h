#pragma once

#include "platform/DateTime.h"

#include <QByteArray>
#include <QString>

#include <variant>
#include <vector>

namespace tarquil {

/// The type of a field, a parameter or a value. A Date is a DateTime without a time of day.
enum class DataType { Unknown, Boolean, SmallInt, Integer, LargeInt, Float, Date, DateTime, Text, Bytes };

/// The database's "no value". It is neither the Empty of a Variant that was never given one, nor an empty text.
struct Null {
    bool operator==(const Null&) const = default;
};

class Variant;
using VariantArray = std::vector<Variant>;

/// A value as it travels between the forms, the data sets and the application server.
class Variant {
public:
    Variant() = default;
    Variant(Null value) : m_value(value) {}
    Variant(bool value) : m_value(value) {}
    Variant(qint16 value) : m_value(value) {}
    Variant(qint32 value) : m_value(value) {}
    Variant(qint64 value) : m_value(value) {}
    Variant(double value) : m_value(value) {}
    Variant(DateTime value) : m_value(value) {}
    Variant(QString value) : m_value(std::move(value)) {}
    Variant(const char* value) : m_value(QString(value)) {}
    Variant(QByteArray value) : m_value(std::move(value)) {}
    Variant(VariantArray value) : m_value(std::move(value)) {}

    template <class T>
    bool is() const
    {
        return std::holds_alternative<T>(m_value);
    }
    bool isEmpty() const { return is<std::monostate>(); }
    bool isNull() const { return is<Null>(); }
    bool hasValue() const { return !isEmpty() && !isNull(); }
    bool isNumber() const { return is<qint16>() || is<qint32>() || is<qint64>() || is<double>(); }
    /// Unknown for Empty, Null and arrays.
    DataType type() const;

    /// The text that it holds, without copying it; empty for a value of any other type.
    QStringView text() const { return is<QString>() ? QStringView(std::get<QString>(m_value)) : QStringView(); }

    /// Empty and Null read as an empty text, 0 or the zero date. What does not convert, or does not fit, is an Error.
    /// Texts are read and written in the user's formats.
    QString toText() const;
    qint16 toSmallInt() const;
    qint32 toInt() const;
    qint64 toLargeInt() const;
    double toFloat() const;
    DateTime toDateTime() const;
    QByteArray toBytes() const;
    const VariantArray& toArray() const;
    /// The same value in another type; Empty and Null stay as they are.
    Variant convertedTo(DataType target) const;

    /// Numbers are equal by value, whatever their types; everything else must be of one type.
    bool operator==(const Variant& other) const;

private:
    std::variant<std::monostate, Null, bool, qint16, qint32, qint64, double, DateTime, QString, QByteArray,
                 VariantArray>
        m_value;
};

size_t qHash(const Variant& value, size_t seed = 0);

} // namespace tarquil

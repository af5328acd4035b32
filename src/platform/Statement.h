#pragma once

#include "platform/Variant.h"

#include <QStringList>

namespace tarquil {

struct Param {
    QString name;
    Variant value = {};
    DataType type = DataType::Unknown; ///< Known only for a declared parameter.
    bool input = false;                ///< Declared as an input, and so in need of a value.

    bool operator==(const Param&) const = default;
};

/// Parameters in order, found by name in any letter case.
class Params : public std::vector<Param> {
public:
    using vector::vector;

    Param* find(QStringView name);
    const Param* find(QStringView name) const;
    /// Sets the value of a parameter that must exist.
    void set(const QString& name, Variant value);
};

/// An SQL text taken apart at its parameter references: a colon and a name, outside quotes and comments.
struct Statement {
    explicit Statement(const QString& sql);

    QString positional;      ///< The text without comments or ";", and with a "?" for each reference.
    QStringList references;  ///< The name behind each "?".
    QList<qsizetype> places; ///< Where each "?" is.
    bool isSeveral = false;  ///< A second statement follows a ";".
};

/// The parameters that an SQL text refers to, once each, in order of first appearance and without values.
Params paramsOf(const QString& sql);

/// A value for an SQL text, where it stands without quotes. Anything but a number is an Error.
QString sqlNumber(const Variant& value);

} // namespace tarquil

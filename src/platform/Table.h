#pragma once

#include "platform/Text.h"
#include "platform/Variant.h"

#include <QList>
#include <QMap>

#include <algorithm>

namespace tarquil {

struct FieldDef {
    QString name;
    DataType type = DataType::Unknown;
    int size = 0; ///< Longest text kept; 0 for no limit.
    QString label = {};
    bool required = false;
    bool computed = false; ///< A calculated or look-up field: its value is not fetched.

    const QString& caption() const { return label.isEmpty() ? name : label; }
    bool operator==(const FieldDef&) const = default;
};

using FieldDefs = QList<FieldDef>;
using Row = std::vector<Variant>;

/// Field definitions and rows. A copy shares them until one side changes.
struct Table {
    FieldDefs fields;
    QList<Row> rows;
    QMap<QString, Variant> attributes = {}; ///< What is true of the rows as a whole.

    bool operator==(const Table&) const = default;
};

/// The position of the field of that name, in any letter case; -1 when there is none.
inline int indexOfField(const FieldDefs& fields, QStringView name)
{
    // Most names are asked for as they were defined, and that comparison is several times cheaper.
    auto found = std::ranges::find(fields, name, &FieldDef::name);
    if (found == fields.end())
        found = std::ranges::find_if(fields, [name](const FieldDef& field) { return sameName(field.name, name); });
    return found == fields.end() ? -1 : int(found - fields.begin());
}

} // namespace tarquil

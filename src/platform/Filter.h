#pragma once

#include "platform/Table.h"

#include <functional>

namespace tarquil {

using RowFilter = std::function<bool(const Row&)>;

/// Compiles a filter expression for rows of the given fields; a malformed one is an Error.
///
/// It compares fields, numbers and quoted texts with = <> < <= > >=, tests them with IS [NOT] NULL, and combines the
/// results with NOT, AND, OR and brackets. Texts compare exactly. As in SQL, a comparison with Null passes no row.
RowFilter compileFilter(const QString& expression, const FieldDefs& fields);

} // namespace tarquil

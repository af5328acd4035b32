#pragma once

#include "platform/Table.h"

namespace tarquil {

/// A table as an XML data packet in UTF-8, which reads back exactly as it was written:
///
///     <packet>
///     <attribute name="NIT_EMPR" type="text" value="900123456-7"/>
///     <field name="Nombres" type="text" size="120" label="" required="0" computed="0"/>
///     <row c0="Ana"/>
///     </packet>
///
/// The attribute cN of a row is the value of field N, and a missing one is Null. XML cannot carry control characters,
/// so they, its own marks and the backslash are written as a backslash and four hexadecimal digits.
QByteArray writePacket(const Table& table);

/// Anything but a whole, well-formed packet is an Error.
Table readPacket(const QByteArray& xml);

} // namespace tarquil

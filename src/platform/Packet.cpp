/*
 * Writes a table as XML and reads it back, with a pair of opposite helpers for texts and another
 * for values. Attributes and fields are written ahead of the rows, because a row carries no types
 * and is read by the fields already known. Nulls are left out when writing, and the cells among
 * them are restored from the gaps. The reading helpers raise an Error that says what is wrong, and
 * the entry point adds the line where the reader stood.
 */
#include "platform/Packet.h"

#include "platform/Error.h"

#include <QLocale>
#include <QXmlStreamReader>

#include <algorithm>

namespace tarquil {
namespace {

/// In the order of DataType.
const QStringList typeNames{"unknown", "boolean", "smallint", "integer", "largeint",
                            "float",   "date",    "datetime", "text",    "bytes"};

// The quote, ampersand and less-than sign would break a quoted attribute, and a parser would turn
// a tab or line break there into a space. The backslash must be escaped because it starts an
// escape.
bool needsEscape(QChar character)
{
    const char16_t code = character.unicode();
    return code < u' ' || code == u'"' || code == u'&' || code == u'<' || code == u'\\' || character.isSurrogate() ||
           code >= 0xFFFE;
}

QByteArray escaped(QStringView text)
{
    if (std::ranges::none_of(text, needsEscape))
        return text.toUtf8();
    QString safe;
    // Works on UTF-16 units, so a character outside the basic plane becomes two escapes, which
    // unescaped joins again. A line break becomes "\000A".
    for (const QChar character : text)
        safe += needsEscape(character) ? QString::asprintf("\\%04X", character.unicode()) : QString(character);
    return safe.toUtf8();
}

QString unescaped(QStringView text)
{
    QString plain;
    // Each turn copies the text before a backslash, adds the decoded unit and drops both from the
    // view. The length check in the body must come before the slice of five, which would otherwise
    // run past the end of a cut escape.
    for (qsizetype at = 0; (at = text.indexOf(u'\\')) >= 0; text = text.sliced(at + 5)) {
        bool valid = false;
        const char16_t code = text.mid(at + 1, 4).toUShort(&valid, 16);
        if (!valid || at + 5 > text.size())
            throw Error("un texto está mal codificado");
        plain.append(text.first(at)).append(code);
    }
    return plain.append(text);
}

QByteArray written(const Variant& value)
{
    switch (value.type()) {
    case DataType::Text:
        return escaped(value.text());
    case DataType::Float:
        // The shortest form has just enough digits to read back as the same double, and 'f' keeps
        // it free of an exponent.
        return QByteArray::number(value.toFloat(), 'f', QLocale::FloatingPointShortest);
    case DataType::DateTime:
        return value.toDateTime().toStamp().toLatin1();
    case DataType::Bytes:
        return value.toBytes().toBase64();
    default:
        return QByteArray::number(value.toLargeInt());
    }
}

Variant readValue(QStringView text, DataType type)
{
    bool valid = true;
    Variant value;
    if (type == DataType::Float) {
        value = text.toDouble(&valid);
    } else if (type == DataType::Bytes) {
        // Without the abort option, characters foreign to Base64 would be skipped and damaged data
        // accepted.
        const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        valid = bool(decoded);
        value = *decoded;
    } else {
        // This branch leaves `valid` true, so refusing an unsuitable text is up to convertedTo.
        value = Variant(unescaped(text)).convertedTo(type);
    }
    if (!valid)
        throw Error(quoted(text.toString()) + " no es un valor de su campo");
    return value;
}

DataType readType(const QXmlStreamAttributes& attributes)
{
    // The position in the list is the value of the type, so the names and DataType must change
    // together. A missing attribute is not found either and is refused.
    const qsizetype type = typeNames.indexOf(attributes.value("type"));
    if (type < 0)
        throw Error("un tipo de dato es desconocido");
    return DataType(type);
}

FieldDef readField(const QXmlStreamAttributes& attributes)
{
    const int size = Variant(attributes.value("size").toString()).toInt();
    if (size < 0 || attributes.value("name").isEmpty())
        throw Error("un campo está mal definido");
    return {unescaped(attributes.value("name")),
            readType(attributes),
            size,
            unescaped(attributes.value("label")),
            attributes.value("required") == u"1",
            attributes.value("computed") == u"1"};
}

Row readRow(const QXmlStreamAttributes& attributes, const FieldDefs& fields)
{
    // Starts with Null in all the fields, so that attributes absent from the row need no handling.
    Row row(fields.size(), Null());
    for (const QXmlStreamAttribute& attribute : attributes) {
        bool numbered = false;
        const uint field = attribute.name().mid(1).toUInt(&numbered);
        if (!numbered || !attribute.name().startsWith(u'c') || field >= row.size())
            throw Error("una fila tiene un campo desconocido");
        row[field] = readValue(attribute.value(), fields[field].type);
    }
    return row;
}

Table readTable(QXmlStreamReader& reader)
{
    if (!reader.readNextStartElement() || reader.name() != u"packet")
        throw Error("no es un paquete de datos");
    Table table;
    for (; reader.readNextStartElement(); reader.skipCurrentElement()) {
        const QXmlStreamAttributes element = reader.attributes();
        // Fields are accepted only before the first row, since rows already read would have been
        // sized and typed without them.
        if (reader.name() == u"attribute")
            table.attributes[unescaped(element.value("name"))] = readValue(element.value("value"), readType(element));
        else if (reader.name() == u"field" && table.rows.isEmpty())
            table.fields << readField(element);
        else if (reader.name() == u"row")
            table.rows << readRow(element, table.fields);
        else
            throw Error("tiene un elemento inesperado");
    }
    // The loop above ends in the same way at the closing tag and at a parsing error. Reading on to
    // the end brings out a cut packet, or content after it, through hasError.
    while (!reader.atEnd())
        reader.readNext();
    if (reader.hasError() || table.fields.isEmpty())
        throw Error("está incompleto o mal formado");
    return table;
}

} // namespace

QByteArray writePacket(const Table& table)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<packet>\n";
    for (const auto& [name, value] : table.attributes.asKeyValueRange()) {
        if (value.hasValue()) {
            xml += "<attribute name=\"" + escaped(name) + "\" type=\"" + escaped(typeNames[int(value.type())]) +
                   "\" value=\"" + written(value) + "\"/>\n";
        }
    }
    QByteArrayList openings;
    for (const FieldDef& field : table.fields) {
        xml += "<field name=\"" + escaped(field.name) + "\" type=\"" + escaped(typeNames[int(field.type)]) +
               "\" size=\"" + QByteArray::number(field.size) + "\" label=\"" + escaped(field.label) + "\" required=\"" +
               QByteArray::number(field.required) + "\" computed=\"" + QByteArray::number(field.computed) + "\"/>\n";
        // Prepared once for each field, as the same text would otherwise be built again for every
        // row. The loop below indexes them by position, so a row must not hold values beyond the
        // table's fields.
        openings << " c" + QByteArray::number(openings.size()) + "=\"";
    }
    for (const Row& row : table.rows) {
        xml += "<row";
        for (size_t field = 0; field < row.size(); ++field) {
            if (row[field].hasValue())
                xml.append(openings.at(field)).append(written(row[field])).append('"');
        }
        xml += "/>\n";
    }
    xml += "</packet>\n";
    return xml;
}

Table readPacket(const QByteArray& xml)
{
    QXmlStreamReader reader(xml);
    try {
        return readTable(reader);
    } catch (const Error& fault) {
        // The message goes in last, so a percent sign quoted from the data is not taken for a
        // placeholder.
        throw Error(QString("Los datos están dañados (línea %1): %2").arg(reader.lineNumber()).arg(fault.message()));
    }
}

} // namespace tarquil

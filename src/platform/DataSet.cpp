#include "platform/DataSet.h"

#include "platform/Error.h"

#include <algorithm>

namespace tarquil {
namespace {

const Variant nullValue = Null();

/// Makes a value what a field can hold.
void conform(Variant& value, const FieldDef& field)
{
    if (!value.hasValue()) {
        value = Null();
        return;
    }
    try {
        if (value.type() != field.type)
            value = value.convertedTo(field.type);
    } catch (const Error& fault) {
        throw Error(QString("Campo %1: %2").arg(field.name, fault.message()));
    }
    // An accent that is stored apart from its letter must not cost the text its end.
    if (field.size > 0 && value.text().size() > field.size)
        value = value.toText().normalized(QString::NormalizationForm_C).left(field.size);
}

bool matches(const Variant& value, const Variant& key, LocateOptions options)
{
    if (!value.is<QString>() || !key.is<QString>())
        return value == key;
    const auto sensitivity = options.caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    return options.partialKey ? value.text().startsWith(key.text(), sensitivity)
                              : value.text().compare(key.text(), sensitivity) == 0;
}

} // namespace

const FieldDef& Field::definition() const
{
    if (m_index >= m_owner->fieldCount())
        m_owner->fail("el campo ya no existe");
    return m_owner->fieldDefs()[m_index];
}

void Field::setLabel(const QString& label) const
{
    if (definition().label == label)
        return;
    m_owner->m_table.fields[m_index].label = label;
    emit m_owner->changed();
}

const Variant& Field::value() const
{
    if (m_index >= m_owner->fieldCount())
        return nullValue;
    if (m_owner->m_edited)
        return (*m_owner->m_edited)[m_index];
    return m_owner->isEmpty() ? nullValue : m_owner->rowAt(m_owner->m_position)[m_index];
}

void Field::set(const Variant& value) const
{
    Variant stored = value;
    conform(stored, definition());
    if (m_owner->m_edited)
        (*m_owner->m_edited)[m_index] = std::move(stored);
    else if (definition().computed && !m_owner->isEmpty())
        m_owner->m_table.rows[m_owner->storedIndex(m_owner->m_position)][m_index] = std::move(stored);
    else
        m_owner->fail("no hay una fila en edición");
}

DataSet::DataSet(const QString& name, QObject* owner) : QObject(owner)
{
    setObjectName(name);
}

Field DataSet::declare(const FieldDef& definition)
{
    if (m_open)
        fail("no se pueden definir campos mientras está abierto");
    m_declared = true;
    m_table.fields << definition;
    return field(fieldCount() - 1);
}

Field DataSet::declare(const QString& name, DataType type, int size, const QString& label)
{
    return declare(FieldDef{name, type, size, label});
}

Field DataSet::declareComputed(const QString& name, DataType type, int size, const QString& label)
{
    return declare(FieldDef{.name = name, .type = type, .size = size, .label = label, .computed = true});
}

void DataSet::lookUp(Field target, const QString& key, const DataSet& source, const QString& result)
{
    m_lookups.push_back({target.index(), key, result, &source});
}

void DataSet::clearFields()
{
    close();
    m_declared = false;
    m_table.fields = {};
    m_lookups.clear();
    emit changed();
}

std::optional<Field> DataSet::findField(const QString& name)
{
    const int index = indexOfField(m_table.fields, name);
    return index < 0 ? std::nullopt : std::optional(field(index));
}

void DataSet::open()
{
    if (m_open)
        return;
    if (beforeOpen)
        beforeOpen();
    load(fetch());
}

void DataSet::load(Table table)
{
    close();
    try {
        if (m_declared) {
            table.rows = inDeclaredFields(table.fields, std::move(table.rows));
            table.fields = m_table.fields;
        }
        m_table = std::move(table);
        if (!m_filterText.isEmpty())
            m_filter = compileFilter(m_filterText, m_table.fields);
        m_open = true;
        applyFilter();
    } catch (...) {
        release();
        throw;
    }
    if (afterOpen)
        afterOpen();
}

void DataSet::close()
{
    if (!m_open)
        return;
    release();
    if (afterClose)
        afterClose();
}

void DataSet::moveTo(int position)
{
    requireOpen();
    post();
    m_eof = position >= recordCount();
    m_position = std::max(0, std::min(position, recordCount() - 1));
    emit scrolled();
    computeFields();
}

bool DataSet::locate(const QString& keyFields, const Variant& keyValues, LocateOptions options)
{
    requireOpen();
    const QStringList names = keyFields.split(u';');
    const VariantArray values = keyValues.is<VariantArray>() ? keyValues.toArray() : VariantArray{keyValues};
    if (names.size() != std::ssize(values))
        fail("la búsqueda necesita un valor por cada campo");

    std::vector<std::pair<int, Variant>> keys;
    for (const QString& name : names) {
        const int index = indexOf(name.trimmed());
        const Variant& value = values[keys.size()];
        const DataType type = fieldDefs()[index].type;
        // A number is left as it is: in the field's type it might be rounded into a match, or not fit.
        keys.emplace_back(index, value.isNumber() && type != DataType::Text ? value : value.convertedTo(type));
    }
    for (int position = 0; position < recordCount(); ++position) {
        const Row& row = rowAt(position);
        if (std::ranges::all_of(keys, [&](const auto& key) { return matches(row[key.first], key.second, options); })) {
            moveTo(position);
            return true;
        }
    }
    return false;
}

void DataSet::setFilter(const QString& expression)
{
    if (m_open) {
        post();
        m_filter = expression.isEmpty() ? RowFilter() : compileFilter(expression, m_table.fields);
    }
    m_filterText = expression;
    if (m_open)
        applyFilter();
}

void DataSet::append()
{
    requireOpen();
    post();
    m_edited = Row(fieldCount(), nullValue);
    m_appending = true;
}

void DataSet::edit()
{
    if (isEditing())
        return;
    if (isEmpty())
        return append();
    m_edited = rowAt(m_position);
    m_appending = false;
}

void DataSet::post()
{
    if (!m_edited)
        return;
    for (int index = 0; index < fieldCount(); ++index) {
        if (fieldDefs()[index].required && !(*m_edited)[index].hasValue())
            fail(QString("el campo '%1' debe tener un valor").arg(fieldDefs()[index].name));
    }

    Row row = *std::exchange(m_edited, std::nullopt);
    const bool passes = !m_filter || m_filter(row);
    if (m_appending) {
        if (m_filter && passes)
            m_passing << int(m_table.rows.size());
        m_table.rows << std::move(row);
    } else {
        m_table.rows[storedIndex(m_position)] = std::move(row);
        if (!passes)
            m_passing.removeAt(m_position);
    }
    emit changed();
    moveTo(m_appending || m_position == recordCount() ? recordCount() - 1 : m_position);
}

Table DataSet::fetch()
{
    if (!m_declared)
        fail("no tiene campos ni de dónde obtener sus datos");
    return {m_table.fields, {}};
}

int DataSet::indexOf(QStringView name) const
{
    const int index = indexOfField(m_table.fields, name);
    if (index < 0)
        fail(QString("no se encontró el campo '%1'").arg(name));
    return index;
}

QList<Row> DataSet::inDeclaredFields(const FieldDefs& fields, QList<Row> rows) const
{
    std::vector<int> sources;
    for (const FieldDef& field : fieldDefs()) {
        sources.push_back(field.computed ? -1 : indexOfField(fields, field.name));
        if (sources.back() < 0 && !field.computed)
            fail(QString("los datos no traen el campo '%1'").arg(field.name));
    }
    // Row by row and in place, so that a large selection is never in memory twice.
    Row arranged(sources.size());
    for (Row& row : rows) {
        for (int index = 0; index < fieldCount(); ++index) {
            arranged[index] = sources[index] < 0 ? Null() : std::move(row[sources[index]]);
            conform(arranged[index], fieldDefs()[index]);
        }
        row.assign(std::make_move_iterator(arranged.begin()), std::make_move_iterator(arranged.end()));
    }
    return rows;
}

void DataSet::applyFilter()
{
    m_passing.clear();
    for (int index = 0; m_filter && index < m_table.rows.size(); ++index) {
        if (m_filter(m_table.rows.at(index)))
            m_passing << index;
    }
    m_position = 0;
    emit changed();
    first();
}

void DataSet::computeFields()
{
    if (isEmpty())
        return;
    for (const Lookup& lookup : m_lookups) {
        const Variant* found = &nullValue;
        if (lookup.source && lookup.source->isOpen()) {
            const QList<Row>& rows = lookup.source->table().rows;
            const int keyField = lookup.source->indexOf(lookup.key);
            const Variant& key = field(lookup.key).value();
            const auto row = std::ranges::find_if(rows, [&](const Row& each) { return each[keyField] == key; });
            if (row != rows.end())
                found = &(*row)[lookup.source->indexOf(lookup.result)];
        }
        field(lookup.target).set(*found);
    }
    if (onCalcFields)
        onCalcFields();
}

void DataSet::release()
{
    m_open = false;
    m_position = 0;
    m_edited.reset();
    m_filter = {};
    m_table = {m_declared ? m_table.fields : FieldDefs(), {}};
    emit changed();
}

void DataSet::requireOpen() const
{
    if (!m_open)
        fail("la operación no es posible mientras está cerrado");
}

void DataSet::fail(const QString& reason) const
{
    throw Error(("Conjunto de datos " + objectName()).trimmed() + ": " + reason);
}

DataSet::DisplayPause::DisplayPause(DataSet& dataSet) : m_dataSet(dataSet), m_wasPaused(dataSet.blockSignals(true)) {}

DataSet::DisplayPause::~DisplayPause()
{
    m_dataSet.blockSignals(m_wasPaused);
    emit m_dataSet.changed();
}

} // namespace tarquil

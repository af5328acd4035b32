#include "server/Database.h"

#include "platform/Error.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>
#include <QUuid>

#include <algorithm>
#include <utility>

namespace tarquil {
namespace {

/// The data set that gets the rows may add fields of its own. Without room for them it would have to move every row.
constexpr int roomForComputedFields = 2;

constexpr char connectionLost[] = "Se perdió la conexión con la base de datos";

/// Says in Spanish what went wrong, followed by the database's own words for whoever has to mend it.
[[noreturn]] void fail(const QSqlError& error, const QString& otherwise = "La base de datos rechazó la instrucción")
{
    static const std::pair<QStringList, const char*> causes[] = {
        {{"authentication failed", "no password supplied"}, "Usuario o contraseña no válidos"},
        {{"is locked"}, "La base de datos está bloqueada por otro programa"},
        {{"not a database", "malformed"}, "El archivo de la base de datos está dañado"},
        {{"no such table", "ERROR: relation"}, "Falta una tabla en la base de datos"},
        {{"server closed", "terminating connection", "no connection to", "connection has been closed"}, connectionLost},
    };
    const QString detail = (error.databaseText().isEmpty() ? error.driverText() : error.databaseText());
    const QString firstLine = detail.section(u'\n', 0, 0).simplified();
    for (const auto& [signs, cause] : causes) {
        if (std::ranges::any_of(signs, [&](const QString& sign) { return firstLine.contains(sign); }))
            throw Error(QString("%1 (%2)").arg(QString(cause), firstLine));
    }
    throw Error(QString("%1 (%2)").arg(otherwise, firstLine));
}

QVariant toDriver(const Variant& value)
{
    switch (value.type()) {
    case DataType::Unknown:
        if (!value.isNull())
            throw Error("Un arreglo no puede ser el valor de un parámetro");
        return {};
    case DataType::Float:
        return value.toFloat();
    case DataType::DateTime:
        // As text in the stored form: the drivers' own forms miss a row at exactly that moment.
        return value.toDateTime().toStamp();
    case DataType::Text:
        // A null QString would be bound as NULL.
        return value.toText().isNull() ? QString("") : value.toText();
    case DataType::Bytes:
        return value.toBytes();
    default:
        return value.toLargeInt();
    }
}

DataType typeOf(QMetaType driverType)
{
    switch (driverType.id()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return DataType::Integer;
    case QMetaType::Double:
        return DataType::Float;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return DataType::DateTime;
    case QMetaType::QByteArray:
        return DataType::Bytes;
    default:
        return DataType::Text;
    }
}

DataType typeOf(const QString& declaration)
{
    static const std::pair<const char*, DataType> words[] = {
        {"INT", DataType::Integer},   {"NUMERIC", DataType::Float}, {"DECIMAL", DataType::Float},
        {"DOUBLE", DataType::Float},  {"REAL", DataType::Float},    {"TIMESTAMP", DataType::DateTime},
        {"DATE", DataType::DateTime}, {"BYTEA", DataType::Bytes},   {"BLOB", DataType::Bytes}};
    for (const auto& [word, type] : words) {
        if (declaration.contains(word, Qt::CaseInsensitive))
            return type;
    }
    return DataType::Text;
}

Variant fromDriver(const QVariant& value)
{
    if (value.isNull())
        return Null();
    switch (typeOf(value.metaType())) {
    case DataType::Integer:
        if (const qint64 number = value.toLongLong(); !std::in_range<qint32>(number))
            return number;
        return qint32(value.toLongLong());
    case DataType::Float:
        return value.toDouble();
    case DataType::DateTime: {
        const QDateTime moment = value.toDateTime();
        return DateTime(moment.date(), moment.time());
    }
    case DataType::Bytes:
        return value.toByteArray();
    default:
        return value.toString();
    }
}

/// The type of a column that only its values tell, such as a computed one on SQLite, whose dates are texts.
DataType typeOfValues(const QList<Row>& rows, int column)
{
    DataType found = DataType::Unknown;
    for (const Row& row : rows) {
        const Variant& value = row[column];
        const bool isStamp = value.text().size() >= 19 && DateTime::fromStamp(value.text());
        // DataType goes from the narrowest to the widest, and the widest holds them all.
        found = std::max(found, isStamp ? DataType::DateTime : value.type());
    }
    return found == DataType::Unknown ? DataType::Text : found;
}

/// Gives a value its column's type. A whole number too large for that leaves the column's type to all its values.
void conform(Variant& value, FieldDef& column)
{
    if (value.is<qint64>() && column.type == DataType::Integer)
        column.type = DataType::Unknown;
    try {
        if (value.hasValue() && value.type() != column.type)
            value = value.convertedTo(column.type);
    } catch (const Error& fault) {
        throw Error(QString("La columna %1 tiene un dato no válido: %2").arg(column.name, fault.message()));
    }
}

} // namespace

Database::Database(const SignOn& signOn) : m_registration{QUuid::createUuid().toString()}
{
    if (signOn.alias.isEmpty())
        throw Error("Falta el nombre de la base de datos");
    if (signOn.protocol == "sqlite")
        openSqlite(signOn);
    else if (signOn.protocol == "postgresql")
        openPostgresql(signOn);
    else
        throw Error(QString("El protocolo '%1' no existe; use sqlite o postgresql").arg(signOn.protocol));
}

void Database::openSqlite(const SignOn& signOn)
{
    // SQLite would make a new, empty database of a mistyped name.
    const QFileInfo file(signOn.alias);
    if (!file.isFile())
        throw Error("No existe la base de datos " + signOn.alias);

    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", m_registration.name);
    database.setDatabaseName(file.absoluteFilePath());
    database.setConnectOptions("QSQLITE_BUSY_TIMEOUT=2000");
    if (!database.open())
        fail(database.lastError(), "No se pudo abrir la base de datos " + signOn.alias);

    const Table columns = run("select upper(c.name), c.type from sqlite_master t, pragma_table_info(t.name) c "
                              "where t.type = 'table'");
    for (const Row& column : columns.rows)
        m_declaredTypes.insert(column[0].toText(), typeOf(column[1].toText()));
}

void Database::openPostgresql(const SignOn& signOn)
{
    QUrl address;
    address.setAuthority(signOn.server);
    if (!address.userInfo().isEmpty() || (!signOn.server.isEmpty() && !address.isValid()))
        throw Error("El servidor debe tener la forma equipo[:puerto]");

    QSqlDatabase database = QSqlDatabase::addDatabase("QPSQL", m_registration.name);
    database.setHostName(address.host());
    database.setPort(address.port());
    database.setDatabaseName(signOn.alias);
    // The module quotes a text by doubling its quotes, which is safe only while a backslash means nothing.
    database.setConnectOptions("connect_timeout=10;options='-c standard_conforming_strings=on'");
    if (!database.open(signOn.user, signOn.password))
        fail(database.lastError(), "No se pudo conectar con la base de datos " + signOn.alias);
}

Table Database::run(const QString& sql, const Params& params)
{
    if (!connection().isOpen())
        throw Error(connectionLost);
    const Statement statement(sql);
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    if (!statement.references.isEmpty() && !query.prepare(statement.positional))
        fail(query.lastError());
    for (const QString& name : statement.references) {
        const Param* param = params.find(name);
        if (!param || param->value.isEmpty())
            throw Error(QString("El parámetro '%1' no tiene valor").arg(name));
        query.addBindValue(toDriver(param->value));
    }
    if (!(statement.references.isEmpty() ? query.exec(statement.positional) : query.exec()))
        fail(query.lastError());
    return read(query);
}

Table Database::read(QSqlQuery& query) const
{
    const QSqlRecord columns = query.record();
    const int count = columns.count();
    const bool isSqlite = connection().driverName() == "QSQLITE";
    Table table;
    for (int column = 0; column < count; ++column) {
        const QString name = columns.fieldName(column).toUpper();
        table.fields << FieldDef{name,
                                 isSqlite ? m_declaredTypes.value(name) : typeOf(columns.field(column).metaType())};
    }

    while (query.next()) {
        Row row;
        row.reserve(count + roomForComputedFields);
        for (int column = 0; column < count; ++column) {
            Variant& value = row.emplace_back(fromDriver(query.value(column)));
            conform(value, table.fields[column]);
            // Many texts repeat down their column, and one copy serves them all.
            if (value.is<QString>() && !table.rows.isEmpty() && value == table.rows.constLast()[column])
                value = table.rows.constLast()[column];
        }
        table.rows << std::move(row);
    }
    // A failure part-way looks just like the end of the rows.
    if (query.lastError().isValid())
        fail(query.lastError());

    for (int column = 0; column < count; ++column) {
        if (FieldDef& field = table.fields[column]; field.type == DataType::Unknown) {
            field.type = typeOfValues(table.rows, column);
            for (Row& row : table.rows)
                conform(row[column], field);
        }
    }
    return table;
}

} // namespace tarquil

#include "server/Database.h"

#include "platform/Error.h"

#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>
#include <QUrl>
#include <QUuid>

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace tarquil {
namespace {

/// The data set that gets the rows may add fields of its own. Without room for them it would have to move every row.
constexpr int roomForComputedFields = 2;

constexpr int lockWaitMilliseconds = 2000;

// PostgreSQL's codes for the types CHAR(n) and NUMERIC, and for a lock that was waited for in vain.
constexpr int paddedTextType = 1042;
constexpr int numericType = 1700;
constexpr char lockNotAvailable[] = "55P03";

constexpr char connectionLost[] = "Se perdió la conexión con la base de datos";

/// Says in Spanish what went wrong, followed by the database's own words for whoever has to mend it.
[[noreturn]] void fail(const QSqlError& error, const QString& otherwise = "La base de datos rechazó la instrucción")
{
    static const std::pair<QStringList, const char*> causes[] = {
        {{"authentication failed", "no password supplied"}, "Usuario o contraseña no válidos"},
        {{"is locked", lockNotAvailable}, "La base de datos está bloqueada por otro programa"},
        {{"not a database", "malformed"}, "El archivo de la base de datos está dañado"},
        {{"no such table", "ERROR: relation"}, "Falta una tabla en la base de datos"},
        {{"server closed", "terminating connection", "no connection to", "connection has been closed"}, connectionLost},
    };
    const QString detail = (error.databaseText().isEmpty() ? error.driverText() : error.databaseText());
    const QString firstLine = detail.section(u'\n', 0, 0).simplified();
    const auto shows = [&](const QString& sign) { return firstLine.contains(sign) || error.nativeErrorCode() == sign; };
    for (const auto& [signs, cause] : causes) {
        if (std::ranges::any_of(signs, shows))
            throw Error(QString("%1 (%2)").arg(QString(cause), firstLine));
    }
    throw Error(QString("%1 (%2)").arg(otherwise, firstLine));
}

/// SQLite's own connection or statement, out of Qt's wrapping.
template <class Native>
Native* unwrapped(const QVariant& handle)
{
    return *static_cast<Native* const*>(handle.constData());
}

/// A collation for SQLite, whose dates are texts: "2026-01-15" and "2026-01-15T00:00:00.000" are the same moment.
int compareMoments(void*, int leftBytes, const void* leftText, int rightBytes, const void* rightText)
{
    const QStringView left(static_cast<const char16_t*>(leftText), leftBytes / 2);
    const QStringView right(static_cast<const char16_t*>(rightText), rightBytes / 2);
    const auto leftMoment = DateTime::fromStamp(left), rightMoment = DateTime::fromStamp(right);
    if (!leftMoment || !rightMoment)
        return left.compare(right);
    return (leftMoment > rightMoment) - (leftMoment < rightMoment);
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

/// The type with which a result's column was declared on SQLite, which Qt's driver tells only for a few. Unknown for a
/// computed column.
DataType declaredType(const QSqlQuery& query, int column)
{
    using enum DataType;
    static constexpr std::pair<const char*, DataType> words[] = {
        {"INT", Integer}, {"NUMERIC", Float},      {"DECIMAL", Float}, {"DOUBLE", Float},
        {"REAL", Float},  {"TIMESTAMP", DateTime}, {"DATE", DateTime}, {"BYTEA", Bytes},
        {"BLOB", Bytes},  {"CHAR", Text},          {"TEXT", Text}};
    const QString declaration = sqlite3_column_decltype(unwrapped<sqlite3_stmt>(query.result()->handle()), column);
    for (const auto& [word, type] : words) {
        if (declaration.contains(word, Qt::CaseInsensitive))
            return type;
    }
    return Unknown;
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

/// A CHAR(1) has none: its blank is a value, such as a layout's separator.
QString withoutPadding(QStringView text)
{
    if (text.size() == 1)
        return text.toString();
    while (text.endsWith(u' '))
        text.chop(1);
    return text.toString();
}

/// A NUMERIC that is too long for a double, as an account number can be, stays a text.
Variant fromNumeric(QString digits)
{
    static const QRegularExpression zeroFraction(R"(\.0+$)");
    bool valid = false;
    if (const double number = digits.toDouble(&valid); valid && std::abs(number) < 0x1p53)
        return number;
    return digits.remove(zeroFraction);
}

/// The type of a column that only its values tell, such as a computed one on SQLite, whose dates are texts.
DataType typeOfValues(const QList<Row>& rows, int column)
{
    DataType found = DataType::Unknown;
    for (const Row& row : rows) {
        const Variant& value = row[column];
        const auto moment = DateTime::fromStamp(value.text());
        const bool isStamp = moment && moment->toStamp() == value.text();
        // DataType goes from the narrowest to the widest, and the widest holds them all.
        found = std::max(found, isStamp ? DataType::DateTime : value.type());
    }
    return found == DataType::Unknown ? DataType::Text : found;
}

/// Whether a value is still the same one in another type.
bool fits(const Variant& value, DataType type)
{
    if (value.is<QString>())
        return type == DataType::DateTime || type == DataType::Bytes;
    if (!value.is<qint32>() && !value.is<qint64>())
        return false;
    return type == DataType::LargeInt || (type == DataType::Float && std::abs(value.toFloat()) < 0x1p53);
}

/// Gives a value its column's type. One that does not fit stays as it is, and the column loses its type.
void conform(Variant& value, FieldDef& column)
{
    if (!value.hasValue() || value.type() == column.type)
        return;
    if (!fits(value, column.type))
        column.type = DataType::Unknown;
    try {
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
    database.setConnectOptions(QString("QSQLITE_BUSY_TIMEOUT=%1").arg(lockWaitMilliseconds));
    if (!database.open())
        fail(database.lastError(), "No se pudo abrir la base de datos " + signOn.alias);

    sqlite3_create_collation(unwrapped<sqlite3>(database.driver()->handle()), "moment", SQLITE_UTF16_ALIGNED, nullptr,
                             compareMoments);
    // Opening reads nothing, and a damaged or locked file is to be refused now.
    run("select count(*) from sqlite_master");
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
    database.setConnectOptions(
        QString("connect_timeout=10;options='-c standard_conforming_strings=on -c lock_timeout=%1'")
            .arg(lockWaitMilliseconds));
    if (!database.open(signOn.user, signOn.password))
        fail(database.lastError(), "No se pudo conectar con la base de datos " + signOn.alias);
}

Table Database::run(const QString& sql, const Params& params)
{
    if (!connection().isOpen())
        throw Error(connectionLost);
    const Statement statement(sql);
    // PostgreSQL would run them all, and the driver would tell only how the first went.
    if (statement.isSeveral)
        throw Error("Solo se puede enviar una instrucción SQL a la vez");

    QString text = statement.positional;
    QVariantList values;
    // From the last to the first, so that the places still to come do not move.
    for (qsizetype index = statement.references.size() - 1; index >= 0; --index) {
        const Param* param = params.find(statement.references[index]);
        if (!param || param->value.isEmpty())
            throw Error(QString("El parámetro '%1' no tiene valor").arg(statement.references[index]));
        text.replace(statement.places[index], 1, placeholderFor(param->value));
        values.prepend(toDriver(param->value));
    }

    QSqlQuery query(connection());
    query.setForwardOnly(true);
    query.setNumericalPrecisionPolicy(QSql::HighPrecision); // A NUMERIC then comes as its digits.
    if (!values.isEmpty() && !query.prepare(text))
        fail(query.lastError());
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!(values.isEmpty() ? query.exec(text) : query.exec()))
        fail(query.lastError());
    return read(query);
}

/// With a bare "?", SQLite would compare a date as a text, and PostgreSQL would give any value the type of what it is
/// compared with. For a text that is just what is wanted.
QString Database::placeholderFor(const Variant& value) const
{
    if (isSqlite())
        return value.is<DateTime>() ? "? collate moment" : "?";
    switch (value.type()) {
    case DataType::Boolean:
    case DataType::SmallInt:
    case DataType::Integer:
        return "cast(? as integer)";
    case DataType::LargeInt:
        return "cast(? as bigint)";
    case DataType::Float:
        return "cast(? as double precision)";
    case DataType::DateTime:
        return "cast(? as timestamp)";
    default:
        return "?";
    }
}

Table Database::read(QSqlQuery& query) const
{
    const QSqlRecord columns = query.record();
    const int count = columns.count();
    Table table;
    std::vector<int> postgresqlTypes;
    for (int column = 0; column < count; ++column) {
        const QSqlField field = columns.field(column);
        table.fields << FieldDef{field.name().toUpper(),
                                 isSqlite() ? declaredType(query, column) : typeOf(field.metaType())};
        postgresqlTypes.push_back(isSqlite() ? 0 : field.typeID());
    }

    while (query.next()) {
        Row row;
        row.reserve(count + roomForComputedFields);
        for (int column = 0; column < count; ++column) {
            Variant& value = row.emplace_back(fromDriver(query.value(column)));
            if (postgresqlTypes[column] == paddedTextType && value.hasValue())
                value = withoutPadding(value.text());
            if (postgresqlTypes[column] == numericType && value.hasValue())
                value = fromNumeric(value.toText());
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

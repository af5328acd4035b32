#pragma once

#include "platform/Statement.h"
#include "platform/Table.h"

#include <QSqlDatabase>

class QSqlError;

namespace tarquil {

struct SignOn {
    QString protocol = "sqlite"; ///< "sqlite" or "postgresql".
    QString server = {};         ///< PostgreSQL's host[:port].
    QString alias = {};          ///< The SQLite file, or the PostgreSQL database.
    QString user = {};
    QString password = {};
};

/// One connection to SQLite or PostgreSQL, which hides how the two differ.
///
/// From both, field names come in upper case, whole numbers as Integer (LargeInt when one needs it), other numbers as
/// Float and dates as DateTime. No value is changed to fit a type: a NUMERIC too long for a Float is Text, and a
/// column with values of several kinds has no type.
class Database {
public:
    explicit Database(const SignOn& signOn);
    Q_DISABLE_COPY_MOVE(Database)

    /// Runs one statement whose parameter references all have a value in `params`, and returns its rows, if any.
    Table run(const QString& sql, const Params& params = {});

    /// Qt's own connection, for tools that measure against it.
    QSqlDatabase connection() const { return QSqlDatabase::database(m_registration.name, false); }

private:
    /// Qt keeps its connections in a global list, by name.
    struct Registration {
        QString name;
        ~Registration() { QSqlDatabase::removeDatabase(name); }
    };

    void openSqlite(const SignOn& signOn);
    void openPostgresql(const SignOn& signOn);
    bool isSqlite() const { return connection().driverName() == "QSQLITE"; }
    QString placeholderFor(const Variant& value) const;
    Table read(QSqlQuery& query) const;

    Registration m_registration;
};

} // namespace tarquil

/*
 * Builds a fresh database for each test, loads the schema and registers a recording server in
 * front of the real one.
 */
#include "support/DatabaseTest.h"

#include <QUuid>

namespace tarquil {

void DatabaseTest::createDatabase(const QString& protocol)
{
    if (protocol == "sqlite") {
        signOn = {.alias = path("nomina.db"), .user = "auxiliar"};
        replaceFile(signOn.alias, {});
    } else {
        if (!qEnvironmentVariableIsSet("TARQUIL_THROWAWAY_POSTGRESQL"))
            GTEST_SKIP() << "PostgreSQL is started by scripts/test";
        signOn = {protocol, qEnvironmentVariable("PGHOST") + u':' + qEnvironmentVariable("PGPORT"), "postgres",
                  qEnvironmentVariable("PGUSER"), qEnvironmentVariable("PGPASSWORD")};
        const QString name = "test_" + QUuid::createUuid().toString(QUuid::Id128);
        // The first connection only creates the database; the alias then changes so that later
        // connections use the new one.
        Database(signOn).run("create database " + name);
        signOn.alias = name;
    }
    database.emplace(signOn);
    sql(readFile(DB_FOLDER "/schema.sql"));
    registeredServer = &server.emplace(realServer.emplace(signOn, path({})));
}

void DatabaseTest::sql(const QString& script)
{
    database->run("begin");
    // A semicolon ends a statement only at the end of a line, so one within a line does no harm.
    for (const QString& statement : script.split(";\n")) {
        if (!statement.trimmed().isEmpty())
            database->run(statement);
    }
    database->run("commit");
}

void DatabaseTest::loadDemo()
{
    sql(readFile(DB_FOLDER "/demo.sql"));
}

} // namespace tarquil

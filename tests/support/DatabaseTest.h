#pragma once

#include "server/SqlServer.h"
#include "suite/SDCOMConnection.h"
#include "support/DesktopTest.h"
#include "tools/RecordingServer.h"

namespace tarquil {

/// A test with the real schema in a new database, behind the real server. On SQLite, unless it says otherwise.
class DatabaseTest : public DesktopTest {
protected:
    void SetUp() override { createDatabase("sqlite"); }
    void TearDown() override { registeredServer = nullptr; }

    /// PostgreSQL is the throwaway server of scripts/test; without it, the test is skipped.
    void createDatabase(const QString& protocol);
    /// Runs statements that each end their last line with ";", on a connection apart from the server's.
    void sql(const QString& script);
    void loadDemo();
    QString lastStatement() const { return server->requests.back().statement; }

    SignOn signOn;
    std::optional<Database> database;
    std::optional<SqlServer> realServer;
    std::optional<RecordingServer> server;
    SDCOMConnection connection;
};

class BothDatabasesTest : public DatabaseTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override { createDatabase(GetParam()); }
};

#define ON_BOTH_DATABASES(Suite)                                                                                       \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values("sqlite", "postgresql"),                                         \
                             [](const auto& test) { return test.param; })

} // namespace tarquil

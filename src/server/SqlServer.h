#pragma once

#include "server/Database.h"
#include "suite/AppServer.h"

namespace tarquil {

/// The application server, in the shell's own process, for one signed-on user.
class SqlServer : public AppServer {
public:
    /// Signs on. A program is installed when its library, its code followed by ".ovtr", is in `programFolder`.
    SqlServer(const SignOn& signOn, const QString& programFolder);

    Table fetch(const Request& request) override;
    Variant call(const QString& method, VariantArray& arguments) override;

private:
    Variant executeSql(VariantArray& arguments);
    Variant generic(VariantArray& arguments);
    Variant serverDate(VariantArray& arguments);
    Variant programPaths(VariantArray& arguments);

    SignOn m_signOn;
    QString m_programFolder;
    Database m_database;
};

} // namespace tarquil

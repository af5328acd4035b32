#pragma once

#include "platform/ClientDataSet.h"

namespace tarquil {

/// The application server as a module sees it. Every failure is an Error, after which the server is still usable.
class AppServer {
public:
    virtual ~AppServer() = default;

    /// Has a provider run a statement, with its parameters bound by name.
    virtual Table fetch(const Request& request) = 0;
    /// Calls a method by name. The method may rewrite its arguments.
    virtual Variant call(const QString& method, VariantArray& arguments) = 0;
};

/// The server that the shell signed on to, which every SDCOMConnection uses; null when there is none.
extern AppServer* registeredServer;

/// The provider that serves no data set in particular.
inline constexpr char generalProvider[] = "DtsPTemporal";

} // namespace tarquil

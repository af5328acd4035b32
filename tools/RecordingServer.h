#pragma once

#include "suite/AppServer.h"

namespace tarquil {

/// Passes everything on to a real server, and keeps what it was asked.
class RecordingServer : public AppServer {
public:
    explicit RecordingServer(AppServer& real) : m_real(real) {}

    std::vector<Request> requests;
    std::vector<std::pair<QString, VariantArray>> calls;
    /// Sees each request first, and may fail it.
    std::function<void(const Request&)> onRequest;
    /// When set, answers the calls in the real server's place.
    std::function<Variant(VariantArray&)> onCall;

    Table fetch(const Request& request) override
    {
        requests.push_back(request);
        if (onRequest)
            onRequest(request);
        return m_real.fetch(request);
    }

    Variant call(const QString& method, VariantArray& arguments) override
    {
        calls.emplace_back(method, arguments);
        return onCall ? onCall(arguments) : m_real.call(method, arguments);
    }

private:
    AppServer& m_real;
};

} // namespace tarquil

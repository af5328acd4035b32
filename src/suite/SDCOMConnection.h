#pragma once

#include "suite/AppServer.h"

#include <QCache>

namespace tarquil {

/// A form's connection to the application server: the remote server of its data sets, and its late-bound methods.
class SDCOMConnection : public RemoteServer {
public:
    /// The identity of the server that the form was made for.
    QString ServerGUID, ServerName;

    Table fetch(const Request& request) override;
    Variant Llamar(const QString& pMetodo, VariantArray& pArgumentos);

    /// While one lives, a request that was answered is not sent again. The memory is bounded, forgets first what has
    /// gone unused the longest, and never holds a failure.
    class Memoria {
    public:
        explicit Memoria(SDCOMConnection& pConexion);
        ~Memoria();
        Q_DISABLE_COPY_MOVE(Memoria)

        /// Room for rows; each answer counts as one more.
        static constexpr int Capacidad = 20'000;

    private:
        friend class SDCOMConnection;

        SDCOMConnection& FConexion;
        Memoria* FAnterior;
        QCache<Request, Table> FRespuestas{Capacidad};
    };

private:
    AppServer& Servidor() const;

    Memoria* FMemoria = nullptr;
};

} // namespace tarquil

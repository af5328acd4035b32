/*
 * Passes data requests and method calls to the registered application server. When a Memoria is
 * alive, fetch answers repeated requests from the latest one, and Llamar empties it.
 */
#include "suite/SDCOMConnection.h"

#include "platform/Error.h"

namespace tarquil {

AppServer* registeredServer = nullptr;

Table SDCOMConnection::fetch(const Request& request)
{
    if (!FMemoria)
        return Servidor().fetch(request);
    if (const Table* recordada = FMemoria->FRespuestas.object(request))
        return *recordada;
    Table respuesta = Servidor().fetch(request);
    // An answer of 3 rows costs 4. The cache owns this copy and deletes it at once if it costs
    // more than the capacity, so the local table is returned.
    FMemoria->FRespuestas.insert(request, new Table(respuesta), respuesta.rows.size() + 1);
    return respuesta;
}

Variant SDCOMConnection::Llamar(const QString& pMetodo, VariantArray& pArgumentos)
{
    // A method may change the data.
    if (FMemoria)
        FMemoria->FRespuestas.clear();
    return Servidor().call(pMetodo, pArgumentos);
}

AppServer& SDCOMConnection::Servidor() const
{
    if (!registeredServer)
        throw Error(("No hay conexión con el servidor de aplicaciones " + ServerName).trimmed());
    return *registeredServer;
}

SDCOMConnection::Memoria::Memoria(SDCOMConnection& pConexion)
    : FConexion(pConexion), FAnterior(std::exchange(pConexion.FMemoria, this))
{
}

SDCOMConnection::Memoria::~Memoria()
{
    FConexion.FMemoria = FAnterior;
}

} // namespace tarquil

#include "platform/ClientDataSet.h"

#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/Packet.h"

namespace tarquil {

size_t qHash(const Request& request, size_t seed)
{
    seed = ::qHash(request.statement, seed);
    for (const Param& param : request.params)
        seed = qHashMulti(seed, param.value);
    return seed;
}

Table DataSetProvider::fetch(const Request& request)
{
    if (!m_dataSet)
        throw Error("El proveedor no tiene un conjunto de datos");
    if (auto* query = dynamic_cast<ClientDataSet*>(dataSet()); query && !request.statement.isEmpty()) {
        query->setCommandText(request.statement);
        query->params() = request.params;
    }
    m_dataSet->open();
    return m_dataSet->table();
}

void ClientDataSet::setCommandText(const QString& sql)
{
    m_request.params = paramsOf(sql);
    m_request.statement = sql;
}

void ClientDataSet::declareInputs(std::initializer_list<DataType> types)
{
    size_t index = 0;
    for (const DataType type : types) {
        Param& param = params().at(index++);
        param.type = type;
        param.input = true;
    }
}

QString ClientDataSet::xmlData() const
{
    return isOpen() ? QString::fromUtf8(writePacket(table())) : QString();
}

void ClientDataSet::loadXml(const QString& xml)
{
    load(readPacket(xml.toUtf8()));
}

void ClientDataSet::saveToFile(const QString& path) const
{
    replaceFile(path, writePacket(table()));
}

void ClientDataSet::loadFromFile(const QString& path)
{
    load(readPacket(readFile(path)));
}

Table ClientDataSet::fetch()
{
    if (m_provider)
        return m_provider->fetch(m_request);
    if (m_remoteServer)
        return m_remoteServer->fetch(m_request);
    if (!commandText().isEmpty())
        throw Error("No hay conexión con el servidor de aplicaciones");
    return DataSet::fetch();
}

} // namespace tarquil

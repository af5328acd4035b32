#pragma once

#include "platform/DataSet.h"
#include "platform/Statement.h"

namespace tarquil {

/// What a client data set asks of a provider on the server.
struct Request {
    QString provider;
    QString statement;
    Params params = {};

    bool operator==(const Request&) const = default;
};

size_t qHash(const Request& request, size_t seed = 0);

/// The way to the providers of an application server.
class RemoteServer : public QObject {
public:
    using QObject::QObject;

    virtual Table fetch(const Request& request) = 0;
};

/// A provider in this process: it answers with the rows of another data set.
class DataSetProvider : public QObject {
public:
    explicit DataSetProvider(DataSet* dataSet, QObject* owner = nullptr) : QObject(owner), m_dataSet(dataSet) {}

    DataSet* dataSet() const { return m_dataSet; }
    /// Opens its data set unless it is open; a client data set is first given the request's statement, if there is one.
    Table fetch(const Request& request);

private:
    QPointer<DataSet> m_dataSet;
};

/// A data set that opens by having a provider run its statement: a local provider when it has one, else the named
/// provider of its remote server. With neither, it is a table in memory.
class ClientDataSet : public DataSet {
public:
    using DataSet::DataSet;

    const QString& commandText() const { return m_request.statement; }
    /// A new text brings its own parameters, without values.
    void setCommandText(const QString& sql);
    Params& params() { return m_request.params; }
    /// Declares the statement's parameters, in order, as inputs of these types.
    void declareInputs(std::initializer_list<DataType> types);

    RemoteServer* remoteServer() const { return m_remoteServer; }
    void setRemoteServer(RemoteServer* server) { m_remoteServer = server; }
    const QString& providerName() const { return m_request.provider; }
    void setProviderName(const QString& name) { m_request.provider = name; }
    void setProvider(DataSetProvider* provider) { m_provider = provider; }

    /// The data packet; empty while the data set is closed.
    QString xmlData() const;
    /// Opens on the fields and rows of a data packet.
    void loadXml(const QString& xml);
    void saveToFile(const QString& path) const;
    void loadFromFile(const QString& path);

protected:
    Table fetch() override;

private:
    Request m_request;
    QPointer<RemoteServer> m_remoteServer;
    QPointer<DataSetProvider> m_provider;
};

} // namespace tarquil

#pragma once

#include "platform/ClientDataSet.h"

namespace tarquil {

/// The suite's client data set: bound to a provider by name, with its statement given as lines of SQL.
class SClientDataSet : public ClientDataSet {
public:
    SClientDataSet(const QString& pNombre, const QString& pProveedor, const QStringList& pSQL = {},
                   std::initializer_list<DataType> pTiposDeParametros = {})
        : ClientDataSet(pNombre)
    {
        setProviderName(pProveedor);
        SetSQL(pSQL);
        declareInputs(pTiposDeParametros);
    }

    QStringList SQL() const { return splitLines(commandText()); }
    void SetSQL(const QStringList& pLineas) { setCommandText(pLineas.join(u'\r')); }
};

} // namespace tarquil

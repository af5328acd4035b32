#pragma once

#include "query/uTbvConsultasVBO.h"
#include "support/DatabaseTest.h"

namespace tarquil {

/// A query component bound to the server, for company 1.
class QueryTest : public BothDatabasesTest {
protected:
    QueryTest() { query.SetCodEmpr(1); }

    static QString values(TbvConsultasVBO& result, const QString& name)
    {
        return result.getValoresColumna(name, u',', false);
    }
    bool clausesAreSet() const { return query.Select() + query.Condicion() + query.GroupBy() + query.OrderBy() != "*"; }

    TbvConsultasVBO query{nullptr, &connection};
};

} // namespace tarquil

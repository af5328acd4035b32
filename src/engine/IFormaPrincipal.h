#pragma once

#include "suite/SClientDataSet.h"
#include "suite/SDCOMConnection.h"

namespace tarquil {

/// What the data modules need of the main form.
class IFormaPrincipal {
public:
    virtual SDCOMConnection& Conexion() = 0;
    /// The scratch data set.
    virtual SClientDataSet& Temporal() = 0;
    /// The companies, on the row of the chosen one.
    virtual DataSet& Empresas() = 0;
    virtual void SetTituloSeleccion(const QString& pTitulo) = 0;
    virtual QString getNombProg() const = 0;
    virtual QString CodiUsua() const = 0;

protected:
    ~IFormaPrincipal() = default;
};

} // namespace tarquil

#pragma once

#include "platform/ClientDataSet.h"

namespace tarquil {

/// Adds a line to the data set's statement.
ClientDataSet& AgregarCommandText(ClientDataSet& pDataSet, const QString& pStTexto);

/// Gives the target the fields of an open source, and with `pBoCrear` opens it empty. Both lists are names separated
/// by ";"; an empty `pStIncluir` includes every field.
void CopiarEstructura(ClientDataSet& pDestino, const DataSet& pOrigen, const QString& pStIncluir,
                      const QString& pStExcluir, bool pBoCrear, bool pBoRequeridos);
void CopiarEstructura(ClientDataSet& pDestino, const DataSet& pOrigen, bool pBoCrear, bool pBoRequeridos);

/// Copies the source's current row into the target's by field name. The caller posts or cancels it.
void CopiarRegistro(DataSet& pDestino, DataSet& pOrigen, const QStringList& pExcluir);
/// Appends every row of the source. The target ends on its first row, the source on the row it was on.
void CopiarDatos(DataSet& pDestino, DataSet& pOrigen, const QStringList& pExcluir = {});

} // namespace tarquil

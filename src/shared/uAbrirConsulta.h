#pragma once

#include "platform/ClientDataSet.h"

namespace tarquil {

/// Opens a data set with values for its parameters by position, and leaves it on its first row. It asks the server
/// again only when the data set is closed or a value changed. An Empty or Null value leaves its parameter as it was.
void AbrirConsulta(ClientDataSet& DataSet, const VariantArray& Valores);

} // namespace tarquil

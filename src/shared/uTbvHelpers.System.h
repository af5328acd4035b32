#pragma once

#include "platform/Variant.h"

namespace tarquil {

/// Year first and on the 24-hour clock: "2024-03-05 09:07:03", or "20240305090703" without separators.
QString FechaHoraATexto(DateTime pFechaHora, bool pBoSeparadores, bool pBoConFecha, bool pBoConHora);

bool VarEstaVacio(const Variant& pValor);
bool VarEsArregloConDatos(const Variant& pValor);
/// Both give 0 for whatever is not an array.
int VarLongitudArreglo(const Variant& pValor);
int VarLongitudArregloNoNulo(const Variant& pValor);

} // namespace tarquil

#pragma once

#include <QString>

namespace tarquil {

/// Splits the shell's parameter string into gSlParams: items separated by blanks, or between double quotes. Items that
/// begin with "AND" are conditions. They stay out of the list, and `pTexto` becomes the first of them, or empty.
void ProcesarParametrosHpv(QString& pTexto);

} // namespace tarquil

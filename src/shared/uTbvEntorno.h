#pragma once

#include <QString>

namespace tarquil {

/// The number of the user's local application-data folder, the only special folder there is here.
constexpr int CSIDL_LOCAL_APPDATA = 28;

/// Whether the module runs under a debugger.
bool EnEntornoDesarrollo();

/// Exactly `pInLongitud` characters: the text padded on the left, or its last ones.
QString RellenarIzquierda(const QString& pStTexto, int pInLongitud, QChar pChCaracter);

/// Opens a file in the text editor or in its associated program. Does nothing when there is no such file.
void AbrirArchivo(const QString& pStArchivo, bool pBoConNotepad);

/// Trims the folder part and makes its doubled separators single. The name part is not changed.
QString NormalizarRuta(const QString& pStRuta);

/// Empty when the folder cannot be found.
QString CarpetaEspecial(int pInCarpeta, bool pBoCrear);
/// A path under a special folder; an Error when that cannot be found. With `pBoCrear` the path's folder part is
/// created, if it can be.
QString RutaCarpetaEspecial(int pInCarpeta, const QString& pStSubRuta, bool pBoCrear);
QString RutaAppDataLocal(const QString& pStSubRuta, bool pBoCrear);
/// A path under the per-user product folder.
QString RutaDatosLocales(const QString& pStSubRuta, bool pBoCrear);

/// Saves a text, whole or not at all, and returns the file's path. With `pBoEnCarpetaLocal` the name is taken under
/// the product folder; otherwise a name without a folder goes to its Tmp folder.
QString GuardarTextoEnArchivo(const QString& pStTexto, const QString& pStArchivo, bool pBoAgregar, bool pBoUTF8,
                              bool pBoEnCarpetaLocal);

} // namespace tarquil

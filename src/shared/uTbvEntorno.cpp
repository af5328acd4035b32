/*
 * Builds paths below the user's local data folder, writes text files and opens them on the
 * desktop. RutaDatosLocales leads through RutaAppDataLocal to RutaCarpetaEspecial, which finds the
 * base, tidies the path and can create its folder. GuardarTextoEnArchivo uses that chain for names
 * without a folder.
 */
#include "shared/uTbvEntorno.h"

#include "platform/Desktop.h"
#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/Text.h"

#include <QFileInfo>

namespace tarquil {
namespace {

void IntentarCrearCarpeta(const QString& pCarpeta)
{
    try {
        createFolder(pCarpeta);
    } catch (const Error&) {
        // Whoever writes a file there gets the failure, with the file's name in it.
    }
}

} // namespace

bool EnEntornoDesarrollo()
{
    return debuggerPresent();
}

QString RellenarIzquierda(const QString& pStTexto, int pInLongitud, QChar pChCaracter)
{
    // Keeps the right end: "abc" padded with zeros to 5 gives "00abc", and cut to 2 gives "bc".
    return pInLongitud > 0 ? pStTexto.rightJustified(pInLongitud, pChCaracter).last(pInLongitud) : QString();
}

void AbrirArchivo(const QString& pStArchivo, bool pBoConNotepad)
{
    if (!QFileInfo(pStArchivo).isFile())
        return;
    if (pBoConNotepad)
        openInTextEditor(pStArchivo);
    else
        openWithDefaultProgram(pStArchivo);
}

QString NormalizarRuta(const QString& pStRuta)
{
    QString carpeta = trim(folderPart(pStRuta));
    // Doubled separators are merged, but the leading pair of a network path has to survive:
    // "//srv//datos/x.txt" becomes "//srv/datos/x.txt".
    const bool esDeRed = carpeta.startsWith("//");
    carpeta.replace("//", "/");
    if (esDeRed)
        carpeta.prepend(u'/');
    // A bare name gets no separator, which would move it to the root folder.
    if (!carpeta.isEmpty() && !carpeta.endsWith(u'/'))
        carpeta += u'/';
    return carpeta + namePart(pStRuta);
}

QString CarpetaEspecial(int pInCarpeta, bool pBoCrear)
{
    // Any other folder number gives an empty text, for which RutaCarpetaEspecial throws.
    const QString carpeta = pInCarpeta == CSIDL_LOCAL_APPDATA ? localDataFolder() : QString();
    if (!pBoCrear || carpeta.isEmpty())
        return carpeta;
    IntentarCrearCarpeta(carpeta);
    return QFileInfo(carpeta).isDir() ? carpeta : QString();
}

QString RutaCarpetaEspecial(int pInCarpeta, const QString& pStSubRuta, bool pBoCrear)
{
    const QString base = CarpetaEspecial(pInCarpeta, false);
    if (base.isEmpty())
        throw Error("No se encontró la carpeta de datos del usuario; defina HOME o XDG_DATA_HOME");
    const QString ruta = NormalizarRuta(pStSubRuta.isEmpty() ? base : base + u'/' + pStSubRuta);
    // Only the folder part is created, so a sub-path meant as a folder must end in a separator.
    if (pBoCrear)
        IntentarCrearCarpeta(folderPart(ruta));
    return ruta;
}

QString RutaAppDataLocal(const QString& pStSubRuta, bool pBoCrear)
{
    return RutaCarpetaEspecial(CSIDL_LOCAL_APPDATA, pStSubRuta, pBoCrear);
}

QString RutaDatosLocales(const QString& pStSubRuta, bool pBoCrear)
{
    return RutaAppDataLocal("/Brimvale/Vormel/" + pStSubRuta, pBoCrear);
}

QString GuardarTextoEnArchivo(const QString& pStTexto, const QString& pStArchivo, bool pBoAgregar, bool pBoUTF8,
                              bool pBoEnCarpetaLocal)
{
    QString ruta = pStArchivo;
    if (pBoEnCarpetaLocal)
        ruta.prepend(RutaDatosLocales({}, true));
    else if (folderPart(ruta).isEmpty())
        ruta.prepend(RutaDatosLocales("/Tmp/", true));
    ruta = NormalizarRuta(ruta);
    // Unlike the attempts made while building a path, a failure here reaches the caller.
    createFolder(folderPart(ruta));

    TextFile archivo{{}, pBoUTF8 ? Encoding::Utf8 : Encoding::Windows1252};
    if (pBoAgregar && QFileInfo::exists(ruta))
        archivo = readTextFile(ruta, archivo.encoding);
    // Keeps the old lines apart from the added ones.
    if (!archivo.lines.isEmpty())
        archivo.lines << QString();
    // Without a request for UTF-8, an appended file keeps the encoding it was read with.
    writeTextFile(ruta, archivo.lines + splitLines(pStTexto), pBoUTF8 ? Encoding::Utf8 : archivo.encoding);
    return ruta;
}

} // namespace tarquil

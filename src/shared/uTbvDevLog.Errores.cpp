/*
 * Keeps errors and warnings as rows of a data set in memory, merges rows that arrive as XML and
 * turns them into a text report. New entries of both kinds go through AgregarRegistro, which
 * stores the row and then echoes its text to the partner log. Questions and reports by type put a
 * temporary filter on that same data set, so they are not const.
 */
#include "shared/uTbvDevLog.h"

#include "platform/Desktop.h"
#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/Formats.h"
#include "shared/uTbvEntorno.h"
#include "shared/uTbvHelpers.Data.h"
#include "shared/uTbvHelpers.System.h"

#include <QScopeGuard>

namespace tarquil {
namespace {

// Wraps a text in its delimiters, or gives nothing for an empty one, so no bare brackets are left
// behind.
QString Opcional(const char* pAntes, const QString& pTexto, const char* pDespues = "")
{
    return pTexto.isEmpty() ? QString() : pAntes + pTexto + pDespues;
}

// For type ERROR, key K1, message "No existe" and nothing else, the result is "ERROR: (K1) No
// existe".
QString TextoDeError(const QString& pTipo, const QString& pMensaje, const QString& pClave, const QString& pParametros,
                     const QString& pModulo)
{
    return pTipo + ": " + Opcional("[", pModulo, "] ") + Opcional("(", pClave, ") ") + pMensaje +
           Opcional(" PARAMS = ", pParametros);
}

/// Shows only the rows of a type, or all for an empty one, for as long as the result lives.
[[nodiscard]] auto FiltrarPorTipo(DataSet& pErrores, const QString& pTipo)
{
    // AgregarRegistro stores the type trimmed and in upper case, so the wanted type gets the same
    // treatment. The caller must keep the result in a variable, because the filter goes as soon as
    // the guard is destroyed.
    pErrores.setFilter(pTipo.isEmpty() ? QString() : "TIPO = " + quoted(trim(pTipo).toUpper()));
    return qScopeGuard([&pErrores] { pErrores.setFilter({}); });
}

} // namespace

// TbvDevLog builds this object as its first member, before its own lines and settings exist. The
// partner pointer may therefore only be stored here, not used.
TbvLogErrores::TbvLogErrores(QObject* aOwner, TbvDevLog* pBvDevLog) : QObject(aOwner), FbvDevLog(pBvDevLog)
{
    CrearDataSetErrores();
}

TbvLogErrores& TbvLogErrores::AddError(const QString& pMensaje, const QString& pClave, const QString& pParametros,
                                       const QString& pModulo)
{
    return AgregarRegistro("ERROR", pMensaje, pClave, pParametros, pModulo);
}

TbvLogErrores& TbvLogErrores::AddWarning(const QString& pMensaje, const QString& pClave, const QString& pParametros,
                                         const QString& pModulo)
{
    return AgregarRegistro("WARNING", pMensaje, pClave, pParametros, pModulo);
}

TbvLogErrores& TbvLogErrores::AppendErrors(const QString& pXML)
{
    if (pXML.isEmpty() || sameName(pXML, u"NULL"))
        return *this;

    // A list with rows loads the packet apart and copies its rows in, so its own rows stay.
    if (HayErrorOAviso()) {
        ClientDataSet recibidos;
        recibidos.loadXml(pXML);
        CopiarDatos(FcdsErrores, recibidos);
        return *this;
    }
    try {
        FcdsErrores.clearFields();
        FcdsErrores.loadXml(pXML);
    } catch (const Error&) {
        // After a failed load the columns are declared again, so that later entries still find
        // their fields.
        CrearDataSetErrores();
    }
    return *this;
}

QString TbvLogErrores::GetXMLErrors() const
{
    return HayErrorOAviso() ? FcdsErrores.xmlData() : QString();
}

TbvLogErrores& TbvLogErrores::ShowErrors(const QString& pNombreArchivo, const QString& pTipo)
{
    if (!HayErrorOAviso())
        return *this;
    const auto filtro = FiltrarPorTipo(FcdsErrores, pTipo);
    QStringList lineas;
    for (FcdsErrores.first(); !FcdsErrores.eof(); FcdsErrores.next())
        lineas << withoutLineBreaks(TextoRegistroActual(true));
    if (lineas.isEmpty())
        return *this;

    const QString nombre = pNombreArchivo.isEmpty() ? NombreDelReporte() : pNombreArchivo;
    // The report replaces an earlier one of that name. The path that is opened is the one
    // returned, since a bare name gets a folder added on saving.
    AbrirArchivo(GuardarTextoEnArchivo(joinLines(lineas), nombre, false, false, false), true);
    return *this;
}

TbvLogErrores& TbvLogErrores::AgregarRegistro(const QString& pTipo, const QString& pMensaje, const QString& pClave,
                                              const QString& pParametros, const QString& pModulo)
{
    // The round trip through Windows-1252 makes the row hold what the report can show, as the
    // report is written in that encoding.
    const auto guardar = [this](const char* pCampo, const QString& pTexto) {
        FcdsErrores.field(pCampo).set(fromWindows1252(toWindows1252(pTexto)));
    };
    QString eco;
    try {
        FcdsErrores.append();
        FcdsErrores.field("Fecha").set(now());
        guardar("Tipo", trim(pTipo).toUpper());
        guardar("Clave", pClave);
        guardar("Parametros", pParametros);
        guardar("Mensaje", pMensaje);
        if (FbvDevLog)
            guardar("Entorno", SiglaDeEntorno(FbvDevLog->Entorno()));
        guardar("Modulo", pModulo);
        FcdsErrores.post();
        // Read back from the row just posted, so the echo shows the text as stored. If storing
        // fails, the row is cancelled and the echo is built from the arguments.
        eco = TextoRegistroActual(false);
    } catch (const Error&) {
        FcdsErrores.cancel();
        eco = TextoDeError(pTipo, pMensaje, pClave, pParametros, {});
    }
    if (FbvDevLog)
        FbvDevLog->Add(eco);
    return *this;
}

// Serves the constructor, ClearErrors and a failed load alike, hence the clearing before the
// fields are declared.
void TbvLogErrores::CrearDataSetErrores()
{
    FcdsErrores.clearFields();
    FcdsErrores.declare("Fecha", DataType::DateTime);
    FcdsErrores.declare("Tipo", DataType::Text, 25);
    FcdsErrores.declare("Clave", DataType::Text, 250);
    FcdsErrores.declare("Mensaje", DataType::Text, 4000);
    FcdsErrores.declare("Parametros", DataType::Text, 4000);
    FcdsErrores.declare("Entorno", DataType::Text, 5);
    FcdsErrores.declare("Modulo", DataType::Text, 4000);
    FcdsErrores.create();
}

QString TbvLogErrores::TextoRegistroActual(bool pBoConFecha)
{
    if (FcdsErrores.isEmpty())
        return {};
    const auto de = [this](const char* pCampo) { return FcdsErrores.field(pCampo).toText(); };
    const QString texto = TextoDeError(de("Tipo"), de("Mensaje"), de("Clave"), de("Parametros"), de("Modulo"));
    if (!pBoConFecha)
        return texto;
    return u'[' + formatDateAndTime(FcdsErrores.field("Fecha").toDateTime()) + "] " +
           Opcional("[", de("Entorno"), "] ") + texto;
}

bool TbvLogErrores::HayDelTipo(const QString& pTipo)
{
    if (!HayErrorOAviso())
        return false;
    const auto filtro = FiltrarPorTipo(FcdsErrores, pTipo);
    return !FcdsErrores.isEmpty();
}

QString TbvLogErrores::NombreDelReporte() const
{
    // The report takes the log's path with another extension. Without a log path, the time in the
    // name tells one report from another.
    if (FbvDevLog && !FbvDevLog->Archivo().isEmpty())
        return withExtension(FbvDevLog->Archivo(), ".ERR");
    return RutaDatosLocales("/Tmp/ERRORS_" + FechaHoraATexto(now(), false, true, true) + ".ERR", true);
}

} // namespace tarquil

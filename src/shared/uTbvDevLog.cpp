/*
 * Collects a trace as a list of lines in memory, which reaches the disk only through GuardarLog.
 * Entries pass through Add, which puts side, time and indentation before the text, while AddNear
 * extends the last line, and AddBreak and AttachLog change the list directly. Error calls go to
 * the owned error list, which echoes each new entry back through Add. Archivo must be set, by
 * hand, by setRutaArchivo or by saving under a program code, before ShowLog or CheckDebugRequest
 * has a file to look for.
 */
#include "shared/uTbvDevLog.h"

#include "platform/Application.h"
#include "platform/Desktop.h"
#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/Formats.h"
#include "shared/uTbvEntorno.h"
#include "shared/uTbvHelpers.System.h"

#include <QFileInfo>
#include <QMenuBar>

namespace tarquil {
namespace {

/// The width of "[CLI hh:mm:ss] ".
constexpr int AnchoDelPrefijo = 15;

QString ConValor(const QString& pTexto, const Variant& pValor)
{
    // Decimal numbers get the grouped format. If that fails, the value's plain text is used.
    try {
        return pTexto + " = " + (pValor.is<double>() ? TbvDevLog::FmtValor(pValor.toFloat()) : pValor.toText());
    } catch (const Error&) {
        return pTexto + " = " + pValor.toText();
    }
}

// Asking for the path also tries to create its folder.
QString RutaDelLog(const QString& pStCodProg)
{
    return RutaDatosLocales("/Wrk/", true) + trim(pStCodProg) + ".log";
}

} // namespace

QString SiglaDeEntorno(TTipoEntorno pEntorno)
{
    return pEntorno == teCliente ? "CLI" : pEntorno == teServidor ? "SRV" : "";
}

TbvDevLog& TbvDevLog::Add(const QString& pTexto)
{
    if (!FDebugMode)
        return *this;
    const QString sigla = SiglaDeEntorno(FEntorno);
    // An empty log first gets a heading, so its first entry makes two lines.
    if (!HayLog())
        FlstLOG << (sigla.isEmpty() ? QString() : u'[' + sigla + "] ") + FechaHoraATexto(now(), true, true, true);
    const QString hora = FechaHoraATexto(now(), true, false, true);
    const QString prefijo = sigla.isEmpty() ? u'[' + hora + u']' : u'[' + sigla + u' ' + hora + "] ";
    FlstLOG << prefijo + getCarcaterProfundidad() + pTexto;
    return *this;
}

TbvDevLog& TbvDevLog::Add(const QString& pTexto, const Variant& pValor)
{
    // Outside debug mode the value is not even turned into text.
    return FDebugMode ? Add(ConValor(pTexto, pValor)) : *this;
}

TbvDevLog& TbvDevLog::AddNear(const QString& pTexto)
{
    // There is no line to extend yet, so the text becomes an entry of its own, and that needs
    // debug mode.
    if (!HayLog())
        return Add(getCarcaterProfundidad() + pTexto);
    FlstLOG.last() += pTexto;
    return *this;
}

TbvDevLog& TbvDevLog::AddNear(const QString& pTexto, const Variant& pValor)
{
    return AddNear(ConValor(pTexto, pValor));
}

TbvDevLog& TbvDevLog::AddLvl(const QString& pTexto, int pNivel)
{
    // Nivel starts at 0, so an entry of level 1 is dropped until SetNivel raises it. Debug mode
    // must be on as well.
    return FNivel >= pNivel ? Add(pTexto) : *this;
}

TbvDevLog& TbvDevLog::AddLvl(const QString& pTexto, int pNivel, const Variant& pValor)
{
    return FNivel >= pNivel ? Add(pTexto, pValor) : *this;
}

TbvDevLog& TbvDevLog::AddNearLvl(const QString& pTexto, int pNivel)
{
    return FNivel >= pNivel ? AddNear(pTexto) : *this;
}

TbvDevLog& TbvDevLog::AddNearLvl(const QString& pTexto, int pNivel, const Variant& pValor)
{
    return FNivel >= pNivel ? AddNear(pTexto, pValor) : *this;
}

TbvDevLog& TbvDevLog::AddBreak(int pCuantos)
{
    if (FDebugMode && pCuantos > 0)
        FlstLOG << QStringList(pCuantos, QString());
    return *this;
}

TbvDevLog& TbvDevLog::AddBreak(const QString& pSeparador, int pVeces, bool pTop)
{
    // An empty separator gives one blank line. Outside debug mode the call below adds nothing
    // either.
    if (!FDebugMode || pSeparador.isEmpty())
        return AddBreak(1);
    if (pVeces != 0 || !HayLog()) {
        FlstLOG << pSeparador.repeated(pVeces != 0 ? pVeces : 1);
        return *this;
    }

    // The rule starts under the entry's text, not under its prefix. With a "[CLI hh:mm:ss] "
    // prefix at depth 2 the margin is 15 + 4 = 19, so an entry of 40 characters gets 19 spaces and
    // 21 repeats of the separator.
    const int margen = FlstLOG.last().startsWith(u'[') ? AnchoDelPrefijo + 2 * FProfundidad : 0;
    const QString raya = QString(margen, u' ') + pSeparador.repeated(FlstLOG.last().size() - margen);
    // This position is just before the last entry, so the entry ends up between two rules.
    if (pTop)
        FlstLOG.insert(FlstLOG.size() - 1, raya);
    FlstLOG << raya;
    return *this;
}

TbvDevLog& TbvDevLog::AttachLog(const QString& pTexto)
{
    if (!FDebugMode || pTexto.isEmpty())
        return *this;
    // The whole log is joined and split again, so a text of several lines becomes several entries
    // in the list. They carry no time, and only the first is indented.
    FlstLOG = splitLines((HayLog() ? GetLog() + u'\r' : QString()) + getCarcaterProfundidad() + pTexto);
    return AddBreak(1);
}

TbvDevLog& TbvDevLog::AttachOleArrayToLog(const QString& pNombre, const Variant& pVariant)
{
    if (!FDebugMode || VarEstaVacio(pVariant))
        return *this;
    if (!pVariant.is<VariantArray>())
        return Add(pNombre, pVariant.toText());
    Add(pNombre);
    for (int i = 0; i < VarLongitudArreglo(pVariant); ++i)
        Add("   " + QString::number(i), pVariant.toArray()[i].toText());
    return *this;
}

TbvDevLog& TbvDevLog::Entra(const QString& pModulo)
{
    return Add("Entra a: [" + pModulo + u']');
}

TbvDevLog& TbvDevLog::Sale(const QString& pModulo)
{
    return Add("Sale de: [" + (pModulo.isEmpty() ? "<Módulo no Especificado>" : pModulo) + u']');
}

TbvDevLog& TbvDevLog::PrintCurrentRecord(DataSet& pDataset)
{
    if (pDataset.isEmpty())
        return Add(" < DataSet sin registros >");
    for (int i = 0; i < pDataset.fieldCount(); ++i)
        Add(pDataset.fieldDefs()[i].name, pDataset.field(i).value());
    return *this;
}

TbvDevLog& TbvDevLog::PrintOleVariant(const Variant& pParams, const QString& pTitulo)
{
    Add(pTitulo);
    if (VarEstaVacio(pParams))
        return *this;
    try {
        // A single value is treated as an array of one and listed under index 0.
        const VariantArray valores = VarEsArregloConDatos(pParams) ? pParams.toArray() : VariantArray{pParams};
        for (size_t i = 0; i < valores.size(); ++i)
            Add(getCarcaterProfundidad() + QString::number(i), valores[i].toText());
    } catch (const Error&) {
        // A value that has no text must not stop the program being traced.
    }
    return *this;
}

TbvDevLog& TbvDevLog::PrintParams(const Params* pParams)
{
    if (!pParams)
        return *this;
    Add("TParams:");
    for (const Param& parametro : *pParams)
        Add(getCarcaterProfundidad() + parametro.name + u' ' + parametro.value.toText());
    return *this;
}

QString TbvDevLog::getCarcaterProfundidad() const
{
    // Two characters per level: depth 3 gives six, depth 0 none.
    return RellenarIzquierda({}, 2 * FProfundidad, FCaracterProfundidad);
}

QString TbvDevLog::FmtValor(double pValor)
{
    const QString texto = formatGrouped(pValor, 2);
    // Drops decimals that say nothing: 12.00 becomes 12 and 12.50 becomes 12.5, while 12.25 stays.
    return texto.chopped(texto.endsWith("00") ? 3 : texto.endsWith(u'0') ? 1 : 0);
}

TbvDevLog& TbvDevLog::Clear(bool pBoclearErrors)
{
    FlstLOG.clear();
    return pBoclearErrors ? ClearErrors() : *this;
}

TbvDevLog& TbvDevLog::ClearErrors()
{
    // Building the data set anew is what empties it.
    FbvLogErrores.CrearDataSetErrores();
    return *this;
}

// Works in any mode, though the echo in the trace needs debug mode. It returns the log, not the
// error list, so a chain of calls stays on the log.
TbvDevLog& TbvDevLog::AddError(const QString& pMensaje, const QString& pClave, const QString& pParametros,
                               const QString& pModulo)
{
    FbvLogErrores.AddError(pMensaje, pClave, pParametros, pModulo);
    return *this;
}

TbvDevLog& TbvDevLog::AddWarning(const QString& pMensaje, const QString& pClave, const QString& pParametros,
                                 const QString& pModulo)
{
    FbvLogErrores.AddWarning(pMensaje, pClave, pParametros, pModulo);
    return *this;
}

TbvDevLog& TbvDevLog::AppendErrors(const QString& pXML)
{
    FbvLogErrores.AppendErrors(pXML);
    return *this;
}

TbvDevLog& TbvDevLog::ShowErrors(const QString& pNombreArchivo, const QString& pTipo)
{
    FbvLogErrores.ShowErrors(pNombreArchivo, pTipo);
    return *this;
}

TbvDevLog& TbvDevLog::setRutaArchivo(const QString& pStCodProg)
{
    return SetCodPrograma(pStCodProg).SetArchivo(RutaDelLog(pStCodProg));
}

TbvDevLog& TbvDevLog::GuardarLog(const QString& pStCodProg)
{
    if (!FDebugMode || !HayLog())
        return *this;
    // The path used becomes Archivo, so a later ShowLog opens this file. Each save replaces the
    // file with the whole trace, as the lines stay in memory.
    if (!pStCodProg.isEmpty())
        FArchivo = GuardarTextoEnArchivo(GetLog(), RutaDelLog(pStCodProg), false, true, false);
    else if (!FArchivo.isEmpty())
        GuardarTextoEnArchivo(GetLog(), FArchivo, false, true, false);
    return *this;
}

TbvDevLog& TbvDevLog::ShowLog()
{
    // Opens the file as last saved. Lines added since then are not in it.
    if (FDebugMode)
        AbrirArchivo(FArchivo, false);
    return *this;
}

TbvDevLog& TbvDevLog::CheckDebugRequest()
{
    // The check for an empty path keeps a bare ".bgr" from being taken as the request. Deleting
    // the file makes each request count once.
    if (QFile marca(withExtension(FArchivo, ".bgr")); !trim(FArchivo).isEmpty() && marca.exists()) {
        marca.remove();
        FDebugMode = true;
    }
    return *this;
}

void TbvDevLog::ConfigurarMenuDebug(QMenuBar& pMainMenu)
{
    QMenu* opciones = pMainMenu.addMenu("Opciones");
    // The menu belongs to the menu bar, which may outlive this log, and its actions would then do
    // nothing.
    connect(this, &QObject::destroyed, opciones, &QObject::deleteLater);

    QAction* debug = opciones->addAction("Debug");
    debug->setCheckable(true);
    connect(debug, &QAction::triggered, this, [this, debug](bool pMarcado) {
        debug->setChecked(!pMarcado); // Qt has toggled it already, but that is the handler's to do.
        MenuDebugClick(debug);
    });

    QAction* archivo = opciones->addAction("Log File");
    // MenuLogFileClick can throw, and Qt does not support exceptions that leave a slot.
    connect(archivo, &QAction::triggered, this, [=, this] { Application::guard([&] { MenuLogFileClick(archivo); }); });
}

void TbvDevLog::MenuDebugClick(QObject* Sender)
{
    // The handler toggles the action itself and copies the new state. Toggling does not emit
    // triggered, so it does not call itself again.
    if (auto* opcion = qobject_cast<QAction*>(Sender)) {
        opcion->toggle();
        FDebugMode = opcion->isChecked();
    }
}

void TbvDevLog::MenuLogFileClick(QObject* Sender)
{
    if (!qobject_cast<QAction*>(Sender))
        return;
    const QString ruta = QFileInfo::exists(FArchivo) ? FArchivo : RutaDelLog(FCodPrograma);
    // AbrirArchivo ignores a missing file without a word, so the user is told from here.
    if (!QFileInfo::exists(ruta))
        throw Error("No se ha definido nombre de archivo o no existe archivo en la ruta especificada");
    AbrirArchivo(ruta, false);
}

} // namespace tarquil

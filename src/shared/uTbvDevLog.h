#pragma once

#include "platform/ClientDataSet.h"

class QMenuBar;

namespace tarquil {

enum TTipoEntorno { teNoDefinido, teCliente, teServidor };

/// Empty, "CLI" or "SRV".
QString SiglaDeEntorno(TTipoEntorno pEntorno);

class TbvDevLog;

/// The errors and warnings of a run, and the report in which the user reads them.
class TbvLogErrores : public QObject {
public:
    /// Each row is echoed in the partner log, when there is one.
    TbvLogErrores(QObject* aOwner, TbvDevLog* pBvDevLog);

    /// Neither ever fails.
    TbvLogErrores& AddError(const QString& pMensaje, const QString& pClave, const QString& pParametros,
                            const QString& pModulo);
    TbvLogErrores& AddWarning(const QString& pMensaje, const QString& pClave, const QString& pParametros,
                              const QString& pModulo);

    /// Takes the rows of another list's GetXMLErrors. An unreadable packet fails only when this list has rows.
    TbvLogErrores& AppendErrors(const QString& pXML);
    QString GetXMLErrors() const;

    bool HayErrorOAviso() const { return !FcdsErrores.isEmpty(); }
    bool HayErrores() { return HayDelTipo("ERROR"); }
    bool HayWarnings() { return HayDelTipo("WARNING"); }

    /// Writes the rows of a type, or all, as a report and opens it in the text editor. Without a name, the report goes
    /// beside the partner log's file.
    TbvLogErrores& ShowErrors(const QString& pNombreArchivo, const QString& pTipo);

private:
    friend class TbvDevLog;

    TbvLogErrores& AgregarRegistro(const QString& pTipo, const QString& pMensaje, const QString& pClave,
                                   const QString& pParametros, const QString& pModulo);
    void CrearDataSetErrores();
    QString TextoRegistroActual(bool pBoConFecha);
    bool HayDelTipo(const QString& pTipo);
    QString NombreDelReporte() const;

    TbvDevLog* FbvDevLog;
    ClientDataSet FcdsErrores{"FcdsErrores"};
};

/// A developer's trace, recorded only in debug mode, and the error list, which is kept in any mode.
class TbvDevLog : public QObject {
public:
    explicit TbvDevLog(QObject* aOwner = nullptr) : QObject(aOwner) {}

    const QString& CodPrograma() const { return FCodPrograma; }
    TTipoEntorno Entorno() const { return FEntorno; }
    bool DebugMode() const { return FDebugMode; }
    const QString& Archivo() const { return FArchivo; }
    int Nivel() const { return FNivel; }
    int Profundidad() const { return FProfundidad; }
    QChar CaracterProfundidad() const { return FCaracterProfundidad; }

    TbvDevLog& SetCodPrograma(const QString& Value) { return Asignar(FCodPrograma, Value); }
    TbvDevLog& SetEntorno(TTipoEntorno Value) { return Asignar(FEntorno, Value); }
    TbvDevLog& SetDebugMode(bool Value) { return Asignar(FDebugMode, Value); }
    TbvDevLog& SetArchivo(const QString& Value) { return Asignar(FArchivo, Value); }
    TbvDevLog& SetNivel(int Value) { return Asignar(FNivel, Value); }
    TbvDevLog& SetProfundidad(int pValor) { return Asignar(FProfundidad, std::max(pValor, 0)); }
    TbvDevLog& SubirProfundidad(int pValor) { return SetProfundidad(FProfundidad + pValor); }
    TbvDevLog& BajarProfundidad(int pValor) { return SetProfundidad(FProfundidad - pValor); }
    TbvDevLog& SetCaracterProfundidad(QChar pValor) { return Asignar(FCaracterProfundidad, pValor); }

    // Recording.
    TbvDevLog& Add(const QString& pTexto);
    TbvDevLog& Add(const QString& pTexto, const Variant& pValor);
    TbvDevLog& SetLog(const QString& pTexto) { return Add(pTexto); }
    /// Continues the last line, in any mode.
    TbvDevLog& AddNear(const QString& pTexto);
    TbvDevLog& AddNear(const QString& pTexto, const Variant& pValor);
    /// The forms with a level record only when Nivel reaches it.
    TbvDevLog& AddLvl(const QString& pTexto, int pNivel);
    TbvDevLog& AddLvl(const QString& pTexto, int pNivel, const Variant& pValor);
    TbvDevLog& AddNearLvl(const QString& pTexto, int pNivel);
    TbvDevLog& AddNearLvl(const QString& pTexto, int pNivel, const Variant& pValor);
    TbvDevLog& AddBreak(int pCuantos);
    /// A rule. With `pVeces` 0 it underlines the last entry, and with `pTop` it also goes above it.
    TbvDevLog& AddBreak(const QString& pSeparador, int pVeces, bool pTop);
    TbvDevLog& AttachLog(const QString& pTexto);
    TbvDevLog& AttachOleArrayToLog(const QString& pNombre, const Variant& pVariant);
    TbvDevLog& Entra(const QString& pModulo);
    TbvDevLog& Sale(const QString& pModulo);
    TbvDevLog& PrintCurrentRecord(DataSet& pDataset);
    TbvDevLog& PrintOleVariant(const Variant& pParams, const QString& pTitulo);
    TbvDevLog& PrintParams(const Params* pParams);

    // Reading and clearing.
    QString GetLog() const { return joinLines(FlstLOG); }
    QString Text() const { return GetLog(); }
    bool HayLog() const { return !FlstLOG.isEmpty(); }
    QString getCarcaterProfundidad() const;
    /// Thousands separated, and at most two decimals.
    static QString FmtValor(double pValor);
    TbvDevLog& Clear(bool pBoclearErrors);
    TbvDevLog& ClearLog() { return Clear(true); }
    TbvDevLog& ClearErrors();

    // The error list.
    TbvDevLog& AddError(const QString& pMensaje, const QString& pClave, const QString& pParametros,
                        const QString& pModulo);
    TbvDevLog& AddWarning(const QString& pMensaje, const QString& pClave, const QString& pParametros,
                          const QString& pModulo);
    TbvDevLog& AppendErrors(const QString& pXML);
    TbvDevLog& ShowErrors(const QString& pNombreArchivo, const QString& pTipo);
    QString GetXMLErrors() const { return FbvLogErrores.GetXMLErrors(); }
    bool HayErrorOAviso() const { return FbvLogErrores.HayErrorOAviso(); }
    bool HayErrores() { return FbvLogErrores.HayErrores(); }
    bool HayWarnings() { return FbvLogErrores.HayWarnings(); }

    // The log file and the debug switch.
    TbvDevLog& setRutaArchivo(const QString& pStCodProg);
    /// Saves to the file of that program code or, without one, to Archivo.
    TbvDevLog& GuardarLog(const QString& pStCodProg);
    TbvDevLog& ShowLog();
    /// Switches debug mode on when there is a ".bgr" file beside the log file, and deletes that file.
    TbvDevLog& CheckDebugRequest();
    void ConfigurarMenuDebug(QMenuBar& pMainMenu);
    void MenuDebugClick(QObject* Sender);
    void MenuLogFileClick(QObject* Sender);

private:
    template <class T>
    TbvDevLog& Asignar(T& pCampo, const T& pValor)
    {
        pCampo = pValor;
        return *this;
    }

    TbvLogErrores FbvLogErrores{this, this};
    QStringList FlstLOG;
    TTipoEntorno FEntorno = teNoDefinido;
    bool FDebugMode = false;
    QString FArchivo;
    int FNivel = 0;
    QString FCodPrograma;
    int FProfundidad = 0;
    QChar FCaracterProfundidad = u' ';
};

} // namespace tarquil

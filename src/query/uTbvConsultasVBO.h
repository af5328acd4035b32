#pragma once

#include "platform/ClientDataSet.h"
#include "suite/SDCOMConnection.h"

#include <QScopeGuard>

namespace tarquil {

/// taAll stands for the first three tables, not for NM_ACUMT.
enum TenumTablasAcumu { taACUMU, taPRENO, taHACUM, taACUMT, taAll };

class TsetTablasAcum {
public:
    TsetTablasAcum(std::initializer_list<TenumTablasAcumu> pTablas)
    {
        for (const TenumTablasAcumu tabla : pTablas)
            FBits |= 1 << tabla;
    }

    bool EstaVacio() const { return FBits == 0; }
    bool Incluye(TenumTablasAcumu pTabla) const { return FBits & (1 << pTabla | (pTabla == taACUMT ? 0 : 1 << taAll)); }

private:
    quint8 FBits = 0;
};

enum TenumOrigenConcpetos { ocConcpetos, ocPrototipos };
enum TenumTablasSueldo { tsHSUEL, tsHOCOF };
enum TenumTipoConceptos { tcPrestaciones, tcSegSocial, tcTodos };

/// Reads the database through the application server: statements of the caller's own, and ready-made look-ups.
///
/// It keeps one result at a time, and a bag of named values. A look-up stores the keys it is given in the bag, and
/// takes from there those it is not given: -1 for a number, an empty text otherwise.
///
/// Keys may come from anywhere: texts are quoted, and what stands without quotes must be a number. Clauses, select
/// lists and value lists are different. They are SQL written by the calling programmer and are pasted unchanged, so
/// they must never carry what a user typed.
class TbvConsultasVBO : public QObject {
public:
    explicit TbvConsultasVBO(QObject* AOwner = nullptr);
    TbvConsultasVBO(QObject* AOwner, SDCOMConnection* pDCOM);
    TbvConsultasVBO(QObject* AOwner, DataSetProvider* pDataSetProvider);

    // Binding.
    TbvConsultasVBO& SetDCOM(SDCOMConnection* Value);
    /// Frees the provider that this one replaces. The last one is the caller's to free.
    TbvConsultasVBO& setDtsProvider(DataSetProvider* pDataSetProvider);
    TbvConsultasVBO& setDtsProvider(const QString& pDataSetProvider);
    SDCOMConnection* getDCOM() const { return FDCOM; }
    DataSetProvider* getProvider() const { return FProvider; }
    bool EstaDComAsignado() const { return FDCOM; }
    bool EstaProviderAsignado() const { return FProvider; }

    // The bag.
    TbvConsultasVBO& AddParam(const QString& pNombre, const Variant& pValor);
    /// Leaves only the company, and the driver and the user if they are set.
    TbvConsultasVBO& ClearParams();
    int CodEmpr() const { return FCodEmpr; }
    const QString& Driver() const { return FDriver; }
    const QString& UserName() const { return FUserName; }
    TbvConsultasVBO& SetCodEmpr(int Value) { return AddParam("COD_EMPR", Value); }
    TbvConsultasVBO& SetDriver(const QString& Value) { return Asignar(FDriver, Value).AddParam("DRIVER", Value); }
    TbvConsultasVBO& SetUserName(const QString& Value) { return Asignar(FUserName, Value); }

    // Clauses, each with its own keyword, for the next look-up that uses them.
    QString Select() const { return FSelect.isEmpty() ? "*" : FSelect; }
    const QString& Condicion() const { return FCondicion; }
    const QString& GroupBy() const { return FGroupBy; }
    const QString& OrderBy() const { return FOrderBy; }
    TbvConsultasVBO& SetSelect(const QString& Value) { return Asignar(FSelect, Value); }
    TbvConsultasVBO& SetCondicion(const QString& Value) { return Asignar(FCondicion, Value); }
    TbvConsultasVBO& SetGroupBy(const QString& Value) { return Asignar(FGroupBy, Value); }
    TbvConsultasVBO& SetOrderBy(const QString& Value) { return Asignar(FOrderBy, Value); }

    // Statements of the caller's own. Their parameters take their values from the bag.
    TbvConsultasVBO& sqlAdd(const QString& Value);
    TbvConsultasVBO& sqlClear();
    QString getSQL() const { return FCDS.commandText(); }
    Params& CDSParams() { return FCDS.params(); }
    /// With an empty `pSQL`, both run the statement already set.
    TbvConsultasVBO& Consultar(const QString& pSQL);
    TbvConsultasVBO& Consultar(ClientDataSet& pDataSet, const QString& pSQL);
    /// Closes the result and resets the bag.
    TbvConsultasVBO& Close();
    /// As Close, and forgets the statement, the filter and the clauses.
    TbvConsultasVBO& Init();

    // The result.
    bool Existe() const { return !FCDS.isEmpty(); }
    /// Also makes `pCDS`, if there is one, a copy of the result; closed and without fields when that has no rows.
    bool Existe(ClientDataSet* pCDS) const;
    std::optional<Field> GetCampo(const QString& pFieldName) { return FCDS.findField(pFieldName); }
    Variant getValorCampo(const QString& pFieldName, const Variant& pDefault = Null());
    /// A column's values that are not blank, once each with `pBoFactorizado`. The separator 0 gives one to a line.
    QString getValoresColumna(const QString& pFieldName, QChar pSeparador, bool pBoFactorizado);
    bool Locate(const QString& pKeyFields, const Variant& pKeyValues, LocateOptions pOptions);
    TbvConsultasVBO& First() { return Mover(&DataSet::first); }
    TbvConsultasVBO& Last() { return Mover(&DataSet::last); }
    TbvConsultasVBO& Next() { return Mover(&DataSet::next); }
    TbvConsultasVBO& Prior() { return Mover(&DataSet::prior); }
    bool Eof() const { return FCDS.eof(); }
    /// Does nothing unless the result shows rows.
    TbvConsultasVBO& SetFilter(const QString& Value);
    /// Appends the result's rows to `pDataSet`. A client data set first takes the result's structure.
    void AssignToDataSet(DataSet& pDataSet);
    QString XMLData() const { return FCDS.xmlData(); }

    // The server's methods.
    /// `pParams` is an array with the values of the statement's parameters. Without it, the bag supplies them.
    void EjecutarSQL(const QString& sSql, const Variant& pParams = {});
    void EjecutarSQL(ClientDataSet& pQuery);
    void EjecutarSQL();
    /// Returns the function's status, 0 for success. Failures go to `pStError` instead of being raised.
    int ExecRemoteFunction(const QString& pFunctionName, const Variant& pDataIn, Variant& pDataOUT, QString& pStError);
    /// The local time when there is no connection.
    DateTime getFechaServidor();

    // Master data.
    TbvConsultasVBO& ConsultarEmpleado(double pCodEmpl);
    TbvConsultasVBO& ConsultarTercero(double pCodTerc);
    TbvConsultasVBO& ConsultarEmpresa(int pCod_Empr);
    TbvConsultasVBO& ConsultarNmParco(int pCod_Empr);
    TbvConsultasVBO& ConsultarConcepto(int pCodConc);
    TbvConsultasVBO& ConsultarGrupoPrototipos(int pCodGprot);
    TbvConsultasVBO& ConsultarCtaContable(const QString& pCod_Cuen);
    TbvConsultasVBO& ConsultarJuzgado(const QString& pCodJuzg);
    /// The company's row and that of company 0.
    TbvConsultasVBO& ConsultarBrimFlag(const QString& pCodBrimFlag);
    TbvConsultasVBO& ConsultarCalendario(const QString& pIniTipc, int pCodTipc);
    TbvConsultasVBO& ConsultarVariable(const QString& pCodVari);
    TbvConsultasVBO& ConsultarSucursalEntidad(const QString& pTipEnti, int pCodEnti, int pCodSucu);
    TbvConsultasVBO& ConsultarEntidad(const QString& pTipEnti, int pCodEnti);
    /// These two use the clauses and clear them.
    TbvConsultasVBO& ConsultarContrato(double pCodEmpl, const QString& pNroCont);
    TbvConsultasVBO& ConsultarPrototipo(int pCodProt);
    /// Uses the clauses and leaves them set. An empty `pTipEnti` means every type.
    TbvConsultasVBO& ConsultarCuentaEntidad(double pCod_empl, const QString& pNro_Cont, const QString& pTipEnti);

    // Payroll history. Here the employee -1 and an empty contract mean all.
    /// In these two, an end date of zero is the server's today.
    TbvConsultasVBO& ConsultarFechasAcumu(DateTime pFechaIni, DateTime pFechaFin, TsetTablasAcum pTablas);
    /// The zero date when there is none.
    DateTime ConsultarMaxFechaAcumu(DateTime pFechaFin, TsetTablasAcum pTablas);
    /// Uses the clauses and clears them. `pListaValores` is SQL: codes separated by commas, or "*" for every concept.
    TbvConsultasVBO& ConsultarAcumulados(DateTime pFechaIni, DateTime pFechaFin, const QString& pListaValores,
                                         TenumOrigenConcpetos pOrigenConceptos, TsetTablasAcum pTablas,
                                         double pCod_empl, const QString& pNro_Cont);
    /// In these two, the list and the four clauses are SQL.
    TbvConsultasVBO& ConsultarAcumuladosConceptos(double pCod_Empl, const QString& pNro_cont, DateTime pFechaIni,
                                                  DateTime pFechaFin, const QString& pListaConceptos,
                                                  const QString& pSelect, const QString& pGroupBy,
                                                  const QString& pOrderBy, TsetTablasAcum pTablas,
                                                  const QString& pCondicion);
    TbvConsultasVBO& ConsultarAcumuladosPrototipos(double pCod_Empl, const QString& pNro_cont, DateTime pFechaIni,
                                                   DateTime pFechaFin, const QString& pListaPrototipos,
                                                   const QString& pSelect, const QString& pGroupBy,
                                                   const QString& pOrderBy, TsetTablasAcum pTablas,
                                                   const QString& pCondicion);
    /// Uses the clauses and clears them. OrderBy needs its leading blank: it is appended to the last line.
    TbvConsultasVBO& ConsultarLiquidacion(DateTime pFechaIni, DateTime pFechaFin, double pCod_empl,
                                          const QString& pNro_Cont);
    /// Uses the clauses and clears them. Condicion needs its leading blank: it is appended to the last line.
    /// A COD_CONC in the bag narrows it to that concept, and so to NM_HOCOF.
    TbvConsultasVBO& ConsultarSueldos(DateTime pFechaFin, TenumTablasSueldo pTablaSueldo, double pCod_empl,
                                      const QString& pNro_Cont);

    // Code lists.
    /// The concepts that the payroll parameters name, separated by commas; "0" when there are none.
    QString getConceptosPARCO(TenumTipoConceptos pTipoConceptos, bool pIncluyeDeReajuste);
    /// `pSelect` and `pOrderBy` are SQL.
    TbvConsultasVBO& ListarConceptos(int pCodProt, const QString& pSelect, const QString& pOrderBy);
    TbvConsultasVBO& ConsultarDiviPol(int pCod_Pais, int pCod_Dpto, int pCod_Mpio, int pCod_Loca);
    /// Both give one row of Codigo and Descripcion, also for a code that is not listed.
    TbvConsultasVBO& ConsultarTipoDocumento(const QString& pStTipDocu, const QString& pStDriver);
    TbvConsultasVBO& ConcultarEstadoCivil(const QString& pCodEstado, const QString& pDefault);

private:
    /// A key of the look-ups.
    struct TClave {
        enum TForma { Numero, Texto, Mayusculas };

        QString Nombre;
        TForma Forma;
        QString Falta; ///< The end of the message when it is neither given nor in the bag.
    };
    struct TConsultaSimple;
    struct TConsultaDeAcumulados;

    static const TClave ClaveEmpresa, ClaveEmpleado, ClavePrototipo;

    void CrearComponentes();
    void CDSBeforeOpen();
    TbvConsultasVBO& Asignar(QString& pCampo, const QString& pValor);
    TbvConsultasVBO& Mover(void (DataSet::*pMovimiento)());
    void LimpiarClausulas();
    [[nodiscard]] auto LimpiarClausulasAlSalir()
    {
        return qScopeGuard([this] { LimpiarClausulas(); });
    }
    void AbrirConLaBolsa(ClientDataSet& pDataSet) const;
    void CompletarParametros(const QString& pExcluidos);
    void ExigirDCom() const;
    VariantArray PrepararArgumentosSQL(const QString& sSql);

    // The steps of a look-up.
    void Comenzar(const QString& pMetodo);
    void TomarClave(const QString& pMetodo, const TClave& pClave, const Variant& pValor);
    QString Literal(const TClave& pClave) const;
    QString Empresa() const { return Literal(ClaveEmpresa); }
    QString Clausulas() const;
    TbvConsultasVBO& Abrir(const QString& pSQL, const Params& pValores = {}, const QString& pCondicion = {},
                           const QString& pExcluidos = {});
    TbvConsultasVBO& AbrirPorContrato(const QString& pSQL, double pEmpleado, const QString& pContrato,
                                      const Params& pFechas, const QString& pCondicion);

    TbvConsultasVBO& ConsultarSimple(const TConsultaSimple& pConsulta, std::initializer_list<Variant> pValores);
    TbvConsultasVBO& ConsultarPorEmpresa(const QString& pMetodo, const QString& pTabla, int pCod_Empr);
    TbvConsultasVBO& ConsultarValores(const TConsultaDeAcumulados& pConsulta);
    DateTime FechaFinalOHoy(DateTime pFechaFin);
    QString UnionDeFechas(TsetTablasAcum pTablas, const QString& pColumna, const QString& pCondicion) const;

    ClientDataSet FCDS{"FCDS"};
    QPointer<DataSetProvider> FProvider;
    Params FParams;
    int FCodEmpr = -1;
    QString FDriver;
    QPointer<SDCOMConnection> FDCOM;
    QString FOrderBy, FCondicion, FGroupBy, FSelect;
    QString FUserName;
};

} // namespace tarquil

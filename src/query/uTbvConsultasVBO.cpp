/*
 * Holds the state that the look-ups share: one data set for the result, the bag of named values
 * and the clauses. A look-up calls Comenzar, takes its keys with TomarClave, writes them with
 * Literal and ends in Abrir. The caller's own statements go through Consultar instead, which fills
 * all their parameters from the bag. A name without a value in the bag raises an error before the
 * data set is opened.
 */
#include "query/uTbvConsultasVBO.h"

#include "platform/Error.h"
#include "shared/uTbvHelpers.Data.h"

#include <QSet>

namespace tarquil {

// A numeric key is written without quotes, so Literal refuses a value that is not a number.
const TbvConsultasVBO::TClave TbvConsultasVBO::ClaveEmpresa{"COD_EMPR", TClave::Numero, "Código Empresa no definido"};
const TbvConsultasVBO::TClave TbvConsultasVBO::ClaveEmpleado{"COD_EMPL", TClave::Numero, "Código Empleado no definido"};
const TbvConsultasVBO::TClave TbvConsultasVBO::ClavePrototipo{"COD_PROT", TClave::Numero,
                                                              "Código de Prototipo no definido"};

TbvConsultasVBO::TbvConsultasVBO(QObject* AOwner) : QObject(AOwner)
{
    CrearComponentes();
}

TbvConsultasVBO::TbvConsultasVBO(QObject* AOwner, SDCOMConnection* pDCOM) : TbvConsultasVBO(AOwner)
{
    SetDCOM(pDCOM);
}

// The delegated constructor first binds the data set to no connection and the general provider;
// the given provider then takes over.
TbvConsultasVBO::TbvConsultasVBO(QObject* AOwner, DataSetProvider* pDataSetProvider) : TbvConsultasVBO(AOwner)
{
    setDtsProvider(pDataSetProvider);
}

void TbvConsultasVBO::CrearComponentes()
{
    // The handler belongs to a member of this object and so cannot outlive the pointer it
    // captures.
    FCDS.beforeOpen = [this] { CDSBeforeOpen(); };
    SetDCOM(nullptr);
}

/// Makes each open through a local provider run that provider's query anew.
void TbvConsultasVBO::CDSBeforeOpen()
{
    // FProvider is a QPointer and turns null when its provider is destroyed elsewhere, so the test
    // also covers that case.
    if (FProvider && FProvider->dataSet())
        FProvider->dataSet()->close();
}

TbvConsultasVBO& TbvConsultasVBO::SetDCOM(SDCOMConnection* Value)
{
    FDCOM = Value;
    FCDS.setRemoteServer(Value);
    FCDS.setProviderName(generalProvider);
    return *this;
}

TbvConsultasVBO& TbvConsultasVBO::setDtsProvider(DataSetProvider* pDataSetProvider)
{
    FCDS.close();
    // Setting the same provider again must not free it. The data set is closed first, while the
    // old provider still exists.
    if (FProvider != pDataSetProvider)
        delete FProvider;
    FProvider = pDataSetProvider;
    FCDS.setProvider(pDataSetProvider);
    return *this;
}

TbvConsultasVBO& TbvConsultasVBO::setDtsProvider(const QString& pDataSetProvider)
{
    FCDS.close();
    FCDS.setProviderName(pDataSetProvider);
    return *this;
}

TbvConsultasVBO& TbvConsultasVBO::AddParam(const QString& pNombre, const Variant& pValor)
{
    // FCodEmpr mirrors the bag's company, so that ClearParams can put it back after emptying the
    // bag.
    if (sameName(pNombre, ClaveEmpresa.Nombre))
        FCodEmpr = pValor.toInt();
    // An existing entry is changed in place, so adding a name twice leaves one entry with the last
    // value.
    if (Param* entrada = FParams.find(pNombre))
        entrada->value = pValor;
    else
        FParams.push_back({.name = pNombre, .value = pValor, .input = true});
    return *this;
}

TbvConsultasVBO& TbvConsultasVBO::ClearParams()
{
    FParams.clear();
    AddParam("COD_EMPR", FCodEmpr);
    if (!FDriver.isEmpty())
        AddParam("DRIVER", FDriver);
    // SetUserName sets only the field, so this is where the user enters the bag.
    if (!FUserName.isEmpty())
        AddParam("UserName", FUserName);
    return *this;
}

TbvConsultasVBO& TbvConsultasVBO::Asignar(QString& pCampo, const QString& pValor)
{
    pCampo = pValor;
    return *this;
}

void TbvConsultasVBO::LimpiarClausulas()
{
    FSelect = FGroupBy = FOrderBy = FCondicion = QString();
}

TbvConsultasVBO& TbvConsultasVBO::sqlAdd(const QString& Value)
{
    AgregarCommandText(FCDS, Value);
    return *this;
}

TbvConsultasVBO& TbvConsultasVBO::sqlClear()
{
    FCDS.setCommandText({});
    return *this;
}

TbvConsultasVBO& TbvConsultasVBO::Consultar(const QString& pSQL)
{
    FCDS.close();
    if (!pSQL.isEmpty())
        FCDS.setCommandText(pSQL);
    AbrirConLaBolsa(FCDS);
    return *this;
}

// Opens the statement in the caller's data set, over the same provider and connection, and then
// loads a copy of the rows into FCDS. The two can be moved through separately afterwards. A
// statement given here does not replace the one set in FCDS.
TbvConsultasVBO& TbvConsultasVBO::Consultar(ClientDataSet& pDataSet, const QString& pSQL)
{
    FCDS.close();
    pDataSet.close();
    pDataSet.setProviderName(FCDS.providerName());
    if (EstaDComAsignado())
        pDataSet.setRemoteServer(FCDS.remoteServer());
    pDataSet.setCommandText(pSQL.isEmpty() ? getSQL() : pSQL);
    AbrirConLaBolsa(pDataSet);
    FCDS.loadXml(pDataSet.xmlData());
    return *this;
}

void TbvConsultasVBO::AbrirConLaBolsa(ClientDataSet& pDataSet) const
{
    for (Param& parametro : pDataSet.params()) {
        const Param* entrada = FParams.find(parametro.name);
        if (!entrada)
            throw Error("Error: [TbvConsultasVBO.Consultar] Parámetro \"" + parametro.name + "\" no definido");
        parametro.value = entrada->value;
    }
    pDataSet.open();
}

// Fills the parameters of FCDS from the bag without opening it. The excluded names are separated
// by semicolons and compared without regard to case; they keep the value they have and need not be
// in the bag.
void TbvConsultasVBO::CompletarParametros(const QString& pExcluidos)
{
    const QStringList excluidos = trim(pExcluidos).split(u';');
    for (Param& parametro : FCDS.params()) {
        if (excluidos.contains(parametro.name, Qt::CaseInsensitive))
            continue;
        const Param* entrada = FParams.find(parametro.name);
        if (!entrada)
            throw Error("Error [TbvConsultasVBO.CompletarParametros] no ha definido el parámetro " + parametro.name);
        parametro.value = entrada->value;
    }
}

TbvConsultasVBO& TbvConsultasVBO::Close()
{
    ClearParams();
    FCDS.close();
    return *this;
}

TbvConsultasVBO& TbvConsultasVBO::Init()
{
    Close().sqlClear().LimpiarClausulas();
    // Set directly, because SetFilter does nothing when the result shows no rows, and by now it is
    // closed.
    FCDS.setFilter({});
    return *this;
}

bool TbvConsultasVBO::Existe(ClientDataSet* pCDS) const
{
    if (pCDS) {
        pCDS->clearFields();
        if (Existe())
            pCDS->loadXml(XMLData());
    }
    return Existe();
}

Variant TbvConsultasVBO::getValorCampo(const QString& pFieldName, const Variant& pDefault)
{
    const auto campo = GetCampo(pFieldName);
    // The default stands in both for a column that does not exist and for a null value.
    return campo && !campo->isNull() ? campo->value() : pDefault;
}

// Walks the whole result from its first row and leaves it at the end, so the caller's position is
// lost.
QString TbvConsultasVBO::getValoresColumna(const QString& pFieldName, QChar pSeparador, bool pBoFactorizado)
{
    const auto campo = GetCampo(pFieldName);
    if (!campo)
        return {};

    QStringList valores;
    QSet<QString> vistos;
    for (FCDS.first(); !FCDS.eof(); FCDS.next()) {
        const QString valor = campo->toText();
        // Repeats are found without regard to case: of "Ana" and "ANA" only the first is kept, as
        // it was spelled.
        if (trim(valor).isEmpty() || (pBoFactorizado && vistos.contains(valor.toCaseFolded())))
            continue;
        vistos << valor.toCaseFolded();
        // With a comma as separator, the values a and b,c give a,"b,c", so the reader can still
        // split them. A value that holds a double quote is quoted as well. One value to a line
        // needs no quotes.
        const bool entreComillas = !pSeparador.isNull() && (valor.contains(pSeparador) || valor.contains(u'"'));
        valores << (entreComillas ? quoted(valor, u'"') : valor);
    }
    return pSeparador.isNull() ? joinLines(valores) : valores.join(pSeparador);
}

bool TbvConsultasVBO::Locate(const QString& pKeyFields, const Variant& pKeyValues, LocateOptions pOptions)
{
    return Existe() && FCDS.locate(pKeyFields, pKeyValues, pOptions);
}

TbvConsultasVBO& TbvConsultasVBO::Mover(void (DataSet::*pMovimiento)())
{
    (FCDS.*pMovimiento)();
    return *this;
}

TbvConsultasVBO& TbvConsultasVBO::SetFilter(const QString& Value)
{
    if (Existe())
        FCDS.setFilter(Value);
    return *this;
}

void TbvConsultasVBO::AssignToDataSet(DataSet& pDataSet)
{
    if (auto* cliente = dynamic_cast<ClientDataSet*>(&pDataSet))
        CopiarEstructura(*cliente, FCDS, true, true);
    CopiarDatos(pDataSet, FCDS);
}

/// Closes the previous result, and requires a company in the bag.
void TbvConsultasVBO::Comenzar(const QString& pMetodo)
{
    FCDS.close();
    // The -1 never stores anything; it only makes TomarClave test that a company is there.
    TomarClave(pMetodo, ClaveEmpresa, -1);
}

/// Stores a key that is given; requires one that is not to be in the bag.
void TbvConsultasVBO::TomarClave(const QString& pMetodo, const TClave& pClave, const Variant& pValor)
{
    // Both marks for "not given" apply to keys of any form. ConsultarEmpleado(-1) uses the
    // COD_EMPL already in the bag, or raises "Error: [TbvConsultasVBO.ConsultarEmpleado] Código
    // Empleado no definido".
    if (pValor != -1 && pValor != QString())
        AddParam(pClave.Nombre, pValor);
    else if (!FParams.find(pClave.Nombre))
        throw Error("Error: [TbvConsultasVBO." + pMetodo + "] " + pClave.Falta);
}

/// The bag's value of a key that was taken, as it is written in a statement.
QString TbvConsultasVBO::Literal(const TClave& pClave) const
{
    // Not tested for null: TomarClave must have run for this key first.
    const Variant& valor = FParams.find(pClave.Nombre)->value;
    if (pClave.Forma != TClave::Numero)
        return quoted(pClave.Forma == TClave::Mayusculas ? upperAscii(valor.toText()) : valor.toText());
    try {
        // The bag accepts values of any type, so a text may sit under a numeric key. The error is
        // raised again with the key's name, which sqlNumber is not given.
        return sqlNumber(valor);
    } catch (const Error& falla) {
        throw Error(QString("Error: [TbvConsultasVBO] Parámetro %1: %2").arg(pClave.Nombre, falla.message()));
    }
}

/// The condition, the grouping and the order that are set, each on a line of its own.
QString TbvConsultasVBO::Clausulas() const
{
    QString texto;
    for (const QString& clausula : {FCondicion, FGroupBy, FOrderBy}) {
        // Each clause brings its own line break in front, so the result can be appended to a
        // statement as it is, even when nothing is set.
        if (!clausula.isEmpty())
            texto += u'\r' + clausula;
    }
    return texto;
}

/// Opens a look-up's statement with its own parameter values. A caller's condition may bring further parameters,
/// and then all those that are not excluded come from the bag.
TbvConsultasVBO& TbvConsultasVBO::Abrir(const QString& pSQL, const Params& pValores, const QString& pCondicion,
                                        const QString& pExcluidos)
{
    FCDS.close();
    FCDS.setCommandText(pSQL);
    // Set after the statement, whose text determines the parameters, and before the bag is
    // consulted.
    for (const Param& parametro : pValores)
        FCDS.params().set(parametro.name, parametro.value);
    // Without a condition the bag is not read at all, so the look-up must supply every parameter
    // itself.
    if (!pCondicion.isEmpty())
        CompletarParametros(pExcluidos);
    FCDS.open();
    return *this;
}

} // namespace tarquil

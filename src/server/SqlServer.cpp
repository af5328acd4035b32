/*
 * Serves rows and named methods over the one Database connection that the constructor opens, so a
 * failed sign-on throws before there is a server. fetch returns a statement's rows, while call
 * looks a method up in a table and hands it the argument array, from which it reads its input and
 * into which it may write results. executeSql and generic report failure as a code with a text in
 * that array; an unknown method or wrong credentials throw an Error.
 */
#include "server/SqlServer.h"

#include "platform/Desktop.h"
#include "platform/Error.h"

#include <QDir>
#include <QRegularExpression>

namespace tarquil {
namespace {

const QStringList providers{generalProvider, "DtsPEmpleados", "DtsPNmEntid",  "DtsPNmSucur", "DtsPMagnetico",
                            "DtsPNmMuni",    "DtsPNmCaban",   "DtsPNmDeban",  "DtsPCtaReg",  "DtsPSustituto",
                            "DtsPNmSuRel",   "DtsPFntDatos",  "DtsPNoInclud", "DtsPError"};

constexpr int succeeded = 0;
constexpr int failed = 1;

/// An element of an array argument; Empty beyond its end.
Variant element(const Variant& array, size_t index)
{
    return index < array.toArray().size() ? array.toArray()[index] : Variant();
}

} // namespace

SqlServer::SqlServer(const SignOn& signOn, const QString& programFolder)
    : m_signOn(signOn), m_programFolder(programFolder), m_database(signOn)
{
}

Table SqlServer::fetch(const Request& request)
{
    // The name is only checked against the list, ignoring case; it does not affect how the
    // statement runs.
    if (!providers.contains(request.provider, Qt::CaseInsensitive))
        throw Error(QString("El servidor no tiene el proveedor '%1'").arg(request.provider));
    if (request.statement.trimmed().isEmpty())
        throw Error(QString("El proveedor '%1' no recibió una instrucción SQL").arg(request.provider));
    return m_database.run(request.statement, request.params);
}

Variant SqlServer::call(const QString& method, VariantArray& arguments)
{
    static constexpr struct {
        QStringView name;
        size_t argumentCount;
        Variant (SqlServer::*run)(VariantArray&);
    } methods[] = {{u"EjecutarSQL", 3, &SqlServer::executeSql},
                   {u"Generic", 2, &SqlServer::generic},
                   {u"BuscarFechaServidor", 0, &SqlServer::serverDate},
                   {u"BuscarPathProgramaArreglo", 5, &SqlServer::programPaths}};

    for (const auto& [name, argumentCount, run] : methods) {
        if (!sameName(name, method))
            continue;
        // The handlers index the array without looking at its size, so this check keeps
        // arguments[4] of a five-argument method in range.
        if (arguments.size() != argumentCount)
            throw Error(QString("El método '%1' recibe %2 argumentos").arg(method).arg(argumentCount));
        return (this->*run)(arguments);
    }
    throw Error(QString("El servidor no tiene el método '%1'").arg(method));
}

/// Arguments: the statement followed by its values, an answer that is not used, the error text.
Variant SqlServer::executeSql(VariantArray& arguments)
{
    try {
        const QString sql = element(arguments[0], 0).toText();
        Params params = paramsOf(sql);
        // Element 0 is the statement, so parameter 0 takes element 1 and parameter 1 element 2. A
        // value the array lacks stays Empty, which run refuses with an Error, caught below.
        for (size_t index = 0; index < params.size(); ++index)
            params[index].value = element(arguments[0], index + 1);
        m_database.run(sql, params);
        return succeeded;
    } catch (const Error& failure) {
        arguments[2] = failure.message();
        return failed;
    }
}

/// Arguments: the function's name followed by its arguments, the answer. This server publishes no function.
Variant SqlServer::generic(VariantArray& arguments)
{
    arguments[1] = VariantArray{QString("El servidor no tiene la función '%1'").arg(element(arguments[0], 0).toText())};
    return failed;
}

Variant SqlServer::serverDate(VariantArray&)
{
    // SQLite runs inside this process, so the local clock is the server's.
    if (m_signOn.protocol == "sqlite")
        return now();
    return m_database.run("select localtimestamp").rows.first().front();
}

/// Arguments: the program codes, the credentials, the user's type, the user's code, the paths.
Variant SqlServer::programPaths(VariantArray& arguments)
{
    // The whole text must be user, password, then a whole number joined to the type: "ana x1 7A"
    // for user ana, password x1, type A. Escaping keeps a dot in a password from matching other
    // characters.
    const QString login = QRegularExpression::escape(m_signOn.user + u' ' + m_signOn.password + u' ');
    const QString companyAndType = "-?[0-9]+" + QRegularExpression::escape(arguments[2].toText());
    const QRegularExpression credentials(QRegularExpression::anchoredPattern(login + companyAndType));
    if (arguments[3].toText() != m_signOn.user || !credentials.match(arguments[1].toText()).hasMatch())
        throw Error("Las credenciales no son las del usuario conectado");

    // A code is looked for in the folder's listing, so that it cannot lead anywhere else.
    const QDir folder(m_programFolder);
    const QStringList installed = folder.entryList(QDir::Files);
    QStringList paths;
    for (const QString& code : splitCommaText(element(arguments[0], 0).toText())) {
        const QString library = code + ".ovtr";
        // A code without a library still adds an empty quoted entry, so paths and codes keep the
        // same positions.
        paths << quoted(installed.contains(library) ? folder.absoluteFilePath(library) : QString(), u'"');
    }
    arguments[4] = VariantArray{paths.join(u',')};
    return succeeded;
}

} // namespace tarquil

/*
 * Runs statements and functions on the application server through the connection. The overloads of
 * EjecutarSQL end in the one that takes a text, which packs the statement and its values into one
 * array and raises the message the server returns. Values come from the caller's array, from a
 * data set's parameters or from the bag. ExecRemoteFunction reports failures by status and text
 * instead.
 */
#include "query/uTbvConsultasVBO.h"

#include "platform/Desktop.h"
#include "platform/Error.h"
#include "shared/uTbvHelpers.System.h"

namespace tarquil {
namespace {

VariantArray ValoresDe(const Params& pParametros)
{
    VariantArray valores;
    for (const Param& parametro : pParametros)
        valores.push_back(parametro.value);
    return valores;
}

/// A text, followed by the elements of `pValores` if that is an array.
VariantArray Argumentos(const QString& pTexto, const Variant& pValores)
{
    VariantArray argumentos{pTexto};
    for (int i = 0; i < VarLongitudArreglo(pValores); ++i)
        argumentos.push_back(pValores.toArray()[i]);
    return argumentos;
}

} // namespace

void TbvConsultasVBO::EjecutarSQL(const QString& sSql, const Variant& pParams)
{
    // Checked before anything else, because taking the values from the bag closes the current
    // result.
    ExigirDCom();
    VariantArray instruccion = VarEsArregloConDatos(pParams) ? Argumentos(sSql, pParams) : PrepararArgumentosSQL(sSql);
    // The suite's servers expect an unassigned element after the values.
    if (instruccion.size() > 1)
        instruccion.emplace_back();

    // The call writes its answer into this array: after a status other than 0, the third element
    // holds the message.
    VariantArray argumentos{instruccion, Variant(), QString()};
    if (FDCOM->Llamar("EjecutarSQL", argumentos) != 0)
        throw Error(argumentos[2].toText());
}

void TbvConsultasVBO::EjecutarSQL(ClientDataSet& pQuery)
{
    // One parameter with the value 5 makes the final list the statement, 5 and two unassigned
    // elements. A query without parameters passes an empty array.
    VariantArray valores = ValoresDe(pQuery.params());
    // From this form they get two.
    if (!valores.empty())
        valores.emplace_back();
    EjecutarSQL(pQuery.commandText(), valores);
}

void TbvConsultasVBO::EjecutarSQL()
{
    // Every parameter must be in the bag. One that is missing raises here, before the connection
    // is checked.
    CompletarParametros({});
    EjecutarSQL(FCDS);
}

void TbvConsultasVBO::ExigirDCom() const
{
    if (!EstaDComAsignado())
        throw Error("Error [TbvConsultasVBO.EjecutarSQL]: RemoteServer no asignado");
}

/// The statement, followed by the bag's values for its parameters.
VariantArray TbvConsultasVBO::PrepararArgumentosSQL(const QString& sSql)
{
    FCDS.close();
    FCDS.setCommandText(sSql);
    CompletarParametros({});
    return Argumentos(sSql, ValoresDe(FCDS.params()));
}

int TbvConsultasVBO::ExecRemoteFunction(const QString& pFunctionName, const Variant& pDataIn, Variant& pDataOUT,
                                        QString& pStError)
{
    // The input is copied before pDataOUT is emptied, so a caller may pass the same variable for
    // both.
    VariantArray argumentos{Argumentos(pFunctionName, pDataIn), VariantArray()};
    pDataOUT = VariantArray();
    if (!EstaDComAsignado()) {
        pStError = "[TbvConsultasVBO.ExecRemoteFunction] DCOM no asignado";
        return 1;
    }
    try {
        const int estado = FDCOM->Llamar("Generic", argumentos).toInt();
        // The answer's first element is the message and the rest is the data: {"", 10, 20} gives
        // an empty pStError and {10, 20} in pDataOUT.
        if (VarEsArregloConDatos(argumentos[1])) {
            const VariantArray& respuesta = argumentos[1].toArray();
            pStError = respuesta.front().toText();
            pDataOUT = VariantArray(respuesta.begin() + 1, respuesta.end());
        }
        return estado;
    } catch (const Error& falla) {
        // Only Error is turned into a status; other exceptions pass through. A function may return
        // 1 itself, so the text is what tells the cases apart.
        pStError = "[TbvConsultasVBO.ExecRemoteFunction] Error al llamar la función remota " + quoted(pFunctionName) +
                   "\r\nError: " + falla.message();
        return 1;
    }
}

DateTime TbvConsultasVBO::getFechaServidor()
{
    VariantArray ninguno;
    // The local clock replaces only a missing connection. A call that raises is not caught here.
    return EstaDComAsignado() ? FDCOM->Llamar("BuscarFechaServidor", ninguno).toDateTime() : now();
}

} // namespace tarquil

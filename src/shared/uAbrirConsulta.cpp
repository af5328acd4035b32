/*
 * Compares the incoming values with the parameters a data set already holds. It then either
 * rewinds the open rows or closes the set, assigns the values, checks the input parameters and
 * opens it again.
 */
#include "shared/uAbrirConsulta.h"

#include "platform/Error.h"

#include <algorithm>

namespace tarquil {

void AbrirConsulta(ClientDataSet& DataSet, const VariantArray& Valores)
{
    Params& parametros = DataSet.params();
    if (Valores.size() > parametros.size())
        throw Error(QString("Índice de lista fuera de los límites (%1)").arg(parametros.size()));

    // Only as many leading parameters are compared as values were given. An Empty value, like an
    // empty list, counts as a difference and leads to a new query.
    const auto MismosParametros = [&] {
        const auto mismo = [](const Variant& valor, const Param& param) {
            // A value is cut to 16 bits only when it is assigned.
            const DataType tipo = param.type == DataType::SmallInt ? DataType::Integer : param.type;
            return valor.hasValue() && valor.convertedTo(tipo) == param.value;
        };
        return !Valores.empty() && std::equal(Valores.begin(), Valores.end(), parametros.begin(), mismo);
    };
    if (DataSet.isOpen() && MismosParametros()) {
        DataSet.first();
        return;
    }

    DataSet.close();
    for (size_t i = 0; i < Valores.size(); ++i) {
        const DataType tipo = parametros[i].type;
        if (Valores[i].hasValue())
            parametros[i].value =
                tipo == DataType::SmallInt ? qint16(Valores[i].toInt()) : Valores[i].convertedTo(tipo);
    }
    // Parameters that got no value now must still hold an earlier one. A throw here leaves the
    // data set closed.
    for (size_t i = 0; i < parametros.size(); ++i) {
        if (parametros[i].input && !parametros[i].value.hasValue())
            throw Error(
                QString("No se ha asignado el parámetro %1 de la consulta %2").arg(i + 1).arg(DataSet.objectName()));
    }
    DataSet.open();
}

} // namespace tarquil

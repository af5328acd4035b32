/*
 * Shapes a client data set after another data set and copies rows by field name. CopiarEstructura
 * replaces the target's fields, and CopiarDatos then walks the source, appending a target row for
 * each of its rows and having CopiarRegistro fill it. A field that only one side has is passed
 * over, so the target needs its structure before rows are copied. Both data sets are worked on in
 * place, through their own current rows.
 */
#include "shared/uTbvHelpers.Data.h"

#include "platform/Error.h"

#include <algorithm>

namespace tarquil {

ClientDataSet& AgregarCommandText(ClientDataSet& pDataSet, const QString& pStTexto)
{
    // The separator goes only between lines: "select a" on an empty statement stays as it is, and
    // "from b" then makes it "select a\rfrom b".
    const QString& texto = pDataSet.commandText();
    pDataSet.setCommandText(texto.isEmpty() ? pStTexto : texto + u'\r' + pStTexto);
    return pDataSet;
}

void CopiarEstructura(ClientDataSet& pDestino, const DataSet& pOrigen, const QString& pStIncluir,
                      const QString& pStExcluir, bool pBoCrear, bool pBoRequeridos)
{
    // The fields are dropped before the source is looked at, so a closed source leaves the target
    // with none and not created.
    pDestino.clearFields();
    if (!pOrigen.isOpen())
        return;

    for (FieldDef campo : pOrigen.fieldDefs()) {
        const auto figuraEn = [&](const QString& pLista) {
            return pLista.split(u';').contains(campo.name, Qt::CaseInsensitive);
        };
        // Exclusion wins: with "A;B" included and "B" excluded, only A is declared. Case is
        // ignored, but a space next to a ";" counts as part of the name.
        if (figuraEn(pStExcluir) || (!pStIncluir.isEmpty() && !figuraEn(pStIncluir)))
            continue;
        campo.required = campo.required && pBoRequeridos;
        campo.computed = false;
        pDestino.declare(campo);
    }
    if (pBoCrear)
        pDestino.create();
}

void CopiarEstructura(ClientDataSet& pDestino, const DataSet& pOrigen, bool pBoCrear, bool pBoRequeridos)
{
    CopiarEstructura(pDestino, pOrigen, {}, {}, pBoCrear, pBoRequeridos);
}

void CopiarRegistro(DataSet& pDestino, DataSet& pOrigen, const QStringList& pExcluir)
{
    if (pOrigen.isEmpty())
        return;
    pDestino.edit();

    for (int indice = 0; indice < pDestino.fieldCount(); ++indice) {
        const Field destino = pDestino.field(indice);
        const QString& nombre = destino.definition().name;
        const auto origen = pOrigen.findField(nombre);
        const auto esEste = [&](const QString& pExcluido) { return sameName(trim(pExcluido), trim(nombre)); };
        // An equal value is not set again.
        if (!origen || std::ranges::any_of(pExcluir, esEste) || destino.value() == origen->value())
            continue;
        try {
            destino.set(origen->value());
        } catch (const Error&) {
            // A Bytes field that refuses the value is skipped and the copy goes on. For other
            // types the error goes up with the row still pending, which is why CopiarDatos cancels
            // it.
            if (destino.definition().type != DataType::Bytes)
                throw;
        }
    }
}

void CopiarDatos(DataSet& pDestino, DataSet& pOrigen, const QStringList& pExcluir)
{
    if (pOrigen.isEmpty())
        return;
    // An edit already under way in the target is given up, not stored by the append that follows.
    // An empty source has returned by now and leaves such an edit alone.
    pDestino.cancel();

    const DataSet::DisplayPause pausaDestino(pDestino), pausaOrigen(pOrigen);
    const int posicion = pOrigen.position();
    try {
        for (int fila = 0, filas = pOrigen.recordCount(); fila < filas; ++fila) {
            pOrigen.moveTo(fila);
            pDestino.append();
            CopiarRegistro(pDestino, pOrigen, pExcluir);
            pDestino.post();
        }
        pDestino.first();
    } catch (const Error&) {
        // Left pending, the half-copied row would be stored by the target's next move.
        pDestino.cancel();
        pOrigen.moveTo(posicion);
        throw;
    }
    pOrigen.moveTo(posicion);
}

} // namespace tarquil

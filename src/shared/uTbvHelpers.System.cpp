/*
 * Writes dates and times as text and answers simple questions about variants, where the array
 * checks rest on one length function, so that an empty array and a plain value both count as
 * having no data.
 */
#include "shared/uTbvHelpers.System.h"

#include <QStringList>

namespace tarquil {

QString FechaHoraATexto(DateTime pFechaHora, bool pBoSeparadores, bool pBoConFecha, bool pBoConHora)
{
    const QDate fecha = pFechaHora.date();
    QStringList partes;
    if (pBoConFecha)
        partes << QString::number(fecha.year()) + fecha.toString(pBoSeparadores ? u"-MM-dd" : u"MMdd");
    if (pBoConHora)
        partes << pFechaHora.time().toString(pBoSeparadores ? u"HH:mm:ss" : u"HHmmss");
    // The separator stands only between two parts, so a date alone has no trailing space, and with
    // neither part the text is empty.
    return partes.join(pBoSeparadores ? " " : "");
}

bool VarEstaVacio(const Variant& pValor)
{
    return !pValor.hasValue();
}

bool VarEsArregloConDatos(const Variant& pValor)
{
    return VarLongitudArregloNoNulo(pValor) > 0;
}

int VarLongitudArreglo(const Variant& pValor)
{
    return pValor.is<VariantArray>() ? int(pValor.toArray().size()) : 0;
}

int VarLongitudArregloNoNulo(const Variant& pValor)
{
    return VarLongitudArreglo(pValor);
}

} // namespace tarquil

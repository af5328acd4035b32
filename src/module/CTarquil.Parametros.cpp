#include "module/CTarquil.Parametros.h"

#include "suite/Ugnproce.h"

#include <algorithm>

namespace tarquil {
namespace {

/// Takes one item off the front of `pResto`. Blanks before the first item, and a quote never closed, make an empty one.
QString TomarItem(QStringView& pResto)
{
    QStringView item;
    if (pResto.startsWith(u'"')) {
        const qsizetype cierre = std::max<qsizetype>(pResto.indexOf(u'"', 1), 0);
        item = cierre > 0 ? pResto.sliced(1, cierre - 1) : QStringView();
        pResto = pResto.sliced(cierre + 1);
    } else {
        item = {pResto.begin(), std::ranges::find_if(pResto, [](QChar c) { return c == u' ' || c == u'"'; })};
        pResto = pResto.sliced(item.size());
    }
    while (!pResto.isEmpty() && pResto.front() <= u' ')
        pResto = pResto.sliced(1);
    return trim(item);
}

} // namespace

void ProcesarParametrosHpv(QString& pTexto)
{
    QStringList items, condiciones;
    for (QStringView resto = trim(pTexto).isEmpty() ? QStringView() : pTexto; !resto.isEmpty();) {
        const QString item = TomarItem(resto);
        (upperAscii(item.left(3)) == "AND" ? condiciones : items) << item;
    }
    gSlParams = items;
    pTexto = condiciones.value(0);
}

} // namespace tarquil

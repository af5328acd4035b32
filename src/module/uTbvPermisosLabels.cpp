#include "module/uTbvPermisosLabels.h"

#include "platform/Error.h"
#include "shared/uTbvHelpers.System.h"
#include "suite/Ugnproce.h"

#include <QLabel>

#include <algorithm>

namespace tarquil {

TbvPermisosLabels& TbvPermisosLabels::setLabel(QLabel* pObjeto, const QString& pStPrograma,
                                               const QString& pStLlaveOrigen, const QString& pStLlaveDestino)
{
    const auto previa = std::ranges::find(FlstLabels, pObjeto, &TEtiquetas::Objeto);
    TEtiquetas& etiqueta = previa == FlstLabels.end() ? FlstLabels.emplace_back() : *previa;
    etiqueta = {pStPrograma, pStLlaveDestino, pStLlaveOrigen, pObjeto};
    return *this;
}

TbvPermisosLabels& TbvPermisosLabels::SetValidaFocusControl(bool Value)
{
    FValidaFocusControl = Value;
    return *this;
}

TbvPermisosLabels& TbvPermisosLabels::AsignarPermisos(QWidget& pForma, TVInfoAyuda& pVInfoAyuda)
{
    if (FValidaFocusControl)
        ValidarFocusControl();
    auto* forma = qobject_cast<TFrmFormaProcesos*>(&pForma);
    if (!forma)
        throw Error("Conversión de tipo no válida: la forma no es una forma de procesos");

    // The credentials hold the password. They go to the server and nowhere else.
    const QString credenciales = gStCodiUsua + u' ' + gStPassUsua + u' ' + gStCodiEmpr + gStTipoUsuario;
    VariantArray argumentos{ObtenerListaProgramas(), credenciales, gStTipoUsuario, gStCodiUsua, Variant()};
    forma->DCOMCnction.Llamar("BuscarPathProgramaArreglo", argumentos);
    gStTipoUsuario = argumentos[2].toText();
    gStCodiUsua = argumentos[3].toText();
    if (!VarEsArregloConDatos(argumentos[4]))
        throw Error("El servidor no devolvió las rutas de los programas");

    const QStringList rutas = splitCommaText(argumentos[4].toArray().front().toText());
    pVInfoAyuda.AsignarEventosMouseDown(ObtenerArregloLabels(), VariantArray(rutas.begin(), rutas.end()));
    for (const TEtiquetas& etiqueta : FlstLabels) {
        if (!etiqueta.LlaveOrigen.isEmpty() && !etiqueta.LlaveDestino.isEmpty())
            pVInfoAyuda.CrearLlavesInformacion(etiqueta.LlaveOrigen, etiqueta.LlaveDestino, etiqueta.Objeto);
    }
    return *this;
}

void TbvPermisosLabels::ValidarFocusControl() const
{
    for (const QLabel* label : ObtenerArregloLabels()) {
        if (!qobject_cast<DataEdit*>(label->buddy())) {
            throw Error("El Label: " + label->objectName() + " no tiene asignado un " +
                        (label->buddy() ? "DBEdit" : "control") + " en la propiedad FocusControl");
        }
    }
}

VariantArray TbvPermisosLabels::ObtenerListaProgramas() const
{
    QStringList programas;
    for (const TEtiquetas& etiqueta : FlstLabels)
        programas << quoted(etiqueta.Programa, u'"');
    return programas.isEmpty() ? VariantArray() : VariantArray{programas.join(u',')};
}

QList<QLabel*> TbvPermisosLabels::ObtenerArregloLabels() const
{
    QList<QLabel*> labels;
    for (const TEtiquetas& etiqueta : FlstLabels)
        labels << etiqueta.Objeto;
    return labels;
}

} // namespace tarquil

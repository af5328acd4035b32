/*
 * Reopens a data set with the criteria chosen in a dialog. SetDataset saves the statement,
 * PedirCriterios collects the criteria, and Vquery builds the final statement from the saved one,
 * so that criteria don't pile up from one opening to the next. SetDataset must come first, because
 * Datos throws without a data set.
 */
#include "suite/TVLDBQbe.h"

#include "platform/Application.h"
#include "platform/Error.h"
#include "platform/Formats.h"
#include "suite/TFrmCriterios.h"

#include <QScopeGuard>

namespace tarquil {

TVLDBQbe::TVLDBQbe(QWidget* parent) : QPushButton("Criterios", parent)
{
    setToolTip("Elegir las filas de la consulta");
    onClick(this, this, &TVLDBQbe::PedirCriterios);
}

void TVLDBQbe::SetDataset(ClientDataSet& pDataSet)
{
    FDataSet = &pDataSet;
    FSQL = pDataSet.commandText();
    FCampos = pDataSet.fieldDefs();
}

void TVLDBQbe::Inicializar(bool pBoAuditor)
{
    FAuditor = pBoAuditor;
    FCriterios.clear();
}

void TVLDBQbe::Vquery(const QString& pTexto)
{
    const TCondicion condicion(FCriterios, FormatoFecha.isEmpty() ? formats().shortDate : FormatoFecha, SQLUpperCase);
    QString sql = pTexto.isEmpty() ? FSQL : FSQL + u'\r' + pTexto;
    // Statement S with text T and criteria C becomes "select * from ( S T ) qbe where C"; pTexto
    // stays inside the subquery.
    if (!FCriterios.isEmpty())
        sql = "select * from (\r" + sql + "\r) qbe\rwhere " + condicion.SQL();

    Datos().close();
    Datos().setCommandText(sql);
    for (const Param& parametro : condicion.Parametros())
        Datos().params().set(parametro.name, parametro.value);
    if (OnSetupParametros)
        OnSetupParametros();

    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const QScopeGuard cursor(QGuiApplication::restoreOverrideCursor);
    Datos().open();
    FCampos = Datos().fieldDefs();
}

void TVLDBQbe::PedirCriterios()
{
    FieldDefs ofrecidos = FCampos;
    ofrecidos.removeIf([this](const FieldDef& campo) {
        return campo.computed || campo.type == DataType::Bytes || (!FAuditor && campo.name.startsWith("ACT_"));
    });

    TFrmCriterios dialogo(ofrecidos, FCriterios, window());
    if (!Empresa.isEmpty())
        dialogo.setWindowTitle(dialogo.windowTitle() + " - Empresa " + Empresa);
    dialogo.OnAplicar = [this](const QList<TCriterio>& pCriterios) {
        // Vquery reads FCriterios, so the new criteria must be in place before it runs. If it
        // throws, the guard puts the previous ones back and the exception goes on to the dialog.
        auto restaurar = qScopeGuard([this, previos = std::exchange(FCriterios, pCriterios)] { FCriterios = previos; });
        Vquery({});
        restaurar.dismiss();
    };
    dialogo.exec();
}

ClientDataSet& TVLDBQbe::Datos() const
{
    if (!FDataSet)
        throw Error("El botón de criterios no tiene una consulta asignada");
    return *FDataSet;
}

} // namespace tarquil

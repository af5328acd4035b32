#pragma once

#include "platform/ClientDataSet.h"
#include "suite/Criterios.h"

#include <QPushButton>

namespace tarquil {

/// The query-by-example button: a click asks for criteria, and reopens the bound data set with them.
///
/// The criteria are applied to the result of the data set's statement, taken as a subquery. That way they can only
/// narrow it, and a column that several of its tables have is not ambiguous.
class TVLDBQbe : public QPushButton {
    Q_OBJECT

public:
    explicit TVLDBQbe(QWidget* parent = nullptr);

    int Tag = 0;              ///< 1 tells the callers of Vquery that the statement has a where clause.
    QString Empresa;          ///< The company's code, for the dialog's title.
    QString FormatoFecha;     ///< How dates are typed; empty for the short date format.
    bool SQLUpperCase = true; ///< Texts match whatever their letter case.
    /// Sets the statement's own parameters, before each open.
    std::function<void()> OnSetupParametros;

    /// The statement that the data set has now is the one that every later open starts from.
    void SetDataset(ClientDataSet& pDataSet);
    /// Forgets the criteria. Only an auditor is offered the audit columns.
    void Inicializar(bool pBoAuditor);
    /// Opens the data set with `pTexto` appended to its statement, and the user's criteria.
    void Vquery(const QString& pTexto);
    /// What a click does.
    void PedirCriterios();

private:
    ClientDataSet& Datos() const;

    QPointer<ClientDataSet> FDataSet;
    QString FSQL;
    FieldDefs FCampos;
    QList<TCriterio> FCriterios;
    bool FAuditor = false;
};

} // namespace tarquil

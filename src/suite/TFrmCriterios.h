#pragma once

#include "suite/Criterios.h"

#include <QDialog>

#include <functional>

class QBoxLayout;

namespace tarquil {

/// The dialog in which the user writes the criteria of a query by example.
class TFrmCriterios : public QDialog {
    Q_OBJECT

public:
    TFrmCriterios(FieldDefs pCampos, const QList<TCriterio>& pCriterios, QWidget* parent);

    /// Runs when the user accepts. When it fails, the dialog shows why and stays open with its criteria.
    std::function<void(const QList<TCriterio>&)> OnAplicar;

    void accept() override;

private:
    class TFila;

    TFila* Agregar();
    QList<TFila*> Filas() const;

    FieldDefs FCampos;
    QBoxLayout* FFilas;
};

} // namespace tarquil

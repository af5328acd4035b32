#pragma once

#include <QDialog>

namespace tarquil {

class RadioGroup;

/// Asks which class of accounts the listing is to show.
class TFrmFiltList : public QDialog {
public:
    explicit TFrmFiltList(QWidget* parent);

    /// "CORRIENTE", "AHORROS", or empty for all.
    QString ClaseDeCuenta() const;

private:
    RadioGroup* RadGrpBoxVer;
};

} // namespace tarquil

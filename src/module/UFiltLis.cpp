#include "module/UFiltLis.h"

#include "ui_UFiltLis.h"

namespace tarquil {

TFrmFiltList::TFrmFiltList(QWidget* parent) : QDialog(parent)
{
    Ui::FiltList diseno;
    diseno.setupUi(this);
    setFixedSize(size().expandedTo(sizeHint()));
    RadGrpBoxVer = diseno.RadGrpBoxVer;
    diseno.RadTodas->setFocus();
    connect(diseno.BitBtnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(diseno.BitBtnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString TFrmFiltList::ClaseDeCuenta() const
{
    return QStringList{"CORRIENTE", "AHORROS"}.value(RadGrpBoxVer->itemIndex());
}

} // namespace tarquil

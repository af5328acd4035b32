/*
 * Fills in a criterion as a user would, for tests that drive the query-by-example dialog.
 */
#pragma once

#include "tools/Widgets.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

namespace tarquil {

/// Adds a row to the query-by-example dialog.
inline void addCriterion(QDialog& dialog, const QString& column, const QString& comparison, const QString& value)
{
    // The new row must exist first; last() then picks its controls among rows with equal names.
    component<QAbstractButton>(dialog, "BtnAgregar").click();
    dialog.findChildren<QComboBox*>("CmbColumna").last()->setCurrentText(column);
    dialog.findChildren<QComboBox*>("CmbOperador").last()->setCurrentText(comparison);
    dialog.findChildren<QLineEdit*>("EdtValor").last()->setText(value);
}

} // namespace tarquil

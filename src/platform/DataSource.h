#pragma once

#include "platform/DataSet.h"

#include <QAbstractTableModel>

namespace tarquil {

/// Stands between a data set and the controls that show it: a table model that reads its rows where they are.
class DataSource : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit DataSource(DataSet* dataSet = nullptr);

    DataSet* dataSet() const { return m_dataSet; }
    void setDataSet(DataSet* dataSet);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    /// The rows changed, or the cursor moved.
    void currentChanged();

private:
    void refresh();

    QPointer<DataSet> m_dataSet;
};

} // namespace tarquil

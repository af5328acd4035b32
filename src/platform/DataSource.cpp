#include "platform/DataSource.h"

namespace tarquil {

DataSource::DataSource(DataSet* dataSet)
{
    setDataSet(dataSet);
}

void DataSource::setDataSet(DataSet* dataSet)
{
    if (m_dataSet)
        m_dataSet->disconnect(this);
    m_dataSet = dataSet;
    if (dataSet) {
        connect(dataSet, &DataSet::changed, this, &DataSource::refresh);
        connect(dataSet, &DataSet::scrolled, this, &DataSource::currentChanged);
    }
    refresh();
}

int DataSource::rowCount(const QModelIndex& parent) const
{
    return m_dataSet && !parent.isValid() ? m_dataSet->recordCount() : 0;
}

int DataSource::columnCount(const QModelIndex& parent) const
{
    return m_dataSet && !parent.isValid() ? m_dataSet->fieldCount() : 0;
}

QVariant DataSource::data(const QModelIndex& index, int role) const
{
    if (!hasIndex(index.row(), index.column()))
        return {};
    const Variant& value = m_dataSet->rowAt(index.row())[index.column()];
    if (role == Qt::DisplayRole)
        return withoutLineBreaks(value.toText());
    if (role == Qt::TextAlignmentRole)
        return int((value.isNumber() ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    return {};
}

QVariant DataSource::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    return m_dataSet->fieldDefs()[section].caption();
}

void DataSource::refresh()
{
    beginResetModel();
    endResetModel();
    emit currentChanged();
}

} // namespace tarquil

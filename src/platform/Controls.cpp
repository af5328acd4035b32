#include "platform/Controls.h"

#include "platform/Application.h"

#include <QHeaderView>
#include <QPainter>
#include <QRadioButton>

#include <algorithm>

namespace tarquil {

Edit::Edit(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (onChange)
            Application::guard(onChange);
    });
}

void Edit::change(const QString& newText)
{
    if (newText == text())
        return;
    setText(newText);
    if (onChange)
        onChange();
}

void DataEdit::bind(DataSource& source, const QString& fieldName)
{
    setReadOnly(true);
    connect(&source, &DataSource::currentChanged, this, [this, &source, fieldName] {
        const auto field = source.dataSet() ? source.dataSet()->findField(fieldName) : std::nullopt;
        setText(field ? field->toText() : QString());
    });
}

DataGrid::DataGrid(QWidget* parent) : QTableView(parent)
{
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setHorizontalScrollMode(ScrollPerPixel);
    setTabKeyNavigation(false);
    setWordWrap(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setResizeContentsPrecision(100);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
}

void DataGrid::bind(DataSource& source, const QStringList& columns)
{
    m_source = &source;
    m_columns = columns;
    setModel(&source);
    connect(&source, &DataSource::modelReset, this, &DataGrid::layOutColumns);
    connect(&source, &DataSource::currentChanged, this, &DataGrid::followCursor);
    layOutColumns();
    followCursor();
}

void DataGrid::layOutColumns()
{
    for (int column = 0; dataSet() && column < dataSet()->fieldCount(); ++column) {
        const FieldDef& field = dataSet()->fieldDefs()[column];
        const bool listed = m_columns.isEmpty() || m_columns.contains(field.name, Qt::CaseInsensitive);
        setColumnHidden(column, field.computed || !listed);
        if (isColumnHidden(column))
            continue;
        // Only the first rows are measured, and an identification further down must still be shown whole.
        const int digits = field.type == DataType::Float ? 15 : 0;
        setColumnWidth(column, 8 + std::max({horizontalHeader()->sectionSizeHint(column), sizeHintForColumn(column),
                                             fontMetrics().horizontalAdvance(u'0') * (digits + 1)}));
    }
}

void DataGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (current.isValid() && dataSet() && current.row() != dataSet()->position())
        Application::guard([&] { dataSet()->moveTo(current.row()); });
}

DataSet* DataGrid::dataSet() const
{
    return m_source ? m_source->dataSet() : nullptr;
}

void DataGrid::followCursor()
{
    if (dataSet() && !dataSet()->isEmpty() && currentIndex().row() != dataSet()->position())
        selectRow(dataSet()->position());
}

int RadioGroup::itemIndex() const
{
    const auto items = findChildren<QRadioButton*>();
    const auto chosen = std::ranges::find_if(items, &QRadioButton::isChecked);
    return chosen == items.end() ? -1 : int(chosen - items.begin());
}

void Gauge::display(int position, int maximum, QColor color)
{
    m_percent = maximum > 0 ? int(100LL * position / maximum) : 0;
    m_color = color;
    update();
}

QSize Gauge::sizeHint() const
{
    return {100, fontMetrics().height() + 2};
}

void Gauge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QString caption = QString("%1%").arg(m_percent);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::black);
    painter.drawText(rect(), Qt::AlignCenter, caption);

    painter.setClipRect(0, 0, width() * m_percent / 100, height());
    painter.fillRect(rect(), m_color);
    painter.setPen(qGray(m_color.rgb()) < 100 ? Qt::white : Qt::black);
    painter.drawText(rect(), Qt::AlignCenter, caption);
}

} // namespace tarquil

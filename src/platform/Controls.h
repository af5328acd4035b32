#pragma once

#include "platform/DataSource.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QTableView>

namespace tarquil {

/// A line edit whose change handler runs for the user's changes and for the program's alike.
class Edit : public QLineEdit {
    Q_OBJECT

public:
    explicit Edit(QWidget* parent = nullptr);

    std::function<void()> onChange;

    /// Sets a text. When it differs, the handler runs at once and its failure reaches the caller.
    void change(const QString& newText);
};

/// Shows a field of a data source's current row.
class DataEdit : public QLineEdit {
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

    void bind(DataSource& source, const QString& fieldName);
};

/// Shows the stored fields of a data source. Its current row and the data set's cursor follow each other.
class DataGrid : public QTableView {
    Q_OBJECT

public:
    explicit DataGrid(QWidget* parent = nullptr);

    /// With `columns`, shows only the fields of those names.
    void bind(DataSource& source, const QStringList& columns = {});
    /// Gives every column the width that its caption and its values need.
    void layOutColumns();

    /// The background of a grid that is enabled.
    static constexpr QColor paleYellow{255, 255, 225};

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    DataSet* dataSet() const;
    void followCursor();

    QPointer<DataSource> m_source;
    QStringList m_columns;
};

/// A group box whose radio buttons are its items, in the order in which they were created.
class RadioGroup : public QGroupBox {
    Q_OBJECT

public:
    using QGroupBox::QGroupBox;

    /// -1 when no item is chosen.
    int itemIndex() const;
};

/// A flat progress bar of one colour, with its percentage written on it.
class Gauge : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    void display(int position, int maximum, QColor color);
    int percent() const { return m_percent; }
    QColor color() const { return m_color; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_percent = 0;
    QColor m_color = Qt::green;
};

} // namespace tarquil

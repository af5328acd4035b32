#pragma once

#include "platform/Filter.h"
#include "platform/Table.h"

#include <QObject>
#include <QPointer>

#include <optional>

namespace tarquil {

class DataSet;

/// One field of a data set, read and written in whichever row is current. Without a current row it reads Null.
class Field {
public:
    Field(DataSet& owner, int index) : m_owner(&owner), m_index(index) {}

    int index() const { return m_index; }
    const FieldDef& definition() const;
    void setLabel(const QString& label) const;

    const Variant& value() const;
    bool isNull() const { return !value().hasValue(); }
    QStringView text() const { return value().text(); }
    QString toText() const { return value().toText(); }
    int toInt() const { return value().toInt(); }
    qint16 toSmallInt() const { return value().toSmallInt(); }
    double toFloat() const { return value().toFloat(); }
    DateTime toDateTime() const { return value().toDateTime(); }

    /// Stores the value in the field's type, a text cut to the field's size. The row must be under edit.
    void set(const Variant& value) const;

private:
    DataSet* m_owner;
    int m_index;
};

struct LocateOptions {
    bool caseInsensitive = false;
    bool partialKey = false; ///< A text matches when it begins with the key.
};

/// A table in memory with a cursor, a filter and one row at a time under edit.
///
/// Its fields are either declared, and then stay for good and give their types to whatever is loaded, or are those of
/// the table it was opened on, and then go when it closes.
class DataSet : public QObject {
    Q_OBJECT

public:
    explicit DataSet(const QString& name = {}, QObject* owner = nullptr);

    /// These events are plain functions rather than signals because their failures must reach the caller.
    std::function<void()> beforeOpen, afterOpen, afterClose;
    /// Sets the calculated fields of a row, each time the cursor arrives at it.
    std::function<void()> onCalcFields;

    Field declare(const FieldDef& definition);
    Field declare(const QString& name, DataType type, int size = 0, const QString& label = {});
    Field declareComputed(const QString& name, DataType type, int size = 0, const QString& label = {});
    /// Fills a computed field with `result` of the row of `source` that has this row's `key`.
    void lookUp(Field target, const QString& key, const DataSet& source, const QString& result);
    /// Closes the data set and forgets its declared fields.
    void clearFields();

    const FieldDefs& fieldDefs() const { return m_table.fields; }
    int fieldCount() const { return int(m_table.fields.size()); }
    Field field(int index) { return {*this, index}; }
    Field field(QStringView name) { return field(indexOf(name)); }
    Field field(const QString& name) { return field(indexOf(name)); }
    std::optional<Field> findField(const QString& name);

    bool isOpen() const { return m_open; }
    /// Fetches the rows, unless it is open already. After a failure the data set is closed.
    void open();
    /// Opens on the given rows instead of fetching any.
    void load(Table table);
    /// Opens without rows on the declared fields.
    void create() { load(DataSet::fetch()); }
    void close();
    /// The fields and all the rows, whatever the filter.
    const Table& table() const { return m_table; }
    /// A value that is saved with the rows and goes when they do. Empty when there is none of that name.
    Variant attribute(const QString& name) const { return m_table.attributes.value(name); }
    void setAttribute(const QString& name, const Variant& value) { m_table.attributes[name] = value; }

    /// Counts and positions are among the rows that pass the filter.
    int recordCount() const { return int(m_filter ? m_passing.size() : m_table.rows.size()); }
    bool isEmpty() const { return recordCount() == 0; }
    int position() const { return m_position; }
    /// A row as it is stored, without moving the cursor or computing anything.
    const Row& rowAt(int position) const { return m_table.rows[storedIndex(position)]; }
    /// True without rows, and after stepping beyond the last; the cursor then stays on it.
    bool eof() const { return m_eof || isEmpty(); }
    void moveTo(int position);
    void first() { moveTo(0); }
    void last() { moveTo(recordCount()); }
    void next() { moveTo(m_position + 1); }
    void prior() { moveTo(m_position - 1); }
    /// Moves to the first row with these values, an array of them for several fields separated by ";".
    bool locate(const QString& keyFields, const Variant& keyValues, LocateOptions options = {});

    /// See compileFilter; an empty expression shows every row. The filter stays through closing and opening.
    void setFilter(const QString& expression);
    const QString& filter() const { return m_filterText; }

    bool isEditing() const { return m_edited.has_value(); }
    void append();
    void edit();
    /// Stores the row under edit. Moving the cursor does so too.
    void post();
    void cancel() { m_edited.reset(); }

    /// While one lives, the controls that show the data set do not follow it.
    class DisplayPause {
    public:
        explicit DisplayPause(DataSet& dataSet);
        ~DisplayPause();
        Q_DISABLE_COPY_MOVE(DisplayPause)

    private:
        DataSet& m_dataSet;
        bool m_wasPaused;
    };

signals:
    /// The fields or the rows changed.
    void changed();
    void scrolled();

protected:
    virtual Table fetch();

private:
    friend class Field;

    struct Lookup {
        int target;
        QString key, result;
        QPointer<const DataSet> source;
    };

    int indexOf(QStringView name) const;
    int storedIndex(int position) const { return m_filter ? m_passing[position] : position; }
    QList<Row> inDeclaredFields(const FieldDefs& fields, QList<Row> rows) const;
    void applyFilter();
    void computeFields();
    void release();
    void requireOpen() const;
    [[noreturn]] void fail(const QString& reason) const;

    Table m_table;
    bool m_declared = false;
    bool m_open = false;
    int m_position = 0;
    bool m_eof = false;
    std::optional<Row> m_edited;
    bool m_appending = false;
    QString m_filterText;
    RowFilter m_filter;
    QList<int> m_passing;
    std::vector<Lookup> m_lookups;
};

} // namespace tarquil

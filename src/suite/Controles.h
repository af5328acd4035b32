#pragma once

#include "platform/ClientDataSet.h"
#include "platform/Controls.h"

#include <QComboBox>
#include <QHash>
#include <QToolButton>

class QLabel;

namespace tarquil {

/// A look-up button: it holds the query that the look-up dialog runs, and receives the values of the chosen row.
class TVPField : public QToolButton {
    Q_OBJECT

public:
    explicit TVPField(QWidget* parent = nullptr);

    RemoteServer* Servidor = nullptr;
    QStringList SQL;
    QStringList Variables; ///< The columns whose values are wanted.
    QString Titulo;
    QStringList Titulos; ///< A caption for each column of the query.
    QStringList Valores;
    int Tag = 0; ///< 0 lists all the rows at once; any other value asks for criteria first.
};

/// A button that drops a calendar down. Handlers bound to its click run once the calendar has closed.
class TVlFecha : public QToolButton {
    Q_OBJECT

public:
    explicit TVlFecha(QWidget* parent = nullptr);

    static constexpr char SinFecha[] = "Unknown";

    /// The picked date in the short date format, or SinFecha.
    QString Fecha = SinFecha;
    /// The calendar opens on the date written here, if there is one.
    const QLineEdit* Referencia = nullptr;

private:
    void Desplegar();
    QDate FechaInicial() const;
};

/// A combo box with a code behind each item.
class TVlCmbCodigo : public QComboBox {
    Q_OBJECT

public:
    using QComboBox::QComboBox;

    void Agregar(const QString& pTexto, const QString& pCodigo) { addItem(pTexto, pCodigo); }
    QString Codigo() const { return currentData().toString(); }
    /// False, and no change, when no item has that code.
    bool Elegir(const QString& pCodigo);
};

/// The suite's grid, with rows in alternating colours.
class TVormelDBgrid : public DataGrid {
    Q_OBJECT

public:
    explicit TVormelDBgrid(QWidget* parent = nullptr);
};

/// Buttons for the first, prior, next and last row of a data source.
class TVNavegador : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    void Enlazar(DataSource& pFuente);
};

/// A form's notes, which its help button shows.
struct TVNotas {
    QString Titulo;
    QString Forma;

    void Mostrar() const;
};

/// Answers a click on a label with the program that maintains the data it names, and the keys of that data.
class TVInfoAyuda : public QObject {
public:
    /// Pairs labels and paths by position. An empty or missing path is a program that is not installed.
    void AsignarEventosMouseDown(const QList<QLabel*>& pLabels, const Variant& pRutas);
    void CrearLlavesInformacion(const QString& pLlaveOrigen, const QString& pLlaveDestino, QLabel* pLabel);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QHash<const QObject*, QStringList> FInformacion;
};

} // namespace tarquil

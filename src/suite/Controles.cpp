/*
 * Supplies the small controls that the suite's forms share: look-up and date buttons, a coded
 * combo box, a coloured grid, a row navigator and labels that explain themselves. The date button
 * keeps its result in a field that handlers read after the calendar closes. The navigator follows
 * its data source through signals, and the label help collects its texts beforehand and shows them
 * from an event filter.
 */
#include "suite/Controles.h"

#include "platform/Application.h"
#include "platform/Desktop.h"
#include "platform/Error.h"
#include "platform/Formats.h"
#include "suite/Glifos.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QStyle>
#include <QWidgetAction>

namespace tarquil {

TVPField::TVPField(QWidget* parent) : QToolButton(parent)
{
    setIcon(GlifoLupa());
}

TVlFecha::TVlFecha(QWidget* parent) : QToolButton(parent)
{
    setIcon(GlifoCalendario());
    // Connected in the constructor, this slot comes before handlers bound later, and it does not
    // return until the calendar has closed. They therefore find Fecha already set.
    onClick(this, this, &TVlFecha::Desplegar);
}

void TVlFecha::Desplegar()
{
    // The previous pick is forgotten first, so closing the calendar without choosing leaves
    // SinFecha.
    Fecha = SinFecha;
    QMenu ventana(this);
    ventana.setStyleSheet("QMenu { border: 1px solid palette(dark) }");
    auto* calendario = new QCalendarWidget;
    calendario->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendario->setSelectedDate(FechaInicial());
    auto* contenido = new QWidgetAction(&ventana);
    contenido->setDefaultWidget(calendario);
    ventana.addAction(contenido);

    // Capturing the local menu by reference holds because exec() below blocks until the menu
    // closes.
    const auto elegir = [&](QDate pDia) {
        Fecha = formatDate(pDia);
        ventana.close();
    };
    // A mouse click gives clicked and the Enter key gives activated, so both are needed to pick a
    // day.
    connect(calendario, &QCalendarWidget::clicked, &ventana, elegir);
    connect(calendario, &QCalendarWidget::activated, &ventana, elegir);
    calendario->setFocus();
    ventana.exec(mapToGlobal(rect().bottomLeft()));
}

QDate TVlFecha::FechaInicial() const
{
    try {
        // Text that parseDate refuses is no error for the user here: the calendar opens on today.
        return parseDate(Referencia ? Referencia->text() : QString()).date();
    } catch (const Error&) {
        return today().date();
    }
}

bool TVlCmbCodigo::Elegir(const QString& pCodigo)
{
    // The match is exact and respects case; if two items share a code, the first is chosen.
    const int indice = findData(pCodigo);
    if (indice >= 0)
        setCurrentIndex(indice);
    return indice >= 0;
}

TVormelDBgrid::TVormelDBgrid(QWidget* parent) : DataGrid(parent)
{
    QPalette colores = palette();
    colores.setColor(QPalette::Base, Qt::white);
    colores.setColor(QPalette::AlternateBase, paleYellow);
    // The text colour is fixed along with the backgrounds, since a dark desktop theme would
    // otherwise put light text on white.
    colores.setColor(QPalette::Text, Qt::black);
    setPalette(colores);
    setAlternatingRowColors(true);
}

void TVNavegador::Enlazar(DataSource& pFuente)
{
    struct TPaso {
        const char* Nombre;
        QStyle::StandardPixmap Glifo;
        void (DataSet::*Mover)();
        bool Avanza;
    };
    // The table is static because the lambdas below keep references to its entries after this
    // method has returned.
    static constexpr TPaso pasos[] = {{"Primero", QStyle::SP_MediaSkipBackward, &DataSet::first, false},
                                      {"Anterior", QStyle::SP_MediaSeekBackward, &DataSet::prior, false},
                                      {"Siguiente", QStyle::SP_MediaSeekForward, &DataSet::next, true},
                                      {"Último", QStyle::SP_MediaSkipForward, &DataSet::last, true}};

    // The layout is installed on the widget itself, so this is meant to be called once for each
    // navigator.
    auto* fila = new QHBoxLayout(this);
    fila->setContentsMargins({});
    for (const TPaso& paso : pasos) {
        auto* boton = new QToolButton;
        boton->setObjectName(paso.Nombre);
        boton->setToolTip(paso.Nombre);
        boton->setIcon(style()->standardIcon(paso.Glifo));
        boton->setAutoRaise(true);
        boton->setFocusPolicy(Qt::NoFocus);
        boton->setEnabled(false);
        fila->addWidget(boton);
        // The data set is asked for at the click and not remembered from the time of binding.
        connect(boton, &QToolButton::clicked, &pFuente,
                [&pFuente, &paso] { Application::guard([&] { (pFuente.dataSet()->*paso.Mover)(); }); });
        connect(&pFuente, &DataSource::currentChanged, boton, [&pFuente, &paso, boton] {
            const int filas = pFuente.rowCount();
            // With 5 rows, position 4 disables the two forward buttons and position 0 the two
            // backward ones; with no rows all four are disabled. Until the first currentChanged
            // they keep the disabled state given above.
            boton->setEnabled(filas > 0 && pFuente.dataSet()->position() != (paso.Avanza ? filas - 1 : 0));
        });
    }
    fila->addStretch();
}

void TVNotas::Mostrar() const
{
    showMessage(Titulo + "\nForma: " + Forma);
}

void TVInfoAyuda::AsignarEventosMouseDown(const QList<QLabel*>& pLabels, const Variant& pRutas)
{
    const VariantArray& rutas = pRutas.toArray();
    for (size_t indice = 0; QLabel * label : pLabels) {
        const QString ruta = indice < rutas.size() ? rutas[indice++].toText() : QString();
        // This replaces whatever the label had, so CrearLlavesInformacion, which appends, must be
        // called afterwards. The filter that shows the text is also installed only here.
        FInformacion[label] = QStringList("Programa: " + (ruta.isEmpty() ? "no está instalado" : ruta));
        label->setCursor(Qt::WhatsThisCursor);
        label->installEventFilter(this);
    }
}

void TVInfoAyuda::CrearLlavesInformacion(const QString& pLlaveOrigen, const QString& pLlaveDestino, QLabel* pLabel)
{
    FInformacion[pLabel] << "Llave de origen: " + pLlaveOrigen << "Llave de destino: " + pLlaveDestino;
}

bool TVInfoAyuda::eventFilter(QObject* watched, QEvent* event)
{
    // The cast relies on the filter being installed on labels alone. A disabled label lets the
    // press through, while an answered press is consumed.
    if (event->type() != QEvent::MouseButtonPress || !static_cast<QWidget*>(watched)->isEnabled())
        return false;
    showMessage(FInformacion.value(watched).join(u'\n'));
    return true;
}

} // namespace tarquil

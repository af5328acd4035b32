/*
 * Shows the progress of a long process that runs on the same thread as this window. Inicializar
 * starts a run, each item is then announced by name and marked as finished, and Finalizar closes
 * the run and allows leaving. The setters only change fields; Pintar copies them all to the
 * widgets, and Refrescar limits how often that happens. Since the work blocks the event loop,
 * announcing an item also handles pending events, which is when a click on the stop button gets
 * through.
 */
#include "shared/UINFOP50.h"

#include "platform/Application.h"
#include "platform/Desktop.h"
#include "platform/Formats.h"
#include "ui_UINFOP50.h"

#include <QScreen>

#include <algorithm>

namespace tarquil {
namespace {

constexpr int MsPorCuadro = 16;

/// A duration written as a time of day.
QString Duracion(QStringView pPatron, qint64 pMilisegundos)
{
    // A clock set back gives a negative time, shown as zero. Whole days are dropped: 25 hours show
    // as 1.
    const int delDia = int(std::max<qint64>(pMilisegundos, 0) % (24 * 60 * 60 * 1000));
    return formatDateTime(pPatron, {DateTime().date(), QTime::fromMSecsSinceStartOfDay(delDia)});
}

} // namespace

QPointer<TFrmInfoP50> FrmInfoP50;

TFrmInfoP50::TFrmInfoP50() : ui(std::make_unique<Ui::InfoP50>())
{
    ui->setupUi(this);
    onClick(ui->BDetenerProceso, this, &TFrmInfoP50::BDetenerProcesoClick);
    onClick(ui->BSalir, this, &TFrmInfoP50::BSalirClick);
    onClick(ui->SBVerDetalles, this, &TFrmInfoP50::SBVerDetallesClick);
    FCuadroPendiente.setSingleShot(true);
    connect(&FCuadroPendiente, &QTimer::timeout, this, &TFrmInfoP50::Pintar);
    FormCreate();
}

// Defined here because destroying the unique_ptr needs the complete Ui::InfoP50.
TFrmInfoP50::~TFrmInfoP50() = default;

void TFrmInfoP50::FormCreate()
{
    // Room for two lines at all times, so that an error text does not change the layout.
    ui->LUltimoError->setFixedHeight(2 * fontMetrics().lineSpacing());
    setFixedSize(size().expandedTo(sizeHint()));
    move(screen()->availableGeometry().center() - rect().center());
}

// Without pResetAll the errors, the times and a requested stop carry over from the previous batch;
// only the item, the message and the bar start afresh.
void TFrmInfoP50::Inicializar(int pCantidadDeRegistros, bool pResetAll)
{
    NombreItemActual({});
    FItemsAProcesar = std::max(pCantidadDeRegistros, 0);
    AsignarItemActual(0);
    if (pResetAll) {
        AsignarNumeroDeErroresProducidos(0);
        UltimoError({});
        FMsUltimoItem.reset();
        FMsTranscurridos = 0;
        ui->BSalir->setEnabled(false);
        ui->BDetenerProceso->setEnabled(true);
        // The NombreItemActual call above has already started the total clock. Clearing the flag
        // afterwards makes the first real item start it again.
        FHoraDeInicioTransAsignada = false;
        FContinuarProceso = true;
    }
    // Must follow the reset of FContinuarProceso, since a stopped process ignores messages.
    MensajeDelProceso({});

    FAvance = 0;
    FColorRojo = 0;
    FColorVerde = 255;
    FColorBarra = Qt::green;
    // The colour takes 510 steps, 255 of red going up and 255 of green going down. With 100 items
    // each one moves it by 5.1, so red is full after 50.
    FPasosDeColor = FItemsAProcesar > 0 ? 510.0 / FItemsAProcesar : 0;
    // A default deadline has already expired, so the first item's name is painted at once.
    FPlazoDelItem = {};
    show();
    Pintar();
    QCoreApplication::processEvents();
}

void TFrmInfoP50::Finalizar()
{
    MostrarTiempoTranscurrido();
    MensajeDelProceso("PROCESO TERMINADO");
    ui->BSalir->setEnabled(true);
    ui->BDetenerProceso->setEnabled(false);
    FColorBarra = Qt::blue;
    // Needed even after the message: that one painted before the bar turned blue, or not at all if
    // the process was stopped.
    Pintar();
}

void TFrmInfoP50::NombreItemActual(const QString& Value, int pInRegActu)
{
    FNombreItem = Value;
    AsignarItemActual(pInRegActu);
    FHoraDeInicioItem = now();
    // Only the first item after a full reset sets the start of the total time.
    if (!std::exchange(FHoraDeInicioTransAsignada, true))
        FHoraDeInicioTrans = FHoraDeInicioItem;
    // After a slow item the next may be as slow, and its name would wait for a frame until it was done.
    if (FPlazoDelItem.hasExpired())
        Pintar();
    FPlazoDelItem.setRemainingTime(MsPorCuadro);
    QCoreApplication::processEvents();
}

void TFrmInfoP50::EmpleadoActual(long double pIdentificacion, const QString& pNombre)
{
    EmpleadoActual(pIdentificacion, pNombre, FItemActual + 1);
}

void TFrmInfoP50::EmpleadoActual(long double pIdentificacion, const QString& pNombre, int pInRegActu)
{
    NombreItemActual(formatFixed(pIdentificacion, 0) + "   " + pNombre, pInRegActu);
}

void TFrmInfoP50::EmpleadoActualTerminado(int pInRegActu)
{
    MostrarUltimoTiempo();
    MostrarTiempoTranscurrido();
    // The bar follows the position given, but the colour moves one step per call, so each item
    // should be reported once. The limits absorb rounding: with 3 items the step is 170, and green
    // goes 255, 85, 0.
    FAvance = std::clamp(pInRegActu, 0, FItemsAProcesar);
    // Green to yellow over the first half, yellow to red over the second.
    if (FAvance > FItemsAProcesar / 2)
        FColorVerde = std::max(FColorVerde - FPasosDeColor, 0.0);
    else
        FColorRojo = std::min(FColorRojo + FPasosDeColor, 255.0);
    FColorBarra = QColor(int(FColorRojo), int(FColorVerde), 0);
    Refrescar();
}

void TFrmInfoP50::MensajeDelProceso(const QString& Value)
{
    if (!FContinuarProceso)
        return;
    ui->LMensajeDelProceso->setText(Value);
    // A message announces work that may be long and handle no events, so it cannot wait for the next frame.
    Pintar();
}

void TFrmInfoP50::UltimoError(const QString& Value)
{
    // The error is labelled with the current item, so it must be reported before the next one is
    // named. An empty text clears the label but keeps the count.
    FUltimoError = Value.isEmpty() ? QString() : FNombreItem + ": " + Value;
    AsignarNumeroDeErroresProducidos(FNumeroDeErroresProducidos + (Value.isEmpty() ? 0 : 1));
}

void TFrmInfoP50::BDetenerProcesoClick()
{
    // The message goes first, because once the flag is down MensajeDelProceso shows nothing more
    // and this notice stays. Lowering the flag does not itself interrupt the work.
    MensajeDelProceso("DETENIENDO EL PROCESO...");
    FContinuarProceso = false;
}

void TFrmInfoP50::reject()
{
    // Escape and the window's close button also arrive here, and are ignored until Finalizar
    // enables BSalir.
    if (ui->BSalir->isEnabled())
        QDialog::reject();
}

void TFrmInfoP50::SBVerDetallesClick()
{
    // The height beyond the layout's hint is measured before hiding anything and added back later:
    // 400 with a hint of 380 leaves 20, so a new hint of 250 gives 270.
    const int holgura = height() - sizeHint().height();
    FVerDetalles = !FVerDetalles;
    ui->PSuperior->setVisible(FVerDetalles);
    ui->PSuperior1->setVisible(FVerDetalles);
    // The inner layout is recalculated before the outer one, whose hint depends on it.
    ui->GBTiempos->layout()->activate();
    layout()->activate();
    setFixedHeight(sizeHint().height() + holgura);
}

void TFrmInfoP50::AsignarItemActual(int pPosicion)
{
    FItemActual = pPosicion;
    Refrescar();
}

void TFrmInfoP50::AsignarNumeroDeErroresProducidos(int pCantidad)
{
    FNumeroDeErroresProducidos = pCantidad;
    Refrescar();
}

void TFrmInfoP50::MostrarUltimoTiempo()
{
    FMsUltimoItem = FHoraDeInicioItem.msecsTo(now());
}

void TFrmInfoP50::MostrarTiempoTranscurrido()
{
    FMsTranscurridos = FHoraDeInicioTrans.msecsTo(now());
}

void TFrmInfoP50::Refrescar()
{
    // Within 16 ms of the last frame the change waits for the timer. A timer already running is
    // not restarted, or a stream of changes would keep postponing the frame.
    if (FProximoCuadro.hasExpired())
        Pintar();
    else if (!FCuadroPendiente.isActive())
        FCuadroPendiente.start(MsPorCuadro);
}

void TFrmInfoP50::Pintar()
{
    ui->LNombreItemActual->setText(FNombreItem);
    ui->LItemActual->setText(QString("%1 de %2").arg(FItemActual).arg(FItemsAProcesar));
    ui->LUltimoError->setText(FUltimoError);
    ui->LNumeroDeErroresProducidos->setNum(FNumeroDeErroresProducidos);
    ui->LUltimoTiempo->setText(FMsUltimoItem ? Duracion(u"n'm:'s's:'z'ms'", *FMsUltimoItem) : "00m:00s:00ms");
    ui->LTiempoTranscurrido->setText(Duracion(u"h'h':nn'm':ss's'", FMsTranscurridos));
    ui->GBarraDeAvance->display(FAvance, FItemsAProcesar, FColorBarra);

    // Lays out and paints what changed, without handling any of the user's events.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest);
    // This frame already shows every pending change, so the waiting one is dropped.
    FCuadroPendiente.stop();
    FProximoCuadro.setRemainingTime(MsPorCuadro);
}

} // namespace tarquil

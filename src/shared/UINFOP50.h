#pragma once

#include "platform/DateTime.h"

#include <QDeadlineTimer>
#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace tarquil {

namespace Ui {
class InfoP50;
}

/// Shows a long run while it happens, and takes the user's request to stop it.
///
/// The caller starts it with Inicializar and ends it with Finalizar. In between, the worker reads ContinuarProceso
/// before each item, names the item and closes it. Naming an item is the one moment when user events are handled.
class TFrmInfoP50 : public QDialog {
    Q_OBJECT

public:
    TFrmInfoP50();
    ~TFrmInfoP50() override;

    bool ContinuarProceso() const { return FContinuarProceso; }
    void SetContinuarProceso(bool Value) { FContinuarProceso = Value; }

    void Inicializar(int pCantidadDeRegistros, bool pResetAll);
    void Finalizar();

    void NombreItemActual(const QString& Value) { NombreItemActual(Value, FItemActual + 1); }
    void NombreItemActual(const QString& Value, int pInRegActu);
    void EmpleadoActual(long double pIdentificacion, const QString& pNombre);
    void EmpleadoActual(long double pIdentificacion, const QString& pNombre, int pInRegActu);
    void ItemActualTerminado() { EmpleadoActualTerminado(FAvance + 1); }
    void EmpleadoActualTerminado() { ItemActualTerminado(); }
    void EmpleadoActualTerminado(int pInRegActu);

    /// Ignored once the run was stopped, so that the stop's own message stays.
    void MensajeDelProceso(const QString& Value);
    /// Counts an error of the current item. An empty text only clears the last one.
    void UltimoError(const QString& Value);

    void BDetenerProcesoClick();
    /// Neither Escape nor the title bar closes the window during a run: its stop button would be lost.
    void reject() override;

private:
    void FormCreate();
    void BSalirClick() { close(); }
    void SBVerDetallesClick();

    void AsignarItemActual(int pPosicion);
    void AsignarNumeroDeErroresProducidos(int pCantidad);
    void MostrarUltimoTiempo();
    void MostrarTiempoTranscurrido();
    void Refrescar();
    void Pintar();

    std::unique_ptr<Ui::InfoP50> ui;
    bool FContinuarProceso = true;
    int FItemActual = 0;
    int FItemsAProcesar = 0;
    bool FHoraDeInicioTransAsignada = false;
    DateTime FHoraDeInicioTrans;
    DateTime FHoraDeInicioItem;
    int FNumeroDeErroresProducidos = 0;
    bool FVerDetalles = true;
    double FColorRojo = 0, FColorVerde = 255;
    double FPasosDeColor = 0;

    // What the window is to show. Items go by far faster than a screen can, so it reaches the controls once a frame.
    QString FNombreItem, FUltimoError;
    std::optional<qint64> FMsUltimoItem;
    qint64 FMsTranscurridos = 0;
    int FAvance = 0;
    QColor FColorBarra = Qt::green;
    QDeadlineTimer FProximoCuadro, FPlazoDelItem;
    QTimer FCuadroPendiente;
};

extern QPointer<TFrmInfoP50> FrmInfoP50;

} // namespace tarquil

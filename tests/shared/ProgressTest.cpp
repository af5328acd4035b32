/*
 * Exercises the progress window as a long process would: initialise it with a number of items,
 * name and finish each item, then finalise. The window merges its changes into frames, so most
 * checks wait one out before reading a control. Moving the fixture's clock makes the times exact.
 */
#include "platform/Controls.h"
#include "shared/UINFOP50.h"
#include "support/DesktopTest.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

namespace tarquil {
namespace {

class ProgressTest : public DesktopTest {
protected:
    /// Waits out the frame in which changes are merged.
    template <class T>
    T& shown(const QString& name)
    {
        // The sleep handles no events; the call after it delivers the update that has fallen due.
        QTest::qSleep(30);
        QCoreApplication::processEvents();
        return component<T>(window, name);
    }
    QString label(const QString& name) { return shown<QLabel>(name).text(); }

    TFrmInfoP50 window;
};

TEST_F(ProgressTest, TheBarGoesFromGreenThroughYellowToRed)
{
    // The colours fit steps of 510 divided by the number of items. With three items a step is 170:
    // red rises to 170, a second step would pass 255, so green falls to 85 and then stops at 0. A
    // single item goes straight to black.
    const QList<QColor> runs[] = {{{127, 255, 0}, {255, 255, 0}, {255, 127, 0}, {255, 0, 0}},
                                  {{170, 255, 0}, {170, 85, 0}, {170, 0, 0}},
                                  {{0, 0, 0}}};
    for (const QList<QColor>& colours : runs) {
        window.Inicializar(int(colours.size()), true);
        for (const QColor& colour : colours) {
            window.ItemActualTerminado();
            EXPECT_EQ(shown<Gauge>("GBarraDeAvance").color().name(), colour.name());
        }
    }
    // A count beyond the total must not push the bar past 100 percent.
    window.EmpleadoActualTerminado(9);
    window.Finalizar();
    EXPECT_EQ(shown<Gauge>("GBarraDeAvance").percent(), 100);
    EXPECT_EQ(shown<Gauge>("GBarraDeAvance").color(), Qt::blue);
    EXPECT_EQ(label("LMensajeDelProceso"), "PROCESO TERMINADO");
}

TEST_F(ProgressTest, ShowsTheItemItsErrorsAndItsTimes)
{
    window.Inicializar(0, true);
    EXPECT_EQ(label("LItemActual") + label("LUltimoTiempo") + label("LTiempoTranscurrido"),
              "0 de 000m:00s:00ms0h:00m:00s");

    window.Inicializar(3, true);
    window.EmpleadoActual(1, "Otra");
    // The number 12.7 is shown rounded to 13, while "2 de 3" counts the calls.
    window.EmpleadoActual(12.7, "Ana");
    window.UltimoError("mal");
    // This is 25h 1m 5.25s after the start. The item's time shows only minutes and below, and the
    // total drops the whole day.
    clock = at("2026-01-03 10:06:08.250");
    window.EmpleadoActualTerminado();
    EXPECT_EQ(label("LItemActual"), "2 de 3");
    EXPECT_EQ(label("LUltimoError"), "13   Ana: mal");
    EXPECT_EQ(label("LUltimoTiempo"), "1m:5s:250ms");
    EXPECT_EQ(label("LTiempoTranscurrido"), "1h:01m:05s");
    // An empty error clears the text without raising the count.
    window.UltimoError({});
    EXPECT_EQ(label("LUltimoError") + label("LNumeroDeErroresProducidos"), "1");

    const int height = window.height();
    shown<QAbstractButton>("SBVerDetalles").click();
    EXPECT_LT(window.height(), height - 60);
    shown<QAbstractButton>("SBVerDetalles").click();
    EXPECT_EQ(window.height(), height);
}

TEST_F(ProgressTest, ASlowItemIsNamedBeforeItsWorkBegins)
{
    window.Inicializar(3, true);
    for (const char* name : {"uno", "dos", "tres"}) {
        window.NombreItemActual(name);
        // Read without waiting: the label must be set before the call returns.
        EXPECT_EQ(component<QLabel>(window, "LNombreItemActual").text(), name);
        QTest::qSleep(30);
        window.ItemActualTerminado();
    }
}

TEST_F(ProgressTest, AStopActsAtTheNextItemAndItsMessageStays)
{
    window.Inicializar(9, true);
    EXPECT_FALSE(window.close());
    // The click stays queued until one of the window's own calls lets events run.
    QTimer::singleShot(0, [&] { QTest::mouseClick(&component<QWidget>(window, "BDetenerProceso"), Qt::LeftButton); });
    window.NombreItemActual("uno");
    EXPECT_FALSE(window.ContinuarProceso());
    window.Finalizar();
    EXPECT_EQ(label("LMensajeDelProceso"), "DETENIENDO EL PROCESO...");
    EXPECT_TRUE(window.close());
}

} // namespace
} // namespace tarquil

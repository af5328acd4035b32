/*
 * Paints the suite's icons in code, so no image files are needed. Each glyph hands its strokes to
 * Dibujar, which prepares the pixmap, the scale and the default pen and brush before running them.
 */
#include "suite/Glifos.h"

#include <QPainter>

#include <functional>

namespace tarquil {
namespace {

constexpr QColor Azul{30, 70, 130};
constexpr QColor Naranja{255, 207, 106};

/// Draws on a grid of 16 by 16, at twice the resolution that `pLado` needs.
QPixmap Dibujar(int pLado, const std::function<void(QPainter&)>& pTrazos)
{
    // For a side of 64 the image has 128 pixels, the device ratio makes it 64 units wide, and the
    // scale of 4 turns those into the 16 of the grid.
    QPixmap imagen(2 * pLado, 2 * pLado);
    imagen.setDevicePixelRatio(2);
    // A new pixmap has undefined contents, so it must be cleared before drawing.
    imagen.fill(Qt::transparent);
    QPainter pintor(&imagen);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.scale(pLado / 16.0, pLado / 16.0);
    pintor.setPen(Azul);
    pintor.setBrush(Qt::white);
    pTrazos(pintor);
    return imagen;
}

} // namespace

QPixmap GlifoCalendario()
{
    return Dibujar(16, [](QPainter& pintor) {
        pintor.drawRect(QRectF(1.5, 2.5, 13, 12));
        pintor.fillRect(1, 2, 14, 4, Azul);
        // Six days in two rows of three: day 4 falls in column 1 of row 1, at 7, 11.
        for (int dia = 0; dia < 6; ++dia)
            pintor.fillRect(4 + dia % 3 * 3, 8 + dia / 3 * 3, 2, 2, Azul);
    });
}

QPixmap GlifoLupa()
{
    return Dibujar(16, [](QPainter& pintor) {
        pintor.setPen(QPen(Azul, 1.8, Qt::SolidLine, Qt::RoundCap));
        pintor.drawLine(10, 10, 14, 14);
        pintor.drawEllipse(QPointF(6.5, 6.5), 4.5, 4.5);
    });
}

QPixmap LogoVormel()
{
    return Dibujar(64, [](QPainter& pintor) {
        pintor.setBrush(Azul);
        pintor.drawRoundedRect(1, 1, 14, 14, 3, 3);
        pintor.setPen(QPen(Naranja, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        pintor.drawPolyline(QPolygonF({{4.5, 4.5}, {8, 11.5}, {11.5, 4.5}}));
    });
}

} // namespace tarquil

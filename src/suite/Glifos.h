#pragma once

#include <QPixmap>

namespace tarquil {

// The suite's pictures. They are drawn, so that they need neither files nor an icon theme.
QPixmap GlifoCalendario();
QPixmap GlifoLupa();
QPixmap LogoVormel();

} // namespace tarquil

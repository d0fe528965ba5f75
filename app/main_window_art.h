#pragma once

#include <QIcon>
#include <QPixmap>

// The main window's drawings, painted at start-up rather than loaded.
namespace kestrum::art {

// Picture `index` (1 to 14) of the toolbar's image list, 20 x 20 pixels.
QPixmap toolbarPicture(int index);

// A coil spring on a blue tile.
QIcon applicationIcon();

}  // namespace kestrum::art

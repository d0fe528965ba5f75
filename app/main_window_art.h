#pragma once

#include <QIcon>
#include <QPixmap>

class QPainter;

// The main window's drawings, painted at start-up rather than loaded.
namespace kestrum::art {

// A landscape of mountains, a lake and meadows, 1024 x 768 pixels, painted
// from (0, 0). It is painted afresh for each exposed part rather than kept
// as an image: a clipped repaint of a strip is cheap, and the image would
// cost 3 MB for as long as the program runs.
void paintLandscape(QPainter& p);
inline constexpr int kLandscapeWidth = 1024, kLandscapeHeight = 768;

// Picture `index` (1 to 14) of the toolbar's image list, 20 x 20 pixels.
QPixmap toolbarPicture(int index);

// A coil spring on a blue tile.
QIcon applicationIcon();

}  // namespace kestrum::art

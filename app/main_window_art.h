#pragma once

#include <QIcon>
#include <QList>
#include <QPixmap>

// The main window's drawings, drawn from art/ when the program is built.
namespace kestrum::art {

// The toolbar's image list: pictures 1 to 14, 20 x 20 pixels each.
QList<QPixmap> toolbarPictures();

// A coil spring on a blue tile, at every size a desktop may ask for.
QIcon applicationIcon();

}  // namespace kestrum::art

#pragma once

class QPainter;
class QRect;

namespace kestrum::art {

// The main window's background: mountains under a sunny sky, a lake and
// meadows with pines, ui::main_window::kBackgroundWidth x kBackgroundHeight
// pixels with its top-left corner at (0, 0). Paints the part of it within
// `exposed`.
void paintLandscape(QPainter& painter, const QRect& exposed);

}  // namespace kestrum::art

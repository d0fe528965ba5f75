#pragma once

#include <QColor>
#include <QFont>

// The look of everything drawn to be read on paper as well as on the screen:
// the printed sheets and the drawings they carry (the load chart, the
// Goodman diagram). A sheet and its chart share one face, so a chart drawn
// on a page sits in it as if printed with it.
namespace kestrum::face {

// The program's face laid out for the page, not for the screen's pixel
// grid, each character drawn by its own glyph, so that a PDF reader gives
// the text back.
QFont font(double points, bool bold = false);

// The sheet's text, its rules and its quieter lines (subheading, footer).
inline const QColor kInk(0, 0, 0);
inline const QColor kRule(0x80, 0x80, 0x80);
inline const QColor kFaint(0x60, 0x60, 0x60);
constexpr double kRuleWidthMm = 0.25;

// The drawings: axes and their texts, the grid, the curve, a zone to avoid.
inline const QColor kDrawingInk(0x20, 0x20, 0x20);
inline const QColor kGrid(0xdd, 0xdd, 0xdd);
inline const QColor kCurve(0x1f, 0x5f, 0xb0);
inline const QColor kAvoid(0xc6, 0x28, 0x28, 0x30);
// The point under the mouse is written on a light paper of its own.
inline const QColor kTip(255, 255, 240, 235);

}  // namespace kestrum::face

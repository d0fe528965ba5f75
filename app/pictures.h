#pragma once

#include <QSize>
#include <QString>
#include <iterator>

#include "common/form.h"
#include "uiconfig.h"

// The calculators' pictures are drawn from the SVG files under art/ when the
// program is built, by tools/render_pictures, at exactly the size each window
// shows them, and built in as PNG files: the program then needs no SVG
// library and no parsed drawing in memory. These rules are shared by the
// tool and the windows, so both agree on sizes and names.
namespace kestrum::pictures {

// The frame around a picture box, in pixels on each side.
inline constexpr int kPictureBoxFrame = 2;

// The space a picture is fitted into: the control's rectangle, less the
// frame for a picture box.
inline QSize contentsSize(const Control& control)
{
    const int frame = control.kind == ControlKind::PictureBox ? kPictureBoxFrame : 0;
    return {ui::px(control.rect.width) - 2 * frame, ui::px(control.rect.height) - 2 * frame};
}

// The rendered drawing `art` for a space of `box` device-independent pixels,
// at `ratio` device pixels to one.
inline QString resourcePath(const QString& art, QSize box, int ratio)
{
    return QStringLiteral(":/pictures/%1-%2x%3@%4x.png").arg(art).arg(box.width()).arg(box.height()).arg(ratio);
}

// Registers the rendered drawings, a resource of the windows' library (a
// static library's resources are registered only when asked for).
void ensureLoaded();

// The device pixel ratios the drawings are rendered for; a screen in
// between shows the next larger scaled down.
inline constexpr int kRatios[] = {1, 2};

// The main window's image list, drawn from art/toolbar/NAME.svg, in the
// order of its pictures (1 to 14), side by side in one strip: one picture to
// read at start-up instead of fourteen.
inline constexpr const char* kToolbarArt[] = {
    "01-round-wire", "02-hollow-round", "03-serpentine", "04-clock-spring", "05-die-spring",
    "06-quotation",  "07-compression",  "08-conical",    "09-torsion",      "10-extension",
    "11-help",       "12-calculator",   "13-conversion", "14-mark"};
static_assert(std::size(kToolbarArt) == ui::main_window::kToolbarPictures);
inline constexpr char kToolbarStrip[] = ":/pictures/toolbar.png";

// The main window's landscape, worked out from its shapes and stored as runs
// of pixels (landscape.h).
inline constexpr char kLandscapeRuns[] = ":/pictures/landscape.runs";

// The program's icon, drawn from art/mark.svg at the sizes desktops ask for.
inline constexpr int kMarkSizes[] = {16, 24, 32, 48, 64, 128, 256};
inline QString markPath(int size)
{
    return QStringLiteral(":/pictures/mark-%1.png").arg(size);
}

}  // namespace kestrum::pictures

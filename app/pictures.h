#pragma once

#include <QSize>
#include <QString>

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

// The device pixel ratios the drawings are rendered for; a screen in
// between shows the next larger scaled down.
inline constexpr int kRatios[] = {1, 2};

}  // namespace kestrum::pictures

#pragma once

#include <QFont>

#include "common/form.h"

namespace kestrum {

// Makes "宋体" resolve to the program's own Song-style face, with the
// installed faces behind it so that no character shows as a box, and makes
// it the font of everything that has none of its own. Call after the
// application object is made and before any window.
void installFonts();

// A design font as Qt draws it.
QFont toQFont(const FontSpec& design);

// The em of a font in device-independent pixels: the advance of an ideograph.
qreal emPixels(const QFont& font);

// Where a line's baseline lies below the line's top.
qreal baselinePixels(const QFont& font);

}  // namespace kestrum

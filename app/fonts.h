#pragma once

#include <QFont>

#include "common/form.h"

namespace kestrum {

// Lets "宋体" resolve to an installed Song-style face where it is missing,
// so that Chinese text never shows as boxes. Call once, before any window.
void installFontSubstitutions();

// A design font as Qt draws it.
QFont toQFont(const FontSpec& design);

// The em of a font in device-independent pixels: the advance of an ideograph.
qreal emPixels(const QFont& font);

// Where a line's baseline lies below the line's top.
qreal baselinePixels(const QFont& font);

}  // namespace kestrum

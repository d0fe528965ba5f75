#pragma once

#include <QRectF>

#include "designer/kind.h"

class QPainter;

// A small side view of a conical spring, large end down, with its two mean
// diameters marked D1 and D2: enough to tell which end is which when reading
// the figures beside it. Drawn with the painter alone, so the window and the
// printed sheet show the same sketch.
namespace kestrum::designer_ui {

using designer::ConeShape;

// Whether the figures make a cone that can be drawn (positive, finite, the
// small end smaller and wider than the wire, a free length over three wires).
bool drawable(const ConeShape& cone);

// Paints the sketch to scale, centred in `box`; nothing for a cone that is
// not drawable.
void paintConeSketch(QPainter& painter, const QRectF& box, const ConeShape& cone);

}  // namespace kestrum::designer_ui

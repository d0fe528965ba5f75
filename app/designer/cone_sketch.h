#pragma once

#include <QRectF>

class QPainter;

// A small side view of a conical spring, large end down, with its two mean
// diameters marked D1 and D2: enough to tell which end is which when reading
// the figures beside it. Drawn with the painter alone, so the window and the
// printed sheet show the same sketch.
namespace kestrum::designer_ui {

struct ConeSketch {
    double d = 0;    // wire diameter, mm
    double De1 = 0;  // outer diameter at the large end, mm
    double De2 = 0;  // outer diameter at the small end, mm
    double n = 0;    // active coils
    double L0 = 0;   // free length, mm
};

// Whether the figures make a cone that can be drawn (positive, finite, the
// small end smaller and wider than the wire, a free length over three wires).
bool drawable(const ConeSketch& cone);

// Paints the sketch to scale, centred in `box`; nothing for a cone that is
// not drawable.
void paintConeSketch(QPainter& painter, const QRectF& box, const ConeSketch& cone);

}  // namespace kestrum::designer_ui

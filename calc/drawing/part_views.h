#pragma once

// The side view of each kind of spring and the figures it is drawn from,
// laid out in model millimetres; the page around it is part_drawing's.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "designer/kind.h"
#include "drawing/drawing.h"

namespace kestrum::drawing::views {

using designer::Evaluation;

// A quantity or input the drawing cannot do without.
double need(const Evaluation& e, std::string_view key);
std::optional<double> input(const Evaluation& e, std::string_view key);
double needInput(const Evaluation& e, std::string_view key);
std::string num(double v, int decimals = 2);
std::string plusMinus(std::optional<double> tolerance);

// The side view and anything beside it, in model mm, origin where the kind
// puts it; moved onto the page once the scale is known.
struct Sketch {
    std::vector<Line> lines;
    std::vector<Circle> circles;
    std::vector<Arc> arcs;
    std::vector<Dimension> dimensions;
    std::vector<Text> texts;
    double omitted = 0;

    Box box() const
    {
        Drawing d;
        d.lines = lines;
        d.circles = circles;
        d.arcs = arcs;
        Box b = extents(d, Layer::Outline);
        const Box s = extents(d, Layer::Section);
        if (!s.empty) {
            b.add({s.left, s.bottom});
            b.add({s.right, s.top});
        }
        return b;
    }
};

struct Built {
    Sketch sketch;
    // The load diagram's x: a length at its own place in the view, or a
    // turned angle spread over the view's width.
    bool lengthAxis = true;
};

Built buildView(const Evaluation& e, double scale);

}  // namespace kestrum::drawing::views

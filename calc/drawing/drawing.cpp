/*
 * Works out what a drawing's plain data leaves implicit: a dimension's measurement and text, the
 * lines, arcs, arrowheads and label that spell it out, and the box a layer's geometry fills.
 * Angles are degrees counter-clockwise from the x axis throughout, and the helpers in the unnamed
 * namespace convert and normalise them. graphics turns paper sizes into model units by dividing by
 * the scale it is passed, so callers pass the drawing's own scale. extents grows a Box point by
 * point from its empty start through Box::add.
 */
#include "drawing/drawing.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace kestrum::drawing {
namespace {

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

double degreesOf(Point from, Point to)
{
    // atan2 gives -180 to 180; callers normalise where 0 to 360 matters.
    return std::atan2(to.y - from.y, to.x - from.x) * 180 / std::numbers::pi;
}

// Between 0 and 360.
double normalised(double degrees)
{
    // fmod keeps the sign of its first argument: -30 stays -30 and is shifted to 330, while 360
    // and 720 give 0.
    double a = std::fmod(degrees, 360.0);
    return a < 0 ? a + 360 : a;
}

Point polar(Point centre, double radius, double degrees)
{
    return {centre.x + radius * std::cos(radians(degrees)), centre.y + radius * std::sin(radians(degrees))};
}

// An arrowhead with its tip at `tip`, pointing along `degrees`.
std::array<Point, 3> arrowhead(Point tip, double degrees, double length)
{
    // The two barbs run back from the tip, opposite the pointing direction, each `length` long.
    const double back = degrees + 180;
    const double half = 9;  // degrees either side: a slender arrow, as drawings have them
    return {tip, polar(tip, length, back - half), polar(tip, length, back + half)};
}

}  // namespace

std::string_view layerName(Layer layer)
{
    switch (layer) {
        case Layer::Outline:
            return "OUTLINE";
        case Layer::Section:
            return "SECTION";
        case Layer::Centre:
            return "CENTER";
        case Layer::Dimension:
            return "DIMENSIONS";
        case Layer::Text:
            return "TEXT";
        case Layer::Diagram:
            return "DIAGRAM";
        case Layer::Frame:
            return "FRAME";
    }
    // Reached only for a value outside the enumerators; "0" is the layer every DXF has.
    return "0";
}

std::string number(double value, int decimals)
{
    char buf[64];
    // Negative decimals are treated as zero.
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, std::max(decimals, 0));
    std::string s(buf, r.ptr);
    // Zeros are trimmed only after a point, so "100" stays whole; "2.50" becomes "2.5" and "3.00"
    // becomes "3".
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    // A small negative value such as -0.001 at 2 decimals gives "-0.00", trimmed to "-0", written
    // as "0".
    if (s == "-0") s = "0";
    return s;
}

double Dimension::measurement() const
{
    switch (type) {
        case Type::Horizontal:
            return std::abs(p2.x - p1.x);
        case Type::Vertical:
            return std::abs(p2.y - p1.y);
        case Type::Angular:
            // The counter-clockwise sweep from the first leg to the second, from 0 up to 360: legs
            // at 350° and 10° give normalised(-340) = 20.
            return normalised(degreesOf(centre, p2) - degreesOf(centre, p1));
    }
    return 0;
}

std::string Dimension::text() const
{
    // Example: prefix "⌀", 12.5 at 2 decimals and suffix "±0.52" give "⌀12.5±0.52".
    return prefix + number(measurement(), decimals) + (type == Type::Angular ? "°" : "") + suffix;
}

DimensionGraphics graphics(const Dimension& d, double scale)
{
    DimensionGraphics g;
    // At scale 2 a 3 mm arrow becomes 1.5 model mm, which prints as 3 mm again.
    const double arrow = paper::kArrow / scale, gap = paper::kExtensionGap / scale,
                 over = paper::kExtensionOver / scale, height = paper::kDimensionText / scale;
    g.text.height = height;
    g.text.text = d.text();
    g.text.layer = Layer::Dimension;
    g.text.align = Align::Centre;

    if (d.type == Dimension::Type::Angular) {
        const double radius = std::hypot(d.place.x - d.centre.x, d.place.y - d.centre.y);
        const double a1 = degreesOf(d.centre, d.p1);
        // a2 is a1 plus the sweep, not the second leg's own angle, so a2 ≥ a1 even across 0° and
        // their mean falls inside the arc.
        const double a2 = a1 + d.measurement();
        for (const auto& [leg, angle] : {std::pair{d.p1, a1}, std::pair{d.p2, a2}}) {
            const double reach = std::hypot(leg.x - d.centre.x, leg.y - d.centre.y);
            // Only a leg point inside the arc's radius gets an extension line; one on or beyond
            // the arc needs none.
            if (reach < radius)
                g.lines.push_back(
                    {polar(d.centre, reach + gap, angle), polar(d.centre, radius + over, angle), Layer::Dimension});
        }
        g.arcs.push_back({d.centre, radius, normalised(a1), normalised(a2), Layer::Dimension});
        // Each arrow's tip sits on a leg with its barbs back inside the arc: at a1 it points
        // clockwise, at a2 counter-clockwise.
        g.arrows.push_back(arrowhead(polar(d.centre, radius, a1), a1 - 90, arrow));
        g.arrows.push_back(arrowhead(polar(d.centre, radius, a2), a2 + 90, arrow));
        const double middle = (a1 + a2) / 2;
        g.text.at = polar(d.centre, radius + gap, middle);
        // The baseline follows the tangent at the arc's middle; an arc below the centre (middle
        // 270) gives 180 here, which the branch below turns to 0.
        g.text.angle = normalised(middle - 90);
        if (g.text.angle > 90 && g.text.angle < 270) {
            // Never upside down: turn it round and set it outside the arc by its height.
            g.text.angle = normalised(g.text.angle + 180);
            g.text.at = polar(d.centre, radius + gap + height, middle);
        }
        return g;
    }

    // Horizontal and vertical alike, in the dimension's own axes: u along
    // what is measured, v across it.
    const bool vertical = d.type == Dimension::Type::Vertical;
    // Swapping u and v back to x and y for a vertical dimension lets one code path serve both
    // types.
    const auto at = [&](double u, double v) { return vertical ? Point{v, u} : Point{u, v}; };
    const double u1 = vertical ? d.p1.y : d.p1.x, u2 = vertical ? d.p2.y : d.p2.x;
    const double v1 = vertical ? d.p1.x : d.p1.y, v2 = vertical ? d.p2.x : d.p2.y;
    const double line = vertical ? d.place.x : d.place.y;
    for (const auto& [u, v] : {std::pair{u1, v1}, std::pair{u2, v2}}) {
        // With the dimension line within the gap of a measured point there is no room for an
        // extension line.
        if (std::abs(line - v) <= gap) continue;
        // side sends the extension from the point toward and past the line: p1 (0,0), line at y
        // 10, gap 1 and over 2 give a line from (0,1) to (0,12).
        const double side = line > v ? 1 : -1;
        g.lines.push_back({at(u, v + side * gap), at(u, line + side * over), Layer::Dimension});
    }
    const double lo = std::min(u1, u2), hi = std::max(u1, u2);
    const double along = vertical ? 90 : 0;
    // With 3 mm arrows, spans of 7.5 paper mm or more take them inside; a 5 mm span gets them
    // outside, with the line running two arrow lengths past each end.
    if (hi - lo >= 2.5 * arrow) {
        g.lines.push_back({at(lo, line), at(hi, line), Layer::Dimension});
        g.arrows.push_back(arrowhead(at(lo, line), along + 180, arrow));
        g.arrows.push_back(arrowhead(at(hi, line), along, arrow));
    } else {
        // Too short for arrows inside: they point in from outside.
        g.lines.push_back({at(lo - 2 * arrow, line), at(hi + 2 * arrow, line), Layer::Dimension});
        g.arrows.push_back(arrowhead(at(lo, line), along, arrow));
        g.arrows.push_back(arrowhead(at(hi, line), along + 180, arrow));
    }
    // Above a horizontal line, left of a vertical one, read from below or the right.
    g.text.at = vertical ? Point{line - gap, (lo + hi) / 2} : Point{(lo + hi) / 2, line + gap};
    g.text.angle = vertical ? 90 : 0;
    return g;
}

void Box::add(Point p)
{
    // The first point sets all four edges, so the zero defaults never pull the origin into the
    // box.
    if (empty) {
        left = right = p.x;
        bottom = top = p.y;
        empty = false;
        return;
    }
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    bottom = std::min(bottom, p.y);
    top = std::max(top, p.y);
}

// Only lines, circles and arcs count; texts and dimensions are left out, and a layer with none
// returns a box still marked empty.
Box extents(const Drawing& drawing, Layer layer)
{
    Box box;
    for (const Line& l : drawing.lines)
        if (l.layer == layer) {
            box.add(l.a);
            box.add(l.b);
        }
    for (const Circle& c : drawing.circles)
        if (c.layer == layer) {
            // A circle counts by its bounding square.
            box.add({c.centre.x - c.radius, c.centre.y - c.radius});
            box.add({c.centre.x + c.radius, c.centre.y + c.radius});
        }
    for (const Arc& a : drawing.arcs)
        if (a.layer == layer) {
            // The ends, and every quadrant point the arc passes.
            box.add(polar(a.centre, a.radius, a.start));
            box.add(polar(a.centre, a.radius, a.end));
            // A difference of 360 or more is a full circle; otherwise start 350 and end 100 give
            // normalised(-250) = 110.
            const double sweep = a.end - a.start >= 360 ? 360 : normalised(a.end - a.start);
            for (int q = 0; q < 4; ++q)
                if (normalised(q * 90.0 - a.start) <= sweep) box.add(polar(a.centre, a.radius, q * 90.0));
        }
    return box;
}

}  // namespace kestrum::drawing

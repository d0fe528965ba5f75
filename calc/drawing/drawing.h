#pragma once

// A technical drawing as plain data: lines, circles, arcs, texts and
// dimensions on named layers, with a page and a scale. One model feeds every
// output: the screen, PDF and SVG paint it, the DXF writer writes it, and
// nothing about the geometry is worked out twice.
//
// Coordinates are model millimetres with y pointing up, the way CAD keeps
// them: the part at its true size, everything around it (frame, title block,
// texts) at paper size divided by the scale, so that a DXF holds the part 1:1
// and a printed page holds it at the stated scale.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kestrum::drawing {

struct Point {
    double x = 0, y = 0;
};

// Layers by what they hold; the DXF names them, a painter picks its pen by them.
enum class Layer { Outline, Section, Centre, Dimension, Text, Diagram, Frame };
inline constexpr std::array<Layer, 7> kLayers = {Layer::Outline, Layer::Section, Layer::Centre, Layer::Dimension,
                                                 Layer::Text,    Layer::Diagram, Layer::Frame};
std::string_view layerName(Layer layer);  // "OUTLINE", "SECTION", "CENTER", "DIMENSIONS", ...

struct Line {
    Point a, b;
    Layer layer = Layer::Outline;
};

// A circle; filled for a wire's section too thin to hatch.
struct Circle {
    Point centre;
    double radius = 0;
    Layer layer = Layer::Outline;
    bool filled = false;
};

// Counter-clockwise from start to end, in degrees from the x axis.
struct Arc {
    Point centre;
    double radius = 0;
    double start = 0, end = 0;
    Layer layer = Layer::Outline;
};

enum class Align { Left, Centre, Right };

// One line of text; `at` is on its baseline, where the alignment says.
// The height is in model units, like every length here.
struct Text {
    Point at;
    double height = 0;
    std::string text;
    Layer layer = Layer::Text;
    Align align = Align::Left;
    double angle = 0;  // degrees, counter-clockwise
};

// A dimension as a CAD program keeps it: what is measured and where the
// dimension line runs, its text worked out from the measurement.
struct Dimension {
    enum class Type { Horizontal, Vertical, Angular };
    Type type = Type::Horizontal;
    // Horizontal and vertical: the two points measured. Angular: a point on
    // each leg, the legs running from `centre`.
    Point p1, p2;
    Point centre;
    // Where the dimension line (or arc) passes: its y for a horizontal one,
    // its x for a vertical one, a point on the arc for an angular one.
    Point place;
    std::string prefix;  // "⌀"
    std::string suffix;  // "±0.52"
    int decimals = 2;

    double measurement() const;  // mm, or degrees
    std::string text() const;    // prefix, the measurement without trailing zeros, suffix
};

// A dimension spelled out as lines, arrowheads and its text, at the paper
// sizes the drawing's scale gives: what a painter paints and what a DXF
// keeps in the dimension's own block.
struct DimensionGraphics {
    std::vector<Line> lines;
    std::vector<Arc> arcs;
    std::vector<std::array<Point, 3>> arrows;  // filled triangles
    Text text;
};
DimensionGraphics graphics(const Dimension& d, double scale);

// Paper millimetres a drawing keeps to, whatever its scale.
namespace paper {
inline constexpr double kDimensionText = 3.5;
inline constexpr double kArrow = 3.0;
inline constexpr double kExtensionGap = 1.0;   // between the part and an extension line
inline constexpr double kExtensionOver = 2.0;  // past the dimension line
}  // namespace paper

struct Drawing {
    std::string paperName;                 // "A4", "A3"
    double pageWidth = 0, pageHeight = 0;  // paper mm
    double scale = 1;                      // paper mm for one model mm
    std::string scaleText;                 // "1:1", "2:1", "1:2"

    std::vector<Line> lines;
    std::vector<Circle> circles;
    std::vector<Arc> arcs;
    std::vector<Text> texts;
    std::vector<Dimension> dimensions;

    // A length on paper, as model units.
    double model(double paperMm) const { return paperMm / scale; }
};

// The smallest box holding every line, circle and arc on a layer, in model mm.
struct Box {
    double left = 0, bottom = 0, right = 0, top = 0;
    bool empty = true;
    double width() const { return right - left; }
    double height() const { return top - bottom; }
    void add(Point p);
};
Box extents(const Drawing& drawing, Layer layer);

// A number as a drawing writes it: at most `decimals` decimals, no trailing
// zeros, "." always, no "-0".
std::string number(double value, int decimals = 2);

}  // namespace kestrum::drawing

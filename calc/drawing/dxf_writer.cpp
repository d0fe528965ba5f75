/*
 * Writes a drawing as R12 (AC1009) DXF text: a header with units and page limits, tables of line
 * types, layers, text style and dimension style, one anonymous block per dimension, then the
 * entities. Every value goes through Out, which builds the whole file in one string as pairs of
 * group-code and value lines. Each dimension's graphics are worked out once up front and used
 * twice, drawn into its block and quoted by its DIMENSION entity, which names that block by the
 * same index. Every text value passes through dxfText to fit R12's 8-bit strings.
 */
#include "drawing/dxf_writer.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace kestrum::drawing {
namespace {

// Group codes and values, one per line as DXF has them.
class Out {
public:
    void pair(int code, std::string_view value)
    {
        char head[16];
        // The code is right-aligned in three columns: 0 is written "  0", 10 as " 10".
        std::snprintf(head, sizeof head, "%3d\n", code);
        s_ += head;
        s_ += value;
        s_ += '\n';
    }
    // Up to ten decimals with trailing zeros trimmed: 1.5 is written "1.5", 2 as "2".
    void real(int code, double v) { pair(code, number(v, 10)); }
    void integer(int code, long v) { pair(code, std::to_string(v)); }
    // y goes in the code plus 10 and z in the code plus 20, so point(10, p) writes groups 10, 20
    // and 30, z always 0.
    void point(int code, Point p)
    {
        real(code, p.x);
        real(code + 10, p.y);
        real(code + 20, 0);
    }
    std::string take() { return std::move(s_); }

private:
    std::string s_;
};

// R12 text is 8-bit: the three drawing symbols as CAD's own codes, any
// other character beyond ASCII as \U+XXXX, which R12 readers decode.
std::string dxfText(std::string_view utf8)
{
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        std::uint32_t cp = c;
        int len = 1;
        // The lead byte gives the length and its payload bits, each continuation byte six more:
        // "⌀" (E2 8C 80) decodes to 0x2300.
        if (c >= 0xF0) {
            cp = c & 0x07;
            len = 4;
        } else if (c >= 0xE0) {
            cp = c & 0x0F;
            len = 3;
        } else if (c >= 0xC0) {
            cp = c & 0x1F;
            len = 2;
        }
        // A sequence cut short by the end of the input ends the conversion, its bytes dropped.
        if (i + len > utf8.size()) break;
        for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += len;
        // Line breaks are dropped: a group value is one line of the file, and a break in it would
        // shift every pair after it.
        if (cp == '\n' || cp == '\r') continue;
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp == 0x00B1) {
            out += "%%p";
        } else if (cp == 0x00B0) {
            out += "%%d";
        } else if (cp == 0x2300 || cp == 0x00D8) {
            out += "%%c";
        } else if (cp <= 0xFFFF) {
            char buf[16];
            std::snprintf(buf, sizeof buf, "\\U+%04X", static_cast<unsigned>(cp));
            out += buf;
        } else {
            out += '?';
        }
    }
    return out;
}

// ACI colours by layer: what a CAD user expects of outline, centre and dimension layers.
int colour(Layer layer)
{
    switch (layer) {
        case Layer::Outline:
            return 7;
        case Layer::Section:
            return 7;
        case Layer::Centre:
            return 1;
        case Layer::Dimension:
            return 3;
        case Layer::Text:
            return 7;
        case Layer::Diagram:
            return 5;
        case Layer::Frame:
            return 8;
    }
    return 7;
}

void line(Out& o, const Line& l)
{
    o.pair(0, "LINE");
    o.pair(8, layerName(l.layer));
    o.point(10, l.a);
    o.point(11, l.b);
}

void circle(Out& o, const Circle& c)
{
    o.pair(0, "CIRCLE");
    o.pair(8, layerName(c.layer));
    o.point(10, c.centre);
    o.real(40, c.radius);
    // The outline CIRCLE above is written for filled circles too; the fill is added after it.
    if (!c.filled) return;
    // Filled as R12 fills a donut: a closed polyline of two half circles as wide as the radius.
    o.pair(0, "POLYLINE");
    o.pair(8, layerName(c.layer));
    // 66 = 1 says vertices follow up to SEQEND, 70 = 1 closes the polyline, and 40 and 41 give its
    // start and end width.
    o.integer(66, 1);
    o.point(10, {0, 0});
    o.integer(70, 1);
    o.real(40, c.radius);
    o.real(41, c.radius);
    // Two vertices half a radius either side of the centre, each with bulge 1 (a half circle),
    // trace a circle of radius r/2; at width r it covers from the centre out to r, e.g. r 0.4
    // gives a path of radius 0.2 filling 0 to 0.4.
    for (double side : {-0.5, 0.5}) {
        o.pair(0, "VERTEX");
        o.pair(8, layerName(c.layer));
        o.point(10, {c.centre.x + side * c.radius, c.centre.y});
        o.real(42, 1);
    }
    o.pair(0, "SEQEND");
    o.pair(8, layerName(c.layer));
}

void arc(Out& o, const Arc& a)
{
    // A sweep of 360 or more is written as an unfilled CIRCLE rather than an ARC whose two angles
    // coincide modulo 360.
    if (std::abs(a.end - a.start) >= 360) {
        circle(o, {a.centre, a.radius, a.layer, false});
        return;
    }
    o.pair(0, "ARC");
    o.pair(8, layerName(a.layer));
    o.point(10, a.centre);
    o.real(40, a.radius);
    o.real(50, a.start);
    o.real(51, a.end);
}

void text(Out& o, const Text& t)
{
    o.pair(0, "TEXT");
    o.pair(8, layerName(t.layer));
    o.point(10, t.at);
    o.real(40, t.height);
    o.pair(1, dxfText(t.text));
    // A missing group 50 reads as 0.
    if (t.angle != 0) o.real(50, t.angle);
    // Any alignment but left needs group 72 (1 centre, 2 right) and its alignment point in group
    // 11, here the same point as group 10.
    if (t.align != Align::Left) {
        o.integer(72, t.align == Align::Centre ? 1 : 2);
        o.point(11, t.at);
    }
}

void solid(Out& o, const std::array<Point, 3>& p, Layer layer)
{
    o.pair(0, "SOLID");
    o.pair(8, layerName(layer));
    o.point(10, p[0]);
    o.point(11, p[1]);
    o.point(12, p[2]);
    // SOLID takes four corners; repeating the third makes a triangle.
    o.point(13, p[2]);
}

std::string blockName(std::size_t i)
{
    // The first dimension's block is "*D1"; the BLOCKS section and dimension() both call this with
    // the same index, so the names match.
    return "*D" + std::to_string(i + 1);
}

void dimension(Out& o, const Dimension& d, std::size_t i, const DimensionGraphics& g)
{
    o.pair(0, "DIMENSION");
    o.pair(8, layerName(Layer::Dimension));
    // Ties the entity to the block drawn for it in the BLOCKS section.
    o.pair(2, blockName(i));
    // The measurement stays CAD's own ("<>"), so that it follows an edit.
    o.pair(1, dxfText(d.prefix) + "<>" + dxfText(d.suffix));
    o.pair(3, "STANDARD");
    if (d.type == Dimension::Type::Angular) {
        o.point(10, d.place);
        o.point(11, g.text.at);
        o.integer(70, 32 + 5);  // angular by three points, its block its own
        o.point(13, d.p1);
        o.point(14, d.p2);
        o.point(15, d.centre);
        return;
    }
    const bool vertical = d.type == Dimension::Type::Vertical;
    // The dimension line passes through group 10, at the second point's end.
    o.point(10, vertical ? Point{d.place.x, d.p2.y} : Point{d.p2.x, d.place.y});
    o.point(11, g.text.at);
    o.integer(70, 32 + 0);  // linear, rotated by group 50
    o.point(13, d.p1);
    o.point(14, d.p2);
    // Group 50 turns the linear dimension: 90 measures along y.
    o.real(50, vertical ? 90 : 0);
}

}  // namespace

std::string dxf(const Drawing& drawing)
{
    Out o;
    std::vector<DimensionGraphics> dims;
    dims.reserve(drawing.dimensions.size());
    // Computed once, in dimension order, so block i and DIMENSION i agree on the text point.
    for (const Dimension& d : drawing.dimensions) dims.push_back(graphics(d, drawing.scale));

    o.pair(0, "SECTION");
    o.pair(2, "HEADER");
    o.pair(9, "$ACADVER");
    o.pair(1, "AC1009");
    o.pair(9, "$DWGCODEPAGE");
    o.pair(3, "ANSI_1252");
    o.pair(9, "$INSBASE");
    o.point(10, {0, 0});
    o.pair(9, "$EXTMIN");
    o.point(10, {0, 0});
    o.pair(9, "$EXTMAX");
    // Extents and limits are the page in model units: a 297 by 210 page at scale 2 gives 148.5 by
    // 105.
    o.point(10, {drawing.pageWidth / drawing.scale, drawing.pageHeight / drawing.scale});
    o.pair(9, "$LIMMIN");
    o.real(10, 0);
    o.real(20, 0);
    o.pair(9, "$LIMMAX");
    o.real(10, drawing.pageWidth / drawing.scale);
    o.real(20, drawing.pageHeight / drawing.scale);
    // Millimetres, metric.
    o.pair(9, "$INSUNITS");
    o.integer(70, 4);
    o.pair(9, "$MEASUREMENT");
    o.integer(70, 1);
    o.pair(9, "$DIMSCALE");
    // At scale 2 both are 0.5, sizing dimension parts and dash lengths for the printed page.
    o.real(40, 1 / drawing.scale);
    o.pair(9, "$LTSCALE");
    o.real(40, 1 / drawing.scale);
    o.pair(0, "ENDSEC");

    o.pair(0, "SECTION");
    o.pair(2, "TABLES");
    o.pair(0, "TABLE");
    o.pair(2, "LTYPE");
    // Group 70 of a table counts its entries: two line types here, the layers plus "0" below.
    o.integer(70, 2);
    o.pair(0, "LTYPE");
    o.pair(2, "CONTINUOUS");
    o.integer(70, 0);
    o.pair(3, "Solid line");
    o.integer(72, 65);
    o.integer(73, 0);
    o.real(40, 0);
    o.pair(0, "LTYPE");
    o.pair(2, "CENTER");
    o.integer(70, 0);
    o.pair(3, "Center ____ _ ____ _ ____");
    o.integer(72, 65);
    o.integer(73, 4);
    // Group 40 is the pattern's total length, the sum of the 49 elements' magnitudes: 12 + 3 + 2 +
    // 3 = 20; negative elements are gaps.
    o.real(40, 20);
    o.real(49, 12);
    o.real(49, -3);
    o.real(49, 2);
    o.real(49, -3);
    o.pair(0, "ENDTAB");
    o.pair(0, "TABLE");
    o.pair(2, "LAYER");
    // The extra entry is layer "0", which the blocks below are placed on.
    o.integer(70, static_cast<long>(kLayers.size()) + 1);
    o.pair(0, "LAYER");
    o.pair(2, "0");
    o.integer(70, 0);
    o.integer(62, 7);
    o.pair(6, "CONTINUOUS");
    for (Layer layer : kLayers) {
        o.pair(0, "LAYER");
        o.pair(2, layerName(layer));
        o.integer(70, 0);
        o.integer(62, colour(layer));
        // Only the centre layer is dashed, with the CENTER pattern defined above.
        o.pair(6, layer == Layer::Centre ? "CENTER" : "CONTINUOUS");
    }
    o.pair(0, "ENDTAB");
    o.pair(0, "TABLE");
    o.pair(2, "STYLE");
    o.integer(70, 1);
    o.pair(0, "STYLE");
    o.pair(2, "STANDARD");
    o.integer(70, 0);
    // Height 0 leaves each TEXT's own group 40 in force.
    o.real(40, 0);
    o.real(41, 1);
    o.real(50, 0);
    o.integer(71, 0);
    o.real(42, 2.5);
    o.pair(3, "txt");
    o.pair(4, "");
    o.pair(0, "ENDTAB");
    o.pair(0, "TABLE");
    o.pair(2, "DIMSTYLE");
    o.integer(70, 1);
    o.pair(0, "DIMSTYLE");
    o.pair(2, "STANDARD");
    o.integer(70, 0);
    o.real(40, 1 / drawing.scale);  // DIMSCALE: paper sizes at this drawing's scale
    // Arrow, text and gap sizes stay in paper mm; group 40 above scales them into model units.
    o.real(41, paper::kArrow);
    o.real(140, paper::kDimensionText);
    o.real(42, paper::kExtensionGap);
    o.real(44, paper::kExtensionOver);
    o.pair(0, "ENDTAB");
    o.pair(0, "ENDSEC");

    o.pair(0, "SECTION");
    o.pair(2, "BLOCKS");
    for (std::size_t i = 0; i < dims.size(); ++i) {
        const DimensionGraphics& g = dims[i];
        o.pair(0, "BLOCK");
        o.pair(8, "0");
        o.pair(2, blockName(i));
        o.integer(70, 1);  // anonymous
        // Base point at the origin: the block's geometry is already in model coordinates, so it
        // lands where graphics placed it.
        o.point(10, {0, 0});
        o.pair(3, blockName(i));
        for (const Line& l : g.lines) line(o, l);
        for (const Arc& a : g.arcs) arc(o, a);
        for (const auto& tri : g.arrows) solid(o, tri, Layer::Dimension);
        text(o, g.text);
        o.pair(0, "ENDBLK");
        o.pair(8, "0");
    }
    o.pair(0, "ENDSEC");

    o.pair(0, "SECTION");
    o.pair(2, "ENTITIES");
    for (const Line& l : drawing.lines) line(o, l);
    for (const Circle& c : drawing.circles) circle(o, c);
    for (const Arc& a : drawing.arcs) arc(o, a);
    for (const Text& t : drawing.texts) text(o, t);
    // Dimensions come last, each passed its index so that its block name and graphics match block
    // i above.
    for (std::size_t i = 0; i < drawing.dimensions.size(); ++i) dimension(o, drawing.dimensions[i], i, dims[i]);
    o.pair(0, "ENDSEC");
    o.pair(0, "EOF");
    return o.take();
}

}  // namespace kestrum::drawing

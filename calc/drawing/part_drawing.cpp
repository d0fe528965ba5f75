/*
 * Builds the complete part drawing of an evaluated spring, in model millimetres, so that dividing
 * by the chosen scale puts everything in paper millimetres. partDrawing first measures the view at
 * scale 1 to pick a paper and a scale. It then builds the view again at that scale and shifts it
 * to the middle of the paper's view region. Around it, through a Page that converts paper mm to
 * model, it adds the frame and title block, the 技术要求 column from requirements, and the load
 * diagram from diagram. requirements also hands the unfolded length back through its reference
 * argument.
 */
#include "drawing/part_drawing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <stdexcept>

#include "common/language.h"
#include "designer/grades.h"
#include "designer/input.h"
#include "designer/kinds/compression.h"
#include "drawing/part_views.h"

namespace kestrum::drawing {
namespace {

using designer::Evaluation;
using namespace views;
constexpr double kPi = std::numbers::pi;

// A text of the designer's tables (a kind's name, a grade's, an end's), as
// the designer speaks it.
std::string_view designerText(std::string_view source)
{
    // Looks the text up in the "designer" context, not "drawing", so names coming from the
    // designer's tables read the same as in the designer.
    return translated("designer", source);
}

// The wire standards the grades are drawn to, by grade id.
std::string gradeStandard(std::string_view id)
{
    struct Entry {
        std::string_view id, standard;
    };
    static constexpr Entry kStandards[] = {
        {"SW-B", "JIS G 3521"}, {"SW-C", "JIS G 3521"}, {"SWP-A", "JIS G 3522"},      {"SWP-B", "JIS G 3522"},
        {"DH", "GB/T 4357"},    {"SM", "GB/T 4357"},    {"SUS304-WPB", "JIS G 4314"}, {"1.4310", "EN 10270-3"},
        {"PB", "JIS H 3270"},   {"BECU", "JIS H 3270"},
    };
    // A linear search of ten entries; an id not in the table gives an empty string, and the
    // material row then shows the name alone.
    for (const Entry& s : kStandards)
        if (s.id == id) return std::string(s.standard);
    return {};
}

// ---------------------------------------------------------------- layout

struct Region {
    double left, bottom, right, top;  // paper mm
    double width() const { return right - left; }
    double height() const { return top - bottom; }
};

struct Paper {
    const char* name;
    double width, height;
    Region view;     // the spring, its dimensions and its diagram
    Region require;  // 技术要求
};

constexpr double kMargin = 10;                          // page edge to frame
constexpr double kTitleWidth = 140, kTitleHeight = 32;  // the title block, bottom right
constexpr double kRequireWidth = 100;                   // the 技术要求 column of a landscape page
constexpr double kDiagramHeight = 38;                   // the load diagram above the view
constexpr double kDiagramGap = 14;                      // between the diagram and the view
constexpr double kDimensionRoom = 20;                   // beside the view, for its dimensions

// The frame's width minus a 100 mm column on the right that holds the requirements. For A4 at
// 297×210 that column starts at 187, so the view is 10..187 by 42..200 and the requirements are
// 187..287 by 42..200.
Paper landscape(const char* name, double w, double h)
{
    const double column = w - kMargin - kRequireWidth;
    return {name,
            w,
            h,
            {kMargin, kMargin + kTitleHeight, column, h - kMargin},
            {column, kMargin + kTitleHeight, w - kMargin, h - kMargin}};
}

Paper portrait(const char* name, double w, double h)
{
    // The requirements sit above the title block, in a 92 mm band of the same 140 mm width, and
    // the view takes the full width above them. For A4 at 210×297 that gives a view of 10..200 by
    // 134..287 and requirements of 60..200 by 42..134.
    const double requireTop = kMargin + kTitleHeight + 92;
    return {name,
            w,
            h,
            {kMargin, requireTop, w - kMargin, h - kMargin},
            {w - kMargin - kTitleWidth, kMargin + kTitleHeight, w - kMargin, requireTop}};
}

// ---------------------------------------------------------------- the rest of the page

struct Page {
    const Paper* paper;
    double scale;
    Drawing& out;

    // At scale 2, the paper point (100, 50) becomes the model point (50, 25). Lengths given on
    // paper, such as text heights, are divided the same way, so they print at their paper size.
    Point at(double x, double y) const { return {x / scale, y / scale}; }  // paper mm to model
    void line(double x1, double y1, double x2, double y2, Layer layer = Layer::Frame)
    {
        out.lines.push_back({at(x1, y1), at(x2, y2), layer});
    }
    void text(double x, double y, double height, std::string t, Align align = Align::Left, Layer layer = Layer::Text)
    {
        out.texts.push_back({at(x, y), height / scale, std::move(t), layer, align, 0});
    }
};

void frame(Page& p, const designer::Notes& notes, const std::string& grade, const std::string& kindName,
           const std::string& date)
{
    // The frame lies kMargin inside every page edge, drawn as four lines that run round the page.
    const double W = p.paper->width, H = p.paper->height;
    p.line(kMargin, kMargin, W - kMargin, kMargin);
    p.line(W - kMargin, kMargin, W - kMargin, H - kMargin);
    p.line(W - kMargin, H - kMargin, kMargin, H - kMargin);
    p.line(kMargin, H - kMargin, kMargin, kMargin);

    // Title block: four rows of 8 mm.
    const double x0 = W - kMargin - kTitleWidth, x1 = x0 + 22, x2 = x0 + 90, x3 = x2 + 18, right = W - kMargin;
    // The columns are 22, 68, 18 and 32 mm wide, which adds up to kTitleWidth. The lines at x2 and
    // x3 start one row up, so the bottom row keeps just the two wide cells.
    const double y0 = kMargin, top = y0 + kTitleHeight;
    p.line(x0, y0, x0, top);
    p.line(x0, top, right, top);
    for (int i = 1; i < 4; ++i) p.line(x0, y0 + 8 * i, right, y0 + 8 * i);
    p.line(x1, y0, x1, top);
    p.line(x2, y0 + 8, x2, top);
    p.line(x3, y0 + 8, x3, top);
    const double h = 3.5, dy = 2.6;
    // Row 1 is the top row. Its baseline is 8 mm per row down from the block's top, plus 2.6 mm,
    // so row(1) = top − 5.4.
    const auto row = [&](int fromTop) { return top - 8 * fromTop + dy; };
    p.text(x0 + 2, row(1), h, std::string(KTR("drawing", "图号/品名")));
    p.text(x1 + 2, row(1), h, notes.part.empty() ? kindName : notes.part);
    p.text(x2 + 2, row(1), h, std::string(KTR("drawing", "比例")));
    p.text(x3 + 2, row(1), h, p.out.scaleText);
    p.text(x0 + 2, row(2), h, std::string(KTR("drawing", "客户")));
    p.text(x1 + 2, row(2), h, notes.customer);
    p.text(x2 + 2, row(2), h, std::string(KTR("drawing", "材料")));
    p.text(x3 + 2, row(2), h, grade);
    p.text(x0 + 2, row(3), h, std::string(KTR("drawing", "备注")));
    p.text(x1 + 2, row(3), h, notes.remark);
    p.text(x2 + 2, row(3), h, std::string(KTR("drawing", "日期")));
    p.text(x3 + 2, row(3), h, date);
    p.text(x0 + 2, row(4), h, std::string(KTR("drawing", "制图")));
    p.text(x1 + 2, row(4), h, std::string(KTR("drawing", "Kestrum 弹簧设计校核")));
}

void requirementsBlock(Page& p, const std::vector<Requirement>& rows)
{
    const Region& r = p.paper->require;
    // The heading sits 10 mm under the region's top, with 9 mm beneath it, and each row steps down
    // 5.5 mm. Only labelled rows take a number, so continuation lines leave the numbering
    // unbroken.
    double y = r.top - 10;
    p.text(r.left + 4, y, 5, std::string(KTR("drawing", "技术要求")));
    y -= 9;
    int i = 1;
    for (const Requirement& req : rows) {
        // A line without a label goes on with the one above it.
        if (req.label.empty())
            p.text(r.left + 9, y, 3, req.text);
        else
            p.text(r.left + 4, y, 3, filled(KTR("drawing", "%1. %2：%3"), {std::to_string(i++), req.label, req.text}));
        y -= 5.5;
    }
}

// The load diagram: the curve the designer worked out, its working points
// marked with their loads (and tolerances where given).
void diagram(Page& p, const Evaluation& e, bool lengthAxis, const Box& view, double dx, double baseY /* paper */)
{
    const designer::Plot& plot = e.plot;
    const auto& rows = e.curve.rows;
    // With no curve there is neither a diagram nor any working points.
    if (rows.empty()) return;
    const int xc = plot.xColumn, yc = plot.yColumn;
    // ymax starts at 0, not at the first row, so the load axis always starts at zero. When no load
    // is positive it becomes 1, which keeps Y from dividing by zero.
    double xmin = rows.front()[xc], xmax = xmin, ymax = 0;
    for (const auto& row : rows) {
        xmin = std::min(xmin, row[xc]);
        xmax = std::max(xmax, row[xc]);
        ymax = std::max(ymax, row[yc]);
    }
    if (!(ymax > 0)) ymax = 1;
    // x in model units: a length where it lies in the view; an angle spread over the view.
    const double vx0 = view.left, vx1 = view.right;
    const auto X = [&](double v) {
        if (lengthAxis) return v + dx;
        // An angle is scaled so that xmax reaches the view's right edge: with xmax = 180, an angle
        // of 90 lands halfway across the view.
        return vx0 + (xmax > 0 ? v / xmax : 0) * (vx1 - vx0);
    };
    const double s = p.scale;
    // The diagram's band is kDiagramHeight tall; the curve takes the lower 30 paper mm of it,
    // leaving room for the labels above.
    const double y0 = baseY / s, height = (kDiagramHeight - 8) / s;
    const auto Y = [&](double f) { return y0 + f / ymax * height; };
    // The axes start at the leftmost of the view and the curve. They end 4 paper mm past the
    // rightmost point, so the axis letters clear the curve.
    const double left = std::min(X(lengthAxis ? xmin : 0), vx0), right = std::max(X(xmax), vx1);
    Drawing& out = p.out;
    out.lines.push_back({{left, y0}, {right + 4 / s, y0}, Layer::Diagram});
    out.lines.push_back({{left, y0}, {left, y0 + height + 4 / s}, Layer::Diagram});
    const std::string xName = std::string(plot.xName), yName = std::string(plot.yName);
    out.texts.push_back({{right + 5 / s, y0 - 1 / s}, 3 / s, std::string(lengthAxis ? "L" : "φ"), Layer::Diagram});
    out.texts.push_back(
        {{left + 1.5 / s, y0 + height + 2 / s}, 3 / s, std::string(lengthAxis ? "F" : "T"), Layer::Diagram});
    for (std::size_t i = 1; i < rows.size(); ++i)
        out.lines.push_back(
            {{X(rows[i - 1][xc]), Y(rows[i - 1][yc])}, {X(rows[i][xc]), Y(rows[i][yc])}, Layer::Diagram});

    // Working points: length (or angle) and load, with tolerances where given.
    struct Mark {
        const char* x;
        const char* f;
        const char* tol;
        const char* xLabel;
        const char* fLabel;
    };
    const bool torsion = !lengthAxis;
    const Mark marks[] = {
        {torsion ? "theta1" : "L1", torsion ? "M1" : "F1", "AF1", torsion ? "φ1" : "L1", torsion ? "T1" : "F1"},
        {torsion ? "theta2" : "L2", torsion ? "M2" : "F2", "AF2", torsion ? "φ2" : "L2", torsion ? "T2" : "F2"},
    };
    double lastX = std::numeric_limits<double>::quiet_NaN();
    // Of two points, the left one's labels go left of its line, the right one's right of it.
    const auto x1 = input(e, marks[0].x), x2 = input(e, marks[1].x);
    // The first point counts as the left one unless both lengths are given and the first is
    // greater.
    const bool firstLeft = !x2 || !x1 || *x1 <= *x2;
    int i = 0;
    for (const Mark& m : marks) {
        ++i;
        auto xv = input(e, m.x);
        // When the second length is missing, the first stands in for it. The second load is then
        // marked at the first position, unless the repeat check below skips it.
        if (!xv && i == 2) xv = input(e, marks[0].x);
        const auto f = e.value(m.f);
        if (!xv || !f) continue;
        if (*xv == lastX) continue;  // L2 not given: one point
        lastX = *xv;
        const double px = X(*xv), py = Y(*f);
        out.lines.push_back({{px, y0}, {px, py}, Layer::Centre});
        out.lines.push_back({{left, py}, {px, py}, Layer::Centre});
        const std::string unit = torsion ? " N·mm" : " N";
        const std::string xUnit = torsion ? "°" : "";
        // When both points share one length, this is false for the first point, so its labels go
        // right. When there is no second length, value_or makes the comparison always unequal, and
        // a lone point's labels go left.
        const bool onLeft = (i == 1) == firstLeft && *xv != input(e, marks[1].x).value_or(*xv + 1);
        const Align side = onLeft ? Align::Right : Align::Left;
        const double nudge = (onLeft ? -1 : 1) / s;
        out.texts.push_back({{px + nudge, py + 1.2 / s},
                             2.5 / s,
                             std::string(m.fLabel) + "=" + num(*f) + plusMinus(e.value(m.tol)) + unit,
                             Layer::Diagram,
                             side});
        out.texts.push_back(
            {{px + nudge, y0 - 4 / s}, 2.5 / s, std::string(m.xLabel) + "=" + num(*xv) + xUnit, Layer::Diagram, side});
    }
}

// Writes the unfolded wire length into `unfolded` as a side result. need and needInput throw
// std::logic_error when a value or input is missing, so this runs only for the four drawable
// kinds. Compression with D = 20 and nt = 8 gives π·20·8 ≈ 502.65 mm.
std::vector<Requirement> requirements(const Evaluation& e, bool left, double& unfolded)
{
    std::vector<Requirement> rows;
    const std::string gradeId = designer::fieldText(e.inputs, "grade");
    // When the grade is not found, the row shows the raw id instead of the grade's name.
    const designer::Grade* grade = designer::findGrade(gradeId);
    const std::string standard = gradeStandard(gradeId);
    rows.push_back({std::string(KTR("drawing", "材料")), std::string(grade ? designerText(grade->name) : gradeId) +
                                                             (standard.empty() ? "" : " " + standard)});
    rows.push_back(
        {std::string(KTR("drawing", "旋向")), std::string(left ? KTR("drawing", "左旋") : KTR("drawing", "右旋"))});
    const std::string id(e.kind->id);
    const std::string unfoldedLabel(KTR("drawing", "展开长度")), coilsLabel(KTR("drawing", "圈数"));
    const double n = needInput(e, "n");
    if (id == "compression" || id == "conical") {
        const double nt = need(e, "nt");
        rows.push_back({std::string(KTR("drawing", "有效圈数")), "n = " + num(n)});
        rows.push_back({std::string(KTR("drawing", "总圈数")), "nt = " + num(nt)});
        if (id == "compression") {
            const double D = need(e, "D");
            unfolded = kPi * D * nt;
            rows.push_back({unfoldedLabel, "L = π·D·nt = " + num(unfolded) + " mm"});
            rows.push_back({"", filled(KTR("drawing", "（中径 D = %1 mm，不计端圈磨削）"), {num(D)})});
            const auto ends = designer::findEnds(designer::fieldText(e.inputs, "ends"));
            // An end type that is not recognised is shown as closed and ground, the same default
            // compressionView draws. The enum value is used directly as the index into
            // endsChoices.
            const auto choice =
                designer::endsChoices()[static_cast<std::size_t>(ends.value_or(designer::Ends::ClosedGround))];
            rows.push_back({std::string(KTR("drawing", "端部")), std::string(designerText(choice.name))});
        } else {
            const double D1 = need(e, "D1"), D2 = need(e, "D2");
            unfolded = kPi * (D1 + D2) / 2 * nt;
            rows.push_back({unfoldedLabel, "L = π·(D1 + D2)/2·nt"});
            rows.push_back({"", "= " + num(unfolded) + " mm"});
            rows.push_back({std::string(KTR("drawing", "端部")), std::string(KTR("drawing", "并紧磨平"))});
        }
    } else if (id == "extension") {
        const double D = need(e, "D");
        // Each hook counts as one extra full coil: D = 10 and n = 10 give π·10·12 ≈ 376.99 mm.
        unfolded = kPi * D * (n + 2);
        rows.push_back({coilsLabel, "n = " + num(n)});
        rows.push_back({unfoldedLabel, "L = π·D·(n + 2) = " + num(unfolded) + " mm"});
        rows.push_back({"", std::string(KTR("drawing", "（两端各按一整圈圆钩计）"))});
        rows.push_back({std::string(KTR("drawing", "初拉力")), "Fi = " + num(need(e, "Fi")) + " N"});
    } else {
        const double D = need(e, "D");
        unfolded = kPi * D * n;
        rows.push_back({coilsLabel, "n = " + num(n)});
        rows.push_back({unfoldedLabel, "L = π·D·n = " + num(unfolded) + " mm"});
        rows.push_back({"", std::string(KTR("drawing", "（只含弹簧体，两腿长度另加）"))});
        rows.push_back({std::string(KTR("drawing", "自由角")),
                        filled(KTR("drawing", "%1°（由圈数小数部分）"), {num(360 * (n - std::floor(n)), 1)})});
    }
    const auto AL0 = e.value("AL0");
    const std::string accuracy(KTR("drawing", "精度等级")), accuracyText(KTR("drawing", "EN 15800 2级"));
    // The class row is written either way. Only with AL0 does the tolerance line follow, and that
    // line also needs AD.
    if (AL0) {
        rows.push_back({accuracy, accuracyText});
        rows.push_back({"", filled(KTR("drawing", "（±AL0 = %1 mm，±AD = %2 mm）"), {num(*AL0), num(need(e, "AD"))})});
    } else {
        rows.push_back({accuracy, accuracyText});
        if (id == "compression") rows.push_back({"", std::string(KTR("drawing", "（超出其适用范围，公差另定）"))});
    }
    // These rows are left as blanks to be filled in by hand.
    rows.push_back({std::string(KTR("drawing", "热处理")), "________________"});
    rows.push_back({std::string(KTR("drawing", "表面处理")), "________________"});
    rows.push_back({std::string(KTR("drawing", "硬度")), "________________"});
    return rows;
}

}  // namespace

std::string_view partDrawingTitle()
{
    return KTR("drawing", "弹簧零件图");
}

std::vector<Scale> standardScales()
{
    std::vector<Scale> out = {{100, "100:1"}, {50, "50:1"}, {20, "20:1"}, {10, "10:1"},
                              {5, "5:1"},     {2, "2:1"},   {1, "1:1"}};
    // Each reduction factor is stored as its reciprocal, so "1:5" becomes 0.2. The list stays
    // sorted from largest to smallest, which best relies on to return the largest scale that fits.
    static const char* const kDown[] = {"1:2",   "1:5",    "1:10",   "1:20",   "1:50",    "1:100",   "1:200",
                                        "1:500", "1:1000", "1:2000", "1:5000", "1:10000", "1:20000", "1:50000"};
    const double kDownFactor[] = {2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000, 50000};
    for (std::size_t i = 0; i < std::size(kDown); ++i) out.push_back({1 / kDownFactor[i], kDown[i]});
    return out;
}

bool drawable(const designer::Kind& kind)
{
    // These must be the same ids buildView handles, since partDrawing checks this before building
    // any view.
    return kind.id == "compression" || kind.id == "conical" || kind.id == "extension" || kind.id == "torsion";
}

PartDrawing partDrawing(const Evaluation& e, const designer::Notes& notes, const std::string& date)
{
    if (!e.kind || !drawable(*e.kind)) throw std::logic_error("the design's kind is not drawn");
    // The extent of the view is the same at every scale; only what sits
    // around it (dimension offsets, hatching) follows the scale.
    const Built unscaled = buildView(e, 1);
    // Measured at scale 1 it is the spring's own extent in model mm. Adding each curve length at
    // the box's bottom lets the diagram's length axis count toward the room needed.
    Box size = unscaled.sketch.box();
    if (unscaled.lengthAxis)
        for (const auto& row : e.curve.rows) size.add({row[e.plot.xColumn], size.bottom});
    const double needW = size.width(), needH = size.height();

    static const Paper kPapers[] = {landscape("A4", 297, 210), portrait("A4", 210, 297), landscape("A3", 420, 297)};
    // A scale fits when the scaled extent, plus 20 mm of dimension room on each side and,
    // vertically, the diagram band and its gap, stays inside the view region. On A4 landscape this
    // allows a scaled extent of up to 137 × 66 mm.
    const auto fits = [&](const Paper& p, double s) {
        return needW * s + 2 * kDimensionRoom <= p.view.width() &&
               needH * s + 2 * kDimensionRoom + kDiagramHeight + kDiagramGap <= p.view.height();
    };
    const auto best = [&](const Paper& p) -> std::optional<Scale> {
        for (const Scale& s : standardScales())
            if (fits(p, s.factor)) return s;
        return std::nullopt;
    };
    const Paper* paper = nullptr;
    std::optional<Scale> scale;
    for (int i = 0; i < 2; ++i) {
        const auto s = best(kPapers[i]);
        // The strict > means a tie goes to landscape, the first paper checked.
        if (s && (!scale || s->factor > scale->factor)) {
            scale = s;
            paper = &kPapers[i];
        }
    }
    // A3 only when A4 would show the spring smaller than it is and A3 would not.
    if (const auto s = best(kPapers[2]); s && (!scale || (scale->factor < 1 && s->factor > scale->factor))) {
        scale = s;
        paper = &kPapers[2];
    }
    if (!scale) {
        // Nothing fit even on A3: the smallest scale goes on A3 without further checks.
        scale = standardScales().back();
        paper = &kPapers[2];
    }

    PartDrawing result;
    Drawing& out = result.drawing;
    out.paperName = paper->name;
    out.pageWidth = paper->width;
    out.pageHeight = paper->height;
    out.scale = scale->factor;
    out.scaleText = scale->text;
    const double s = out.scale;

    // The view is built again because its dimension offsets and hatching are set in paper mm and
    // depend on the scale.
    Built built = buildView(e, s);
    Sketch& sk = built.sketch;
    result.omittedCoils = sk.omitted;
    Box box = sk.box();
    if (built.lengthAxis)
        for (const auto& row : e.curve.rows) box.add({row[e.plot.xColumn], box.bottom});
    // The view sits centred across its region, the diagram above it.
    const Region& region = paper->view;
    const double viewTop = region.top - kDiagramHeight - kDiagramGap;  // paper mm
    const double cx = (region.left + region.right) / 2, cy = (region.bottom + viewTop) / 2;
    // The shift, in model mm, that puts the box's centre on the centre of the region below the
    // diagram band, converted to model by dividing by s.
    const double dx = cx / s - (box.left + box.right) / 2, dy = cy / s - (box.bottom + box.top) / 2;
    const auto move = [&](Point p) { return Point{p.x + dx, p.y + dy}; };
    for (Line l : sk.lines) out.lines.push_back({move(l.a), move(l.b), l.layer});
    for (Circle c : sk.circles) out.circles.push_back({move(c.centre), c.radius, c.layer, c.filled});
    for (Arc a : sk.arcs) out.arcs.push_back({move(a.centre), a.radius, a.start, a.end, a.layer});
    for (Dimension d : sk.dimensions) {
        d.p1 = move(d.p1);
        d.p2 = move(d.p2);
        d.centre = move(d.centre);
        // place is shifted along both axes, even though horizontal and vertical dimensions each
        // use only one coordinate of it.
        d.place = {d.place.x + dx, d.place.y + dy};
        out.dimensions.push_back(d);
    }
    for (Text t : sk.texts) {
        t.at = move(t.at);
        out.texts.push_back(t);
    }

    const std::string hand = designer::fieldText(e.inputs, "hand");
    // Only "left" counts as left-handed; any other value, including an empty one, draws
    // right-handed.
    result.leftHand = hand == "left";
    result.requirements = requirements(e, result.leftHand, result.unfoldedLength);

    Page page{paper, s, out};
    const designer::Grade* grade = designer::findGrade(designer::fieldText(e.inputs, "grade"));
    // The title block's material cell holds a Chinese grade name; the English
    // names run longer than the cell, and the grade's code says the same
    // (the full name heads the requirements).
    const std::string material = !grade                            ? std::string()
                                 : language() == Language::English ? std::string(grade->id)
                                                                   : std::string(grade->name);
    frame(page, notes, material, std::string(designerText(e.kind->name)), date);
    requirementsBlock(page, result.requirements);
    // Only the horizontal extent is shifted, since diagram reads just the box's left and right.
    Box placed = box;
    placed.left += dx;
    placed.right += dx;
    // The diagram's baseline sits kDiagramHeight below the region's top, which leaves kDiagramGap
    // of paper between it and the top of the centred view.
    diagram(page, e, built.lengthAxis, placed, dx, region.top - kDiagramHeight);
    // Drawn right-hand as every spring is; a left-hand one says so beside its view.
    if (result.leftHand)
        out.texts.push_back({{box.left + dx, box.bottom + dy - 24 / s},
                             5 / s,
                             std::string(KTR("drawing", "左旋")),
                             Layer::Text,
                             Align::Left,
                             0});
    return result;
}

}  // namespace kestrum::drawing

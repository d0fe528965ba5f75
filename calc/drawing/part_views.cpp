#include "drawing/part_views.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

#include "designer/input.h"
#include "designer/kinds/compression.h"

namespace kestrum::drawing::views {
// ---------------------------------------------------------------- figures

double need(const Evaluation& e, std::string_view key)
{
    if (const auto v = e.value(key)) return *v;
    throw std::logic_error("the design has no " + std::string(key));
}

std::optional<double> input(const Evaluation& e, std::string_view key)
{
    return designer::readDecimal(designer::fieldText(e.inputs, key));
}

double needInput(const Evaluation& e, std::string_view key)
{
    if (const auto v = input(e, key)) return *v;
    throw std::logic_error("the design has no input " + std::string(key));
}

std::string num(double v, int decimals)
{
    return number(v, decimals);
}

std::string plusMinus(std::optional<double> tolerance)
{
    return tolerance ? "±" + num(*tolerance) : std::string();
}

namespace {

constexpr double kPi = std::numbers::pi;

// ---------------------------------------------------------------- the view

// Where the wire's centre is along the axis after u turns, and the coil's
// mean radius there.
struct Coil {
    double nt;                                  // total turns
    std::vector<std::pair<double, double>> at;  // (u, x) knots, x rising with u
    double r1, r2;                              // mean radius at u = 0 and u = nt
    double rampStart = 0, rampEnd = 0;          // the turns over which the radius changes

    double x(double u) const
    {
        for (std::size_t i = 1; i < at.size(); ++i)
            if (u <= at[i].first || i + 1 == at.size()) {
                const auto [u0, x0] = at[i - 1];
                const auto [u1, x1] = at[i];
                return u1 == u0 ? x1 : x0 + (x1 - x0) * (u - u0) / (u1 - u0);
            }
        return at.front().second;
    }
    double r(double u) const
    {
        if (u <= rampStart) return r1;
        if (u >= rampEnd) return r2;
        return r1 + (r2 - r1) * (u - rampStart) / (rampEnd - rampStart);
    }
};

// Sections of the wire where the axial plane cuts it, every half turn,
// joined by the straight strands of the coils behind; with more than four
// active coils the middle ones are left out and their wire centres shown by
// centre lines. A wire of 2 mm or less on paper is a single line.
void drawCoils(Sketch& s, const Coil& coil, double d, double activeFrom, double activeTo, double scale)
{
    const double rho = d / 2;
    const bool thin = d * scale <= 2;
    const double active = activeTo - activeFrom;
    const bool shorten = active > 4;
    // A coil and a half at each end stay besides the supporting ones; the rest is left out.
    const double keepTo = activeFrom + 1.5, keepFrom = activeTo - 1.5;
    if (shorten) s.omitted = keepFrom - keepTo;

    const int halves = static_cast<int>(std::floor(coil.nt * 2 + 1e-9));
    struct Section {
        Point c;
        int k;
        bool kept;
    };
    std::vector<Section> sections;
    for (int k = 0; k <= halves; ++k) {
        const double u = k / 2.0;
        const bool kept = !shorten || u <= keepTo + 1e-9 || u >= keepFrom - 1e-9;
        sections.push_back({{coil.x(u), (k % 2 == 0 ? 1 : -1) * coil.r(u)}, k, kept});
    }
    for (const Section& sec : sections) {
        if (!sec.kept) continue;
        s.circles.push_back({sec.c, rho, Layer::Section, thin});
        if (!thin) {
            // Hatching at 45°, about 1.5 mm apart on paper.
            const double step = 1.5 / scale;
            for (double t = -rho + step / 2; t < rho; t += step) {
                const double half = std::sqrt(rho * rho - t * t);
                const double c = std::sqrt(0.5);
                const Point mid{sec.c.x + t * c, sec.c.y - t * c};
                s.lines.push_back(
                    {{mid.x - half * c, mid.y - half * c}, {mid.x + half * c, mid.y + half * c}, Layer::Section});
            }
        }
    }
    for (std::size_t i = 1; i < sections.size(); ++i) {
        const Section& a = sections[i - 1];
        const Section& b = sections[i];
        if (!a.kept || !b.kept) continue;
        if (thin) {
            s.lines.push_back({a.c, b.c, Layer::Outline});
            continue;
        }
        const double len = std::hypot(b.c.x - a.c.x, b.c.y - a.c.y);
        const double nx = -(b.c.y - a.c.y) / len * rho, ny = (b.c.x - a.c.x) / len * rho;
        s.lines.push_back({{a.c.x + nx, a.c.y + ny}, {b.c.x + nx, b.c.y + ny}, Layer::Outline});
        s.lines.push_back({{a.c.x - nx, a.c.y - ny}, {b.c.x - nx, b.c.y - ny}, Layer::Outline});
    }
    if (shorten) {
        // The left-out middle: a centre line through the wire centres of each row.
        for (int row = 0; row < 2; ++row) {
            // The last kept section before the gap and the first kept after it.
            const Section* before = nullptr;
            const Section* after = nullptr;
            for (const Section& sec : sections) {
                if (sec.k % 2 != row) continue;
                if (sec.kept && sec.k / 2.0 <= keepTo + 1e-9) before = &sec;
                if (sec.kept && sec.k / 2.0 >= keepFrom - 1e-9 && !after) after = &sec;
            }
            if (before && after) s.lines.push_back({before->c, after->c, Layer::Centre});
        }
    }
}

// The axis of a view, a little past both ends.
void axis(Sketch& s, double from, double to, double over)
{
    s.lines.push_back({{from - over, 0}, {to + over, 0}, Layer::Centre});
}

Dimension horizontal(Point p1, Point p2, double y, std::string prefix = {}, std::string suffix = {})
{
    Dimension d;
    d.type = Dimension::Type::Horizontal;
    d.p1 = p1;
    d.p2 = p2;
    d.place = {0, y};
    d.prefix = std::move(prefix);
    d.suffix = std::move(suffix);
    return d;
}

Dimension vertical(Point p1, Point p2, double x, std::string prefix = {}, std::string suffix = {})
{
    Dimension d = horizontal(p1, p2, 0, std::move(prefix), std::move(suffix));
    d.type = Dimension::Type::Vertical;
    d.place = {x, 0};
    return d;
}

// The wire diameter, across the first section on top.
void wireDimension(Sketch& s, double xCentre, double yCentre, double d, double scale)
{
    s.dimensions.push_back(
        horizontal({xCentre - d / 2, yCentre}, {xCentre + d / 2, yCentre}, yCentre + d / 2 + 7 / scale, "⌀"));
}

Built compressionView(const Evaluation& e, double scale)
{
    Built b;
    Sketch& s = b.sketch;
    const double d = needInput(e, "d"), De = needInput(e, "De"), L0 = needInput(e, "L0");
    const double n = needInput(e, "n"), D = need(e, "D"), nt = need(e, "nt");
    const designer::Ends ends =
        designer::findEnds(designer::fieldText(e.inputs, "ends")).value_or(designer::Ends::ClosedGround);
    const double dead = (nt - n) / 2;  // supporting turns at each end
    Coil coil{nt, {}, D / 2, D / 2};
    // Supporting coils lie closed (a pitch of one wire); the active ones share what is left of L0.
    coil.at = {{0, d / 2}, {dead, d / 2 + dead * d}, {nt - dead, L0 - d / 2 - dead * d}, {nt, L0 - d / 2}};
    drawCoils(s, coil, d, dead, nt - dead, scale);
    const bool ground = ends == designer::Ends::ClosedGround || ends == designer::Ends::OpenGround;
    if (ground) {
        s.lines.push_back({{0, -De / 2}, {0, De / 2}, Layer::Outline});
        s.lines.push_back({{L0, -De / 2}, {L0, De / 2}, Layer::Outline});
    }
    axis(s, 0, L0, 4 / scale);
    s.dimensions.push_back(
        horizontal({0, -De / 2}, {L0, -De / 2}, -De / 2 - 10 / scale, "", plusMinus(e.value("AL0"))));
    s.dimensions.push_back(vertical({0, De / 2}, {0, -De / 2}, -10 / scale, "⌀", plusMinus(e.value("AD"))));
    s.dimensions.push_back(vertical({L0, D / 2 - d / 2}, {L0, -(D / 2 - d / 2)}, L0 + 10 / scale, "⌀"));
    wireDimension(s, coil.x(0), D / 2, d, scale);
    return b;
}

Built conicalView(const Evaluation& e, double scale)
{
    Built b;
    Sketch& s = b.sketch;
    const double d = needInput(e, "d"), De1 = needInput(e, "De1"), De2 = needInput(e, "De2");
    const double L0 = needInput(e, "L0"), n = needInput(e, "n");
    const double D1 = need(e, "D1"), D2 = need(e, "D2"), nt = need(e, "nt");
    const double dead = (nt - n) / 2;
    Coil coil{nt, {}, D1 / 2, D2 / 2, dead, nt - dead};
    coil.at = {{0, d / 2}, {dead, d / 2 + dead * d}, {nt - dead, L0 - d / 2 - dead * d}, {nt, L0 - d / 2}};
    drawCoils(s, coil, d, dead, nt - dead, scale);
    s.lines.push_back({{0, -De1 / 2}, {0, De1 / 2}, Layer::Outline});
    s.lines.push_back({{L0, -De2 / 2}, {L0, De2 / 2}, Layer::Outline});
    axis(s, 0, L0, 4 / scale);
    s.dimensions.push_back(horizontal({0, -De1 / 2}, {L0, -De2 / 2}, -De1 / 2 - 10 / scale));
    s.dimensions.push_back(vertical({0, De1 / 2}, {0, -De1 / 2}, -10 / scale, "⌀"));
    s.dimensions.push_back(vertical({L0, De2 / 2}, {L0, -De2 / 2}, L0 + 10 / scale, "⌀"));
    wireDimension(s, coil.x(0), D1 / 2, d, scale);
    return b;
}

Built extensionView(const Evaluation& e, double scale)
{
    Built b;
    Sketch& s = b.sketch;
    const double d = needInput(e, "d"), De = needInput(e, "De"), L0 = needInput(e, "L0");
    const double n = needInput(e, "n"), D = need(e, "D"), Lbody = need(e, "Lbody");
    const double r = D / 2;
    // The body close wound in the middle, a full loop at each end whose inside is L0 apart.
    const double start = (L0 - Lbody) / 2;
    Coil coil{n, {}, r, r};
    coil.at = {{0, start + d / 2}, {n, start + Lbody - d / 2}};
    drawCoils(s, coil, d, 0, n, scale);
    const double centres[2] = {r - d / 2, L0 - (r - d / 2)};
    for (int side = 0; side < 2; ++side) {
        const Point c{centres[side], 0};
        s.arcs.push_back({c, r + d / 2, 0, 360, Layer::Outline});
        s.arcs.push_back({c, r - d / 2, 0, 360, Layer::Outline});
        // The wire rises from the body's last coil to the top of the loop.
        const double u = side == 0 ? 0 : std::floor(n * 2) / 2;
        const Point from{coil.x(u), (static_cast<int>(u * 2) % 2 == 0 ? 1 : -1) * r};
        s.lines.push_back({from, {c.x, r}, Layer::Outline});
    }
    axis(s, -d, L0 + d, 4 / scale);
    s.dimensions.push_back(horizontal({0, 0}, {L0, 0}, -De / 2 - 10 / scale));
    s.dimensions.push_back(vertical({start, De / 2}, {start, -De / 2}, -d - 10 / scale, "⌀"));
    wireDimension(s, coil.x(0), r, d, scale);
    return b;
}

// Legs are not part of the design; the drawing shows them at this length.
double legLength(double De)
{
    return De;
}

Built torsionView(const Evaluation& e, double scale)
{
    Built b;
    b.lengthAxis = false;
    Sketch& s = b.sketch;
    const double d = needInput(e, "d"), De = needInput(e, "De"), n = needInput(e, "n");
    const double D = need(e, "D"), r = D / 2;
    const double theta2 = input(e, "theta2").value_or(needInput(e, "theta1"));
    const double Lbody = d * (n + 1), leg = legLength(De);
    Coil coil{n, {}, r, r};
    coil.at = {{0, d / 2}, {n, Lbody - d / 2}};
    drawCoils(s, coil, d, 0, n, scale);
    // Side view: the legs leave the body's ends straight off the coil.
    for (double x : {0.0, Lbody - d}) {
        const double sign = x == 0 ? 1 : -1;
        s.lines.push_back({{x, sign * r}, {x, sign * (r + leg)}, Layer::Outline});
        s.lines.push_back({{x + d, sign * r}, {x + d, sign * (r + leg)}, Layer::Outline});
    }
    axis(s, 0, Lbody, 4 / scale);
    s.dimensions.push_back(horizontal({0, -De / 2}, {Lbody, -De / 2}, -De / 2 - leg - 8 / scale));
    s.dimensions.push_back(vertical({0, De / 2}, {0, -De / 2}, -10 / scale, "⌀"));
    wireDimension(s, coil.x(0) + d, r + leg, d, scale);

    // End view beside it: the coil, the first leg to the left, the second
    // where the body's part turn brings it, and that leg turned θ2 in the
    // winding direction (centre line).
    const Point c{Lbody + De + leg, 0};
    s.arcs.push_back({c, De / 2, 0, 360, Layer::Outline});
    s.arcs.push_back({c, De / 2 - d, 0, 360, Layer::Outline});
    s.lines.push_back({{c.x - leg - r, c.y}, {c.x + leg + r, c.y}, Layer::Centre});
    s.lines.push_back({{c.x, c.y - leg - r}, {c.x, c.y + leg + r}, Layer::Centre});
    const double free = 360 * (n - std::floor(n));
    const auto legAt = [&](double attach, Layer layer) {
        // Tangent at the attachment, leaving the coil against the winding.
        const double a = attach * kPi / 180;
        const Point p{c.x + r * std::cos(a), c.y + r * std::sin(a)};
        const Point dir{-std::sin(a), std::cos(a)};
        const Point n1{std::cos(a) * d / 2, std::sin(a) * d / 2};
        for (double side : {1.0, -1.0})
            s.lines.push_back({{p.x + side * n1.x, p.y + side * n1.y},
                               {p.x + side * n1.x + dir.x * leg, p.y + side * n1.y + dir.y * leg},
                               layer});
        return p;
    };
    legAt(90 + 180, Layer::Outline);
    const Point freeLeg = legAt(90 + free, Layer::Outline);
    if (theta2 < 359.5) {
        const Point turned = legAt(90 + free - theta2, Layer::Centre);
        Dimension a;
        a.type = Dimension::Type::Angular;
        a.centre = c;
        a.p1 = turned;
        a.p2 = freeLeg;
        const double mid = (90 + free - theta2 / 2) * kPi / 180;
        const double radius = De / 2 + 8 / scale;
        a.place = {c.x + radius * std::cos(mid), c.y + radius * std::sin(mid)};
        a.decimals = 1;
        s.dimensions.push_back(a);
    }
    return b;
}

}  // namespace

Built buildView(const Evaluation& e, double scale)
{
    const std::string_view id = e.kind->id;
    if (id == "compression") return compressionView(e, scale);
    if (id == "conical") return conicalView(e, scale);
    if (id == "extension") return extensionView(e, scale);
    if (id == "torsion") return torsionView(e, scale);
    throw std::logic_error("no drawing for " + std::string(id));
}

}  // namespace kestrum::drawing::views

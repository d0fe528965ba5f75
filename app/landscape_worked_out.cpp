#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "landscape.h"
#include "uiconfig.h"

// Frozen: the one drawing of the program that is not an SVG file under art/.
// Worked out here, a row of pixels at a time, when the program is built
// (tools/render_pictures), and built in as runs of pixels (landscape.h):
// working it out took about 17 million instructions, the largest part of
// the main window's first frame, where reading the runs takes about 6.
// Kept whole once decoded, the 1024 x 768 picture would hold 3 MiB: the main
// window with three calculators peaks at about 34 MiB against the plain Qt
// window's 27, and 3 MiB more would take that ratio from 1.27 to about 1.38,
// over the 1.3 the program allows itself. Change it only with the start-up
// bench at hand.
//
// The landscape is worked out a row of pixels at a time, straight into a
// small band image, rather than drawn with QPainter's shapes: QPainter would
// take several times as long over the same shapes, and its first large
// antialiased shape starts a pool of drawing threads.

namespace kestrum::art {
namespace {

constexpr int kWidth = ui::main_window::kBackgroundWidth;
constexpr int kHeight = ui::main_window::kBackgroundHeight;
constexpr int kHorizon = 470;
constexpr int kSubRows = 4;  // edges are smoothed over this many samples down each row

struct Rgb {
    float r, g, b;
};

Rgb mix(Rgb a, Rgb b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

QRgb toPixel(Rgb c)
{
    return qRgb(qRound(c.r), qRound(c.g), qRound(c.b));
}

// `c` laid over the pixel with opacity `a`, 0 to 1.
void blend(QRgb& pixel, Rgb c, float a)
{
    const auto over = [a](int under, float top) { return qRound(under + (top - under) * a); };
    pixel = qRgb(over(qRed(pixel), c.r), over(qGreen(pixel), c.g), over(qBlue(pixel), c.b));
}

// How much of each pixel of a row a shape covers, 0 to 1, gathered over the
// row's sub-rows and then laid onto the row.
class Coverage {
public:
    // Adds [from, to) of one sub-row.
    void addSpan(float from, float to)
    {
        from = std::max(from, 0.0f);
        to = std::min(to, static_cast<float>(kWidth));
        if (to <= from) return;
        constexpr float w = 1.0f / kSubRows;
        const int first = static_cast<int>(from), last = static_cast<int>(to);
        touch(first, std::min(last + 1, kWidth));
        if (first == last) {
            cover_[first] += (to - from) * w;
            return;
        }
        cover_[first] += (first + 1 - from) * w;
        for (int x = first + 1; x < last; ++x) cover_[x] += w;
        if (last < kWidth) cover_[last] += (to - last) * w;
    }

    // Lays `c` at opacity `alpha` where covered, within [left, right), and
    // starts afresh.
    void lay(QRgb* row, int left, int right, Rgb c, float alpha)
    {
        const QRgb solid = toPixel(c);
        for (int x = std::max(low_, left); x < std::min(high_, right); ++x) {
            const float a = std::min(cover_[x], 1.0f) * alpha;
            if (a >= 1.0f)
                row[x] = solid;
            else if (a > 0.0f)
                blend(row[x], c, a);
        }
        if (low_ < high_) std::fill(cover_.begin() + low_, cover_.begin() + high_, 0.0f);
        low_ = kWidth;
        high_ = 0;
    }

private:
    void touch(int from, int to)
    {
        low_ = std::min(low_, from);
        high_ = std::max(high_, to);
    }

    std::array<float, kWidth> cover_{};
    int low_ = kWidth, high_ = 0;
};

struct Shape {
    enum Kind { Ellipse, Polygon } kind;
    Rgb color;
    float alpha;
    float top, bottom;  // rows it spans
    // Ellipse: centre and radii.
    float cx = 0, cy = 0, rx = 0, ry = 0;
    // Polygon: its corners, filled odd-even.
    std::vector<QPointF> corners;

    void cover(Coverage& c, int y) const
    {
        for (int s = 0; s < kSubRows; ++s) {
            const float ys = y + (s + 0.5f) / kSubRows;
            if (ys < top || ys >= bottom) continue;
            if (kind == Ellipse) {
                const float dy = (ys - cy) / ry;
                if (dy * dy >= 1) continue;
                const float half = rx * std::sqrt(1 - dy * dy);
                c.addSpan(cx - half, cx + half);
            } else {
                float xs[16];
                int n = 0;
                for (std::size_t i = 0; i < corners.size() && n < 16; ++i) {
                    const QPointF a = corners[i], b = corners[(i + 1) % corners.size()];
                    if ((a.y() <= ys) == (b.y() <= ys)) continue;
                    xs[n++] = static_cast<float>(a.x() + (ys - a.y()) * (b.x() - a.x()) / (b.y() - a.y()));
                }
                std::sort(xs, xs + n);
                for (int i = 0; i + 1 < n; i += 2) c.addSpan(xs[i], xs[i + 1]);
            }
        }
    }
};

Shape ellipse(float cx, float cy, float rx, float ry, Rgb color, float alpha = 1)
{
    Shape s{Shape::Ellipse, color, alpha, cy - ry, cy + ry, 0, 0, 0, 0, {}};
    s.cx = cx;
    s.cy = cy;
    s.rx = rx;
    s.ry = ry;
    return s;
}

Shape polygon(std::initializer_list<QPointF> corners, Rgb color, float alpha = 1)
{
    Shape s{Shape::Polygon, color, alpha, 1e9f, -1e9f, 0, 0, 0, 0, {}};
    s.corners.assign(corners);
    for (const QPointF& p : corners) {
        s.top = std::min(s.top, static_cast<float>(p.y()));
        s.bottom = std::max(s.bottom, static_cast<float>(p.y()));
    }
    return s;
}

// A region bounded above by a line given per column, and below by `floor`:
// each column's top is kept for two points across the pixel.
struct Band {
    std::array<float, 2 * kWidth> top;
    float floor;
    Rgb color;
    float alpha;
    // The higher and lower of each column's two samples: most pixels lie
    // wholly inside or outside, and these tell which without working out
    // how much is covered.
    std::array<float, kWidth> high, low;

    void measure()
    {
        for (int x = 0; x < kWidth; ++x) {
            high[x] = std::min(top[2 * x], top[2 * x + 1]);
            low[x] = std::max(top[2 * x], top[2 * x + 1]);
        }
        lowest_ = lowest();
    }
    float lowest_ = 0;
    float highest() const { return *std::min_element(high.begin(), high.end()); }
    // Below this the band covers whole rows.
    float lowest() const { return *std::max_element(low.begin(), low.end()); }

    void lay(QRgb* row, int y, int left, int right, Rgb c) const
    {
        if (y >= floor) return;
        const QRgb solid = toPixel(c);
        const float rowTop = static_cast<float>(y);
        const float rowBottom = std::min(rowTop + 1, floor);
        if (rowTop >= lowest_ && rowBottom == rowTop + 1 && alpha >= 1) {
            std::fill(row + left, row + right, solid);
            return;
        }
        for (int x = left; x < right; ++x) {
            float a;
            if (low[x] <= rowTop && rowBottom == rowTop + 1) {
                a = alpha;
            } else if (high[x] >= rowBottom) {
                continue;
            } else {
                float covered = 0;
                for (int k = 0; k < 2; ++k)
                    covered += std::clamp(rowBottom - std::max(top[2 * x + k], rowTop), 0.0f, 1.0f);
                a = covered / 2 * alpha;
            }
            if (a >= 1.0f)
                row[x] = solid;
            else if (a > 0.0f)
                blend(row[x], c, a);
        }
    }
};

// The heights of a line through `points` (left to right) at two points
// across each column, a quarter pixel either side of its middle.
void sampleColumns(std::array<float, 2 * kWidth>& out, const std::vector<QPointF>& points)
{
    std::size_t i = 1;
    for (int k = 0; k < 2 * kWidth; ++k) {
        const float x = k / 2 + (k % 2 ? 0.75f : 0.25f);
        while (i + 1 < points.size() && points[i].x() < x) ++i;
        const QPointF a = points[i - 1], b = points[i];
        out[static_cast<std::size_t>(k)] = static_cast<float>(a.y() + (x - a.x()) * (b.y() - a.y()) / (b.x() - a.x()));
    }
}

// The meadow's edge, two cubic curves, each running steadily rightwards,
// as a line of short pieces.
std::vector<QPointF> meadowEdge()
{
    const QPointF curves[2][4] = {{{0, 600}, {220, 560}, {420, 640}, {620, 590}},
                                  {{620, 590}, {780, 552}, {900, 580}, {1024, 565}}};
    constexpr int kPieces = 256;
    std::vector<QPointF> line{curves[0][0]};
    for (const auto& c : curves) {
        for (int i = 1; i <= kPieces; ++i) {
            const qreal t = qreal(i) / kPieces, u = 1 - t;
            line.push_back(u * u * u * c[0] + 3 * u * u * t * c[1] + 3 * u * t * t * c[2] + t * t * t * c[3]);
        }
    }
    return line;
}

struct Scene {
    std::vector<Shape> sky;  // sun and clouds
    Band farRange, nearRange;
    std::vector<Shape> snow;
    std::vector<Shape> waves;
    Band meadow;
    std::vector<Shape> trees;

    Scene()
    {
        const Rgb white{255, 255, 255};
        for (const auto [x, y, s] : {std::array<float, 3>{90, 110, 1.2f}, {420, 70, 0.9f}, {600, 230, 0.7f}}) {
            sky.push_back(ellipse(x + 45 * s, y + 17 * s, 45 * s, 17 * s, white, 200 / 255.0f));
            sky.push_back(ellipse(x + 65 * s, y + 5 * s, 35 * s, 23 * s, white, 200 / 255.0f));
            sky.push_back(ellipse(x + 110 * s, y + 14 * s, 40 * s, 18 * s, white, 200 / 255.0f));
        }

        const std::vector<QPointF> far{{0, 330},   {90, 270},  {170, 300}, {260, 210}, {330, 250},
                                       {420, 190}, {500, 260}, {590, 230}, {680, 290}, {770, 240},
                                       {860, 300}, {950, 260}, {1024, 290}};
        const std::vector<QPointF> near{{0, 400},   {120, 350}, {230, 390}, {340, 340}, {460, 400},
                                        {560, 360}, {700, 410}, {820, 350}, {930, 395}, {1024, 370}};
        sampleColumns(farRange.top, far);
        farRange.floor = kHorizon;
        farRange.color = {128, 146, 178};
        farRange.alpha = 1;
        for (const QPointF peak : {QPointF(260, 210), QPointF(420, 190), QPointF(590, 230), QPointF(770, 240)})
            snow.push_back(polygon(
                {peak, peak + QPointF(24, 26), peak + QPointF(8, 20), peak + QPointF(-6, 27), peak + QPointF(-22, 24)},
                {245, 248, 252}));
        sampleColumns(nearRange.top, near);
        nearRange.floor = kHorizon;
        nearRange.color = {70, 110, 92};
        nearRange.alpha = 1;

        for (int k = 0; k < 9; ++k) {
            const float y = kHorizon + 14 + k * 15;
            const float x = 60 + (k * 137) % 820;
            const float length = 70 + (k % 3) * 30;
            waves.push_back(polygon({{x, y - 0.75}, {x + length, y - 0.75}, {x + length, y + 0.75}, {x, y + 0.75}},
                                    white, 70 / 255.0f));
        }

        sampleColumns(meadow.top, meadowEdge());
        meadow.floor = kHeight;
        meadow.alpha = 1;

        const Rgb trunk{92, 64, 40}, needles{28, 78, 44};
        for (const auto [x, ground, height] : {std::array<float, 3>{40, 640, 120},
                                               {95, 625, 90},
                                               {150, 650, 140},
                                               {880, 620, 110},
                                               {940, 640, 150},
                                               {990, 615, 95}}) {
            const float w = height * 0.42f;
            trees.push_back(polygon({{x - height * 0.04, ground - height * 0.18},
                                     {x + height * 0.04, ground - height * 0.18},
                                     {x + height * 0.04, ground},
                                     {x - height * 0.04, ground}},
                                    trunk));
            for (int tier = 0; tier < 3; ++tier) {
                const float bottom = ground - height * (0.12f + tier * 0.26f);
                const float top = bottom - height * 0.45f;
                const float half = w * (1.0f - tier * 0.22f) / 2;
                trees.push_back(polygon({{x - half, bottom}, {x + half, bottom}, {x, top}}, needles));
            }
        }
    }

    // The near range mirrored in the lake: it hangs from the horizon down to
    // the range's outline turned over.
    static constexpr Rgb kReflection{40, 70, 60};
    static constexpr float kReflectionAlpha = 71 / 255.0f;  // 28 %
    float reflectionDepth(int i) const { return 2 * kHorizon - nearRange.top[static_cast<std::size_t>(i)]; }

    void paintRow(QRgb* row, int y, int left, int right, Coverage& coverage) const
    {
        // Sky, lake or grass, each a colour for the whole row.
        Rgb ground;
        if (y < kHorizon)
            ground = mix({58, 118, 196}, {206, 226, 244}, (y + 0.5f) / kHorizon);
        else if (y < kHorizon + 150)
            ground = mix({120, 160, 200}, {50, 96, 150}, (y - kHorizon + 0.5f) / 150);
        else
            ground = grass(y);
        std::fill(row + left, row + right, toPixel(ground));

        const auto layShapes = [&](const std::vector<Shape>& shapes) {
            for (const Shape& s : shapes) {
                if (y + 1 <= s.top || y >= s.bottom) continue;
                s.cover(coverage, y);
                coverage.lay(row, left, right, s.color, s.alpha);
            }
        };
        if (y < kHorizon) {
            if (std::abs(y + 0.5f - kSunY) < kSunRadius) paintSun(row, y, left, right);
            layShapes(sky);
            if (y + 1 > highestFar_) farRange.lay(row, y, left, right, farRange.color);
            layShapes(snow);
            if (y + 1 > highestNear_) nearRange.lay(row, y, left, right, nearRange.color);
        } else if (y < kHorizon + 150) {
            if (y < deepestReflection_) {
                // The reflection's outline is the lower edge here: lay it by
                // what each column's span [horizon, mirrored edge) covers.
                // The row is still the lake's one colour here, so a wholly
                // covered pixel takes one precomputed colour.
                QRgb whole = row[left];
                blend(whole, kReflection, kReflectionAlpha);
                for (int x = left; x < right; ++x) {
                    // The deepest sample is under the range's highest.
                    if (2 * kHorizon - nearRange.low[x] >= y + 1) {
                        row[x] = whole;
                        continue;
                    }
                    if (2 * kHorizon - nearRange.high[x] <= y) continue;
                    float covered = 0;
                    for (int k = 0; k < 2; ++k)
                        covered += std::clamp(std::min(reflectionDepth(2 * x + k), float(y + 1)) - y, 0.0f, 1.0f);
                    if (covered > 0) blend(row[x], kReflection, covered / 2 * kReflectionAlpha);
                }
            }
            layShapes(waves);
        }
        if (y + 1 > highestMeadow_) meadow.lay(row, y, left, right, grass(y));
        layShapes(trees);
    }

    // The sun: a disc of light fading out to its rim, opaque white-gold in
    // the middle, still bright a third of the way out.
    static constexpr float kSunX = 790, kSunY = 150, kSunRadius = 90;
    static void paintSun(QRgb* row, int y, int left, int right)
    {
        const float dy = y + 0.5f - kSunY;
        const float half = std::sqrt(kSunRadius * kSunRadius - dy * dy);
        const int from = std::max(left, static_cast<int>(kSunX - half));
        const int to = std::min(right, static_cast<int>(kSunX + half) + 1);
        for (int x = from; x < to; ++x) {
            const float dx = x + 0.5f - kSunX;
            const float t = std::sqrt(dx * dx + dy * dy) / kSunRadius;
            if (t >= 1) continue;
            if (t < 0.35f) {
                const float u = t / 0.35f;
                blend(row[x], mix({255, 250, 220}, {255, 240, 180}, u), (255 + (230 - 255) * u) / 255);
            } else {
                blend(row[x], {255, 240, 180}, 230 * (1 - t) / 0.65f / 255);
            }
        }
    }

    static Rgb grass(int y)
    {
        const float t = std::clamp((y + 0.5f - 550) / (kHeight - 550), 0.0f, 1.0f);
        return mix({118, 170, 80}, {56, 110, 40}, t);
    }

    void measure()
    {
        farRange.measure();
        nearRange.measure();
        meadow.measure();
        highestFar_ = farRange.highest();
        highestNear_ = nearRange.highest();
        highestMeadow_ = meadow.highest();
        deepestReflection_ = 0;
        for (int i = 0; i < 2 * kWidth; ++i) deepestReflection_ = std::max(deepestReflection_, reflectionDepth(i));
    }

    float highestFar_ = 0, highestNear_ = 0, highestMeadow_ = 0, deepestReflection_ = 0;
};

const Scene& scene()
{
    static const Scene s = [] {
        Scene made;
        made.measure();
        return made;
    }();
    return s;
}

}  // namespace

void paintWorkedOutLandscape(QPainter& painter, const QRect& exposed)
{
    const QRect area = exposed & QRect(0, 0, kWidth, kHeight);
    if (area.isEmpty()) return;
    constexpr int kBandRows = 24;  // 96 KB: taken from the heap, not mapped afresh
    QImage band(kWidth, kBandRows, QImage::Format_RGB32);
    Coverage coverage;
    const Scene& s = scene();
    for (int top = area.top(); top <= area.bottom(); top += kBandRows) {
        const int rows = std::min(kBandRows, area.bottom() + 1 - top);
        for (int r = 0; r < rows; ++r)
            s.paintRow(reinterpret_cast<QRgb*>(band.scanLine(r)), top + r, area.left(), area.right() + 1, coverage);
        painter.drawImage(QPoint(area.left(), top), band, QRect(area.left(), 0, area.width(), rows));
    }
}

QImage workOutLandscape()
{
    QImage picture(kWidth, kHeight, QImage::Format_RGB32);
    QPainter painter(&picture);
    paintWorkedOutLandscape(painter, picture.rect());
    return picture;
}

namespace {

void putStart(QByteArray& table, qsizetype start)
{
    const auto value = static_cast<quint32>(start);
    for (int shift = 0; shift < 32; shift += 8) table.append(char((value >> shift) & 0xff));
}

// Rows [first, last) as pieces, after a table of where each starts.
QByteArray rowRuns(const QImage& rgb, int first, int last)
{
    QByteArray starts, runs;
    const auto put = [&runs](QRgb c) {
        runs.append(char(qRed(c)));
        runs.append(char(qGreen(c)));
        runs.append(char(qBlue(c)));
    };
    for (int y = first; y < last; ++y) {
        putStart(starts, runs.size());
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        int x = 0;
        while (x < kWidth) {
            int same = 1;
            while (x + same < kWidth && same < kLongestRun && row[x + same] == row[x]) ++same;
            if (same >= 2) {
                runs.append(char(kRunFlag | (same - 1)));
                put(row[x]);
                x += same;
                continue;
            }
            // Single pixels up to the next pair of equal ones.
            int count = 1;
            while (x + count < kWidth && count < kLongestRun &&
                   !(x + count + 1 < kWidth && row[x + count] == row[x + count + 1]))
                ++count;
            runs.append(char(count - 1));
            for (int i = 0; i < count; ++i) put(row[x + i]);
            x += count;
        }
    }
    putStart(starts, runs.size());
    return starts + runs;
}

}  // namespace

QByteArray landscapeRuns(const QImage& picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    QByteArray starts, chunks;
    for (int first = 0; first < kHeight; first += kChunkRows) {
        putStart(starts, chunks.size());
        chunks += qCompress(rowRuns(rgb, first, std::min(first + kChunkRows, kHeight)), 9);
    }
    putStart(starts, chunks.size());
    return starts + chunks;
}

}  // namespace kestrum::art

#include "designer_ui/cone_sketch.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

#include "fonts.h"
#include "uiconfig.h"

namespace kestrum::designer_ui {
namespace {

const QColor kInk(0x20, 0x20, 0x20);
const QColor kWire(0x1f, 0x5f, 0xb0);
const QColor kSection(0xd6, 0xe2, 0xf2);

// More half-turns than this would only blacken the sketch: a long spring is
// drawn with fewer, wider-spaced coils.
constexpr int kMostHalfTurns = 80;

// Device pixels to a screen pixel: lines keep their weight on a page.
double unitOf(const QPainter& p)
{
    return std::max(1.0, p.device()->logicalDpiY() / 96.0);
}

void dimension(QPainter& p, double left, double right, double y, double tick, const QString& label, bool below)
{
    p.drawLine(QPointF(left, y), QPointF(right, y));
    p.drawLine(QPointF(left, y - tick), QPointF(left, y + tick));
    p.drawLine(QPointF(right, y - tick), QPointF(right, y + tick));
    const QFontMetricsF fm(p.font());
    const double w = fm.horizontalAdvance(label);
    const double x = (left + right - w) / 2;
    p.drawText(QPointF(x, below ? y + tick + fm.ascent() : y - tick - fm.descent()), label);
}

}  // namespace

bool drawable(const ConeShape& c)
{
    const auto finite = [](double v) { return std::isfinite(v) && v > 0; };
    return finite(c.d) && finite(c.De1) && finite(c.De2) && finite(c.n) && finite(c.L0) && c.De2 < c.De1 &&
           c.De2 > c.d && c.L0 > 3 * c.d;
}

void paintConeSketch(QPainter& p, const QRectF& box, const ConeShape& c)
{
    if (!drawable(c) || box.isEmpty()) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double unit = unitOf(p);
    QFont font = toQFont(FontSpec{.family = ui::kSongTi, .points = 9});
    font.setHintingPreference(QFont::PreferNoHinting);
    p.setFont(font);
    const QFontMetricsF fm(font);
    const double band = fm.height() + 10 * unit;  // room for a dimension and its label

    const double D1 = c.De1 - c.d, D2 = c.De2 - c.d;
    const double scale = std::min((box.width() - 4 * unit) / c.De1, (box.height() - 2 * band) / c.L0);
    if (!(scale > 0)) {
        p.restore();
        return;
    }
    const double cx = box.center().x();
    const double bottom = box.center().y() + c.L0 * scale / 2;
    const double radius = std::max(c.d / 2 * scale, 1.5 * unit);

    // Cross-sections of the wire at every half-turn, alternately on the left
    // and the right. The end coils are closed, one wire above the next, and
    // stay at the end diameters; the active coils share the height between.
    const double nt = c.n + 2;
    const double open = c.L0 - c.d - 2 * c.d;  // height the active coils rise over
    const auto height = [&](double coil) {
        if (coil <= 1) return c.d / 2 + coil * c.d;
        if (coil >= nt - 1) return c.L0 - c.d / 2 - (nt - coil) * c.d;
        return c.d / 2 + c.d + (coil - 1) / c.n * open;
    };
    const int halfTurns = std::max(2, std::min(kMostHalfTurns, static_cast<int>(std::ceil(2 * nt))));
    std::vector<QPointF> sections;
    sections.reserve(halfTurns + 1);
    for (int k = 0; k <= halfTurns; ++k) {
        const double coil = nt * k / halfTurns;
        const double along = std::clamp((coil - 1) / c.n, 0.0, 1.0);
        const double D = D1 - (D1 - D2) * along;
        const double side = k % 2 == 0 ? -1 : 1;
        sections.emplace_back(cx + side * D / 2 * scale, bottom - height(coil) * scale);
    }
    p.setPen(QPen(kWire, std::clamp(radius * 0.5, unit, 2.5 * unit), Qt::SolidLine, Qt::RoundCap));
    for (std::size_t i = 1; i < sections.size(); ++i) p.drawLine(sections[i - 1], sections[i]);
    p.setPen(QPen(kInk, unit));
    p.setBrush(kSection);
    for (const QPointF& at : sections) p.drawEllipse(at, radius, radius);

    // D1 under the large end, D2 over the small one, between the wire centres.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, unit));
    const double tick = 3 * unit;
    const double clear = radius - c.d / 2 * scale + tick + unit;  // past the end coil's section
    dimension(p, cx - D1 / 2 * scale, cx + D1 / 2 * scale, bottom + clear, tick, QStringLiteral("D1"), true);
    const double top = bottom - c.L0 * scale;
    dimension(p, cx - D2 / 2 * scale, cx + D2 / 2 * scale, top - clear, tick, QStringLiteral("D2"), false);
    p.restore();
}

}  // namespace kestrum::designer_ui

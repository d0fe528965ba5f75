/*
 * Turns an evaluation into a ChartModel with chartOf, then paints that model with paintChart on
 * any painter: the ChartView widget, a page, or the picture made by chartImage. Both axes come
 * from axisScale: x over xMin..xMax with about six ticks, and y from zero to yMax with about five.
 * Frame maps values to device coordinates from those axes. Painting goes back to front: the shaded
 * zone, grid, axes and names, markers, the curve and its start point, the cone inset, and the
 * hover readout. ChartView keeps the model and a hover x. Its mouseMoveEvent reverses the same
 * mapping through plotArea and the same x scale, so the readout sits under the pointer.
 */
#include "designer_ui/chart.h"

#include <QFontMetricsF>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "common/axis_scale.h"
#include "designer/search.h"
#include "designer_ui/cone_sketch.h"
#include "qt_text.h"
#include "sheet/face.h"
#include "uiconfig.h"

namespace kestrum::designer_ui {
namespace {

using face::kCurve;
using face::kGrid;
const QColor& kInk = face::kDrawingInk;
// A working point's line is drawn as the curve it marks.
const QColor& kWork = face::kCurve;
// Point size shared by plotArea and paintChart, so the margins used for mouse mapping are the
// margins painted.
constexpr double kChartPt = 8;

// Tick spacing of 1, 2 or 5 times a power of ten, about `count` ticks over the span.
double niceStep(double span, int count)
{
    // A span that is zero, negative, NaN or infinite gives step 1, so log10 below never sees zero
    // or a negative value.
    if (!(span > 0) || !std::isfinite(span)) return 1;
    const double raw = span / count;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    const double f = raw / power;
    // Worked through: span 37 with count 5 gives raw 7.4, power 1, f 7.4, step 5. Span 0.8 gives
    // raw 0.16, power 0.1, f 1.6, step 0.2. An f of 7.5 or more rounds up to the next power of
    // ten.
    return (f < 1.5 ? 1 : f < 3.5 ? 2 : f < 7.5 ? 5 : 10) * power;
}

QString tickText(double v, double step)
{
    // Decimals come from the step. Step 0.2 gives ceil(0.699) = 1 and step 0.05 gives 2. For step
    // 0.1 the 1e-9 keeps ceil(1 − 1e-9) at 1, so an exact power of ten gets no extra digit. Steps
    // of 1 or more show none, and at most 6 are shown.
    const int decimals = step >= 1 ? 0 : std::min(6, static_cast<int>(std::ceil(-std::log10(step) - 1e-9)));
    QString s = QString::number(v, 'f', decimals);
    // A small negative value that rounds to zero would print as "-0", so the sign is dropped.
    if (s.startsWith(QLatin1Char('-')) && s.toDouble() == 0) s.remove(0, 1);
    return s;
}

QString figure(double v)
{
    const double a = std::fabs(v);
    // Precision falls as magnitude rises: 1234.5 shows no decimals, 123.45 one, 12.345 two, and
    // 0.5 shows as "0.500".
    return QString::number(v, 'f', a >= 1000 ? 0 : a >= 100 ? 1 : a >= 1 ? 2 : 3);
}

// Device pixels to a screen pixel: lines keep their weight on a page.
double unitOf(QPainter& p)
{
    // A 96 dpi screen gives 1 and a 600 dpi printer gives 6.25. The value never drops below 1, so
    // lines never get thinner than one pixel.
    return std::max(1.0, p.device()->logicalDpiY() / 96.0);
}

double niceCeil(double v)
{
    // A non-positive peak gives 1, so the y axis always has a positive span.
    if (!(v > 0)) return 1;
    const double step = niceStep(v, 5);
    // Worked through: 105 gives niceStep(105, 5) = 20, and ceil(5.25) · 20 = 120. An exact
    // multiple such as 100 stays 100 because of the 1e-9.
    return std::ceil(v / step - 1e-9) * step;
}

QColor markColor(designer::MarkStyle style)
{
    switch (style) {
        case designer::MarkStyle::Working:
            return kWork;
        case designer::MarkStyle::Free:
            return kInk;
        case designer::MarkStyle::Caution:
            return verdictColor(Verdict::Warn);
        case designer::MarkStyle::Limit:
        case designer::MarkStyle::SoftLimit:
            break;
    }
    return verdictColor(Verdict::Fail);
}

bool dashed(designer::MarkStyle style)
{
    // Only Working and Limit markers are solid; Free, Caution and SoftLimit markers are dashed.
    return style != designer::MarkStyle::Working && style != designer::MarkStyle::Limit;
}

// x maps x0..x1 linearly across the plot's width. y is measured from zero at the bottom edge up to
// y1 at the top, so both x1 − x0 and y1 must be nonzero.
struct Frame {
    QRectF plot;
    double x0, x1, y1;
    double toX(double x) const { return plot.left() + (x - x0) / (x1 - x0) * plot.width(); }
    double toY(double y) const { return plot.bottom() - y / y1 * plot.height(); }
};

}  // namespace

// Searches linearly for the first sample at or past x and interpolates back to the one before it,
// so the curve must rise in x.
std::optional<double> ChartModel::valueAt(double x) const
{
    // Outside the curve's x range, or with no samples, there is no value.
    if (curve.empty() || x < curve.front().x() || x > curve.back().x()) return std::nullopt;
    for (std::size_t i = 1; i < curve.size(); ++i) {
        const QPointF a = curve[i - 1], b = curve[i];
        if (x <= b.x()) {
            // Two samples at the same x are a vertical step, and its upper end is taken.
            if (b.x() == a.x()) return b.y();
            // Worked through: a = (10, 0), b = (20, 50), x = 14 gives 0 + 50 · 4 / 10 = 20.
            return a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x());
        }
    }
    // Reached only when the loop finds nothing, for example a one-sample curve where x equals that
    // sample's x.
    return curve.back().y();
}

ChartModel chartOf(const Evaluation& e)
{
    const designer::Plot& plot = e.plot;
    ChartModel m;
    m.xName = engineText(plot.xName);
    m.xUnit = toQString(plot.xUnit);
    m.yName = engineText(plot.yName);
    m.yUnit = toQString(plot.yUnit);
    // Each result row gives one point, taken from the columns the plot names.
    for (const auto& row : e.curve.rows) m.curve.emplace_back(row[plot.xColumn], row[plot.yColumn]);
    // Reversed so the curve runs in rising x, which valueAt and the start-point insertion depend
    // on.
    if (plot.backwards) std::reverse(m.curve.begin(), m.curve.end());
    // Appended after the reversal, so this point always comes last.
    if (plot.beyond) m.curve.emplace_back((*plot.beyond)[0], (*plot.beyond)[1]);
    m.xMin = plot.xMin;
    m.xMax = plot.xMax;
    // 5 % headroom above the peak, rounded up to a nice value: a peak of 100 becomes 105 and then
    // 120.
    m.yMax = niceCeil(plot.yPeak * 1.05);
    for (const designer::PlotMark& mark : plot.marks)
        m.markers.push_back({mark.x, engineText(mark.label), markColor(mark.style), dashed(mark.style)});
    m.shaded = plot.shaded;
    m.shadedLabel = engineText(plot.shadedLabel);
    if (plot.start) {
        m.startPoint = QPointF((*plot.start)[0], (*plot.start)[1]);
        // The point lies on the curve, most likely between two samples: the
        // line passes through it, so a knee there shows sharp.
        const auto after =
            std::find_if(m.curve.begin(), m.curve.end(), [&](const QPointF& c) { return c.x() >= m.startPoint->x(); });
        // Inserted only strictly between two samples. It is skipped before the first sample, past
        // the last, and where a sample already has that x. With samples at x 0, 10 and 20 and a
        // start at 5, the point goes in before the sample at 10.
        if (after != m.curve.begin() && after != m.curve.end() && after->x() > m.startPoint->x())
            m.curve.insert(after, *m.startPoint);
    }
    m.startLabel = engineText(plot.startLabel);
    m.cone = plot.cone;
    return m;
}

QRectF shadedLabelBox(const QRectF& plot, double a, double b, const QSizeF& text, double gap)
{
    // The label sits 1.2 text heights above the plot's bottom edge.
    const double top = plot.bottom() - text.height() * 1.2;
    const auto at = [&](double left) { return QRectF(left, top, text.width(), text.height()); };
    // Inside the zone, when it is wide enough.
    if (b - a >= text.width() + 2 * gap) return at((a + b - text.width()) / 2);
    // Else before it, where the lengths are below solid and nothing is drawn,
    // or after it; never across the lines that bound it.
    if (a - plot.left() >= text.width() + gap) return at(a - gap - text.width());
    // Worked through: plot from 50 to 450, zone 300..320, text width 60, gap 4. The zone needs 68
    // but is 20 wide. There are 250 free on the left, which covers 64, so the box starts at 236.
    if (plot.right() - b >= text.width() + gap) return at(b + gap);
    // When no side has room, the box is placed as far left as the plot allows.
    return at(std::max(plot.left(), a - gap - text.width()));
}

QRectF plotArea(const QPaintDevice* device, const QRectF& box)
{
    const QFontMetricsF fm(face::font(kChartPt), device);
    const double h = fm.height();
    // The left margin holds a tick label as wide as "00000.0" plus room for the tick and spacing.
    const double left = fm.horizontalAdvance(QStringLiteral("00000.0")) + h * 1.8;
    // The top margin holds the y axis name and two rows of marker labels. The bottom margin holds
    // the x tick labels and the x axis name.
    return box.adjusted(left, h * 2.6, -h * 1.2, -h * 2.8);
}

void paintChart(QPainter& p, const QRectF& box, const ChartModel& m, std::optional<double> hoverX)
{
    // Every state change below is undone by the closing restore, so the caller's painter comes
    // back unchanged.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double u = unitOf(p);
    const QFont font = face::font(kChartPt);
    const QFontMetricsF fm(font, p.device());
    const double h = fm.height();
    p.setFont(font);

    // These tick counts must match mouseMoveEvent's axisScale call, or the hover x drifts from the
    // pointer.
    const AxisScale xAxis = axisScale(m.xMin, m.xMax, 6), yAxis = axisScale(0, m.yMax, 5);
    Frame f{plotArea(p.device(), box), xAxis.lo, xAxis.hi, yAxis.hi};
    const QRectF& plot = f.plot;

    // Zone to avoid, behind everything.
    if (m.shaded) {
        // The zone is clamped to the plot, so any part beyond the axes is dropped. When the whole
        // zone lies outside, a equals b and nothing is drawn.
        const double a = std::clamp(f.toX(m.shaded->first), plot.left(), plot.right());
        const double b = std::clamp(f.toX(m.shaded->second), plot.left(), plot.right());
        if (b > a) {
            p.fillRect(QRectF(a, plot.top(), b - a, plot.height()), face::kAvoid);
            p.setPen(verdictColor(Verdict::Fail));
            const double width = fm.horizontalAdvance(m.shadedLabel);
            p.drawText(shadedLabelBox(plot, a, b, QSizeF(width, h), u * 4), Qt::AlignCenter, m.shadedLabel);
        }
    }

    // Grid and ticks.
    const double xStep = xAxis.step, yStep = yAxis.step;
    p.setPen(QPen(kGrid, u * 0.8));
    for (double x : xAxis.ticks) p.drawLine(QPointF(f.toX(x), plot.top()), QPointF(f.toX(x), plot.bottom()));
    for (double y : yAxis.ticks)
        if (y > 0) p.drawLine(QPointF(plot.left(), f.toY(y)), QPointF(plot.right(), f.toY(y)));

    p.setPen(QPen(kInk, u));
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawLine(plot.bottomLeft(), plot.topLeft());
    for (double x : xAxis.ticks) {
        const double px = f.toX(x);
        p.drawLine(QPointF(px, plot.bottom()), QPointF(px, plot.bottom() + u * 4));
        p.drawText(QRectF(px - h * 3, plot.bottom() + u * 5, h * 6, h), Qt::AlignHCenter | Qt::AlignTop,
                   tickText(x, xStep));
    }
    for (double y : yAxis.ticks) {
        const double py = f.toY(y);
        p.drawLine(QPointF(plot.left() - u * 4, py), QPointF(plot.left(), py));
        // y labels are right-aligned in the margin, ending 6u short of the axis.
        p.drawText(QRectF(box.left(), py - h / 2, plot.left() - box.left() - u * 6, h),
                   Qt::AlignRight | Qt::AlignVCenter, tickText(y, yStep));
    }
    // Axis names with units.
    p.drawText(QRectF(plot.left(), plot.bottom() + h * 1.5, plot.width(), h), Qt::AlignHCenter | Qt::AlignTop,
               Designer::tr("%1（%2）").arg(m.xName, m.xUnit));
    p.drawText(QRectF(box.left(), box.top(), box.width(), h), Qt::AlignLeft | Qt::AlignTop,
               Designer::tr("%1（%2）").arg(m.yName, m.yUnit));

    p.save();
    // The clip reaches 2.4 text heights above the plot so both label rows show, but only 3u to
    // each side.
    p.setClipRect(plot.adjusted(-u * 3, -h * 2.4, u * 3, u * 3));
    // Markers, their names over the plot, alternating rows so neighbours do not collide.
    int row = 0;
    for (const ChartMarker& mk : m.markers) {
        // Markers off the x axis are skipped and do not advance the row, so only shown markers
        // alternate.
        if (mk.x < f.x0 || mk.x > f.x1) continue;
        const double px = f.toX(mk.x);
        QPen pen(mk.color, u * 1.2);
        if (mk.dashed) pen.setStyle(Qt::DashLine);
        p.setPen(pen);
        p.drawLine(QPointF(px, plot.top()), QPointF(px, plot.bottom()));
        p.setPen(mk.color);
        // Even rows sit 1.1 text heights above the plot and odd rows 2.2.
        const double top = plot.top() - h * (row % 2 == 0 ? 1.1 : 2.2);
        p.drawText(QRectF(px - h * 4, top, h * 8, h), Qt::AlignHCenter | Qt::AlignBottom, mk.label);
        ++row;
    }
    p.restore();

    // The curve.
    p.save();
    // Tighter clip: curve segments above yMax or past the x axis are cut 3u beyond the plot.
    p.setClipRect(plot.adjusted(-u * 3, -u * 3, u * 3, u * 3));
    if (!m.curve.empty()) {
        QPainterPath path(QPointF(f.toX(m.curve.front().x()), f.toY(m.curve.front().y())));
        for (std::size_t i = 1; i < m.curve.size(); ++i) path.lineTo(f.toX(m.curve[i].x()), f.toY(m.curve[i].y()));
        p.setPen(QPen(kCurve, u * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    if (m.startPoint) {
        const QPointF at(f.toX(m.startPoint->x()), f.toY(m.startPoint->y()));
        p.setPen(QPen(kCurve, u));
        p.setBrush(Qt::white);
        p.drawEllipse(at, u * 3.5, u * 3.5);
        p.setPen(kInk);
        // Written on the side of the point the curve leaves free: below a
        // rising curve, above a falling one.
        const auto next =
            std::find_if(m.curve.begin(), m.curve.end(), [&](const QPointF& c) { return c.x() > m.startPoint->x(); });
        // The curve's next sample to the right decides the slope. When there is none, the curve
        // counts as rising.
        const bool falling = next != m.curve.end() && next->y() < m.startPoint->y();
        p.drawText(QRectF(at.x() + u * 6, at.y() - (falling ? h * 1.2 : h * 0.2), h * 10, h),
                   Qt::AlignLeft | Qt::AlignTop,
                   QStringLiteral("%1 = %2 N").arg(m.startLabel, figure(m.startPoint->y())));
    }
    p.restore();

    // The cone beside its curve, where a compression spring's curve leaves
    // the plot empty: long lengths, high loads.
    if (m.cone && drawable(*m.cone)) {
        // Inset in the upper right: 24 % of the plot's width, half its height, 4u in from the
        // corner.
        const QRectF inset(plot.right() - plot.width() * 0.24 - u * 4, plot.top() + u * 4, plot.width() * 0.24,
                           plot.height() * 0.5);
        p.setPen(QPen(kGrid, u));
        p.setBrush(Qt::white);
        p.drawRect(inset);
        paintConeSketch(p, inset.adjusted(u * 3, u * 3, -u * 3, -u * 3), *m.cone);
    }

    // The figures under the mouse.
    if (hoverX) {
        // Nothing is marked when the hover x falls outside the curve.
        if (const auto y = m.valueAt(*hoverX)) {
            const QPointF at(f.toX(*hoverX), f.toY(*y));
            p.setPen(QPen(kInk, u, Qt::DotLine));
            p.drawLine(QPointF(at.x(), plot.top()), QPointF(at.x(), plot.bottom()));
            p.drawLine(QPointF(plot.left(), at.y()), QPointF(plot.right(), at.y()));
            p.setPen(QPen(kCurve, u));
            p.setBrush(kCurve);
            p.drawEllipse(at, u * 3, u * 3);
            const QString text = Designer::tr("%1 = %2 %3，%4 = %5 %6")
                                     .arg(m.xName, figure(*hoverX), m.xUnit, m.yName, figure(*y), m.yUnit);
            const double w = fm.horizontalAdvance(text) + h;
            QRectF tip(at.x() + u * 8, at.y() - h * 1.8, w, h * 1.3);
            // The tip flips to the left of the point when it would pass the right edge, and below
            // the point when it would rise above the top.
            if (tip.right() > plot.right()) tip.moveRight(at.x() - u * 8);
            if (tip.top() < plot.top()) tip.moveTop(at.y() + u * 8);
            p.setPen(QPen(kInk, u * 0.8));
            p.setBrush(face::kTip);
            p.drawRect(tip);
            p.drawText(tip, Qt::AlignCenter, text);
        }
    }
    p.restore();
}

QImage chartImage(const ChartModel& model, const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    // A picture larger than the chart on the screen is the same chart
    // enlarged, its texts and lines with it, not more room around small print.
    const double scale = std::max(1.0, std::min(size.width() / double(ui::designer::kChartShownWidth),
                                                size.height() / double(ui::designer::kChartShownHeight)));
    p.scale(scale, scale);
    // The box is in logical units (size / scale) with the same 4-unit inset as the widget.
    paintChart(p, QRectF(QPointF(0, 0), QSizeF(size) / scale).adjusted(4, 4, -4, -4), model);
    return image;
}

ChartView::ChartView(QWidget* parent) : QWidget(parent)
{
    // Tracking lets moves without a pressed button reach mouseMoveEvent.
    setMouseTracking(true);
    // The paint event fills the whole rectangle white, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(ui::designer::kChartMinWidth, ui::designer::kChartMinHeight);
}

void ChartView::setModel(std::optional<ChartModel> model)
{
    // The hover x is kept, so a new model is read out at the same place.
    model_ = std::move(model);
    update();
}

void ChartView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // Without a model the widget stays blank white. The 4-pixel inset matches mouseMoveEvent.
    if (model_) paintChart(p, QRectF(rect()).adjusted(4, 4, -4, -4), *model_, hoverX_);
}

void ChartView::mouseMoveEvent(QMouseEvent* event)
{
    if (!model_) return;
    const QRectF plot = plotArea(this, QRectF(rect()).adjusted(4, 4, -4, -4));
    const double px = event->position().x();
    // Outside the plot's width the readout is cleared.
    if (px < plot.left() || px > plot.right()) {
        hoverX_.reset();
    } else {
        const AxisScale x = axisScale(model_->xMin, model_->xMax, 6);
        // Inverse of Frame::toX. With plot left 100, width 400, lo 0 and hi 50, px 300 maps to 25.
        hoverX_ = x.lo + (px - plot.left()) / plot.width() * (x.hi - x.lo);
    }
    update();
}

void ChartView::leaveEvent(QEvent*)
{
    // The readout disappears when the pointer leaves the widget.
    hoverX_.reset();
    update();
}

}  // namespace kestrum::designer_ui

#include "designer_ui/goodman.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "designer_ui/model.h"
#include "sheet/face.h"
#include "uiconfig.h"

namespace kestrum::designer_ui {
namespace {

using designer::Verdict;

using face::kGrid;
const QColor& kInk = face::kDrawingInk;
// The Goodman line in a darker red than the zone beyond it.
const QColor kLine(0x8b, 0x1a, 0x1a);
// The load line is drawn as the load chart's curve.
const QColor& kLoad = face::kCurve;

// No spring wire comes near this; it keeps any figure's place finite.
constexpr double kLargestStress = 1e7;  // MPa

// A figure fit to place on the axes: finite, not negative, not absurd.
double placeable(double v)
{
    return std::isfinite(v) && v > 0 ? std::min(v, kLargestStress) : 0;
}

// The model's figures, each one placeable, and the line and factor only
// where they make sense.
struct Figures {
    double Ssu, Ssa, Ssm, tau_a, tau_m;
    std::optional<double> Sse;
    std::optional<QPointF> limit;  // where the load line meets the Goodman line
    std::optional<double> n_f;
};

Figures figuresOf(const GoodmanModel& m)
{
    Figures f{placeable(m.Ssu), placeable(m.Ssa), placeable(m.Ssm), placeable(m.tau_a), placeable(m.tau_m), {}, {}, {}};
    if (m.Sse && placeable(*m.Sse) > 0 && f.Ssu > 0) f.Sse = placeable(*m.Sse);
    if (m.n_f && std::isfinite(*m.n_f) && *m.n_f > 0) {
        f.n_f = *m.n_f;
        if (f.Sse) f.limit = QPointF(placeable(*m.n_f * f.tau_m), placeable(*m.n_f * f.tau_a));
    }
    return f;
}

// Tick spacing of 1, 2 or 5 times a power of ten, about `count` ticks up to top.
double niceStep(double top, int count)
{
    if (!(top > 0) || !std::isfinite(top)) return 1;
    const double raw = top / count;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    const double f = raw / power;
    return (f < 1.5 ? 1 : f < 3.5 ? 2 : f < 7.5 ? 5 : 10) * power;
}

double niceCeil(double v)
{
    if (!(v > 0) || !std::isfinite(v)) return 1;
    const double step = niceStep(v, 5);
    return std::ceil(v / step - 1e-9) * step;
}

QString tickText(double v, double step)
{
    const int decimals = step >= 1 ? 0 : std::min(6, static_cast<int>(std::ceil(-std::log10(step) - 1e-9)));
    return QString::number(v, 'f', decimals);
}

QString stress(double v)
{
    return QString::number(v, 'f', v >= 1000 ? 0 : 1);
}

double unitOf(QPainter& p)
{
    return std::max(1.0, p.device()->logicalDpiY() / 96.0);
}

QRectF plotIn(const QPaintDevice* device, const QRectF& box)
{
    const QFontMetricsF fm(face::font(8), device);
    const double h = fm.height();
    const double left = fm.horizontalAdvance(QStringLiteral("0000000")) + h * 1.8;
    QRectF plot = box.adjusted(left, h * 2.6, -h * 1.2, -h * 2.8);
    // A box too small for the margins still gets a plot inside it.
    if (!(plot.width() > 1)) plot = QRectF(box.left() + box.width() / 4, plot.top(), box.width() / 2, plot.height());
    if (!(plot.height() > 1)) plot = QRectF(plot.left(), box.top() + box.height() / 4, plot.width(), box.height() / 2);
    return plot.intersected(box);
}

// A label's box moved inside `area`, its text shortened to fit.
void label(QPainter& p, QRectF r, const QRectF& area, int align, const QString& text)
{
    const QFontMetricsF fm(p.font(), p.device());
    const QString fitted = fm.elidedText(text, Qt::ElideRight, area.width());
    r.setWidth(std::min(std::max(r.width(), fm.horizontalAdvance(fitted) + 2), area.width()));
    r.setHeight(std::min(r.height(), area.height()));
    if (r.right() > area.right()) r.moveRight(area.right());
    if (r.left() < area.left()) r.moveLeft(area.left());
    if (r.bottom() > area.bottom()) r.moveBottom(area.bottom());
    if (r.top() < area.top()) r.moveTop(area.top());
    p.drawText(r, align, fitted);
}

// Whether a segment passes through a rectangle.
bool crosses(const QRectF& r, const QLineF& segment)
{
    if (r.contains(segment.p1()) || r.contains(segment.p2())) return true;
    const QLineF edges[] = {{r.topLeft(), r.topRight()},
                            {r.topRight(), r.bottomRight()},
                            {r.bottomRight(), r.bottomLeft()},
                            {r.bottomLeft(), r.topLeft()}};
    for (const QLineF& edge : edges)
        if (segment.intersects(edge, nullptr) == QLineF::BoundedIntersection) return true;
    return false;
}

// Of a few places for a label block of that size beside a point, the first
// that lies in the plot and crosses none of the lines or boxes drawn near
// it; the first of them when none is clear.
QRectF clearPlace(QPointF at, QSizeF size, double gap, const QRectF& plot, std::span<const QLineF> lines,
                  std::span<const QRectF> boxes)
{
    const double w = size.width(), h = size.height();
    const QRectF places[] = {
        {at.x() + gap, at.y() - h / 2, w, h},       {at.x() + gap, at.y() + gap, w, h},
        {at.x() + gap, at.y() - gap - h, w, h},     {at.x() - gap - w, at.y() + gap, w, h},
        {at.x() - gap - w, at.y() - gap - h, w, h}, {at.x() - gap - w, at.y() - h / 2, w, h},
    };
    for (const QRectF& r : places) {
        bool clear = plot.contains(r);
        for (const QLineF& l : lines) clear = clear && !crosses(r, l);
        for (const QRectF& b : boxes) clear = clear && !r.intersects(b);
        if (clear) return r;
    }
    return places[0];
}

}  // namespace

GoodmanModel goodmanOf(const designer::Fatigue& f, Verdict verdict)
{
    GoodmanModel m;
    m.Ssu = f.Ssu;
    m.Ssa = f.Ssa;
    m.Ssm = f.Ssm;
    if (f.SseGiven()) m.Sse = f.Sse;
    m.tau_a = f.tau_a;
    m.tau_m = f.tau_m;
    if (f.nfGiven()) m.n_f = f.n_f;
    m.verdict = verdict;
    return m;
}

std::optional<GoodmanModel> goodmanOf(std::span<const designer::Quantity> quantities,
                                      std::span<const designer::Check> checks)
{
    auto find = [&](std::string_view name) -> std::optional<double> {
        for (const designer::Quantity& q : quantities)
            if (q.name() == name) return q.value;
        return std::nullopt;
    };
    const auto tau_a = find("tau_a"), tau_m = find("tau_m"), Ssu = find("Ssu"), Ssa = find("Ssa"), Ssm = find("Ssm");
    if (!(tau_a && tau_m && Ssu && Ssa && Ssm)) return std::nullopt;
    GoodmanModel m;
    m.tau_a = *tau_a;
    m.tau_m = *tau_m;
    m.Ssu = *Ssu;
    m.Ssa = *Ssa;
    m.Ssm = *Ssm;
    m.Sse = find("Sse");
    m.n_f = find("n_f");
    m.verdict = Verdict::Warn;
    for (const designer::Check& c : checks)
        if (c.id == "fatigue") m.verdict = c.verdict;
    return m;
}

GoodmanFrame goodmanFrame(const QPaintDevice* device, const QRectF& box, const GoodmanModel& model)
{
    const Figures f = figuresOf(model);
    // Without a line the wire's strengths mean nothing here: the axes fit the working point.
    double right = std::max({f.Sse ? f.Ssu : 0.0, f.tau_m, f.Sse ? f.Ssm : 0.0});
    double top = std::max({f.Sse.value_or(0), f.tau_a, f.Sse ? f.Ssa : 0.0});
    if (f.limit) {
        right = std::max(right, f.limit->x());
        top = std::max(top, f.limit->y());
    }
    // Room over the highest point for its label.
    return {plotIn(device, box), niceCeil(right * 1.08), niceCeil(top * 1.2)};
}

void paintGoodman(QPainter& p, const QRectF& box, const GoodmanModel& model)
{
    p.save();
    p.setClipRect(box, Qt::IntersectClip);
    p.setRenderHint(QPainter::Antialiasing);
    const double u = unitOf(p);
    p.setFont(face::font(8));
    const QFontMetricsF fm(p.font(), p.device());
    const double h = fm.height();

    const Figures f = figuresOf(model);
    const GoodmanFrame frame = goodmanFrame(p.device(), box, model);
    const QRectF& plot = frame.plot;

    // Above the line the wire will not last: shaded behind everything.
    if (f.Sse) {
        const QPolygonF unsafe({frame.at(0, *f.Sse), frame.at(f.Ssu, 0), frame.at(frame.xMax, 0),
                                frame.at(frame.xMax, frame.yMax), frame.at(0, frame.yMax)});
        p.setPen(Qt::NoPen);
        p.setBrush(face::kAvoid);
        p.drawPolygon(unsafe);
        p.setBrush(Qt::NoBrush);
    }

    // Grid, axes, ticks and their figures.
    const double xStep = niceStep(frame.xMax, 6), yStep = niceStep(frame.yMax, 5);
    const int xTicks = static_cast<int>(std::floor(frame.xMax / xStep + 1e-9));
    const int yTicks = static_cast<int>(std::floor(frame.yMax / yStep + 1e-9));
    p.setPen(QPen(kGrid, u * 0.8));
    for (int i = 1; i <= xTicks; ++i) p.drawLine(frame.at(i * xStep, 0), frame.at(i * xStep, frame.yMax));
    for (int i = 1; i <= yTicks; ++i) p.drawLine(frame.at(0, i * yStep), frame.at(frame.xMax, i * yStep));
    p.setPen(QPen(kInk, u));
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawLine(plot.bottomLeft(), plot.topLeft());
    for (int i = 0; i <= xTicks; ++i) {
        const QPointF at = frame.at(i * xStep, 0);
        p.drawLine(at, at + QPointF(0, u * 4));
        label(p, QRectF(at.x() - h * 3, plot.bottom() + u * 5, h * 6, h), box, Qt::AlignHCenter | Qt::AlignTop,
              tickText(i * xStep, xStep));
    }
    for (int i = 0; i <= yTicks; ++i) {
        const QPointF at = frame.at(0, i * yStep);
        p.drawLine(at - QPointF(u * 4, 0), at);
        label(p, QRectF(box.left(), at.y() - h / 2, plot.left() - box.left() - u * 6, h), box,
              Qt::AlignRight | Qt::AlignVCenter, tickText(i * yStep, yStep));
    }
    label(p, QRectF(plot.left(), plot.bottom() + h * 1.5, plot.width(), h), box, Qt::AlignHCenter | Qt::AlignTop,
          Designer::tr("平均应力 τm（MPa）"));
    label(p, QRectF(box.left(), box.top(), box.width(), h), box, Qt::AlignLeft | Qt::AlignTop,
          Designer::tr("应力幅 τa（MPa）"));

    // A diagram squeezed small (beside the chart on a full sheet) keeps its
    // lines, points and safety factor and leaves out the other labels.
    const bool roomy = plot.height() > h * 8 && plot.width() > h * 16;

    // Lines and labels already drawn, for the working point's label to keep clear of.
    std::vector<QLineF> lines;
    std::vector<QRectF> taken;
    if (f.Sse) {
        p.setPen(kLine);
        if (roomy)
            label(p, QRectF(plot.right() - h * 8, plot.top() + u * 4, h * 8 - u * 4, h), plot,
                  Qt::AlignRight | Qt::AlignTop, Designer::tr("不安全区"));

        const QPointF top = frame.at(0, *f.Sse), foot = frame.at(f.Ssu, 0);
        p.setPen(QPen(kLine, u * 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(top, foot);
        lines.emplace_back(top, foot);
        p.setPen(kLine);
        if (roomy) {
            label(p, QRectF(top.x() + u * 6, top.y() - h * 1.2, h * 10, h), plot, Qt::AlignLeft | Qt::AlignBottom,
                  QStringLiteral("Sse = %1").arg(stress(*f.Sse)));
            const QString ssu = QStringLiteral("Ssu = %1").arg(stress(f.Ssu));
            const QRectF ssuPlace =
                clearPlace(foot, QSizeF(fm.horizontalAdvance(ssu) + u * 2, h), u * 4, plot, lines, {});
            label(p, ssuPlace, plot, Qt::AlignLeft | Qt::AlignVCenter, ssu);
            // Over the line: it falls to the right, so text starting right of a
            // point of it and ending above that point stays clear of it.
            const QPointF mid = (top * 0.35 + foot * 0.65);
            label(p, QRectF(mid.x() + u * 6, mid.y() - h - u * 4, h * 8, h), plot, Qt::AlignLeft | Qt::AlignBottom,
                  Designer::tr("Goodman 线"));
        }

        // Zimmerli's endurance point lies on the line by construction.
        const QPointF endurance = frame.at(f.Ssm, f.Ssa);
        p.setPen(QPen(kLine, u * 1.5));
        p.setBrush(Qt::white);
        p.drawEllipse(endurance, u * 3.5, u * 3.5);
        p.setBrush(Qt::NoBrush);
        p.setPen(kLine);
        // Under the line, to the left: clear of it for the same reason.
        const QRectF enduranceLabel(endurance.x() - h * 4 - u * 6, endurance.y() + u * 4, h * 4, h);
        if (roomy) {
            label(p, enduranceLabel, plot, Qt::AlignRight | Qt::AlignTop, Designer::tr("耐久点"));
            taken.push_back(enduranceLabel);
        }
        taken.push_back(QRectF(endurance - QPointF(u * 4, u * 4), QSizeF(u * 8, u * 8)));
    } else {
        p.setPen(kInk);
        label(p, QRectF(plot.left(), plot.top() + h, plot.width(), h), plot, Qt::AlignHCenter | Qt::AlignTop,
              Designer::tr("无耐久数据，不画 Goodman 线"));
    }

    // The load line: the working point scaled from the origin until it
    // meets the Goodman line, n_f times as far.
    const QPointF origin = frame.at(0, 0), work = frame.at(f.tau_m, f.tau_a);
    const QLineF loadLine(origin, f.limit ? frame.at(f.limit->x(), f.limit->y()) : work);
    p.setPen(QPen(kLoad, u * 1.2, Qt::DashLine));
    p.drawLine(loadLine);
    lines.push_back(loadLine);
    if (f.limit) {
        const QPointF at = loadLine.p2();
        p.setPen(QPen(kLoad, u * 1.2));
        p.drawLine(at - QPointF(u * 4, u * 4), at + QPointF(u * 4, u * 4));
        p.drawLine(at - QPointF(u * 4, -u * 4), at + QPointF(u * 4, -u * 4));
    }

    const QColor workColor = verdictColor(model.verdict);
    p.setPen(QPen(workColor.darker(130), u));
    p.setBrush(workColor);
    p.drawEllipse(work, u * 4, u * 4);
    p.setBrush(Qt::NoBrush);

    // Its figures and the safety factor, in a block beside it that keeps
    // clear of the lines.
    const QString what = roomy ? Designer::tr("工作点（%1, %2）").arg(stress(f.tau_m), stress(f.tau_a)) : QString();
    const QString factor =
        f.n_f ? QStringLiteral("n = %1").arg(QString::fromStdString(designer::safetyFactorText(*f.n_f))) : QString();
    const QSizeF block(std::max(fm.horizontalAdvance(what), fm.horizontalAdvance(factor)) + u * 2,
                       (what.isEmpty() ? 0 : h) + (factor.isEmpty() ? 0 : h));
    const QRectF place = clearPlace(work, block, u * 8, plot, lines, taken);
    const int side = place.left() >= work.x() ? Qt::AlignLeft : Qt::AlignRight;
    p.setPen(kInk);
    if (!what.isEmpty())
        label(p, QRectF(place.topLeft(), QSizeF(place.width(), h)), plot, side | Qt::AlignVCenter, what);
    if (!factor.isEmpty()) {
        p.setPen(workColor.darker(130));
        label(p, QRectF(place.left(), place.bottom() - h, place.width(), h), plot, side | Qt::AlignVCenter, factor);
    }
    p.restore();
}

QImage goodmanImage(const GoodmanModel& model, const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    paintGoodman(p, QRectF(QPointF(0, 0), QSizeF(size)).adjusted(4, 4, -4, -4), model);
    return image;
}

GoodmanView::GoodmanView(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(ui::designer::kChartMinWidth, ui::designer::kChartMinHeight);
}

void GoodmanView::setModel(std::optional<GoodmanModel> model)
{
    model_ = std::move(model);
    update();
}

void GoodmanView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (model_) paintGoodman(p, QRectF(rect()).adjusted(4, 4, -4, -4), *model_);
}

}  // namespace kestrum::designer_ui

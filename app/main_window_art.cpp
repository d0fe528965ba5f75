#include "main_window_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <initializer_list>

#include "uiconfig.h"

namespace kestrum::art {
namespace {

// A closed ridge: the points across, then down to `base` at both ends.
QPainterPath ridge(std::initializer_list<QPointF> points, qreal base)
{
    QPainterPath path;
    path.moveTo(points.begin()->x(), base);
    for (const QPointF& p : points) path.lineTo(p);
    path.lineTo((points.end() - 1)->x(), base);
    path.closeSubpath();
    return path;
}

// A band whose colour runs from `top` to `bottom`, filled a row at a time:
// each row is one colour, and a solid row fills many times faster than a
// gradient, which works its colour out pixel by pixel.
void verticalGradient(QPainter& p, int left, int top, int width, int height, const QColor& from, const QColor& to)
{
    for (int row = 0; row < height; ++row) {
        const qreal t = (row + 0.5) / height;
        const auto mix = [t](int a, int b) { return qRound(a + (b - a) * t); };
        p.fillRect(left, top + row, width, 1,
                   QColor(mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue())));
    }
}

void pine(QPainter& p, qreal x, qreal groundY, qreal height)
{
    const qreal w = height * 0.42;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(92, 64, 40));
    p.drawRect(QRectF(x - height * 0.04, groundY - height * 0.18, height * 0.08, height * 0.18));
    p.setBrush(QColor(28, 78, 44));
    for (int tier = 0; tier < 3; ++tier) {
        const qreal bottom = groundY - height * (0.12 + tier * 0.26);
        const qreal top = bottom - height * 0.45;
        const qreal half = w * (1.0 - tier * 0.22) / 2;
        const QPointF tri[] = {{x - half, bottom}, {x + half, bottom}, {x, top}};
        p.drawPolygon(tri, 3);
    }
}

void cloud(QPainter& p, qreal x, qreal y, qreal s)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(QRectF(x, y, 90 * s, 34 * s));
    p.drawEllipse(QRectF(x + 30 * s, y - 18 * s, 70 * s, 46 * s));
    p.drawEllipse(QRectF(x + 70 * s, y - 4 * s, 80 * s, 36 * s));
}

// A coil seen from the side: light strokes behind, dark strokes in front.
void coil(QPainter& p, const QRectF& box, int turns, const QColor& front, qreal width = 1.5)
{
    const qreal pitch = box.width() / turns;
    for (int k = 0; k < turns; ++k) {
        const qreal x = box.left() + k * pitch;
        p.setPen(QPen(front.lighter(160), width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, box.bottom()), QPointF(x + pitch / 2, box.top()));
        p.setPen(QPen(front, width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x + pitch / 2, box.top()), QPointF(x + pitch, box.bottom()));
    }
}

void arrow(QPainter& p, QPointF from, QPointF to, const QColor& color)
{
    p.setPen(QPen(color, 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    const QPointF d = to - from;
    const qreal len = std::hypot(d.x(), d.y());
    const QPointF u = d / len;
    const QPointF n(-u.y(), u.x());
    const QPointF head[] = {to, to - u * 4 + n * 3, to - u * 4 - n * 3};
    p.setBrush(color);
    p.setPen(Qt::NoPen);
    p.drawPolygon(head, 3);
}

// The yen sign and the question mark are drawn as strokes: a font lookup
// for two tiny pictures would cost more start-up time than the whole toolbar.
void yenSign(QPainter& p, const QColor& color)
{
    p.setPen(QPen(color, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const QPointF arms[] = {QPointF(6, 4.5), QPointF(10, 10), QPointF(14, 4.5)};
    p.drawPolyline(arms, 3);
    p.drawLine(QPointF(10, 10), QPointF(10, 16));
    p.drawLine(QPointF(6.5, 11), QPointF(13.5, 11));
    p.drawLine(QPointF(6.5, 13.5), QPointF(13.5, 13.5));
}

void questionMark(QPainter& p, const QColor& color)
{
    p.setPen(QPen(color, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath hook;
    hook.moveTo(6.8, 7.5);
    hook.cubicTo(6.8, 3.8, 13.2, 3.8, 13.2, 7.5);
    hook.cubicTo(13.2, 9.8, 10, 10, 10, 12.5);
    p.drawPath(hook);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(QPointF(10, 15.6), 1.4, 1.4);
}

const QColor kSteel(40, 70, 120);

void drawPicture(QPainter& p, int index)
{
    switch (index) {
        case 1:  // round-wire spring
            coil(p, QRectF(2, 4, 16, 12), 5, kSteel);
            break;
        case 2: {  // hollow round stock: a tube and its open end
            QLinearGradient body(0, 6, 0, 15);
            body.setColorAt(0, QColor(210, 210, 220));
            body.setColorAt(1, QColor(90, 90, 110));
            p.setPen(QPen(QColor(50, 50, 70), 1));
            p.setBrush(body);
            p.drawRect(QRectF(3, 6, 12, 9));
            p.drawEllipse(QRectF(12, 5.5, 6, 10));
            p.setBrush(QColor(30, 30, 40));
            p.drawEllipse(QRectF(13.8, 8.5, 2.4, 4));
            break;
        }
        case 3: {  // serpentine spring: straight runs joined by half turns, top and bottom in turn
            const qreal r = 1.75;
            QPainterPath path(QPointF(3, 17));
            for (int k = 0; k < 4; ++k) {
                const qreal x = 3 + k * 2 * r;
                const bool overTheTop = k % 2 == 0;
                const qreal y = overTheTop ? 5 : 15;
                path.lineTo(x, y);
                path.arcTo(QRectF(x, y - r, 2 * r, 2 * r), 180, overTheTop ? -180 : 180);
            }
            path.lineTo(3 + 8 * r, 5);
            p.setPen(QPen(kSteel, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPath(path);
            break;
        }
        case 4: {  // clock spring: a flat strip wound as a spiral
            QPainterPath path(QPointF(10, 10));
            for (int step = 1; step <= 80; ++step) {
                const qreal a = step * 0.25;
                const qreal r = 0.55 * a;
                path.lineTo(10 + r * std::cos(a), 10 + r * std::sin(a));
            }
            p.setPen(QPen(QColor(150, 90, 30), 1.3));
            p.setBrush(Qt::NoBrush);
            p.drawPath(path);
            break;
        }
        case 5:  // die spring: rectangular wire, colour-coded
            coil(p, QRectF(2, 3, 16, 14), 4, QColor(20, 130, 60), 3);
            break;
        case 6: {  // quotation: a coin
            QRadialGradient gold(8, 7, 10);
            gold.setColorAt(0, QColor(255, 236, 140));
            gold.setColorAt(1, QColor(200, 150, 20));
            p.setPen(QPen(QColor(140, 100, 10), 1));
            p.setBrush(gold);
            p.drawEllipse(QRectF(1.5, 1.5, 17, 17));
            yenSign(p, QColor(120, 70, 0));
            break;
        }
        case 7:  // compression spring between plates, pressed down
            p.fillRect(QRectF(3, 6, 14, 1.5), QColor(80, 80, 80));
            p.fillRect(QRectF(3, 17.5, 14, 1.5), QColor(80, 80, 80));
            coil(p, QRectF(4, 8, 12, 9), 4, kSteel);
            arrow(p, QPointF(10, 0), QPointF(10, 5.5), QColor(200, 30, 30));
            break;
        case 8:  // conical spring: coils narrowing upwards
            p.setPen(QPen(kSteel, 1.3));
            p.setBrush(Qt::NoBrush);
            for (int k = 0; k < 5; ++k) {
                const qreal half = 8.5 - k * 1.5;
                p.drawEllipse(QRectF(10 - half, 15 - k * 3, 2 * half, 3));
            }
            break;
        case 9:  // torsion spring with its two legs
            coil(p, QRectF(6, 7, 8, 8), 3, kSteel);
            p.setPen(QPen(kSteel, 1.5, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(6, 15), QPointF(1, 19));
            p.drawLine(QPointF(14, 7), QPointF(19, 1));
            break;
        case 10:  // extension spring with its hooks
            coil(p, QRectF(5, 7, 10, 6), 5, kSteel, 1.3);
            p.setPen(QPen(kSteel, 1.3));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QRectF(0.8, 7, 4.5, 6));
            p.drawEllipse(QRectF(14.7, 7, 4.5, 6));
            break;
        case 11:  // help
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(30, 90, 200));
            p.drawEllipse(QRectF(1, 1, 18, 18));
            questionMark(p, Qt::white);
            break;
        case 12:  // the desktop calculator program
            p.setPen(QPen(QColor(60, 60, 60), 1));
            p.setBrush(QColor(200, 200, 190));
            p.drawRoundedRect(QRectF(3.5, 1.5, 13, 17), 1.5, 1.5);
            p.setBrush(QColor(150, 190, 150));
            p.drawRect(QRectF(5.5, 3.5, 9, 3.5));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(70, 70, 70));
            for (int row = 0; row < 3; ++row)
                for (int col = 0; col < 3; ++col) p.drawRect(QRectF(5.5 + col * 3.2, 9 + row * 3, 2.2, 2));
            break;
        case 13:  // unit conversion: one way and back
            arrow(p, QPointF(2, 7), QPointF(18, 7), QColor(20, 120, 40));
            arrow(p, QPointF(18, 13), QPointF(2, 13), QColor(180, 40, 40));
            break;
        default: {  // the program's own mark
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(30, 90, 200));
            p.drawRoundedRect(QRectF(1, 1, 18, 18), 3, 3);
            coil(p, QRectF(3, 5, 14, 10), 4, Qt::white);
            break;
        }
    }
}

}  // namespace

void paintLandscape(QPainter& p)
{
    using namespace ui::main_window;
    static_assert(kLandscapeWidth == kBackgroundWidth && kLandscapeHeight == kBackgroundHeight);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const int horizon = 470;

    verticalGradient(p, 0, 0, kBackgroundWidth, horizon, QColor(58, 118, 196), QColor(206, 226, 244));

    // The sun's glow as rings of light laid over each other, brighter
    // towards the middle: solid fills, where a radial gradient would cost
    // more than the rest of the sky.
    p.setPen(Qt::NoPen);
    for (int ring = 0; ring < 8; ++ring) {
        p.setBrush(QColor(255, 240, 180, 14 + ring * 6));
        p.drawEllipse(QPointF(790, 150), 90 - ring * 7, 90 - ring * 7);
    }
    p.setBrush(QColor(255, 250, 220));
    p.drawEllipse(QPointF(790, 150), 30, 30);

    cloud(p, 90, 110, 1.2);
    cloud(p, 420, 70, 0.9);
    cloud(p, 600, 230, 0.7);

    const QPainterPath farRange = ridge({{0, 330},
                                         {90, 270},
                                         {170, 300},
                                         {260, 210},
                                         {330, 250},
                                         {420, 190},
                                         {500, 260},
                                         {590, 230},
                                         {680, 290},
                                         {770, 240},
                                         {860, 300},
                                         {950, 260},
                                         {1024, 290}},
                                        horizon);
    const QPainterPath nearRange = ridge({{0, 400},
                                          {120, 350},
                                          {230, 390},
                                          {340, 340},
                                          {460, 400},
                                          {560, 360},
                                          {700, 410},
                                          {820, 350},
                                          {930, 395},
                                          {1024, 370}},
                                         horizon);
    p.setBrush(QColor(128, 146, 178));
    p.drawPath(farRange);
    // Snow on the highest peaks.
    p.setBrush(QColor(245, 248, 252));
    for (const QPointF peak : {QPointF(260, 210), QPointF(420, 190), QPointF(590, 230), QPointF(770, 240)}) {
        const QPointF cap[] = {peak, peak + QPointF(24, 26), peak + QPointF(8, 20), peak + QPointF(-6, 27),
                               peak + QPointF(-22, 24)};
        p.drawPolygon(cap, 5);
    }
    p.setBrush(QColor(70, 110, 92));
    p.drawPath(nearRange);

    // The lake, with the ranges mirrored in it.
    verticalGradient(p, 0, horizon, kBackgroundWidth, 150, QColor(120, 160, 200), QColor(50, 96, 150));
    p.save();
    p.setClipRect(QRectF(0, horizon, kBackgroundWidth, 150));
    p.translate(0, 2 * horizon);
    p.scale(1, -1);
    p.setBrush(QColor(40, 70, 60, 71));  // 28 % of the range's shade
    p.drawPath(nearRange);
    p.restore();
    p.setPen(QPen(QColor(255, 255, 255, 70), 1.5));
    for (int k = 0; k < 9; ++k) {
        const qreal y = horizon + 14 + k * 15;
        const qreal x = 60 + (k * 137) % 820;
        p.drawLine(QPointF(x, y), QPointF(x + 70 + (k % 3) * 30, y));
    }

    // Meadows in front.
    QPainterPath meadow;
    meadow.moveTo(0, 600);
    meadow.cubicTo(220, 560, 420, 640, 620, 590);
    meadow.cubicTo(780, 552, 900, 580, 1024, 565);
    meadow.lineTo(1024, kBackgroundHeight);
    meadow.lineTo(0, kBackgroundHeight);
    meadow.closeSubpath();
    QLinearGradient grass(0, 550, 0, kBackgroundHeight);
    grass.setColorAt(0, QColor(118, 170, 80));
    grass.setColorAt(1, QColor(56, 110, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(grass);
    p.drawPath(meadow);

    const struct {
        qreal x, ground, height;
    } trees[] = {{40, 640, 120}, {95, 625, 90}, {150, 650, 140}, {880, 620, 110}, {940, 640, 150}, {990, 615, 95}};
    for (const auto& t : trees) pine(p, t.x, t.ground, t.height);
    p.restore();
}

QPixmap toolbarPicture(int index)
{
    const int size = ui::main_window::kToolbarPicture;
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    drawPicture(p, index);
    return pixmap;
}

QIcon applicationIcon()
{
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient tile(0, 0, 0, 64);
    tile.setColorAt(0, QColor(70, 140, 230));
    tile.setColorAt(1, QColor(20, 60, 150));
    p.setPen(Qt::NoPen);
    p.setBrush(tile);
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
    coil(p, QRectF(10, 16, 44, 32), 5, Qt::white, 4);
    return QIcon(pixmap);
}

}  // namespace kestrum::art

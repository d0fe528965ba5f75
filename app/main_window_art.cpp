#include "main_window_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "painted_icon.h"
#include "uiconfig.h"

namespace kestrum::art {
namespace {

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

QList<QPixmap> toolbarPictures()
{
    // All drawn side by side with one painter and then cut apart: a painter
    // for each small picture costs more than its drawing.
    const int size = ui::main_window::kToolbarPicture;
    const int count = ui::main_window::kToolbarPictures;
    QImage strip(size * count, size, QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);
    {
        QPainter p(&strip);
        p.setRenderHint(QPainter::Antialiasing);
        for (int index = 1; index <= count; ++index) {
            p.save();
            p.setClipRect(QRect((index - 1) * size, 0, size, size));
            p.translate((index - 1) * size, 0);
            drawPicture(p, index);
            p.restore();
        }
    }
    QList<QPixmap> pictures;
    for (int index = 1; index <= count; ++index)
        pictures << QPixmap::fromImage(strip.copy((index - 1) * size, 0, size, size));
    return pictures;
}

namespace {

// The program's mark, drawn at whatever size the desktop asks for when it
// asks: most desktops want a few sizes, some none at all.
class MarkEngine final : public PaintedIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        QPainter& p = *painter;
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(rect.topLeft());
        p.scale(rect.width() / 64.0, rect.height() / 64.0);
        QLinearGradient tile(0, 0, 0, 64);
        tile.setColorAt(0, QColor(70, 140, 230));
        tile.setColorAt(1, QColor(20, 60, 150));
        p.setPen(Qt::NoPen);
        p.setBrush(tile);
        p.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
        coil(p, QRectF(10, 16, 44, 32), 5, Qt::white, 4);
        p.restore();
    }
    QIconEngine* clone() const override { return new MarkEngine; }
};

}  // namespace

QIcon applicationIcon()
{
    return QIcon(new MarkEngine);
}

}  // namespace kestrum::art

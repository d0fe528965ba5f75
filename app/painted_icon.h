#pragma once

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

namespace kestrum {

// An icon drawn by code, at whatever size is asked for and only when it is
// asked for; a subclass supplies paint() and clone().
class PaintedIconEngine : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        paint(&p, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
};

}  // namespace kestrum

#include "style.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QStyleOption>

#include "fonts.h"
#include "main_window_art.h"

namespace kestrum {
namespace {

// Two chevrons pointing right (or down): more items than fit.
QIcon overflowArrow(bool down, const QColor& color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    if (down) {
        p.translate(16, 0);
        p.rotate(90);
    }
    p.setPen(QPen(color, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const qreal x : {4.0, 8.5}) {
        const QPointF chevron[] = {{x, 4.5}, {x + 3.5, 8}, {x, 11.5}};
        p.drawPolyline(chevron, 3);
    }
    return QIcon(pixmap);
}

}  // namespace

QIcon Style::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    switch (icon) {
        case SP_ToolBarHorizontalExtensionButton:
        case SP_ToolBarVerticalExtensionButton: {
            const QPalette palette = option ? option->palette : QApplication::palette();
            return overflowArrow(icon == SP_ToolBarVerticalExtensionButton, palette.color(QPalette::ButtonText));
        }
        default:
            return QProxyStyle::standardIcon(icon, option, widget);
    }
}

void installLook()
{
    installFonts();
    // QApplication takes the style over.
    if (!dynamic_cast<Style*>(QApplication::style())) QApplication::setStyle(new Style);
    QApplication::setWindowIcon(art::applicationIcon());
}

}  // namespace kestrum

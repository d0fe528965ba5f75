#include "style.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QStyleOption>

#include "fonts.h"
#include "main_window_art.h"
#include "painted_icon.h"

namespace kestrum {
namespace {

// Two chevrons pointing right (or down): more items than fit. Drawn when
// shown, at the size asked for; every menu bar and toolbar asks for the icon
// when it is made, but shows it only when its items do not fit.
class OverflowArrow final : public PaintedIconEngine {
public:
    OverflowArrow(bool down, const QColor& color) : down_(down), color_(color) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        QPainter& p = *painter;
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(rect.topLeft());
        p.scale(rect.width() / 16.0, rect.height() / 16.0);
        if (down_) {
            p.translate(16, 0);
            p.rotate(90);
        }
        p.setPen(QPen(color_, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        for (const qreal x : {4.0, 8.5}) {
            const QPointF chevron[] = {{x, 4.5}, {x + 3.5, 8}, {x, 11.5}};
            p.drawPolyline(chevron, 3);
        }
        p.restore();
    }
    QIconEngine* clone() const override { return new OverflowArrow(down_, color_); }

private:
    bool down_;
    QColor color_;
};

}  // namespace

QIcon Style::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    switch (icon) {
        case SP_ToolBarHorizontalExtensionButton:
        case SP_ToolBarVerticalExtensionButton: {
            const QPalette palette = option ? option->palette : QApplication::palette();
            return QIcon(new OverflowArrow(icon == SP_ToolBarVerticalExtensionButton, palette.color(QPalette::ButtonText)));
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

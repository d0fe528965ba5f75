#include "style.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QStyleOption>
#include <QTimer>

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
            return QIcon(
                new OverflowArrow(icon == SP_ToolBarVerticalExtensionButton, palette.color(QPalette::ButtonText)));
        }
        default:
            return QProxyStyle::standardIcon(icon, option, widget);
    }
}

QRect Style::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                            const QWidget* widget) const
{
    const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (control != CC_ComboBox || !combo || !combo->editable)
        return QProxyStyle::subControlRect(control, option, sub, widget);
    const QRect inside = option->rect.adjusted(kComboFrame, kComboFrame, -kComboFrame, -kComboFrame);
    QRect rect;
    switch (sub) {
        case SC_ComboBoxArrow:
            rect = QRect(inside.right() + 1 - kComboArrowWidth, inside.top(), kComboArrowWidth, inside.height());
            break;
        case SC_ComboBoxEditField:
            rect = inside.adjusted(0, 0, -kComboArrowWidth, 0);
            break;
        default:
            return QProxyStyle::subControlRect(control, option, sub, widget);
    }
    return visualRect(option->direction, option->rect, rect);
}

QRect Style::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    QRect rect = QProxyStyle::subElementRect(element, option, widget);
    if (element != SE_LineEditContents || !qobject_cast<const QLineEdit*>(widget)) return rect;
    // Qt centres the face's whole line height (ascent and descent) in the
    // box; the stand-in faces' line height is far taller than their em, which
    // pushes the letters onto the box's lower border. Move the text so that
    // its em, from the baseline up, is the part centred, as in 宋体, whose
    // line height is its em.
    const QFont& font = widget->font();
    const QFontMetricsF metrics(font);
    const qreal em = emPixels(font);
    const qreal centredBaseline = (rect.height() - metrics.height()) / 2 + metrics.ascent();
    const qreal wantedBaseline = (rect.height() - em) / 2 + baselinePixels(font);
    const int shift = qRound(wantedBaseline - centredBaseline);
    // The rectangle is also where the text is clipped: it is stretched on
    // one side rather than moved, so nothing of the box's own height is cut.
    if (shift < 0)
        rect.setTop(rect.top() + 2 * shift);
    else
        rect.setBottom(rect.bottom() + 2 * shift);
    return rect;
}

void installLookWithoutIcon()
{
    installFonts();
    // QApplication takes the style over.
    if (!dynamic_cast<Style*>(QApplication::style())) QApplication::setStyle(new Style);
}

void installLook()
{
    installLookWithoutIcon();
    QApplication::setWindowIcon(art::applicationIcon());
}

namespace {

// Waits for the first paint of any of the window's widgets (a window covered
// by opaque children is never painted itself), or for a while when the
// window is never drawn (started minimised), then hands the icon out once.
class IconAfterFirstFrame final : public QObject {
public:
    explicit IconAfterFirstFrame(QWidget& window) : QObject(&window), window_(window)
    {
        qApp->installEventFilter(this);
        QTimer::singleShot(kLatestMs, this, [this] { give(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &window_) {
            qApp->removeEventFilter(this);
            // Posted, so that the frame being painted is finished and flushed first.
            QTimer::singleShot(0, this, [this] { give(); });
        }
        return false;
    }

private:
    static constexpr int kLatestMs = 1000;

    void give()
    {
        if (given_) return;
        given_ = true;
        qApp->removeEventFilter(this);
        QApplication::setWindowIcon(art::applicationIcon());
        deleteLater();
    }

    QWidget& window_;
    bool given_ = false;
};

}  // namespace

void giveIconAfterFirstFrame(QWidget& window)
{
    new IconAfterFirstFrame(window);
}

}  // namespace kestrum

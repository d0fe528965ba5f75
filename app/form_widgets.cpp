#include "form_widgets.h"

#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextLayout>
#include <cmath>

#include "fonts.h"

namespace kestrum {

TextLabel::TextLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

namespace {

// 宋体 draws a blank half an em wide, and the designs push text onto a
// label's next line with runs of blanks. A stand-in face may draw blanks far
// narrower, so each is drawn as an en space, half an em by definition; the
// label's text itself stays as designed.
QString withSongTiBlanks(QString text)
{
    return text.replace(QLatin1Char(' '), QChar(0x2002));
}

}  // namespace

QSize TextLabel::fittedSize() const
{
    const qreal width = QFontMetricsF(font(), this).horizontalAdvance(withSongTiBlanks(text()));
    return {static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(emPixels(font())))};
}

void TextLabel::layOut(QTextLayout& layout) const
{
    layout.setText(withSongTiBlanks(text()));
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);

    const qreal em = emPixels(font());
    const qreal baseline = baselinePixels(font());
    layout.beginLayout();
    for (int row = 0;; ++row) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(width());
        line.setPosition(QPointF(0, row * em + baseline - line.ascent()));
    }
    layout.endLayout();
}

QStringList TextLabel::lines() const
{
    QTextLayout layout(QString(), font(), this);
    layOut(layout);
    QStringList out;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        out << text().mid(line.textStart(), line.textLength());
    }
    return out;
}

void TextLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    QTextLayout layout(QString(), font(), this);
    layOut(layout);
    layout.draw(&painter, QPointF(0, 0));
}

void TextLabel::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void TextLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

FrameBox::FrameBox(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

void FrameBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const qreal em = emPixels(font());
    const int lineY = static_cast<int>(em / 2);

    // Etched: a dark line with a light one inside it.
    const QRect border = rect().adjusted(0, lineY, -2, -2);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(border);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(border.translated(1, 1));

    if (title().isEmpty()) return;
    const int textLeft = static_cast<int>(em * 0.6);
    const qreal textWidth = QFontMetricsF(font(), this).horizontalAdvance(title());
    painter.fillRect(QRectF(textLeft - 2, 0, textWidth + 4, em + 1), palette().color(QPalette::Window));
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QPointF(textLeft, baselinePixels(font())), title());
}

ShapeOutline::ShapeOutline(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeOutline::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

QString artPath(const QString& name)
{
    return QStringLiteral(":/art/") + name + QStringLiteral(".svg");
}

PictureView::PictureView(const QString& art, Style style, QWidget* parent) : QFrame(parent)
{
    if (style == Style::PictureBox) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(2);
        setFocusPolicy(Qt::StrongFocus);
    } else {
        setFrameStyle(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus);
    }
    const QString path = artPath(art);
    if (!art.isEmpty() && QFile::exists(path)) path_ = path;
}

bool PictureView::hasPicture() const
{
    return !path_.isEmpty();
}

void PictureView::render()
{
    const QSize box = contentsRect().size();
    const qreal ratio = devicePixelRatioF();
    renderedFor_ = box;
    renderedRatio_ = ratio;
    picture_ = QPixmap();
    QSvgRenderer renderer(path_);
    const QSizeF natural = renderer.defaultSize();
    if (natural.isEmpty() || box.isEmpty()) return;
    const qreal scale = qMin(box.width() / natural.width(), box.height() / natural.height());
    const QSizeF shown = natural * scale;
    picture_ = QPixmap((shown * ratio).toSize());
    picture_.setDevicePixelRatio(ratio);
    picture_.fill(Qt::transparent);
    QPainter painter(&picture_);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), shown));
}

void PictureView::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (path_.isEmpty()) return;
    if (contentsRect().size() != renderedFor_ || devicePixelRatioF() != renderedRatio_) render();
    if (picture_.isNull()) return;
    QRectF target(QPointF(0, 0), picture_.deviceIndependentSize());
    target.moveCenter(QRectF(contentsRect()).center());
    QPainter painter(this);
    painter.drawPixmap(target.topLeft(), picture_);
}

}  // namespace kestrum

#include "form_widgets.h"

#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QImageReader>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "fonts.h"
#include "pictures.h"

// The rendered pictures are a resource of this library: a static library's
// resources are registered only when asked for.
static void initPictures()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(kestrum_pictures);
        return true;
    }();
    (void)done;
}

namespace kestrum {

void pictures::ensureLoaded()
{
    initPictures();
}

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

namespace {

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QChar(0x2002);
}

// Chinese characters, full-width forms and the signs among them: a line may
// end before or after any of them.
bool isWide(QChar c)
{
    return c.unicode() >= 0x2E80 && !c.isSurrogate();
}

// Signs that never start a line, and those that never end one.
bool closesText(QChar c)
{
    return QStringView(u"，。、：；！？）》」』】”’").contains(c);
}

bool opensText(QChar c)
{
    return QStringView(u"（《「『【“‘").contains(c);
}

// Whether a line may end between `before` and `after`: after blanks, or
// next to a Chinese character; never inside a word of Latin letters, digits
// and signs, and never before the blanks that follow a word.
bool mayBreakBetween(QChar before, QChar after)
{
    if (isBlank(after) || after.isLowSurrogate() || closesText(after) || opensText(before)) return false;
    return isBlank(before) || isWide(before) || isWide(after);
}

// Where each line of `text` ends when it is broken at `width` pixels: as many
// words on a line as fit, blanks at its end not counted; a word wider than a
// whole line stands on a line of its own.
QList<int> lineEnds(const QString& text, const QFontMetricsF& metrics, qreal width)
{
    QList<int> ends;
    const auto size = static_cast<int>(text.size());
    for (int start = 0; start < size;) {
        int end = -1;
        for (int p = start + 1; p <= size; ++p) {
            if (p < size && !mayBreakBetween(text[p - 1], text[p])) continue;
            int inked = p;
            while (inked > start && isBlank(text[inked - 1])) --inked;
            if (end >= 0 && metrics.horizontalAdvance(text.mid(start, inked - start)) > width) break;
            end = p;
        }
        ends << end;
        start = end;
    }
    return ends;
}

}  // namespace

void TextLabel::layOut(QTextLayout& layout) const
{
    const QString shown = withSongTiBlanks(text());
    layout.setText(shown);
    // Broken where Windows breaks a label's text, which is not where Qt
    // would: Qt breaks words such as "kgf/mm2" after the slash. Each line is
    // then given its count of characters, which Qt keeps to only when it may
    // break anywhere.
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAnywhere);
    layout.setTextOption(option);
    const QList<int> ends = wordWrap() ? lineEnds(shown, QFontMetricsF(font(), this), width())
                                       : QList<int>{static_cast<int>(shown.size())};

    const qreal em = emPixels(font());
    const qreal baseline = baselinePixels(font());
    layout.beginLayout();
    int start = 0;
    for (int row = 0; row < std::max<qsizetype>(ends.size(), 1); ++row) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        const int end = row < ends.size() ? ends[row] : start;
        line.setNumColumns(end - start);
        line.setPosition(QPointF(0, row * em + baseline - line.ascent()));
        start = end;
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

PictureView::PictureView(const QString& art, Style style, QWidget* parent) : QFrame(parent)
{
    initPictures();
    if (style == Style::PictureBox) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(pictures::kPictureBoxFrame);
        setFocusPolicy(Qt::StrongFocus);
    } else {
        setFrameStyle(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus);
    }
    art_ = art;
}

bool PictureView::hasPicture() const
{
    return !art_.isEmpty() && QFile::exists(renderedPath(pictures::kRatios[0]));
}

QString PictureView::renderedPath(int ratio) const
{
    return pictures::resourcePath(art_, contentsRect().size(), ratio);
}

void PictureView::load()
{
    loadedFor_ = contentsRect().size();
    loadedRatio_ = devicePixelRatioF();
    picture_ = QPixmap();
    // The rendering for this screen's ratio, or the next larger; the ratios
    // in between are scaled down from it.
    const int rendered = loadedRatio_ > pictures::kRatios[0] ? pictures::kRatios[1] : pictures::kRatios[0];
    // Read as the PNG it is: left to guess, Qt would first start every
    // image-format plugin to ask whether the file is theirs.
    QImageReader reader(renderedPath(rendered), "png");
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull()) return;
    const QSizeF shown = QSizeF(image.size()) / rendered;
    const QSize wanted = (shown * loadedRatio_).toSize();
    if (wanted != image.size()) image = image.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    picture_ = QPixmap::fromImage(std::move(image));
    picture_.setDevicePixelRatio(loadedRatio_);
}

void PictureView::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (art_.isEmpty()) return;
    if (contentsRect().size() != loadedFor_ || devicePixelRatioF() != loadedRatio_) load();
    if (picture_.isNull()) return;
    QRectF target(QPointF(0, 0), picture_.deviceIndependentSize());
    target.moveCenter(QRectF(contentsRect()).center());
    QPainter painter(this);
    painter.drawPixmap(target.topLeft(), picture_);
}

}  // namespace kestrum

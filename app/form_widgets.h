#pragma once

#include <QFrame>
#include <QPixmap>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

class QTextLayout;

// The few kinds of control that need drawing of their own; the rest are
// plain Qt widgets.
namespace kestrum {

// A label as the designs lay it out: text from the top-left corner, lines
// one em apart, blanks kept. With word wrap (QLabel::wordWrap, on unless
// set off) the text is broken into lines at the label's width, between words
// and between Chinese characters but never inside a word: a word wider than
// the label runs past its right edge and is cut there. Without it the text
// is one line, cut at the right edge. Clicks are reported; what a click does
// is up to the window.
class TextLabel : public QLabel {
    Q_OBJECT
public:
    explicit TextLabel(const QString& text, QWidget* parent = nullptr);

    // The size of the text on one line, for a label sized to its text.
    QSize fittedSize() const;

    // The text as it is broken into lines at the label's width.
    QStringList lines() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void layOut(QTextLayout& layout) const;
};

// A frame: an etched border with its caption set into the top edge. Its
// children are placed relative to its top-left corner.
class FrameBox : public QGroupBox {
    Q_OBJECT
public:
    explicit FrameBox(const QString& title, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A rectangle shape: a plain one-pixel outline that takes no clicks.
class ShapeOutline : public QWidget {
    Q_OBJECT
public:
    explicit ShapeOutline(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A picture box (sunken border, can take the focus) or an image (neither),
// showing a drawing from the program's art, fitted into its box. Without
// the drawing it stays an empty box.
class PictureView : public QFrame {
    Q_OBJECT
public:
    enum class Style { PictureBox, Image };
    PictureView(const QString& art, Style style, QWidget* parent = nullptr);

    // Whether the drawing is built in for this view's size.
    bool hasPicture() const;
    // Where the drawing rendered for this view's size at `ratio` is built in.
    QString renderedPath(int ratio) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void load();

    QString art_;              // the drawing's name
    QPixmap picture_;          // the drawing, centred in the contents
    QSize loadedFor_;          // the contents size picture_ was loaded for
    qreal loadedRatio_ = 0;    // and the device pixel ratio
};

}  // namespace kestrum

#include "main_window_art.h"

#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <iterator>

#include "pictures.h"
#include "uiconfig.h"

namespace kestrum::art {

QList<QPixmap> toolbarPictures()
{
    // Drawn from art/toolbar/ when the program is built, side by side in one
    // strip, and cut apart here.
    pictures::ensureLoaded();
    const int size = ui::main_window::kToolbarPicture;
    // Read as the PNG it is: left to guess, Qt would first start every
    // image-format plugin to ask whether the file is theirs.
    QImageReader reader(QString::fromUtf8(pictures::kToolbarStrip), "png");
    reader.setAutoDetectImageFormat(false);
    QImage strip = reader.read();
    if (strip.isNull()) qWarning("The toolbar's pictures are missing from the program.");
    strip = strip.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QList<QPixmap> pictures;
    for (int index = 0; index < ui::main_window::kToolbarPictures; ++index) {
        QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        if (!strip.isNull()) picture = strip.copy(index * size, 0, size, size);
        pictures << QPixmap::fromImage(std::move(picture));
    }
    return pictures;
}

namespace {

// The program's icon, read at the size the desktop asks for when it asks:
// most desktops want a few sizes, some none at all. QIcon::addFile would read
// every file at once, and first start every image-format plugin to ask
// whether each file is theirs.
class MarkEngine final : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int wanted = std::max(size.width(), size.height());
        int rendered = pictures::kMarkSizes[std::size(pictures::kMarkSizes) - 1];
        for (const int s : pictures::kMarkSizes)
            if (s >= wanted) {
                rendered = s;
                break;
            }
        QImageReader reader(pictures::markPath(rendered), "png");
        reader.setAutoDetectImageFormat(false);
        QImage image = reader.read();
        if (image.isNull()) return {};
        if (image.size() != size) image = image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return QPixmap::fromImage(std::move(image));
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    // The sizes a window is handed when it is made: an X window is given
    // every one of them, each read from its file before the window is shown,
    // and the desktop scales the largest of these for its task switcher. The
    // larger files are still read when a size above them is asked for.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const int s : pictures::kMarkSizes)
            if (s <= ui::main_window::kWindowIconLargest) sizes << QSize(s, s);
        return sizes;
    }
    QIconEngine* clone() const override { return new MarkEngine; }
};

}  // namespace

QIcon applicationIcon()
{
    pictures::ensureLoaded();
    return QIcon(new MarkEngine);
}

}  // namespace kestrum::art

// Draws every calculator's pictures from the SVG files under art/ into PNG
// files, at exactly the size each window shows them and for each device pixel
// ratio the program carries; the main window's toolbar pictures into one
// strip; the program's icon at the sizes desktops ask for; the main window's
// landscape, worked out, as runs of pixels; and writes the Qt resource list
// of them all.
//
// Usage: render_pictures ART_DIR FONT_FILE OUTPUT_DIR
// The pictures land in OUTPUT_DIR/pictures, the list in OUTPUT_DIR/pictures.qrc.

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>
#include <cstdio>
#include <iterator>
#include <set>

#include "landscape.h"
#include "pictures.h"
#include "registry.h"

using namespace kestrum;

int main(int argc, char* argv[])
{
    // Three paths follow the program's name; a wrong count is a usage error (status 2), and every
    // later failure ends with status 1.
    if (argc != 4) {
        std::fprintf(stderr, "usage: render_pictures ART_DIR FONT_FILE OUTPUT_DIR\n");
        return 2;
    }
    // No window is shown, so none needs a screen; the application object is still needed before
    // fonts can be loaded or text drawn.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString artDir = QString::fromLocal8Bit(argv[1]);
    const QDir out(QString::fromLocal8Bit(argv[3]));

    // Text in a drawing is in the program's own face, as in the windows.
    if (QFontDatabase::addApplicationFont(QString::fromLocal8Bit(argv[2])) < 0) {
        std::fprintf(stderr, "render_pictures: cannot load the font %s\n", argv[2]);
        return 1;
    }
    QStringList standIns;
    for (const char* family : ui::kSongTiStandIns) standIns << QString::fromUtf8(family);
    QFont::insertSubstitutions(QString::fromUtf8(ui::kSongTi), standIns);

    if (!out.mkpath(QStringLiteral("pictures"))) {
        std::fprintf(stderr, "render_pictures: cannot make %s/pictures\n", argv[3]);
        return 1;
    }
    // Names relative to pictures/, sorted and each kept once: a drawing shown at the same box size
    // by several controls is made only once, and the resource list comes out in the same order
    // every run.
    std::set<QString> files;
    for (const WindowTable* form : allForms()) {
        for (const Control& control : form->controls) {
            if (control.picture.empty()) continue;
            const QString art = QString::fromUtf8(control.picture.data(), static_cast<qsizetype>(control.picture.size()));
            // Each control with a picture needs art/NAME.svg; one missing drawing stops the whole
            // run before any resource list is written.
            QSvgRenderer renderer(artDir + QLatin1Char('/') + art + QStringLiteral(".svg"));
            if (!renderer.isValid()) {
                std::fprintf(stderr, "render_pictures: %s %s: no drawing art/%s.svg\n", std::string(form->name).c_str(),
                             std::string(control.name).c_str(), qPrintable(art));
                return 1;
            }
            const QSize box = pictures::contentsSize(control);
            const QSizeF natural = renderer.defaultSize();
            // Fits the drawing in the box and keeps its proportions: a 100×50 drawing in a 40×40
            // box gets a scale of 0.4 and is shown 40×20, so at ratio 2 its image is 80×40.
            const qreal scale = qMin(box.width() / natural.width(), box.height() / natural.height());
            const QSizeF shown = natural * scale;
            for (const int ratio : pictures::kRatios) {
                // Strips the resource prefix, so the file lands under OUTPUT_DIR/pictures, and the
                // list's "pictures/" under prefix "/" gives the same resource path back.
                const QString name = pictures::resourcePath(art, box, ratio).mid(QStringLiteral(":/pictures/").size());
                if (!files.insert(name).second) continue;
                QImage image((shown * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
                // A new QImage's pixels are not set; filling first keeps whatever the drawing
                // leaves uncovered transparent.
                image.fill(Qt::transparent);
                QPainter painter(&image);
                painter.setRenderHint(QPainter::Antialiasing);
                renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(image.size())));
                // Ended before saving, so every stroke is in the image.
                painter.end();
                if (!image.save(out.filePath(QStringLiteral("pictures/") + name), "PNG")) {
                    std::fprintf(stderr, "render_pictures: cannot write %s\n", qPrintable(name));
                    return 1;
                }
            }
        }
    }

    // The toolbar's strip, at the size the toolbar shows its pictures.
    {
        const int size = ui::main_window::kToolbarPicture;
        // One square per toolbar drawing, left to right in kToolbarArt's order: the drawing at
        // index i fills x from i×size.
        QImage strip(size * static_cast<int>(std::size(pictures::kToolbarArt)), size, QImage::Format_ARGB32_Premultiplied);
        strip.fill(Qt::transparent);
        QPainter painter(&strip);
        painter.setRenderHint(QPainter::Antialiasing);
        int at = 0;
        for (const char* art : pictures::kToolbarArt) {
            QSvgRenderer renderer(artDir + QStringLiteral("/toolbar/") + QString::fromUtf8(art) + QStringLiteral(".svg"));
            if (!renderer.isValid()) {
                std::fprintf(stderr, "render_pictures: no drawing art/toolbar/%s.svg\n", art);
                return 1;
            }
            // A drawing may run past its edges (the clock spring's spiral
            // does); it must not spill into its neighbour.
            painter.setClipRect(QRect(at, 0, size, size));
            renderer.render(&painter, QRectF(at, 0, size, size));
            at += size;
        }
        painter.end();
        const QString name = QString::fromUtf8(pictures::kToolbarStrip).mid(QStringLiteral(":/pictures/").size());
        if (!strip.save(out.filePath(QStringLiteral("pictures/") + name), "PNG")) {
            std::fprintf(stderr, "render_pictures: cannot write %s\n", qPrintable(name));
            return 1;
        }
        // The strip is written once, so its name is added without the duplicate check the
        // calculators' pictures need.
        files.insert(name);
    }
    {
        QSvgRenderer renderer(artDir + QStringLiteral("/mark.svg"));
        if (!renderer.isValid()) {
            std::fprintf(stderr, "render_pictures: no drawing art/mark.svg\n");
            return 1;
        }
        for (const int size : pictures::kMarkSizes) {
            // Each mark size is a square image, and the drawing is stretched to fill it whatever
            // its own proportions.
            QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            renderer.render(&painter, QRectF(0, 0, size, size));
            painter.end();
            const QString name = pictures::markPath(size).mid(QStringLiteral(":/pictures/").size());
            if (!image.save(out.filePath(QStringLiteral("pictures/") + name), "PNG")) {
                std::fprintf(stderr, "render_pictures: cannot write %s\n", qPrintable(name));
                return 1;
            }
            files.insert(name);
        }
    }

    {
        const QString name = QString::fromUtf8(pictures::kLandscapeRuns).mid(QStringLiteral(":/pictures/").size());
        QFile runs(out.filePath(QStringLiteral("pictures/") + name));
        // The landscape is worked out in code rather than drawn from a file, and stored as its
        // encoded runs; a short write or a failed flush counts as a failure.
        const QByteArray data = art::landscapeRuns(art::workOutLandscape());
        if (!runs.open(QIODevice::WriteOnly | QIODevice::Truncate) || runs.write(data) != data.size() ||
            !runs.flush()) {
            std::fprintf(stderr, "render_pictures: cannot write %s\n", qPrintable(name));
            return 1;
        }
        files.insert(name);
    }

    // Written last, after every picture has been written, so it names no file that failed.
    QFile qrc(out.filePath(QStringLiteral("pictures.qrc")));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "render_pictures: cannot write pictures.qrc\n");
        return 1;
    }
    QTextStream list(&qrc);
    list << "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    for (const QString& name : files) list << "  <file>pictures/" << name << "</file>\n";
    list << "</qresource>\n</RCC>\n";
    // The stream, made after the file, is destroyed first and flushes its text into the file
    // before the file closes.
    return 0;
}

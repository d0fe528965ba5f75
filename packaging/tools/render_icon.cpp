// Draws the program's icon from its SVG source at the sizes a desktop's
// icon theme holds, as PNG files: OUTPUT_DIR/<n>x<n>/apps/<name>.png.
//
// Usage: render_icon ICON.svg OUTPUT_DIR NAME SIZE...

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char* argv[])
{
    // The application object must exist before the arguments are read and before painting.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // args[0] is the program, so five entries are the least with one size; usage errors exit 2,
    // unreadable or unwritable files exit 1.
    if (args.size() < 5) {
        std::fputs("usage: render_icon ICON.svg OUTPUT_DIR NAME SIZE...\n", stderr);
        return 2;
    }
    QSvgRenderer svg(args[1]);
    if (!svg.isValid()) {
        std::fprintf(stderr, "render_icon: cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    const QString& name = args[3];
    for (const QString& sizeText : args.mid(4)) {
        // A size that is not a number becomes 0 and is reported below as a write failure.
        const int size = sizeText.toInt();
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            svg.render(&p, QRectF(0, 0, size, size));
        }
        // Both %2 take the size: OUTPUT_DIR "out" and 48 give "out/48x48/apps".
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(args[2]).arg(size);
        const QString file = dir + QLatin1Char('/') + name + QStringLiteral(".png");
        if (size <= 0 || !QDir().mkpath(dir) || !image.save(file)) {
            std::fprintf(stderr, "render_icon: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}

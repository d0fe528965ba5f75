#include "fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QResource>
#include <QStringList>

#include "uiconfig.h"

namespace kestrum {

void installFonts()
{
    static const bool once = [] {
        // Used in place, from the program file, rather than copied.
        QResource face(QString::fromUtf8(ui::kOwnSongFace));
        const QByteArray data = face.compressionAlgorithm() == QResource::NoCompression
                                    ? QByteArray::fromRawData(reinterpret_cast<const char*>(face.data()), face.size())
                                    : face.uncompressedData();
        if (QFontDatabase::addApplicationFontFromData(data) < 0)
            qWarning("The program's own Song-style face could not be loaded; the installed faces stand in.");

        QStringList standIns;
        for (const char* family : ui::kSongTiStandIns) standIns << QString::fromUtf8(family);
        QFont::insertSubstitutions(QString::fromUtf8(ui::kSongTi), standIns);
        return true;
    }();
    (void)once;
    // Everything without a font of its own (the menu bar, message boxes) is
    // in the designs' default, 宋体 9 pt, the desktop's font where these
    // windows were designed.
    QApplication::setFont(toQFont(kDefaultFont));
}

QFont toQFont(const FontSpec& design)
{
    QFont font(QString::fromUtf8(design.family.data(), static_cast<qsizetype>(design.family.size())));
    font.setPointSizeF(design.points);
    font.setBold(design.bold);
    font.setItalic(design.italic);
    font.setUnderline(design.underline);
    return font;
}

qreal emPixels(const QFont& font)
{
    return QFontMetricsF(font).horizontalAdvance(QChar(0x4E00));
}

qreal baselinePixels(const QFont& font)
{
    return qMin(QFontMetricsF(font).ascent(), ui::kBaselineEm * emPixels(font));
}

}  // namespace kestrum

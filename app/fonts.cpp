#include "fonts.h"

#include <QFontMetricsF>
#include <QStringList>

#include "uiconfig.h"

namespace kestrum {

void installFontSubstitutions()
{
    QStringList standIns;
    for (const char* family : ui::kSongTiStandIns) standIns << QString::fromUtf8(family);
    QFont::insertSubstitutions(QString::fromUtf8(ui::kSongTi), standIns);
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

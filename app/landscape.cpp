#include "landscape.h"

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QResource>
#include <algorithm>
#include <cstring>

#include "pictures.h"
#include "uiconfig.h"

// The landscape is the first thing the program shows, and the largest: it
// is worked out from its shapes when the program is built and built in as
// runs of pixels (landscape_worked_out.cpp says why), read from where they
// lie in the program file. Only a band of rows is decoded at a time, and
// repainting a strip behind the moving banner decodes only that strip's rows.

namespace kestrum::art {
namespace {

constexpr int kWidth = ui::main_window::kBackgroundWidth;
constexpr int kHeight = ui::main_window::kBackgroundHeight;
constexpr int kTable = 4 * (kHeight + 1);

// `count` pixels of one colour from `at`, two to a store: the sky's, the
// lake's and the meadow's long runs are most of the picture, and a plain
// loop writes them one at a time.
void fillPixels(QRgb* at, int count, QRgb colour)
{
    const quint64 two = quint64(colour) << 32 | colour;
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        std::memcpy(at + i, &two, 8);
        std::memcpy(at + i + 2, &two, 8);
        std::memcpy(at + i + 4, &two, 8);
        std::memcpy(at + i + 6, &two, 8);
    }
    for (; i < count; ++i) at[i] = colour;
}

quint32 readStart(const uchar* at)
{
    return quint32(at[0]) | quint32(at[1]) << 8 | quint32(at[2]) << 16 | quint32(at[3]) << 24;
}

// The built-in runs, checked once: every row ends within the data and
// covers exactly the picture's width. Empty if they are missing or broken.
struct Runs {
    const uchar* table = nullptr;
    const uchar* rows = nullptr;

    Runs(const uchar* data, qint64 size)
    {
        if (!data || size < kTable) return;
        size -= kTable;
        for (int y = 0; y < kHeight; ++y) {
            const quint32 start = readStart(data + 4 * y), end = readStart(data + 4 * (y + 1));
            if (start > end || end > size) return;
            int x = 0;
            for (quint32 at = start; at < end && x <= kWidth;) {
                const uchar piece = data[kTable + at];
                const int count = (piece & ~kRunFlag) + 1;
                at += 1 + 3 * ((piece & kRunFlag) ? 1 : count);
                if (at > end) return;
                x += count;
            }
            if (x != kWidth) return;
        }
        table = data;
        rows = data + kTable;
    }

    // Row y's pixels from `left` to `right`.
    void decode(int y, QRgb* row, int left, int right) const
    {
        const uchar* at = rows + readStart(table + 4 * y);
        for (int x = 0; x < right;) {
            const uchar piece = *at++;
            const int count = (piece & ~kRunFlag) + 1;
            const int from = std::max(x, left), to = std::min(x + count, right);
            if (piece & kRunFlag) {
                if (from < to) fillPixels(row + from, to - from, qRgb(at[0], at[1], at[2]));
                at += 3;
            } else {
                for (int i = from; i < to; ++i) {
                    const uchar* c = at + 3 * (i - x);
                    row[i] = qRgb(c[0], c[1], c[2]);
                }
                at += 3 * count;
            }
            x += count;
        }
    }
};

const Runs& runs()
{
    static const Runs built = [] {
        pictures::ensureLoaded();
        const QResource resource(QString::fromUtf8(pictures::kLandscapeRuns));
        const Runs made(resource.compressionAlgorithm() == QResource::NoCompression ? resource.data() : nullptr,
                        resource.size());
        if (!made.rows) qWarning("The main window's landscape is missing from the program.");
        return made;
    }();
    return built;
}

}  // namespace

QImage decodeLandscapeRuns(const QByteArray& data)
{
    const Runs r(reinterpret_cast<const uchar*>(data.constData()), data.size());
    if (!r.rows) return {};
    QImage picture(kWidth, kHeight, QImage::Format_RGB32);
    for (int y = 0; y < kHeight; ++y) r.decode(y, reinterpret_cast<QRgb*>(picture.scanLine(y)), 0, kWidth);
    return picture;
}

void paintLandscape(QPainter& painter, const QRect& exposed)
{
    const QRect area = exposed & QRect(0, 0, kWidth, kHeight);
    if (area.isEmpty()) return;
    const Runs& r = runs();
    if (!r.rows) {
        painter.fillRect(area, Qt::gray);
        return;
    }
    constexpr int kBandRows = 24;  // 96 KB: taken from the heap, not mapped afresh
    QImage band(kWidth, kBandRows, QImage::Format_RGB32);
    for (int top = area.top(); top <= area.bottom(); top += kBandRows) {
        const int rows = std::min(kBandRows, area.bottom() + 1 - top);
        for (int i = 0; i < rows; ++i)
            r.decode(top + i, reinterpret_cast<QRgb*>(band.scanLine(i)), area.left(), area.right() + 1);
        painter.drawImage(QPoint(area.left(), top), band, QRect(area.left(), 0, area.width(), rows));
    }
}

}  // namespace kestrum::art

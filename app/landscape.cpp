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
// runs of pixels (landscape_worked_out.cpp says why), compressed a chunk of
// rows at a time. Only a band of rows is held decoded at a time, and
// repainting a strip behind the moving banner decodes only that strip's
// chunks.

namespace kestrum::art {
namespace {

constexpr int kWidth = ui::main_window::kBackgroundWidth;
constexpr int kHeight = ui::main_window::kBackgroundHeight;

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

constexpr int kChunks = (kHeight + kChunkRows - 1) / kChunkRows;

// Checks the table of `entries` + 1 starts at `data`: each no earlier than
// the one before, the last within the `size` bytes. Returns the table's own
// size, or -1 if it is broken.
qint64 checkedTable(const uchar* data, qint64 size, int entries)
{
    const qint64 table = 4 * qint64(entries + 1);
    if (!data || size < table) return -1;
    for (int i = 0; i < entries; ++i)
        if (readStart(data + 4 * i) > readStart(data + 4 * (i + 1))) return -1;
    return readStart(data + 4 * entries) <= size - table ? table : -1;
}

// One chunk of rows, decompressed and checked: every row covers exactly the
// picture's width within the chunk. Empty if it is broken.
struct Chunk {
    QByteArray data;
    int first = 0;  // its first row
    int rows = 0;

    Chunk(QByteArray decompressed, int firstRow) : data(std::move(decompressed)), first(firstRow)
    {
        const int count = std::min(kChunkRows, kHeight - first);
        const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
        const qint64 table = checkedTable(bytes, data.size(), count);
        if (table < 0) return;
        for (int r = 0; r < count; ++r) {
            const quint32 end = readStart(bytes + 4 * (r + 1));
            int x = 0;
            for (quint32 at = readStart(bytes + 4 * r); at < end && x <= kWidth;) {
                const uchar piece = bytes[table + at];
                const int n = (piece & ~kRunFlag) + 1;
                at += 1 + 3 * ((piece & kRunFlag) ? 1 : n);
                if (at > end) return;
                x += n;
            }
            if (x != kWidth) return;
        }
        rows = count;
    }

    // Row y's pixels from `left` to `right`.
    void decode(int y, QRgb* row, int left, int right) const
    {
        const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
        const uchar* at = bytes + 4 * (rows + 1) + readStart(bytes + 4 * (y - first));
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

// The runs as built in: where the chunks are, read from where they lie.
struct Runs {
    const uchar* table = nullptr;
    const uchar* chunks = nullptr;

    Runs(const uchar* data, qint64 size)
    {
        const qint64 head = checkedTable(data, size, kChunks);
        if (head < 0) return;
        table = data;
        chunks = data + head;
    }

    // The chunk holding row y; empty if it is broken.
    Chunk chunk(int y) const
    {
        const int k = y / kChunkRows;
        const quint32 start = readStart(table + 4 * k), end = readStart(table + 4 * (k + 1));
        return Chunk(qUncompress(chunks + start, end - start), k * kChunkRows);
    }
};

const Runs& runs()
{
    static const Runs built = [] {
        pictures::ensureLoaded();
        const QResource resource(QString::fromUtf8(pictures::kLandscapeRuns));
        const Runs made(resource.compressionAlgorithm() == QResource::NoCompression ? resource.data() : nullptr,
                        resource.size());
        if (!made.chunks) qWarning("The main window's landscape is missing from the program.");
        return made;
    }();
    return built;
}

}  // namespace

QImage decodeLandscapeRuns(const QByteArray& data)
{
    const Runs r(reinterpret_cast<const uchar*>(data.constData()), data.size());
    if (!r.chunks) return {};
    QImage picture(kWidth, kHeight, QImage::Format_RGB32);
    for (int first = 0; first < kHeight; first += kChunkRows) {
        const Chunk chunk = r.chunk(first);
        if (!chunk.rows) return {};
        for (int y = first; y < first + chunk.rows; ++y)
            chunk.decode(y, reinterpret_cast<QRgb*>(picture.scanLine(y)), 0, kWidth);
    }
    return picture;
}

void paintLandscape(QPainter& painter, const QRect& exposed)
{
    const QRect area = exposed & QRect(0, 0, kWidth, kHeight);
    if (area.isEmpty()) return;
    const Runs& r = runs();
    // Bands follow the chunks, so each chunk is decompressed once.
    QImage band(kWidth, kChunkRows, QImage::Format_RGB32);  // 96 KB: taken from the heap, not mapped afresh
    for (int top = area.top(); top <= area.bottom();) {
        const int rows = std::min(kChunkRows - top % kChunkRows, area.bottom() + 1 - top);
        const QRect strip(area.left(), top, area.width(), rows);
        top += rows;
        if (!r.chunks) {
            painter.fillRect(strip, Qt::gray);
            continue;
        }
        const Chunk chunk = r.chunk(strip.top());
        if (!chunk.rows) {
            painter.fillRect(strip, Qt::gray);
            continue;
        }
        for (int i = 0; i < rows; ++i)
            chunk.decode(strip.top() + i, reinterpret_cast<QRgb*>(band.scanLine(i)), area.left(), area.right() + 1);
        painter.drawImage(strip.topLeft(), band, QRect(area.left(), 0, area.width(), rows));
    }
}

}  // namespace kestrum::art

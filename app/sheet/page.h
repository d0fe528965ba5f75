#pragma once

#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QString>
#include <functional>
#include <variant>
#include <vector>

class QPagedPaintDevice;
class QPainter;

// A printed sheet is described once, as a page of blocks, and drawn by one
// renderer onto whatever it is given: the print preview's printer, a PDF
// writer, an image. Whoever makes a sheet fills a Page; nobody draws a sheet
// by hand.
namespace kestrum::sheet {

// One line of label, value and unit. The value is drawn in `color` when it is
// valid (a verdict in red or green), otherwise in ink.
struct Row {
    QString label;
    QString value;
    QString unit;
    QColor color = {};
};

// A heading and its rows, the label, value and unit columns aligned.
struct Rows {
    QString heading;
    std::vector<Row> rows;
};

// A line of running text: a remark, a warning.
struct Note {
    QString text;
    QColor color = {};
};

// A picture, or a drawing made by its owner's own painting code (a chart),
// fitted into the space left, no taller than `maxHeightMm`. `aspect` is the
// drawing's width to height; an image brings its own.
struct Figure {
    QString caption;
    QImage image;
    std::function<void(QPainter&, const QRectF&)> paint;
    double aspect = 4.0 / 3.0;
    double maxHeightMm = 70;
};

// Lines left blank to be filled in by hand, `columns` to a line: a customer's
// name, a quantity, a signature.
struct BlankLines {
    std::vector<QString> labels;
    int columns = 1;
};

// One cell of a table: label, value and unit in columns. A cell with a note
// (a check's sentence) takes the whole line, its value marked by a dot, and
// wraps its note over as many lines as it needs.
struct Cell {
    QString label, value, unit, note;
    QColor color = {};  // of the value, when valid
};

// Cells in `columns` columns under a bold heading over a rule. Laid out on
// the page's text width in the sheet's small print, and drawn smaller as a
// whole when the page has less room left.
struct Table {
    QString heading;
    QColor headingColor = {};
    int columns = 1;
    double labelShare = 0.52, valueShare = 0.28;  // of a column; the unit has the rest
    std::vector<Cell> cells;
};

// A list with a header row: one line per entry, each column as wide as its
// widest text (a heading's lines may be split by "\n"), the last taking what
// is left and wrapping; all narrowed in proportion when even so they do not
// fit. A cell is drawn in its `color` when valid.
struct ListingCell {
    QString text;
    QColor color = {};
};
struct Listing {
    QString heading;
    std::vector<QString> columns;
    std::vector<std::vector<ListingCell>> rows;
};

using Block = std::variant<Rows, Note, Figure, BlankLines, Table, Listing>;

struct Page {
    QString title;    // the product
    QString heading;  // what the sheet is: the window's caption, 报价单
    QString subheading;
    QDateTime made;             // shown to the minute
    std::vector<Block> blocks;  // from top to bottom
    QString footer;
};

// The product's name and version, for a sheet's footer.
QString programFooter();

// Draws the page into `area` (device coordinates) with the painter's device
// resolution: fonts keep their point sizes, lengths their millimetres.
// A sheet is one page as long as it fits. A figure that would be left out,
// or squeezed to less than half its height, goes on a new page at its full
// size, as does a table left no room at all, and what follows them goes
// with them. For that `turn` is called: it ends the page drawn and begins
// the next in the same `area`, the painter kept, and says whether it could.
// Without it whatever does not fit is left off.
void render(const Page& page, QPainter& painter, const QRectF& area, const std::function<bool()>& turn = {});

// The page onto a paged device (a printer, a PDF writer) as A4 pages with
// the sheet's margins, each framed with the sheet's title and footer. False
// when the device could not be painted on.
bool renderOn(const Page& page, QPagedPaintDevice& device);

// Writes the page as a PDF. False, with a reason, when it could not.
bool writePdf(const Page& page, const QString& path, QString* reason = nullptr);

// The sheet's pages as pictures `widthPx` wide, at the page's proportions.
std::vector<QImage> toImages(const Page& page, int widthPx);

// The same as one picture: the pages one under another, parted by a grey
// band; a one-page sheet is just its page.
QImage toImage(const Page& page, int widthPx);

}  // namespace kestrum::sheet

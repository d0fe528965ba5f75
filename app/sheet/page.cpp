#include "sheet/page.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <optional>

#include "app_title.h"
#include "safe_save.h"
#include "sheet/face.h"
#include "sheet/sheet_text.h"

#ifndef KESTRUM_VERSION
#error "KESTRUM_VERSION is set by the build"
#endif

namespace kestrum::sheet {
namespace {

// The sheet's measures, in millimetres and points.
namespace look {
constexpr double kMarginLeftMm = 20;
constexpr double kMarginRightMm = 18;
constexpr double kMarginTopMm = 16;
constexpr double kMarginBottomMm = 14;
constexpr double kTitlePt = 15;
constexpr double kHeadingPt = 14;
constexpr double kSubheadingPt = 10;
constexpr double kBlockHeadingPt = 11;
constexpr double kBodyPt = 10.5;
constexpr double kSmallPt = 8.5;
constexpr double kRowGapMm = 2.2;     // between rows of a block
constexpr double kBlockGapMm = 6;     // between blocks
constexpr double kColumnGapMm = 4;    // between a row's columns
constexpr double kValueWidthMm = 62;  // the value column
constexpr double kBlankLineMm = 11;   // the height of a line left to fill
using face::kFaint;
using face::kInk;
using face::kRule;
using face::kRuleWidthMm;
// A table: its design width (the page's text width, to which it is scaled),
// its print, its lines, and where a line with a note starts its value and note.
constexpr double kTableWidthMm = 172;
constexpr double kTablePt = 8;
constexpr double kTableHeadingPt = 10.5;
constexpr double kTableLineMm = 4.1;
constexpr double kTableHeadingMm = 7;
constexpr double kNoteLabelMm = 24;
constexpr double kNoteValueMm = 18;
}  // namespace look

// Tables are measured at the resolution the PDF is written at, whatever
// they are drawn on, so that a preview breaks a note's lines as the PDF does.
const QImage& tableReferenceDevice()
{
    static const QImage image = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        i.setDotsPerMeterX(qRound(600 / 0.0254));
        i.setDotsPerMeterY(qRound(600 / 0.0254));
        return i;
    }();
    return image;
}

// The lines each row of a table's cells takes: one, or as many as its
// longest note wraps to.
std::vector<int> tableLines(const Table& table)
{
    std::vector<int> lines;
    const int columns = std::max(1, table.columns);
    const QFontMetricsF fm(face::font(look::kTablePt), &tableReferenceDevice());
    const double pxPerMm = tableReferenceDevice().logicalDpiX() / 25.4;
    for (std::size_t i = 0; i < table.cells.size(); i += columns) {
        int n = 1;
        for (std::size_t j = i; j < std::min(table.cells.size(), i + columns); ++j)
            if (!table.cells[j].note.isEmpty()) {
                const double width = (look::kTableWidthMm - look::kNoteLabelMm - look::kNoteValueMm) * pxPerMm;
                const QRectF r = fm.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, table.cells[j].note);
                n = std::max(n, static_cast<int>(std::ceil(r.height() / fm.height() - 0.2)));
            }
        lines.push_back(n);
    }
    return lines;
}

double tableHeightMm(const std::vector<int>& lines)
{
    int total = 0;
    for (int n : lines) total += n;
    return look::kTableHeadingMm + total * look::kTableLineMm + 1;
}

// A figure squeezed under this share of its full height is no longer read:
// the chart's axis figures and captions keep their print size, and below
// half its height they crowd the curve into a strip. It goes on a page of
// its own instead.
constexpr double kLegibleShare = 0.5;
constexpr double kReadableTableShare = 0.75;

// Draws the page from top to bottom, keeping track of where the next block
// goes, and carries on on a new page, framed as the first, when a block
// does not fit on the page it is on and `turn` can start another.
class Renderer {
public:
    Renderer(QPainter& painter, const QRectF& area, const std::function<bool()>& turn)
        : p_(painter), area_(area), turn_(turn), mm_(painter.device()->logicalDpiY() / 25.4), y_(area.top())
    {
    }

    void draw(const Page& page)
    {
        page_ = &page;
        p_.save();
        p_.setRenderHint(QPainter::Antialiasing);
        p_.setRenderHint(QPainter::SmoothPixmapTransform);
        frameThePage();
        for (const Block& block : page.blocks) {
            // What does not fit is left off only when no other page can be had.
            if (y_ >= bottom_ && !turnThePage()) break;
            std::visit([this](const auto& b) { this->block(b); }, block);
            ++drawnOnPage_;  // a block, or the last of its lines
        }
        if (pageNumber_ > 1) numberThePage();
        p_.restore();
    }

private:
    void frameThePage()
    {
        y_ = area_.top();
        bottom_ = footer(page_->footer);
        header(*page_);
        drawnOnPage_ = 0;
    }

    // Starts a new page for what follows; false, leaving the page as it is,
    // when there is none to be had or this one holds nothing yet (a block
    // that does not fit on an empty page would fit on no other).
    bool turnThePage()
    {
        if (!turn_ || drawnOnPage_ == 0) return false;
        numberThePage();
        if (!turn_()) return false;
        ++pageNumber_;
        frameThePage();
        return true;
    }

    // A sheet of more than one page numbers each, at the right of its
    // footer; a sheet of one page is as it always was.
    void numberThePage()
    {
        if (page_->footer.isEmpty()) return;
        p_.setFont(face::font(look::kSmallPt));
        p_.setPen(look::kFaint);
        p_.drawText(QRectF(area_.left(), footerTop_, area_.width(), area_.bottom() - footerTop_), Qt::AlignRight,
                    SheetText::tr("第 %1 页").arg(pageNumber_));
    }

    double mm(double millimetres) const { return millimetres * mm_; }

    QFontMetricsF metrics(const QFont& font) const { return QFontMetricsF(font, p_.device()); }

    void rule(double y, double left, double right, const QColor& color = look::kRule)
    {
        p_.setPen(QPen(color, mm(look::kRuleWidthMm)));
        p_.drawLine(QPointF(left, y), QPointF(right, y));
    }

    // Draws text wrapped into [left, left + width) from the current line; returns its height.
    double text(const QString& s, const QFont& font, double left, double top, double width, int flags,
                const QColor& color = look::kInk)
    {
        p_.setFont(font);
        p_.setPen(color);
        const QRectF box(left, top, width, bottom_ - top);
        QRectF used;
        p_.drawText(box, flags | Qt::TextWordWrap, s, &used);
        return std::max(used.height(), metrics(font).height());
    }

    double measure(const QString& s, const QFont& font, double width, int flags) const
    {
        const QRectF r = metrics(font).boundingRect(QRectF(0, 0, width, 1e6), flags | Qt::TextWordWrap, s);
        return std::max(r.height(), metrics(font).height());
    }

    void header(const Page& page)
    {
        const double left = area_.left(), width = area_.width();
        if (!page.title.isEmpty())
            y_ += text(page.title, face::font(look::kTitlePt, true), left, y_, width, Qt::AlignHCenter);
        if (!page.heading.isEmpty()) {
            y_ += mm(1.5);
            y_ += text(page.heading, face::font(look::kHeadingPt, true), left, y_, width, Qt::AlignHCenter);
        }
        if (!page.subheading.isEmpty()) {
            y_ += mm(1);
            y_ +=
                text(page.subheading, face::font(look::kSubheadingPt), left, y_, width, Qt::AlignHCenter, look::kFaint);
        }
        y_ += mm(3);
        if (page.made.isValid()) {
            const QString when = SheetText::tr("日期：%1").arg(page.made.toString(QStringLiteral("yyyy-MM-dd HH:mm")));
            y_ += text(when, face::font(look::kSmallPt), left, y_, width, Qt::AlignRight);
        }
        y_ += mm(1);
        rule(y_, left, area_.right(), look::kInk);
        y_ += mm(look::kBlockGapMm);
    }

    // Draws the footer at the foot of the page; returns where the blocks must end.
    double footer(const QString& s)
    {
        if (s.isEmpty()) return area_.bottom();
        const QFont font = face::font(look::kSmallPt);
        const double h = measure(s, font, area_.width(), Qt::AlignHCenter);
        const double top = area_.bottom() - h;
        footerTop_ = top;
        bottom_ = area_.bottom();
        text(s, font, area_.left(), top, area_.width(), Qt::AlignHCenter, look::kFaint);
        rule(top - mm(1.5), area_.left(), area_.right());
        return top - mm(4);
    }

    void blockHeading(const QString& heading)
    {
        if (heading.isEmpty()) return;
        y_ += text(heading, face::font(look::kBlockHeadingPt, true), area_.left(), y_, area_.width(), Qt::AlignLeft);
        y_ += mm(0.8);
        rule(y_, area_.left(), area_.right());
        y_ += mm(look::kRowGapMm);
    }

    void block(const Rows& rows)
    {
        blockHeading(rows.heading);
        const QFont font = face::font(look::kBodyPt);
        const QFontMetricsF fm = metrics(font);
        double labelWidth = 0;
        for (const Row& r : rows.rows) labelWidth = std::max(labelWidth, fm.horizontalAdvance(r.label));
        labelWidth = std::min(labelWidth, area_.width() * 0.4);
        const double labelLeft = area_.left() + mm(4);
        const double valueLeft = labelLeft + labelWidth + mm(look::kColumnGapMm);
        const double valueWidth = std::min(mm(look::kValueWidthMm), area_.right() - valueLeft - mm(20));
        const double unitLeft = valueLeft + valueWidth + mm(look::kColumnGapMm);
        const double unitWidth = area_.right() - unitLeft;
        for (const Row& r : rows.rows) {
            const double h = std::max({measure(r.label, font, labelWidth, Qt::AlignLeft),
                                       measure(r.value, font, valueWidth, Qt::AlignLeft),
                                       measure(r.unit, font, unitWidth, Qt::AlignLeft)});
            // A row that would run into the footer goes on with the rest on
            // the next page; where there is none, it is drawn as far as it goes.
            if (y_ + h > bottom_ && !turnThePage() && y_ >= bottom_) return;
            text(r.label, font, labelLeft, y_, labelWidth, Qt::AlignLeft);
            text(r.value, font, valueLeft + mm(1), y_, valueWidth - mm(1), Qt::AlignLeft,
                 r.color.isValid() ? r.color : look::kInk);
            text(r.unit, font, unitLeft, y_, unitWidth, Qt::AlignLeft);
            // The value stands on a line, as in a box of the window.
            rule(y_ + h + mm(0.6), valueLeft, valueLeft + valueWidth);
            y_ += h + mm(look::kRowGapMm);
            ++drawnOnPage_;
        }
        y_ += mm(look::kBlockGapMm - look::kRowGapMm);
    }

    void block(const Note& note)
    {
        y_ += text(note.text, face::font(look::kBodyPt), area_.left(), y_, area_.width(), Qt::AlignLeft,
                   note.color.isValid() ? note.color : look::kInk);
        y_ += mm(look::kBlockGapMm);
    }

    // Where a drawing of that aspect goes: centred, as tall as it may be up
    // to `maxHeightMm` with `below` left under it, no wider than the text.
    // Nothing when too little room is left.
    std::optional<QRectF> frame(double aspect, double maxHeightMm, double below) const
    {
        double height = std::min(mm(maxHeightMm), bottom_ - y_ - below - mm(2));
        if (height <= mm(5) || aspect <= 0) return std::nullopt;
        double width = height * aspect;
        if (width > area_.width()) {
            width = area_.width();
            height = width / aspect;
        }
        return QRectF(area_.left() + (area_.width() - width) / 2, y_, width, height);
    }

    void block(const Figure& figure)
    {
        const QFont font = face::font(look::kSmallPt);
        const double captionHeight = figure.caption.isEmpty() ? 0 : measure(figure.caption, font, area_.width(), 0);
        const double aspect =
            !figure.image.isNull() ? double(figure.image.width()) / std::max(1, figure.image.height()) : figure.aspect;
        std::optional<QRectF> box = frame(aspect, figure.maxHeightMm, captionHeight);
        // Its full height: as tall as it may be, or as the text's width lets it.
        const double full = std::min(mm(figure.maxHeightMm), aspect > 0 ? area_.width() / aspect : 0.0);
        if ((!box || box->height() < kLegibleShare * full) && turnThePage())
            box = frame(aspect, figure.maxHeightMm, captionHeight);
        if (!box) return;
        if (!figure.image.isNull()) {
            p_.drawImage(*box, figure.image);
        } else if (figure.paint) {
            p_.save();
            p_.setClipRect(*box);
            figure.paint(p_, *box);
            p_.restore();
        }
        y_ += box->height() + mm(1);
        if (captionHeight > 0)
            y_ += text(figure.caption, font, area_.left(), y_, area_.width(), Qt::AlignHCenter, look::kFaint);
        y_ += mm(look::kBlockGapMm);
    }

    void block(const Table& table)
    {
        const std::vector<int> lines = tableLines(table);
        const double heightMm = tableHeightMm(lines);
        // A table is drawn smaller to stay on its page, but its text shrinks
        // with it: one that would come out under three quarters of its size
        // (its 8 pt under 6 pt), or find no room at all, goes on to the next.
        std::optional<QRectF> box = frame(look::kTableWidthMm / heightMm, heightMm, 0);
        if ((!box || box->height() < kReadableTableShare * mm(heightMm)) && turnThePage())
            box = frame(look::kTableWidthMm / heightMm, heightMm, 0);
        if (!box) return;
        p_.save();
        p_.setClipRect(*box);
        drawTable(table, lines, *box);
        p_.restore();
        y_ += box->height() + mm(1);
        y_ += mm(look::kBlockGapMm);
    }

    // Draws the table into `box`, its measures scaled from its design width to the box's.
    void drawTable(const Table& table, const std::vector<int>& lines, const QRectF& box)
    {
        using namespace look;
        const double mm = box.width() / kTableWidthMm;
        const QFont font = face::font(kTablePt);
        p_.setFont(font);
        const double line = kTableLineMm * mm;
        const int columns = std::max(1, table.columns);
        const double colWidth = box.width() / columns;
        double y = box.top();
        p_.setFont(face::font(kTableHeadingPt, true));
        p_.setPen(table.headingColor.isValid() ? table.headingColor : kInk);
        p_.drawText(QRectF(box.left(), y, box.width(), kTableHeadingMm * mm - 1.5 * mm),
                    Qt::AlignLeft | Qt::AlignBottom, table.heading);
        p_.setPen(QPen(kRule, kRuleWidthMm * mm));
        p_.drawLine(QPointF(box.left(), y + kTableHeadingMm * mm - 0.8 * mm),
                    QPointF(box.right(), y + kTableHeadingMm * mm - 0.8 * mm));
        p_.setFont(font);
        y += kTableHeadingMm * mm;
        const std::vector<Cell>& cells = table.cells;
        for (std::size_t i = 0, row = 0; i < cells.size(); i += columns, ++row) {
            for (std::size_t j = i; j < std::min(cells.size(), i + columns); ++j) {
                const Cell& c = cells[j];
                const double x = box.left() + (j - i) * colWidth;
                p_.setPen(kInk);
                if (!c.note.isEmpty()) {
                    p_.drawText(QRectF(x + 2 * mm, y, kNoteLabelMm * mm, line), Qt::AlignLeft | Qt::AlignVCenter,
                                c.label);
                    p_.setPen(c.color.isValid() ? c.color : kInk);
                    p_.drawText(QRectF(x + kNoteLabelMm * mm, y, kNoteValueMm * mm, line),
                                Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("● ") + c.value);
                    p_.setPen(kInk);
                    const double left = x + (kNoteLabelMm + kNoteValueMm) * mm;
                    p_.drawText(
                        QRectF(left, y + (line - metrics(font).height()) / 2, box.right() - left, lines[row] * line),
                        Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, c.note);
                    continue;
                }
                const double labelW = colWidth * table.labelShare, valueW = colWidth * table.valueShare;
                p_.drawText(QRectF(x + 2 * mm, y, labelW - 2 * mm, line), Qt::AlignLeft | Qt::AlignVCenter, c.label);
                p_.setPen(c.color.isValid() ? c.color : kInk);
                p_.drawText(QRectF(x + labelW, y, valueW, line), Qt::AlignRight | Qt::AlignVCenter, c.value);
                p_.setPen(kInk);
                p_.drawText(QRectF(x + labelW + valueW + 1.5 * mm, y, colWidth - labelW - valueW - 1.5 * mm, line),
                            Qt::AlignLeft | Qt::AlignVCenter, c.unit);
            }
            y += lines[row] * line;
        }
    }

    void block(const BlankLines& lines)
    {
        const QFont font = face::font(look::kBodyPt);
        const QFontMetricsF fm = metrics(font);
        const int columns = std::max(1, lines.columns);
        const double gap = mm(8);
        const double cell = (area_.width() - gap * (columns - 1)) / columns;
        for (std::size_t i = 0; i < lines.labels.size(); i += columns) {
            if (y_ + mm(look::kBlankLineMm) > bottom_) return;
            const double baseline = y_ + mm(look::kBlankLineMm) - mm(2);
            for (int c = 0; c < columns && i + c < lines.labels.size(); ++c) {
                const double left = area_.left() + c * (cell + gap);
                const QString& label = lines.labels[i + c];
                const double labelWidth = fm.horizontalAdvance(label);
                p_.setFont(font);
                p_.setPen(look::kInk);
                p_.drawText(QPointF(left, baseline - mm(0.8)), label);
                rule(baseline, left + labelWidth + mm(1), left + cell, look::kInk);
            }
            y_ += mm(look::kBlankLineMm);
        }
        y_ += mm(look::kBlockGapMm);
    }

    void block(const Listing& table)
    {
        const QFont font = face::font(look::kSmallPt);
        const QFont bold = face::font(look::kSmallPt, true);
        const QFontMetricsF fm = metrics(font), fmBold = metrics(bold);
        const std::size_t columns = table.columns.size();
        if (columns == 0) {
            blockHeading(table.heading);
            return;
        }
        std::vector<double> widths(columns);
        // A heading may break into lines of its own ("质量\n(g)"): its widest line counts.
        for (std::size_t c = 0; c < columns; ++c)
            for (const QString& part : table.columns[c].split(QLatin1Char('\n')))
                widths[c] = std::max(widths[c], fmBold.horizontalAdvance(part));
        for (const auto& row : table.rows)
            for (std::size_t c = 0; c < columns && c < row.size(); ++c)
                widths[c] = std::max(widths[c], fm.horizontalAdvance(row[c].text));
        // A hair more than the text, so that wrapping never breaks a cell that fits.
        for (double& w : widths) w += mm(0.5);
        const double gap = mm(look::kColumnGapMm);
        const double room = area_.width() - gap * static_cast<double>(columns - 1);
        double fixed = 0;  // every column but the last, which takes what is left and wraps
        for (std::size_t c = 0; c + 1 < columns; ++c) fixed += widths[c];
        const double lastMin = std::min(widths.back(), room * 0.2);
        if (fixed + lastMin > room) {
            // Too wide even so: every column gives up the same share.
            const double scale = room / (fixed + widths.back());
            for (double& w : widths) w *= scale;
        } else {
            widths.back() = room - fixed;
        }
        std::vector<double> lefts(columns);
        double x = area_.left();
        for (std::size_t c = 0; c < columns; ++c) {
            lefts[c] = x;
            x += widths[c] + gap;
        }
        const auto height = [&](auto&& cellOf, const QFont& f) {
            double h = 0;
            for (std::size_t c = 0; c < columns; ++c)
                h = std::max(h, measure(cellOf(c).text, f, widths[c], Qt::AlignLeft));
            return h;
        };
        // One line of cells `h` high; false, drawing nothing, when it does not fit above the footer.
        const auto line = [&](auto&& cellOf, const QFont& f, double h) {
            if (y_ + h > bottom_) return false;
            for (std::size_t c = 0; c < columns; ++c) {
                const ListingCell cell = cellOf(c);
                text(cell.text, f, lefts[c], y_, widths[c], Qt::AlignLeft,
                     cell.color.isValid() ? cell.color : look::kInk);
            }
            y_ += h;
            return true;
        };
        const auto titles = [&](std::size_t c) { return ListingCell{table.columns[c]}; };
        const auto cellsOf = [](const std::vector<ListingCell>& row) {
            return [&row](std::size_t c) { return c < row.size() ? row[c] : ListingCell{}; };
        };
        const double titlesHeight = height(titles, bold);
        const auto headings = [&] {
            if (!line(titles, bold, titlesHeight)) return false;
            y_ += mm(0.8);
            rule(y_, area_.left(), area_.right());
            y_ += mm(1.2);
            return true;
        };
        // The list begins on the next page when its heading, its column
        // titles and its first line do not fit together on this one.
        double start = titlesHeight + mm(2);
        if (!table.heading.isEmpty())
            start += measure(table.heading, face::font(look::kBlockHeadingPt, true), area_.width(), Qt::AlignLeft) +
                     mm(0.8) + mm(look::kRowGapMm);
        if (!table.rows.empty()) start += height(cellsOf(table.rows.front()), font);
        if (y_ + start > bottom_) turnThePage();
        blockHeading(table.heading);
        if (!headings()) return;
        for (const auto& row : table.rows) {
            const auto cells = cellsOf(row);
            const double h = height(cells, font);
            // A long list goes on over the pages, its column titles at the
            // head of each.
            if (y_ + h > bottom_ && (!turnThePage() || !headings())) return;
            if (!line(cells, font, h)) return;
            ++drawnOnPage_;
            y_ += mm(1.2);
        }
        y_ += mm(look::kBlockGapMm - 1.2);
    }

    QPainter& p_;
    QRectF area_;
    const std::function<bool()>& turn_;
    const Page* page_ = nullptr;
    double mm_;  // device units to a millimetre
    double y_;
    double bottom_ = 0;
    int drawnOnPage_ = 0;
    int pageNumber_ = 1;
    double footerTop_ = 0;
};

QPageLayout sheetLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(look::kMarginLeftMm, look::kMarginTopMm, look::kMarginRightMm, look::kMarginBottomMm),
                       QPageLayout::Millimeter);
}

}  // namespace

QString programFooter()
{
    return QStringLiteral("%1 · Kestrum %2").arg(appTitle(), QStringLiteral(KESTRUM_VERSION));
}

void render(const Page& page, QPainter& painter, const QRectF& area, const std::function<bool()>& turn)
{
    Renderer(painter, area, turn).draw(page);
}

bool renderOn(const Page& page, QPagedPaintDevice& device)
{
    device.setPageLayout(sheetLayout());
    QPainter painter;
    if (!painter.begin(&device)) return false;
    // Paged devices put the painter's origin at the top left of the printable area.
    const QRect paintRect = device.pageLayout().paintRectPixels(device.logicalDpiX());
    bool turned = true;
    render(page, painter, QRectF(0, 0, paintRect.width(), paintRect.height()), [&device, &turned] {
        turned = device.newPage();
        return turned;
    });
    return painter.end() && turned;
}

bool writePdf(const Page& page, const QString& path, QString* reason)
{
    const std::optional<QString> failed = saveWhole(path, [&page](QIODevice& out) {
        QPdfWriter writer(&out);
        writer.setResolution(600);
        writer.setCreator(programFooter());
        writer.setTitle(page.heading);
        return renderOn(page, writer);
    });
    if (failed && reason) *reason = *failed;
    return !failed;
}

std::vector<QImage> toImages(const Page& page, int widthPx)
{
    const QPageLayout layout = sheetLayout();
    const QSizeF sizeMm = layout.fullRect(QPageLayout::Millimeter).size();
    const double pxPerMm = widthPx / sizeMm.width();
    QImage image(widthPx, qRound(sizeMm.height() * pxPerMm), QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(pxPerMm * 1000));
    image.setDotsPerMeterY(qRound(pxPerMm * 1000));
    image.fill(Qt::white);
    std::vector<QImage> pages;
    QPainter painter(&image);
    const QMarginsF m = layout.margins(QPageLayout::Millimeter);
    // A page is done when the next is begun: it is kept, and the same
    // picture wiped for the next, the painter as it was.
    const std::function<bool()> turn = [&] {
        pages.push_back(image.copy());
        painter.save();
        painter.resetTransform();
        painter.setClipping(false);
        painter.fillRect(image.rect(), Qt::white);
        painter.restore();
        return true;
    };
    render(page, painter,
           QRectF(m.left() * pxPerMm, m.top() * pxPerMm, (sizeMm.width() - m.left() - m.right()) * pxPerMm,
                  (sizeMm.height() - m.top() - m.bottom()) * pxPerMm),
           turn);
    painter.end();
    pages.push_back(image);
    return pages;
}

QImage toImage(const Page& page, int widthPx)
{
    std::vector<QImage> pages = toImages(page, widthPx);
    if (pages.size() == 1) return pages.front();
    // Page under page, parted by a grey band as in a print preview.
    const int gap = std::max(1, widthPx / 60);
    const int pageHeight = pages.front().height();
    QImage all(widthPx, static_cast<int>(pages.size()) * (pageHeight + gap) - gap, QImage::Format_RGB32);
    all.setDotsPerMeterX(pages.front().dotsPerMeterX());
    all.setDotsPerMeterY(pages.front().dotsPerMeterY());
    all.fill(QColor(0xa0, 0xa0, 0xa0));
    QPainter painter(&all);
    for (std::size_t i = 0; i < pages.size(); ++i)
        painter.drawImage(QPoint(0, static_cast<int>(i) * (pageHeight + gap)), pages[i]);
    return all;
}

}  // namespace kestrum::sheet

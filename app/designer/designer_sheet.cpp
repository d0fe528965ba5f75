#include "designer/designer_sheet.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <memory>

#include "common/assignments.h"
#include "common/quoted.h"
#include "designer/chart.h"
#include "designer/fatigue.h"
#include "designer/goodman.h"
#include "designer/design_file.h"
#include "qt_text.h"
#include "sheet/usage_error.h"
#include "uiconfig.h"

namespace kestrum::designer_ui {
namespace {

// The width of an A4 sheet's text, between its margins.
constexpr double kTextWidthMm = 172;
constexpr double kTablePoints = 8;
constexpr double kHeadingPoints = 10.5;
constexpr double kLineMm = 4.1;
constexpr double kHeadingMm = 7;
constexpr double kChartHeightMm = 80;

QFont tableFont(double points = kTablePoints, bool bold = false)
{
    return sheet::songFont(points, bold);
}

// Text is measured at the resolution the PDF is written at.
const QImage& referenceDevice()
{
    static const QImage image = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        i.setDotsPerMeterX(qRound(600 / 0.0254));
        i.setDotsPerMeterY(qRound(600 / 0.0254));
        return i;
    }();
    return image;
}

// Label, value and unit in columns; a cell with a note (a check's sentence)
// takes the whole line and wraps its note.
struct Cell {
    QString label, value, unit, note;
    QColor color = {};
};

struct Table {
    QString heading;  // drawn bold over a rule, in `headingColor` when given
    QColor headingColor = {};
    int columns = 1;
    double labelShare = 0.52, valueShare = 0.28;  // of a column; the unit has the rest
    std::vector<Cell> cells;
    std::vector<int> lines;  // lines each row of cells takes

    // The layout of a one-column line with a note: where the note starts, in mm.
    static constexpr double kNoteLabelMm = 24, kNoteValueMm = 18;

    double heightMm() const
    {
        int total = 0;
        for (int n : lines) total += n;
        return kHeadingMm + total * kLineMm + 1;
    }

    void measure()
    {
        lines.clear();
        const QFontMetricsF fm(tableFont(), &referenceDevice());
        const double pxPerMm = referenceDevice().logicalDpiX() / 25.4;
        for (std::size_t i = 0; i < cells.size(); i += columns) {
            int n = 1;
            for (std::size_t j = i; j < std::min(cells.size(), i + columns); ++j)
                if (!cells[j].note.isEmpty()) {
                    const double width = (kTextWidthMm - kNoteLabelMm - kNoteValueMm) * pxPerMm;
                    const QRectF r = fm.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, cells[j].note);
                    n = std::max(n, static_cast<int>(std::ceil(r.height() / fm.height() - 0.2)));
                }
            lines.push_back(n);
        }
    }

    void paint(QPainter& p, const QRectF& box) const
    {
        const double mm = box.width() / kTextWidthMm;  // the box is the sheet's text width
        const QFont font = tableFont();
        p.setFont(font);
        const double line = kLineMm * mm;
        const double colWidth = box.width() / columns;
        double y = box.top();
        p.setFont(tableFont(kHeadingPoints, true));
        p.setPen(headingColor.isValid() ? headingColor : QColor(Qt::black));
        p.drawText(QRectF(box.left(), y, box.width(), kHeadingMm * mm - 1.5 * mm), Qt::AlignLeft | Qt::AlignBottom,
                   heading);
        p.setPen(QPen(QColor(0x80, 0x80, 0x80), 0.25 * mm));
        p.drawLine(QPointF(box.left(), y + kHeadingMm * mm - 0.8 * mm),
                   QPointF(box.right(), y + kHeadingMm * mm - 0.8 * mm));
        p.setFont(font);
        y += kHeadingMm * mm;
        for (std::size_t i = 0, row = 0; i < cells.size(); i += columns, ++row) {
            for (std::size_t j = i; j < std::min(cells.size(), i + columns); ++j) {
                const Cell& c = cells[j];
                const double x = box.left() + (j - i) * colWidth;
                p.setPen(Qt::black);
                if (!c.note.isEmpty()) {
                    p.drawText(QRectF(x + 2 * mm, y, kNoteLabelMm * mm, line), Qt::AlignLeft | Qt::AlignVCenter,
                               c.label);
                    p.setPen(c.color.isValid() ? c.color : Qt::black);
                    p.drawText(QRectF(x + kNoteLabelMm * mm, y, kNoteValueMm * mm, line),
                               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("● ") + c.value);
                    p.setPen(Qt::black);
                    const double left = x + (kNoteLabelMm + kNoteValueMm) * mm;
                    p.drawText(QRectF(left, y + (line - QFontMetricsF(font, p.device()).height()) / 2,
                                      box.right() - left, lines[row] * line),
                               Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, c.note);
                    continue;
                }
                const double labelW = colWidth * labelShare, valueW = colWidth * valueShare;
                p.drawText(QRectF(x + 2 * mm, y, labelW - 2 * mm, line), Qt::AlignLeft | Qt::AlignVCenter, c.label);
                p.setPen(c.color.isValid() ? c.color : Qt::black);
                p.drawText(QRectF(x + labelW, y, valueW, line), Qt::AlignRight | Qt::AlignVCenter, c.value);
                p.setPen(Qt::black);
                p.drawText(QRectF(x + labelW + valueW + 1.5 * mm, y, colWidth - labelW - valueW - 1.5 * mm, line),
                           Qt::AlignLeft | Qt::AlignVCenter, c.unit);
            }
            y += lines[row] * line;
        }
    }
};

sheet::Figure tableFigure(Table table)
{
    table.measure();
    const double height = table.heightMm();
    auto shared = std::make_shared<const Table>(std::move(table));
    sheet::Figure f;
    f.paint = [shared](QPainter& p, const QRectF& box) { shared->paint(p, box); };
    f.aspect = kTextWidthMm / height;
    f.maxHeightMm = height;
    return f;
}

Table inputTable(const Kind& kind, const Fields& fields)
{
    Table t;
    t.heading = tr("输入");
    t.columns = 2;
    t.labelShare = 0.32;
    t.valueShare = 0.52;
    // A spring under static load, neither peened nor driven, is printed
    // without the inputs that only a working spring needs.
    const bool cyclic = designer::cycleAskedFor(fields);
    for (const InputEntry& input : kind.inputs)
        if (cyclic || !designer::isCycleInput(input.key))
            t.cells.push_back({tr(input.caption), shownField(input, fields), shownUnit(input, fields), {}, {}});
    return t;
}

sheet::Page basePage(const Kind& kind, const QDateTime& made)
{
    sheet::Page page;
    page.title = QString::fromUtf8(ui::kAppTitle);
    page.heading = tr("弹簧设计校核 · %1").arg(tr(kind.name));
    page.subheading = tr("校核计算单");
    page.made = made;
    page.footer = sheet::programFooter();
    return page;
}

}  // namespace

sheet::Page designerPage(const Evaluation& o, const QDateTime& made)
{
    sheet::Page page = basePage(*o.kind, made);
    page.blocks.push_back(tableFigure(inputTable(*o.kind, o.inputs)));

    Table q;
    q.heading = tr("计算结果");
    q.columns = 3;
    for (const designer::Quantity& each : o.quantities)
        q.cells.push_back(
            {tr(each.entry->label), toQString(designer::quantityText(each)), unitText(each.unit()), {}, {}});
    page.blocks.push_back(tableFigure(std::move(q)));

    Table c;
    c.heading = tr("校核　") + summary(o);
    c.headingColor = verdictColor(o.worst);
    for (const designer::Check& each : o.checks)
        c.cells.push_back({checkLabel(*o.kind, each.id),
                           verdictText(each.verdict),
                           {},
                           toQString(each.sentence),
                           verdictColor(each.verdict)});
    page.blocks.push_back(tableFigure(std::move(c)));
    if (!o.kind->model.empty()) page.blocks.push_back(sheet::Note{tr(o.kind->model), {}});

    auto model = std::make_shared<const ChartModel>(chartOf(o));
    sheet::Figure chart;
    chart.caption = tr("%1–%2曲线").arg(model->yName, model->xName);
    chart.paint = [model](QPainter& p, const QRectF& box) { paintChart(p, box, *model); };
    chart.aspect = 2.2;
    chart.maxHeightMm = kChartHeightMm;
    // Under cyclic load the Goodman diagram stands beside the chart: the
    // sheet is one page, and the space under the checks is all it has.
    if (auto goodman = goodmanOf(o.quantities, o.checks)) {
        auto diagram = std::make_shared<const GoodmanModel>(std::move(*goodman));
        chart.caption += tr("　　Goodman 图（应力幅–平均应力）");
        chart.aspect *= 2;
        chart.paint = [model, diagram](QPainter& p, const QRectF& box) {
            const double gap = box.width() * 0.02, half = (box.width() - gap) / 2;
            paintChart(p, QRectF(box.left(), box.top(), half, box.height()), *model);
            paintGoodman(p, QRectF(box.right() - half, box.top(), half, box.height()), *diagram);
        };
    }
    page.blocks.push_back(std::move(chart));
    return page;
}

sheet::Page pendingPage(const Kind& kind, const Fields& fields, const QString& why, const QDateTime& made)
{
    sheet::Page page = basePage(kind, made);
    page.blocks.push_back(tableFigure(inputTable(kind, fields)));
    page.blocks.push_back(sheet::Note{why, verdictColor(Verdict::Fail)});
    return page;
}

namespace {

// `kestrum --sheet designer-compression` and so on.
constexpr std::string_view kSheetPrefix = "designer-";

const Kind* sheetKind(std::string_view form)
{
    return form.starts_with(kSheetPrefix) ? designer::findKind(form.substr(kSheetPrefix.size())) : nullptr;
}

Evaluation evaluated(std::string_view form, const std::vector<std::string>& assignments)
{
    auto read = readAssignments(assignments, "KEY=VALUE");
    if (auto* why = std::get_if<std::string>(&read)) throw sheet::SheetUsageError{*why};
    auto result = evaluate(*sheetKind(form), std::get<Assignments>(read));
    if (auto* error = std::get_if<designer::InputError>(&result)) throw sheet::SheetUsageError{error->message};
    return std::get<Evaluation>(std::move(result));
}

}  // namespace

bool isDesignerSheet(std::string_view form)
{
    return sheetKind(form) != nullptr;
}

void checkDesignerSheet(std::string_view form, const std::vector<std::string>& assignments)
{
    evaluated(form, assignments);
}

sheet::Page designerSheet(std::string_view form, const std::vector<std::string>& assignments)
{
    return designerPage(evaluated(form, assignments), QDateTime::currentDateTime());
}

namespace {

struct SavedDesign {
    designer::Notes notes;
    Evaluation evaluation;
};

SavedDesign savedDesign(std::string_view form, const std::vector<std::string>& assignments)
{
    const std::string path(form);
    if (!assignments.empty()) throw sheet::SheetUsageError{"a design file is printed as saved: no KEY=VALUE after it"};
    auto read = designer::readDesignFile(path);
    if (const auto* refused = std::get_if<designer::DesignFileError>(&read))
        throw sheet::SheetUsageError{refused->english()};
    const designer::Design& design = std::get<designer::Design>(read);
    auto result = evaluate(*design.kind, design.inputs);
    if (const auto* error = std::get_if<designer::InputError>(&result))
        throw sheet::SheetUsageError{kestrum::quoted(path) + ": " + error->message};
    return {design.notes, std::get<Evaluation>(std::move(result))};
}

}  // namespace

bool isDesignFileSheet(std::string_view form)
{
    return form.ends_with(designer::kDesignExtension);
}

void checkDesignFileSheet(std::string_view form, const std::vector<std::string>& assignments)
{
    savedDesign(form, assignments);
}

sheet::Page designFileSheet(std::string_view form, const std::vector<std::string>& assignments)
{
    const SavedDesign saved = savedDesign(form, assignments);
    sheet::Page page = designerPage(saved.evaluation, QDateTime::currentDateTime());
    // Who the spring is for and what it is come first, as on a drawing's title block.
    sheet::Rows notes;
    const std::pair<const char*, const std::string*> lines[] = {
        {"客户", &saved.notes.customer}, {"图号/品名", &saved.notes.part}, {"备注", &saved.notes.remark}};
    for (const auto& [label, text] : lines)
        if (!QString::fromStdString(*text).trimmed().isEmpty())
            notes.rows.push_back({tr(label), QString::fromStdString(*text).trimmed(), {}, {}});
    if (!notes.rows.empty()) page.blocks.insert(page.blocks.begin(), std::move(notes));
    return page;
}

}  // namespace kestrum::designer_ui

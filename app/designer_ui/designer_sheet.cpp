/*
 * Builds the printed sheet of a spring design and answers the `--sheet` command for both forms it
 * accepts. designerPage stacks a header, the inputs table, the results table, the checks table
 * with its verdict colours, an optional model note and the load chart, with a Goodman diagram
 * beside the chart under cyclic load. withNotes puts the design's texts above all that, and
 * pendingPage replaces the figures with a reason when nothing could be worked out. The
 * designer-KIND entry points share evaluated and the saved-file entry points share savedDesign.
 * Each check function runs the same work and throws its result away, so a bad input is refused as
 * a SheetUsageError exactly as the page would be.
 */
#include "designer_ui/designer_sheet.h"

#include <QPainter>
#include <algorithm>
#include <memory>

#include "app_title.h"
#include "common/assignments.h"
#include "common/quoted.h"
#include "designer/design_file.h"
#include "designer/fatigue.h"
#include "designer_ui/chart.h"
#include "designer_ui/goodman.h"
#include "qt_text.h"
#include "sheet/usage_error.h"

namespace kestrum::designer_ui {
namespace {

// Upper bound on the chart figure's height, in millimetres; the figure's width then follows from
// its aspect.
constexpr double kChartHeightMm = 80;

sheet::Table inputTable(const Kind& kind, const Fields& fields)
{
    sheet::Table t;
    t.heading = Designer::tr("输入");
    t.columns = 2;
    t.labelShare = 0.32;
    t.valueShare = 0.52;
    // A spring under static load, neither peened nor driven, is printed
    // without the inputs that only a working spring needs.
    const bool cyclic = designer::cycleAskedFor(fields);
    // An input is printed when the load is cyclic or when it is not a cycle input, so a static
    // spring shows only its common inputs.
    for (const InputEntry& input : kind.inputs)
        if (cyclic || !designer::isCycleInput(input.key))
            t.cells.push_back({engineText(input.caption), shownField(input, fields), shownUnit(input, fields), {}, {}});
    return t;
}

sheet::Page basePage(const Kind& kind, const QDateTime& made)
{
    sheet::Page page;
    page.title = appTitle();
    page.heading = Designer::tr("弹簧设计校核 · %1").arg(engineText(kind.name));
    page.subheading = Designer::tr("校核计算单");
    page.made = made;
    page.footer = sheet::programFooter();
    return page;
}

}  // namespace

sheet::Page designerPage(const Evaluation& o, const QDateTime& made)
{
    sheet::Page page = basePage(*o.kind, made);
    page.blocks.push_back(inputTable(*o.kind, o.inputs));

    sheet::Table q;
    q.heading = Designer::tr("计算结果");
    q.columns = 3;
    // One cell per quantity, in the evaluation's order, with its label, its formatted value and
    // its unit.
    for (const designer::Quantity& each : o.quantities)
        q.cells.push_back(
            {engineText(each.entry->label), toQString(designer::quantityText(each)), unitText(each.unit()), {}, {}});
    page.blocks.push_back(std::move(q));

    sheet::Table c;
    // The heading carries the overall summary and the colour of the worst verdict, while each row
    // below has its own verdict, sentence and colour and leaves the unit cell empty.
    c.heading = Designer::tr("校核　%1").arg(summary(o));
    c.headingColor = verdictColor(o.worst);
    for (const designer::Check& each : o.checks)
        c.cells.push_back({checkLabel(*o.kind, each.id),
                           verdictText(each.verdict),
                           {},
                           toQString(each.sentence),
                           verdictColor(each.verdict)});
    page.blocks.push_back(std::move(c));
    if (!o.kind->model.empty()) page.blocks.push_back(sheet::Note{engineText(o.kind->model), {}});

    // Held by shared_ptr because the paint lambda is stored in the page and runs after this
    // function returns; every copy of the page keeps the model alive.
    auto model = std::make_shared<const ChartModel>(chartOf(o));
    sheet::Figure chart;
    chart.caption = Designer::tr("%1–%2曲线").arg(model->yName, model->xName);
    chart.paint = [model](QPainter& p, const QRectF& box) { paintChart(p, box, *model); };
    chart.aspect = 2.2;
    chart.maxHeightMm = kChartHeightMm;
    // Under cyclic load the Goodman diagram stands beside the chart, the two
    // sharing one height, so that they most often fit under the checks.
    if (auto goodman = goodmanOf(o.quantities, o.checks)) {
        auto diagram = std::make_shared<const GoodmanModel>(std::move(*goodman));
        chart.caption += Designer::tr("　　Goodman 图（应力幅–平均应力）");
        // Two pictures now share the width at one height, so doubling the aspect gives each half
        // nearly the single chart's proportions.
        chart.aspect *= 2;
        chart.paint = [model, diagram](QPainter& p, const QRectF& box) {
            // With a box 200 wide, the gap is 4 and each half is 98: the chart takes 0 to 98 and
            // the Goodman diagram takes 102 to 200.
            const double gap = box.width() * 0.02, half = (box.width() - gap) / 2;
            paintChart(p, QRectF(box.left(), box.top(), half, box.height()), *model);
            paintGoodman(p, QRectF(box.right() - half, box.top(), half, box.height()), *diagram);
        };
    }
    page.blocks.push_back(std::move(chart));
    return page;
}

sheet::Page withNotes(sheet::Page page, const designer::Notes& notes)
{
    // The labels are only marked for translation here and are translated when used, through
    // Designer::tr(label), in the same context.
    const std::pair<const char*, const std::string*> texts[] = {
        {QT_TRANSLATE_NOOP("Designer", "客户"), &notes.customer},
        {QT_TRANSLATE_NOOP("Designer", "图号/品名"), &notes.part},
        {QT_TRANSLATE_NOOP("Designer", "备注"), &notes.remark}};
    sheet::Rows rows;
    for (const auto& [label, text] : texts)
        if (const QString t = toQString(*text).trimmed(); !t.isEmpty())
            rows.rows.push_back({Designer::tr(label), t, {}, {}});
    // Inserted at the front, so the notes stand above the inputs table.
    if (!rows.rows.empty()) page.blocks.insert(page.blocks.begin(), std::move(rows));
    return page;
}

sheet::Page pendingPage(const Kind& kind, const Fields& fields, const QString& why, const QDateTime& made)
{
    sheet::Page page = basePage(kind, made);
    page.blocks.push_back(inputTable(kind, fields));
    // The reason is shown in the failing verdict's colour, in place of the results and checks.
    page.blocks.push_back(sheet::Note{why, verdictColor(Verdict::Fail)});
    return page;
}

namespace {

// `kestrum --sheet designer-compression` and so on.
constexpr std::string_view kSheetPrefix = "designer-";

const Kind* sheetKind(std::string_view form)
{
    // "designer-compression" looks up the kind "compression"; a form without the prefix gives
    // null.
    return form.starts_with(kSheetPrefix) ? designer::findKind(form.substr(kSheetPrefix.size())) : nullptr;
}

Evaluation evaluated(std::string_view form, const std::vector<std::string>& assignments)
{
    auto read = readAssignments(assignments, "KEY=VALUE");
    if (auto* why = std::get_if<std::string>(&read)) throw sheet::SheetUsageError{*why};
    // The form must be one sheetKind recognises, meaning isDesignerSheet returned true for it,
    // because the kind is dereferenced here.
    auto result = evaluate(*sheetKind(form), std::get<Assignments>(read));
    if (auto* error = std::get_if<designer::InputError>(&result)) throw sheet::SheetUsageError{error->message};
    return std::get<Evaluation>(std::move(result));
}

}  // namespace

const Kind* designerFormKind(std::string_view form)
{
    return sheetKind(form);
}

Evaluation designerEvaluation(std::string_view form, const std::vector<std::string>& assignments)
{
    return evaluated(form, assignments);
}

bool isDesignerSheet(std::string_view form)
{
    return sheetKind(form) != nullptr;
}

void checkDesignerSheet(std::string_view form, const std::vector<std::string>& assignments)
{
    // Runs the full evaluation only for its throws, so the check refuses exactly what
    // designerSheet would refuse.
    evaluated(form, assignments);
}

sheet::Page designerSheet(std::string_view form, const std::vector<std::string>& assignments)
{
    return designerPage(evaluated(form, assignments), QDateTime::currentDateTime());
}

SavedDesign savedDesign(std::string_view form, const std::vector<std::string>& assignments)
{
    const std::string path(form);
    // A saved design is printed as it was stored, so any assignment after the file name is refused
    // before the file is read.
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

bool isDesignFileSheet(std::string_view form)
{
    // The form is recognised by its extension alone; whether it really is a design is only learned
    // when savedDesign reads it.
    return form.ends_with(designer::kDesignExtension);
}

void checkDesignFileSheet(std::string_view form, const std::vector<std::string>& assignments)
{
    savedDesign(form, assignments);
}

sheet::Page designFileSheet(std::string_view form, const std::vector<std::string>& assignments)
{
    const SavedDesign saved = savedDesign(form, assignments);
    return withNotes(designerPage(saved.evaluation, QDateTime::currentDateTime()), saved.notes);
}

}  // namespace kestrum::designer_ui

/*
 * Runs the reverse search for compression springs and shows its results. The input form, a count
 * box and the 搜索 button feed `search()`, which fills a sortable table with one row per hit. Every
 * cell is a `NumberItem` carrying its figure and its hit's index in `hits_`, so sorting, the
 * 只显示全部通过 filter, the printed `page()` and the double-click `choose()` all find the right hit
 * whatever order the rows are in. `hits_`, `searched_` and `listed_` are written only by
 * `search()` and read by the other three, so their results follow the last search that ran.
 */
#include <QCheckBox>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "common/shortest.h"
#include "designer_ui/designer_window.h"
#include "designer_ui/model.h"
#include "key_conventions.h"
#include "qt_text.h"
#include "uiconfig.h"

namespace kestrum::designer_ui {
namespace {

using designer::SearchHit;

// Sorts by the figure it holds, not by its text; equal figures keep the
// search's order (its rank), so sorted by mass the list is the search's list.
class NumberItem final : public QTableWidgetItem {
public:
    // Role UserRole holds the figure and UserRole+1 the rank, which is the hit's index in `hits_`;
    // `choose()` reads the rank back after the rows have been re-sorted.
    NumberItem(const QString& text, double value, int rank) : QTableWidgetItem(text)
    {
        setData(Qt::UserRole, value);
        setData(Qt::UserRole + 1, rank);
    }
    bool operator<(const QTableWidgetItem& other) const override
    {
        // Compares the stored doubles, not the shown text, so masses of 12.3454 and 12.3456 g,
        // both shown as 12.345, still sort apart.
        const double a = data(Qt::UserRole).toDouble(), b = other.data(Qt::UserRole).toDouble();
        if (a != b) return a < b;
        // Ties go by rank: two rows of equal figure with ranks 3 and 1 put rank 1 first in
        // ascending order.
        return data(Qt::UserRole + 1).toInt() < other.data(Qt::UserRole + 1).toInt();
    }
};

// Columns 0 to 6 are the seven figures filled in `search()`; these two must stay in step with
// `columnTitles()`.
constexpr int kVerdictColumn = 7;
constexpr int kHintColumn = 8;

// A length the search worked out, to the hundredth of a millimetre a spring
// maker can make and measure, without binary noise: 49.919057466748484 is 49.92.
std::string hundredths(double value)
{
    return shortestText(std::round(value * 100) / 100);
}

// The WARN checks of a design, in the checks' order.
QString warningLabels(const SearchHit& h)
{
    QStringList labels;
    for (const std::string_view id : h.warnings) labels << checkLabel(designer::compressionKind, id);
    // A design with no warnings gets an empty label.
    return labels.join(Designer::tr("、"));
}

}  // namespace

SearchPage::SearchPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("search_page"));
    auto* inputs = new QWidget(this);
    auto* grid = new QGridLayout(inputs);
    grid->setContentsMargins(0, 0, 0, 0);
    form_ = std::make_unique<InputForm>(designer::searchInputs(), *inputs, *grid, QString());
    // Taken after the form has filled the grid, so the count box and the button go in the rows
    // below its fields.
    const int row = grid->rowCount();
    grid->addWidget(new QLabel(tr("列出数目："), inputs), row, 0);
    top_ = new QSpinBox(inputs);
    top_->setObjectName(QStringLiteral("top"));
    // The count is passed to `searchCompression` as the most designs to list.
    top_->setRange(1, 1000);
    top_->setValue(20);
    grid->addWidget(top_, row, 1);
    search_ = new QPushButton(tr("搜索"), inputs);
    search_->setObjectName(QStringLiteral("searchButton"));
    grid->addWidget(search_, row + 1, 1);
    // The empty stretch row keeps the inputs at the top of their column.
    grid->setRowStretch(row + 2, 1);
    connect(search_, &QPushButton::clicked, this, [this] { search(); });

    status_ = new QLabel(tr("输入两个载荷及其工作长度，按“搜索”（回车）列出满足要求的标准线径设计："
                            "全部通过的在前，需注意的在后，各自最轻的在前。"),
                         this);
    status_->setObjectName(QStringLiteral("status"));
    status_->setWordWrap(true);

    passingOnly_ = new QCheckBox(tr("只显示全部通过"), this);
    passingOnly_->setObjectName(QStringLiteral("passingOnly"));
    connect(passingOnly_, &QCheckBox::toggled, this, [this] { showPassingOnly(); });

    // Nine columns: the seven figures, the verdict and the hint.
    table_ = new QTableWidget(0, 9, this);
    table_->setObjectName(QStringLiteral("results"));
    table_->setHorizontalHeaderLabels(columnTitles());
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + ui::designer::kRowPadding);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setSortingEnabled(true);
    table_->setToolTip(tr("双击一行，载入压缩页校核"));
    // The column is ignored; `choose()` finds the hit from the row's rank, not from its position.
    connect(table_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { choose(row); });

    auto* right = new QVBoxLayout;
    right->addWidget(status_);
    right->addWidget(passingOnly_);
    right->addWidget(table_, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(inputs, 0);
    layout->addLayout(right, 1);

    auto* keys = new KeyConventions(search_, form_->boxes(), this);
    keys->setUpTravelsBack(true);
    for (QWidget* w : form_->controls()) keys->watch(*w);
    keys->watch(*top_);
    keys->watch(*search_);
}

// Returns false on bad input, and true after any search, even one that finds nothing.
bool SearchPage::search()
{
    form_->clearMessages();
    const Fields fields = form_->fields();
    auto read = designer::readSearch(fields);
    if (auto* error = std::get_if<designer::InputError>(&read)) {
        const QString message = toQString(error->message);
        form_->showMessage(error->field, message);
        status_->setText(tr("输入有误，未搜索：%1").arg(message));
        // Clearing the old results on an input error means `page()` prints its not-yet-searched
        // note and `choose()` finds no hit.
        hits_.clear();
        searched_.clear();
        table_->setRowCount(0);
        return false;
    }
    const designer::SearchResult r =
        designer::searchCompression(std::get<designer::SearchInput>(read), static_cast<std::size_t>(top_->value()));
    // Kept so that `choose()` and `page()` use the fields the list was found for, not whatever has
    // been edited since.
    searched_ = fields;
    hits_ = r.designs;

    // With sorting on, Qt would move a row as each item was set, and `setItem(i, …)` would then
    // write into the wrong rows.
    table_->setSortingEnabled(false);
    table_->setRowCount(static_cast<int>(hits_.size()));
    for (int i = 0; i < static_cast<int>(hits_.size()); ++i) {
        const SearchHit& h = hits_[i];
        const double values[] = {h.d, h.De, h.n, h.L0, h.F1, h.F2, h.mass};
        // Places after the point for each figure: the mass has three, so 12.3456 g shows as 12.346
        // but sorts by its full value.
        const int decimals[] = {2, 1, 2, 2, 2, 2, 3};
        for (int c = 0; c < 7; ++c) {
            auto* item = new NumberItem(QString::number(values[c], 'f', decimals[c]), values[c], i);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table_->setItem(i, c, item);
        }
        // The verdict sorts by the value of `Verdict`, and `showPassingOnly()` compares that value
        // with `Verdict::Pass`.
        auto* verdict = new NumberItem(verdictText(h.worst), static_cast<double>(h.worst), i);
        verdict->setForeground(verdictColor(h.worst));
        verdict->setIcon(verdictIcon(h.worst));
        table_->setItem(i, kVerdictColumn, verdict);
        // The hint sorts by how many warnings a design has, ties again by rank.
        auto* hint = new NumberItem(warningLabels(h), static_cast<double>(h.warnings.size()), i);
        hint->setForeground(verdictColor(h.worst));
        hint->setToolTip(hint->text());
        table_->setItem(i, kHintColumn, hint);
    }
    // As the search lists them: what passes everything first, each group
    // lightest first (equal verdicts keep the search's order).
    table_->horizontalHeader()->setSortIndicator(kVerdictColumn, Qt::AscendingOrder);
    // Turning sorting back on sorts at once by the indicator just set, so the rows end up in the
    // search's order.
    table_->setSortingEnabled(true);
    table_->resizeColumnsToContents();
    table_->horizontalHeader()->setStretchLastSection(true);
    // The rows are new, so the filter has to be applied to them again.
    showPassingOnly();

    // `listed_` keeps the summary without the double-click hint, because `page()` prints it on
    // paper.
    listed_ = hits_.empty() ? tr("没有满足要求的设计：%1").arg(engineText(designer::emptyReasonWorded(r)))
                            : tr("满足要求的设计 %1 个（候选 %2 个），列出 %3 个：全部通过的在前，各自最轻的在前。")
                                  .arg(r.found)
                                  .arg(r.candidates)
                                  .arg(hits_.size());
    status_->setText(hits_.empty() ? listed_ : listed_ + tr("双击一行载入压缩页校核。"));
    return true;
}

QStringList SearchPage::columnTitles()
{
    // Two lines each, so that the columns are as narrow as their figures and
    // the 提示 column has room beside them.
    return {tr("线径 d\n(mm)"),      tr("外径 De\n(mm)"), tr("有效圈数\nn"),
            tr("自由长度\nL0 (mm)"), tr("载荷 F1\n(N)"),  tr("载荷 F2\n(N)"),
            tr("质量\n(g)"),         tr("校核"),          tr("提示")};
}

// Reads the verdict's stored value rather than its text, so the filter works in any sort order; a
// row with no verdict item counts as failing.
void SearchPage::showPassingOnly()
{
    const bool only = passingOnly_->isChecked();
    for (int row = 0; row < table_->rowCount(); ++row) {
        const QTableWidgetItem* verdict = table_->item(row, kVerdictColumn);
        const bool passes = verdict && verdict->data(Qt::UserRole).toDouble() == static_cast<double>(Verdict::Pass);
        table_->setRowHidden(row, only && !passes);
    }
}

sheet::Page SearchPage::page() const
{
    sheet::Page page;
    page.title = tr("弹簧设计校核");
    page.heading = tr("反求设计");
    page.subheading = tr("压缩弹簧");
    page.made = QDateTime::currentDateTime();
    page.footer = sheet::programFooter();

    // The targets the list was found for; before any search, those typed.
    const bool searched = !searched_.empty();
    // An input error clears `searched_`, so after one the page shows the typed fields again
    // together with the note.
    const Fields& targets = searched ? searched_ : form_->fields();
    sheet::Rows wanted{tr("设计要求"), {}};
    for (const InputEntry& input : designer::searchInputs())
        wanted.rows.push_back({engineText(input.caption), shownField(input, targets), unitText(input.unit)});
    page.blocks.push_back(std::move(wanted));
    if (!searched) {
        page.blocks.push_back(sheet::Note{tr("尚未搜索：输入要求后按“搜索”，再打印。"), verdictColor(Verdict::Fail)});
        return page;
    }

    // The list as it is shown: its order, and only the rows not hidden.
    sheet::Listing list{tr("满足要求的设计"), {}, {}};
    for (const QString& title : columnTitles()) list.columns.push_back(title);
    // Sorting moves the items themselves, so row order here is the order on screen.
    for (int row = 0; row < table_->rowCount(); ++row) {
        if (table_->isRowHidden(row)) continue;
        std::vector<sheet::ListingCell> cells;
        for (int c = 0; c < table_->columnCount(); ++c) {
            const QTableWidgetItem* item = table_->item(row, c);
            // Only the verdict and the hint carry their colour onto paper; the other cells get an
            // invalid QColor.
            const bool coloured = c == kVerdictColumn || c == kHintColumn;
            cells.push_back(
                {item ? item->text() : QString(), coloured && item ? item->foreground().color() : QColor()});
        }
        list.rows.push_back(std::move(cells));
    }
    page.blocks.push_back(sheet::Note{listed_});
    // If nothing was found, or every row is hidden, only the note is printed.
    if (!list.rows.empty()) page.blocks.push_back(std::move(list));
    return page;
}

void SearchPage::choose(int row)
{
    const QTableWidgetItem* first = table_->item(row, 0);
    if (!first) return;
    const int index = first->data(Qt::UserRole + 1).toInt();
    // Skips a rank outside `hits_`, so nothing is sent for it.
    if (index < 0 || index >= static_cast<int>(hits_.size())) return;
    const SearchHit& h = hits_[index];
    // Grade, ends, the working lengths and `nu` come from the fields that were searched, so the
    // compression page checks the design against the same targets.
    const auto typed = [this](const char* key) { return designer::fieldText(searched_, key); };
    // `d`, `De` and `n` are copied in full; only `L0` is rounded, so 49.919057466748484 goes out
    // as "49.92".
    Fields f = {
        {"grade", typed("grade")}, {"d", shortestText(h.d)}, {"De", shortestText(h.De)},
        {"n", shortestText(h.n)},  {"ends", typed("ends")},  {"L0", hundredths(h.L0)},
        {"L1", typed("L1")},       {"L2", typed("L2")},      {"nu", typed("nu")},
    };
    emit chosen(f);
}

}  // namespace kestrum::designer_ui

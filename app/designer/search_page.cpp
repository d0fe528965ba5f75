/*
 * Runs the backwards search for compression springs. A form takes the targets and limits plus how
 * many designs to list, and the search fills a sortable table with the hits. A double-click hands
 * the chosen hit on. search() keeps both the hits and the fields it searched with. choose() maps a
 * table row back to its hit through the rank stored in each item, so it works whichever column the
 * table is sorted by, and emits the hit's geometry with the searched grade, ends, lengths and nu.
 */
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/shortest.h"
#include "designer/designer_window.h"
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
    // The figure goes in UserRole and the hit's index in the search list goes in UserRole + 1;
    // choose() reads that index back to find the hit.
    NumberItem(const QString& text, double value, int rank) : QTableWidgetItem(text)
    {
        setData(Qt::UserRole, value);
        setData(Qt::UserRole + 1, rank);
    }
    // For example, two rows both showing 1.200 g with ranks 3 and 5 are equal on value, so the
    // rank puts 3 first.
    bool operator<(const QTableWidgetItem& other) const override
    {
        const double a = data(Qt::UserRole).toDouble(), b = other.data(Qt::UserRole).toDouble();
        if (a != b) return a < b;
        return data(Qt::UserRole + 1).toInt() < other.data(Qt::UserRole + 1).toInt();
    }
};

// Index of the mass column among the eight headers, used to set the sort the results are first
// shown in.
constexpr int kMassColumn = 6;

}  // namespace

SearchPage::SearchPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("search_page"));
    auto* inputs = new QWidget(this);
    auto* grid = new QGridLayout(inputs);
    grid->setContentsMargins(0, 0, 0, 0);
    // The form fills the grid's rows first, so rowCount() taken after it is where the count box
    // and the button go.
    form_ = std::make_unique<InputForm>(designer::searchInputs(), *inputs, *grid, QString());
    const int row = grid->rowCount();
    grid->addWidget(new QLabel(tr("列出数目："), inputs), row, 0);
    top_ = new QSpinBox(inputs);
    top_->setObjectName(QStringLiteral("top"));
    // The count of designs asked of searchCompression: from 1 to 1000, 20 by default.
    top_->setRange(1, 1000);
    top_->setValue(20);
    grid->addWidget(top_, row, 1);
    search_ = new QPushButton(tr("搜索"), inputs);
    search_->setObjectName(QStringLiteral("searchButton"));
    grid->addWidget(search_, row + 1, 1);
    grid->setRowStretch(row + 2, 1);
    connect(search_, &QPushButton::clicked, this, [this] { search(); });

    status_ =
        new QLabel(tr("输入两个载荷及其工作长度，按“搜索”（回车）列出满足要求的标准线径设计，最轻的在前。"), this);
    status_->setObjectName(QStringLiteral("status"));
    status_->setWordWrap(true);

    // Seven figure columns and the verdict; each search sets the number of rows.
    table_ = new QTableWidget(0, 8, this);
    table_->setObjectName(QStringLiteral("results"));
    table_->setHorizontalHeaderLabels({tr("线径 d (mm)"), tr("外径 De (mm)"), tr("有效圈数 n"), tr("自由长度 L0 (mm)"),
                                       tr("载荷 F1 (N)"), tr("载荷 F2 (N)"), tr("质量 (g)"), tr("校核")});
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + ui::designer::kRowPadding);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setSortingEnabled(true);
    table_->setToolTip(tr("双击一行，载入压缩页校核"));
    connect(table_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { choose(row); });

    auto* right = new QVBoxLayout;
    right->addWidget(status_);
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

bool SearchPage::search()
{
    // Messages from the last search are cleared first, so only this read's error is shown.
    form_->clearMessages();
    const Fields fields = form_->fields();
    auto read = designer::readSearch(fields);
    if (auto* error = std::get_if<designer::InputError>(&read)) {
        const QString message = toQString(error->message);
        form_->showMessage(error->field, message);
        status_->setText(tr("输入有误，未搜索：%1").arg(message));
        // A failed read empties the list and the table, so no stale hit can be chosen.
        hits_.clear();
        table_->setRowCount(0);
        return false;
    }
    const designer::SearchResult r =
        designer::searchCompression(std::get<designer::SearchInput>(read), static_cast<std::size_t>(top_->value()));
    // Kept for choose(), which copies grade, ends, L1, L2 and nu from these fields rather than
    // from whatever the form holds later.
    searched_ = fields;
    hits_ = r.designs;

    // With sorting on, each setItem re-sorts the table and rows move under the loop's index.
    // Sorting is therefore off while filling and turned back on afterwards.
    table_->setSortingEnabled(false);
    table_->setRowCount(static_cast<int>(hits_.size()));
    for (int i = 0; i < static_cast<int>(hits_.size()); ++i) {
        const SearchHit& h = hits_[i];
        const double values[] = {h.d, h.De, h.n, h.L0, h.F1, h.F2, h.mass};
        const int decimals[] = {2, 1, 2, 2, 2, 2, 3};
        for (int c = 0; c < 7; ++c) {
            auto* item = new NumberItem(QString::number(values[c], 'f', decimals[c]), values[c], i);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table_->setItem(i, c, item);
        }
        // The verdict column sorts by the verdict's numeric value and shows its text, colour and
        // icon.
        auto* verdict = new NumberItem(verdictText(h.worst), static_cast<double>(h.worst), i);
        verdict->setForeground(verdictColor(h.worst));
        verdict->setIcon(verdictIcon(h.worst));
        table_->setItem(i, 7, verdict);
    }
    // Lightest first, as the search lists them.
    table_->horizontalHeader()->setSortIndicator(kMassColumn, Qt::AscendingOrder);
    // Turning sorting back on sorts by the indicator set just before: mass, ascending.
    table_->setSortingEnabled(true);
    table_->resizeColumnsToContents();

    // With no hits, the status gives the engine's reason. Otherwise it gives the found and
    // candidate counts from the search and how many are listed.
    if (hits_.empty())
        status_->setText(tr("没有满足要求的设计：%1").arg(toQString(designer::emptyReasonChinese(r))));
    else
        status_->setText(tr("满足要求的设计 %1 个（候选 %2 个），列出最轻的 %3 个。双击一行载入压缩页校核。")
                             .arg(r.found)
                             .arg(r.candidates)
                             .arg(hits_.size()));
    return true;
}

void SearchPage::choose(int row)
{
    const QTableWidgetItem* first = table_->item(row, 0);
    if (!first) return;
    // The rank is used, not the row. After sorting by another column, row 0 may hold hits_[4], and
    // its item's rank 4 finds it. Ranks out of range are ignored.
    const int index = first->data(Qt::UserRole + 1).toInt();
    if (index < 0 || index >= static_cast<int>(hits_.size())) return;
    const SearchHit& h = hits_[index];
    // The inputs a hit does not carry come from the fields of the search that produced it.
    const auto typed = [this](const char* key) { return designer::fieldText(searched_, key); };
    Fields f = {
        {"grade", typed("grade")}, {"d", shortestText(h.d)}, {"De", shortestText(h.De)},
        {"n", shortestText(h.n)},  {"ends", typed("ends")},  {"L0", shortestText(h.L0)},
        {"L1", typed("L1")},       {"L2", typed("L2")},      {"nu", typed("nu")},
    };
    emit chosen(f);
}

}  // namespace kestrum::designer_ui

#include "designer/designer_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSplitter>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "common/shortest.h"
#include "designer/chart.h"
#include "designer/design_session.h"
#include "designer/designer_sheet.h"
#include "designer/grades.h"
#include "designer/input.h"
#include "key_conventions.h"
#include "qt_text.h"
#include "safe_save.h"
#include "sheet/sheet_actions.h"

namespace kestrum::designer_ui {
namespace {

using designer::SearchHit;

// A length worked out from two typed figures, without binary noise.
QString lengthText(double v)
{
    return QString::number(v, 'g', 12);
}

QIcon verdictIcon(Verdict v)
{
    QPixmap pixmap(12, 12);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(verdictColor(v));
    p.drawEllipse(QRectF(1, 1, 10, 10));
    return QIcon(pixmap);
}

// Colours by palette, not style sheet: a style sheet makes every label it
// touches costlier to polish and paint.
void setTextColor(QWidget& w, const QColor& color)
{
    QPalette palette = w.palette();
    palette.setColor(QPalette::WindowText, color);
    w.setPalette(palette);
}

// Sorts by the figure it holds, not by its text; equal figures keep the
// search's order (its rank), so sorted by mass the list is the search's list.
class NumberItem final : public QTableWidgetItem {
public:
    NumberItem(const QString& text, double value, int rank) : QTableWidgetItem(text)
    {
        setData(Qt::UserRole, value);
        setData(Qt::UserRole + 1, rank);
    }
    bool operator<(const QTableWidgetItem& other) const override
    {
        const double a = data(Qt::UserRole).toDouble(), b = other.data(Qt::UserRole).toDouble();
        if (a != b) return a < b;
        return data(Qt::UserRole + 1).toInt() < other.data(Qt::UserRole + 1).toInt();
    }
};

constexpr int kMassColumn = 6;

// The tabs in order: the kinds in the engine's order, then the search.
QString tabTitle(std::size_t tab)
{
    const auto kinds = designer::kinds();
    return tab < kinds.size() ? tr(kinds[tab]->tab) : tr("反求设计");
}

QTableWidgetItem* readOnly(QTableWidgetItem* item)
{
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

}  // namespace

// ---------------------------------------------------------------------------

InputForm::InputForm(std::span<const InputEntry> inputs, QWidget& owner, QGridLayout& grid, const QString& namePrefix)
    : inputs_(inputs)
{
    int row = grid.rowCount();
    for (const InputEntry& def : inputs) {
        auto* label = new QLabel(tr(def.caption) + QStringLiteral("："), &owner);
        QWidget* input = nullptr;
        switch (def.value) {
            case designer::ValueKind::Number: {
                auto* box = new QLineEdit(&owner);
                if (!def.hint.empty()) box->setPlaceholderText(tr(def.hint));
                input = box;
                break;
            }
            case designer::ValueKind::Grade: {
                auto* combo = new QComboBox(&owner);
                for (const designer::Grade& g : designer::grades()) combo->addItem(toQString(g.name), toQString(g.id));
                combo->setCurrentIndex(combo->findData(QStringLiteral("SWP-A")));
                input = combo;
                break;
            }
            case designer::ValueKind::Ends: {
                auto* combo = new QComboBox(&owner);
                for (const designer::EndsChoice& e : designer::endsChoices())
                    combo->addItem(tr(e.name), toQString(e.id));
                input = combo;
                break;
            }
            case designer::ValueKind::Nu: {
                auto* combo = new QComboBox(&owner);
                for (const designer::NuChoice& c : designer::nuChoices())
                    combo->addItem(tr(c.name), toQString(c.value));
                input = combo;
                break;
            }
        }
        input->setObjectName(namePrefix + toQString(def.key));
        input->setMinimumWidth(150);
        auto* unit = new QLabel(toQString(def.unit), &owner);
        auto* message = new QLabel(&owner);
        message->setObjectName(namePrefix + QStringLiteral("message_") + toQString(def.key));
        setTextColor(*message, verdictColor(Verdict::Fail));
        message->setWordWrap(true);
        message->setMaximumWidth(260);
        label->setBuddy(input);
        grid.addWidget(label, row, 0);
        grid.addWidget(input, row, 1);
        grid.addWidget(unit, row, 2);
        grid.addWidget(message, row, 3);
        widgets_[std::string(def.key)] = input;
        messages_[std::string(def.key)] = message;
        ++row;
    }
}

QWidget* InputForm::widget(const std::string& key) const
{
    const auto it = widgets_.find(key);
    return it == widgets_.end() ? nullptr : it->second;
}

QLineEdit* InputForm::box(const std::string& key) const
{
    return qobject_cast<QLineEdit*>(widget(key));
}

QLabel* InputForm::messageLabel(const std::string& key) const
{
    const auto it = messages_.find(key);
    return it == messages_.end() ? nullptr : it->second;
}

QString InputForm::text(const std::string& key) const
{
    QWidget* w = widget(key);
    if (auto* box = qobject_cast<QLineEdit*>(w)) return box->text();
    if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->currentData().toString();
    return {};
}

Fields InputForm::fields() const
{
    Fields out;
    for (const InputEntry& def : inputs_) out.emplace_back(def.key, text(std::string(def.key)).toStdString());
    return out;
}

void InputForm::set(const std::string& key, const QString& text)
{
    QWidget* w = widget(key);
    if (auto* box = qobject_cast<QLineEdit*>(w)) {
        box->setText(text);
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        int index = combo->findData(text.trimmed());
        if (index < 0 && key == "nu") {
            // Any positive figure is a seating coefficient; the list holds the usual ones.
            const auto value = designer::readDecimal(text.toStdString());
            for (int i = 0; i < combo->count() && value; ++i)
                if (designer::readDecimal(combo->itemData(i).toString().toStdString()) == value) index = i;
            if (index < 0) {
                combo->addItem(text.trimmed(), text.trimmed());
                index = combo->count() - 1;
            }
        }
        if (index >= 0) combo->setCurrentIndex(index);
    }
}

void InputForm::clearMessages()
{
    // An empty message column takes no room.
    for (auto& [key, label] : messages_) {
        label->clear();
        label->setMinimumWidth(0);
    }
}

void InputForm::showMessage(const std::string& key, const QString& message)
{
    QLabel* label = messageLabel(key);
    if (!label && !inputs_.empty()) label = messageLabel(std::string(inputs_.front().key));
    if (!label) return;
    label->setMinimumWidth(180);
    label->setText(message);
}

std::vector<QLineEdit*> InputForm::boxes() const
{
    std::vector<QLineEdit*> out;
    for (const InputEntry& def : inputs_)
        if (QLineEdit* b = box(std::string(def.key))) out.push_back(b);
    return out;
}

std::vector<QWidget*> InputForm::controls() const
{
    std::vector<QWidget*> out;
    for (const InputEntry& def : inputs_) out.push_back(widget(std::string(def.key)));
    return out;
}

// ---------------------------------------------------------------------------

KindPage::KindPage(const Kind& kind, QWidget* parent) : QWidget(parent), kind_(kind)
{
    build();
}

void KindPage::build()
{
    const QString prefix = toQString(kind_.id) + QLatin1Char('_');
    setObjectName(prefix + QStringLiteral("page"));

    summary_ = new QLabel(tr("请输入参数后按“计算”（回车）。"), this);
    summary_->setObjectName(QStringLiteral("summary"));
    QFont bold = summary_->font();
    bold.setBold(true);
    summary_->setFont(bold);
    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("prefillNote"));
    note_->setWordWrap(true);
    note_->hide();

    auto* inputs = new QWidget(this);
    auto* grid = new QGridLayout(inputs);
    grid->setContentsMargins(0, 0, 0, 0);
    form_ = std::make_unique<InputForm>(kind_.inputs, *inputs, *grid, QString());
    compute_ = new QPushButton(tr("计算"), inputs);
    compute_->setObjectName(QStringLiteral("compute"));
    grid->addWidget(compute_, grid->rowCount(), 1);
    grid->setRowStretch(grid->rowCount(), 1);
    connect(compute_, &QPushButton::clicked, this, [this] { compute(); });

    chart_ = new ChartView(this);
    chart_->setObjectName(QStringLiteral("chart"));

    quantities_ = new QTableWidget(0, 3, this);
    quantities_->setObjectName(QStringLiteral("quantities"));
    quantities_->setHorizontalHeaderLabels({tr("名称"), tr("数值"), tr("单位")});
    quantities_->verticalHeader()->hide();
    quantities_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    quantities_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    quantities_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    quantities_->setSelectionBehavior(QAbstractItemView::SelectRows);
    quantities_->setMinimumWidth(300);

    checks_ = new QTreeWidget(this);
    checks_->setObjectName(QStringLiteral("checks"));
    checks_->setColumnCount(3);
    checks_->setHeaderLabels({tr("结果"), tr("校核项目"), tr("说明")});
    checks_->setRootIsDecorated(false);
    // A long sentence is cut short here; its tooltip and the sheet give it whole.
    checks_->setColumnWidth(0, 80);
    checks_->setColumnWidth(1, 90);

    auto* top = new QHBoxLayout;
    top->addWidget(inputs, 0);
    top->addWidget(chart_, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(quantities_, 2);
    bottom->addWidget(checks_, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(note_);
    layout->addLayout(top, 3);
    layout->addLayout(bottom, 2);

    // Down travels through the boxes, Enter computes.
    auto* keys = new KeyConventions(compute_, form_->boxes(), this);
    for (QWidget* w : form_->controls()) keys->watch(*w);
    keys->watch(*compute_);

    // Lengths given as deflections follow the free length until one is typed over.
    if (QLineEdit* l0 = form_->box("L0")) connect(l0, &QLineEdit::textEdited, this, [this] { followFreeLength(); });
    for (const char* key : {"L1", "L2"})
        if (QLineEdit* box = form_->box(key)) connect(box, &QLineEdit::textEdited, this, [this] { pending_.reset(); });
}

bool KindPage::compute()
{
    form_->clearMessages();
    auto result = designer::evaluate(kind_, form_->fields());
    if (auto* error = std::get_if<designer::InputError>(&result)) {
        const QString message = toQString(error->message);
        form_->showMessage(error->field, message);
        outcome_.reset();
        clearResults(tr("输入有误，未计算：%1").arg(message));
        return false;
    }
    outcome_ = std::move(std::get<Evaluation>(result));
    showOutcome();
    return true;
}

void KindPage::clearResults(const QString& why)
{
    summary_->setText(why);
    setTextColor(*summary_, verdictColor(Verdict::Fail));
    quantities_->setRowCount(0);
    checks_->clear();
    chart_->setModel(std::nullopt);
}

void KindPage::showOutcome()
{
    const Evaluation& o = *outcome_;
    summary_->setText(summary(o));
    setTextColor(*summary_, verdictColor(o.worst));

    quantities_->setRowCount(static_cast<int>(o.quantities.size()));
    for (int i = 0; i < static_cast<int>(o.quantities.size()); ++i) {
        const designer::Quantity& q = o.quantities[i];
        auto* name = readOnly(new QTableWidgetItem(designer_ui::tr(q.entry->label)));
        name->setData(Qt::UserRole, toQString(q.name()));
        quantities_->setItem(i, 0, name);
        auto* value = readOnly(new QTableWidgetItem(toQString(designer::quantityText(q))));
        value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setData(Qt::UserRole, q.value);
        quantities_->setItem(i, 1, value);
        quantities_->setItem(i, 2, readOnly(new QTableWidgetItem(unitText(q.unit()))));
    }
    quantities_->resizeColumnToContents(1);

    checks_->clear();
    for (const designer::Check& c : o.checks) {
        auto* item = new QTreeWidgetItem(checks_);
        item->setText(0, verdictText(c.verdict));
        item->setIcon(0, verdictIcon(c.verdict));
        item->setForeground(0, verdictColor(c.verdict));
        item->setData(0, Qt::UserRole, toQString(c.id));
        item->setText(1, checkLabel(kind_, c.id));
        item->setText(2, toQString(c.sentence));
        item->setToolTip(2, toQString(c.sentence));
    }
    chart_->setModel(chartOf(o));
}

void KindPage::followFreeLength()
{
    if (!pending_) return;
    const auto L0 = designer::readDecimal(form_->text("L0").toStdString());
    if (!L0) return;
    const PendingLengths& p = *pending_;
    if (p.f1) form_->set("L1", lengthText(*L0 + p.sign * *p.f1));
    form_->set("L2", p.f2 ? lengthText(*L0 + p.sign * *p.f2) : QString());
}

void KindPage::apply(const Prefill& prefill)
{
    for (const auto& [key, text] : prefill.fields) form_->set(key, text);
    pending_ = prefill.pending;
    note_->setText(prefill.note);
    note_->setVisible(!prefill.note.isEmpty());
    form_->clearMessages();
    if (pending_) {
        followFreeLength();
        if (form_->text("L0").trimmed().isEmpty()) {
            // Nothing to compute from until the free length is typed.
            if (QLineEdit* l0 = form_->box("L0")) l0->setFocus();
            form_->showMessage("L0", tr("请输入自由长度 L0"));
            outcome_.reset();
            clearResults(tr("请输入自由长度 L0 后按“计算”。"));
            return;
        }
    }
    compute();
}

sheet::Page KindPage::page() const
{
    if (outcome_) return designerPage(*outcome_, QDateTime::currentDateTime());
    return pendingPage(kind_, form_->fields(), tr("尚未计算：请输入参数后按“计算”。"), QDateTime::currentDateTime());
}

// ---------------------------------------------------------------------------

SearchPage::SearchPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("search_page"));
    auto* inputs = new QWidget(this);
    auto* grid = new QGridLayout(inputs);
    grid->setContentsMargins(0, 0, 0, 0);
    form_ = std::make_unique<InputForm>(designer::searchInputs(), *inputs, *grid, QString());
    const int row = grid->rowCount();
    grid->addWidget(new QLabel(tr("列出数目："), inputs), row, 0);
    top_ = new QSpinBox(inputs);
    top_->setObjectName(QStringLiteral("top"));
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

    table_ = new QTableWidget(0, 8, this);
    table_->setObjectName(QStringLiteral("results"));
    table_->setHorizontalHeaderLabels({tr("线径 d (mm)"), tr("外径 De (mm)"), tr("有效圈数 n"), tr("自由长度 L0 (mm)"),
                                       tr("载荷 F1 (N)"), tr("载荷 F2 (N)"), tr("质量 (g)"), tr("校核")});
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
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
    for (QWidget* w : form_->controls()) keys->watch(*w);
    keys->watch(*top_);
    keys->watch(*search_);
}

bool SearchPage::search()
{
    form_->clearMessages();
    const Fields fields = form_->fields();
    auto read = designer::readSearch(fields);
    if (auto* error = std::get_if<designer::InputError>(&read)) {
        const QString message = toQString(error->message);
        form_->showMessage(error->field, message);
        status_->setText(tr("输入有误，未搜索：%1").arg(message));
        hits_.clear();
        table_->setRowCount(0);
        return false;
    }
    const designer::SearchResult r =
        designer::searchCompression(std::get<designer::SearchInput>(read), static_cast<std::size_t>(top_->value()));
    searched_ = fields;
    hits_ = r.designs;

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
        auto* verdict = new NumberItem(verdictText(h.worst), static_cast<double>(h.worst), i);
        verdict->setForeground(verdictColor(h.worst));
        verdict->setIcon(verdictIcon(h.worst));
        table_->setItem(i, 7, verdict);
    }
    // Lightest first, as the search lists them.
    table_->horizontalHeader()->setSortIndicator(kMassColumn, Qt::AscendingOrder);
    table_->setSortingEnabled(true);
    table_->resizeColumnsToContents();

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
    const int index = first->data(Qt::UserRole + 1).toInt();
    if (index < 0 || index >= static_cast<int>(hits_.size())) return;
    const SearchHit& h = hits_[index];
    const auto typed = [this](const char* key) { return designer::fieldText(searched_, key); };
    Fields f = {
        {"grade", typed("grade")}, {"d", shortestText(h.d)}, {"De", shortestText(h.De)},
        {"n", shortestText(h.n)},  {"ends", typed("ends")},  {"L0", shortestText(h.L0)},
        {"L1", typed("L1")},       {"L2", typed("L2")},      {"nu", typed("nu")},
    };
    emit chosen(f);
}

// ---------------------------------------------------------------------------

DesignerWindow::DesignerWindow(Services services, QWidget* parent) : QWidget(parent), services_(services)
{
    setObjectName(QString::fromLatin1(kDesignerWindowName));
    setWindowTitle(tr("弹簧设计校核"));

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("tabs"));
    pages_.assign(designer::kinds().size() + 1, nullptr);
    for (std::size_t tab = 0; tab < pages_.size(); ++tab) tabs_->addTab(new QWidget(tabs_), tabTitle(tab));
    built(0);
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) { built(index); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    resize(1100, 760);

    sheet::addSheetActions(
        *this, [this] { return currentPage(); }, services_);
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    addAction(separator);
    auto* picture = new QAction(tr("导出载荷曲线图片…"), this);
    picture->setObjectName(QStringLiteral("exportChartPng"));
    connect(picture, &QAction::triggered, this, [this] {
        const KindPage* page = currentKindPage();
        if (!page->outcome()) {
            services_.messages.show(this, tr("尚未计算，没有载荷曲线可导出。"));
            return;
        }
        const QString suggested = QDir(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation))
                                      .filePath(tr("载荷曲线") + QStringLiteral(".png"));
        const QString path =
            chooseFile_ ? chooseFile_(this, suggested)
                        : QFileDialog::getSaveFileName(this, tr("导出载荷曲线图片"), suggested, tr("PNG 图片 (*.png)"));
        if (path.isEmpty()) return;
        if (const std::optional<QString> failed = exportChart(path))
            services_.messages.show(this, tr("无法写入文件 %1：%2").arg(QDir::toNativeSeparators(path), *failed));
    });
    addAction(picture);

    session_ = new DesignSession(*this, services_);
    layout->setMenuBar(session_->menuBar());
    layout->insertWidget(0, session_->notesBar());
    session_->start();

    if (QWidget* first = page(designer::compressionKind)->form().box("d")) first->setFocus();
}

void DesignerWindow::closeEvent(QCloseEvent* event)
{
    if (session_->close())
        event->accept();
    else
        event->ignore();
}

bool DesignerWindow::handOver(const Prefill& prefill)
{
    return session_->handOver(prefill);
}

void DesignerWindow::resetPages()
{
    const QSignalBlocker quiet(tabs_);
    const int current = tabs_->currentIndex();
    for (std::size_t tab = 0; tab < pages_.size(); ++tab) {
        if (!pages_[tab]) continue;
        const int at = static_cast<int>(tab);
        QWidget* old = pages_[tab];
        pages_[tab] = nullptr;
        tabs_->removeTab(at);
        tabs_->insertTab(at, new QWidget(tabs_), tabTitle(tab));
        delete old;
    }
    tabs_->setCurrentIndex(current);
    built(current);
}

QWidget* DesignerWindow::built(int tab)
{
    if (tab < 0 || tab >= static_cast<int>(pages_.size())) return nullptr;
    if (pages_[tab]) return pages_[tab];
    QWidget* made = nullptr;
    const auto kinds = designer::kinds();
    if (tab < static_cast<int>(kinds.size())) {
        made = new KindPage(*kinds[tab], tabs_);
    } else {
        auto* search = new SearchPage(tabs_);
        connect(search, &SearchPage::chosen, this, &DesignerWindow::loadFromSearch);
        made = search;
    }
    pages_[tab] = made;
    if (session_) session_->watch(*made);
    // The page takes its placeholder's place, and its place as the current tab.
    const QSignalBlocker quiet(tabs_);
    const int current = tabs_->currentIndex();
    QWidget* placeholder = tabs_->widget(tab);
    tabs_->removeTab(tab);
    tabs_->insertTab(tab, made, tabTitle(tab));
    tabs_->setCurrentIndex(current);
    delete placeholder;
    return made;
}

KindPage* DesignerWindow::page(const Kind& kind)
{
    const auto kinds = designer::kinds();
    const auto at = std::find(kinds.begin(), kinds.end(), &kind);
    return static_cast<KindPage*>(built(static_cast<int>(at - kinds.begin())));
}

SearchPage* DesignerWindow::searchPage()
{
    return static_cast<SearchPage*>(built(static_cast<int>(pages_.size()) - 1));
}

KindPage* DesignerWindow::currentKindPage()
{
    if (auto* p = qobject_cast<KindPage*>(tabs_->currentWidget())) return p;
    return page(designer::compressionKind);
}

sheet::Page DesignerWindow::currentPage()
{
    sheet::Page page = currentKindPage()->page();
    return session_ ? withNotes(std::move(page), session_->design().notes) : page;
}

std::optional<QString> DesignerWindow::exportChart(const QString& path)
{
    const KindPage* page = currentKindPage();
    if (!page->outcome()) return tr("尚未计算，没有载荷曲线可导出。");
    const QImage image = chartImage(chartOf(*page->outcome()), QSize(1200, 700));
    return saveWhole(path, [&image](QIODevice& out) { return image.save(&out, "PNG"); });
}

void DesignerWindow::prefill(const Prefill& prefill)
{
    KindPage* p = page(*prefill.kind);
    tabs_->setCurrentWidget(p);
    p->apply(prefill);
}

void DesignerWindow::loadFromSearch(const Fields& fields)
{
    Prefill pre;
    pre.kind = &designer::compressionKind;
    for (const auto& [key, text] : fields) pre.fields.emplace_back(key, toQString(text));
    pre.note = tr("由反求设计载入：线径 %1 mm，外径 %2 mm，有效圈数 %3。")
                   .arg(toQString(designer::fieldText(fields, "d")), toQString(designer::fieldText(fields, "De")),
                        toQString(designer::fieldText(fields, "n")));
    prefill(pre);
}

}  // namespace kestrum::designer_ui

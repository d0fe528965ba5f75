/*
 * One designer page per spring kind: a form built from the kind's inputs, a compute button, a load
 * chart with a Goodman tab beside it, a table of quantities and a tree of checks. compute() passes
 * the form's fields to designer::evaluate; an input error is shown beside its field and clears
 * every result, while an evaluation is kept in outcome_ and drawn by showOutcome(). apply() fills
 * the form from a prefill and computes only when neither the free length nor the grade is still
 * awaited; pending_ and awaitingGrade_ carry that waiting state to later edits. page() builds the
 * printed sheet from the last outcome, or from the bare fields before there is one.
 */
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "designer/input.h"
#include "designer_ui/chart.h"
#include "designer_ui/designer_sheet.h"
#include "designer_ui/designer_window.h"
#include "designer_ui/goodman.h"
#include "key_conventions.h"
#include "qt_text.h"
#include "uiconfig.h"

namespace kestrum::designer_ui {
namespace {

// A length worked out from two typed figures, without binary noise.
QString lengthText(double v)
{
    // Twelve significant digits drop the binary tail of a sum: 50 + (-12.3) shows as 37.7 rather
    // than as a long decimal.
    return QString::number(v, 'g', 12);
}

QTableWidgetItem* readOnly(QTableWidgetItem* item)
{
    // Only the editable flag is cleared; the item stays selectable and enabled.
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

}  // namespace

KindPage::KindPage(const Kind& kind, QWidget* parent) : QWidget(parent), kind_(kind)
{
    build();
}

void KindPage::build()
{
    // The page's name carries the kind id, but the form gets an empty prefix, so its inputs are
    // named by their bare keys within this page.
    const QString prefix = toQString(kind_.id) + QLatin1Char('_');
    setObjectName(prefix + QStringLiteral("page"));

    summary_ = new QLabel(tr("请输入参数后按“计算”（回车）。"), this);
    summary_->setObjectName(QStringLiteral("summary"));
    QFont bold = summary_->font();
    bold.setBold(true);
    summary_->setFont(bold);
    // A long refusal must not widen the window: the sentence stands whole
    // beside its field.
    summary_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("prefillNote"));
    note_->setWordWrap(true);
    note_->hide();
    // A kind that rests on a model says so beside its figures.
    auto* model = new QLabel(engineText(kind_.model), this);
    model->setObjectName(QStringLiteral("model"));
    model->setVisible(!kind_.model.empty());

    auto* inputs = new QWidget(this);
    auto* grid = new QGridLayout(inputs);
    grid->setContentsMargins(0, 0, 0, 0);
    form_ = std::make_unique<InputForm>(kind_.inputs, *inputs, *grid, QString());
    compute_ = new QPushButton(tr("计算"), inputs);
    compute_->setObjectName(QStringLiteral("compute"));
    // The button sits in the input column, one row below the last field.
    grid->addWidget(compute_, grid->rowCount(), 1);
    // The stretch row after the button keeps the rows packed at the top when the column grows
    // taller.
    grid->setRowStretch(grid->rowCount(), 1);
    connect(compute_, &QPushButton::clicked, this, [this] { compute(); });

    chart_ = new ChartView(this);
    chart_->setObjectName(QStringLiteral("chart"));
    // Under cyclic load the Goodman diagram is a second view beside the load chart.
    goodman_ = new GoodmanView(this);
    goodman_->setObjectName(QStringLiteral("goodman"));
    views_ = new QTabWidget(this);
    views_->setObjectName(QStringLiteral("views"));
    views_->addTab(chart_, tr("载荷曲线"));
    views_->addTab(goodman_, tr("Goodman 图"));
    // The Goodman tab (index 1) stays hidden until showGoodman() is handed a model.
    views_->setTabVisible(1, false);

    quantities_ = new QTableWidget(0, 3, this);
    quantities_->setObjectName(QStringLiteral("quantities"));
    quantities_->setHorizontalHeaderLabels({tr("名称"), tr("数值"), tr("单位")});
    quantities_->verticalHeader()->hide();
    // Row height follows the font, so it still fits the text when the font size changes.
    quantities_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + ui::designer::kRowPadding);
    quantities_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    quantities_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    quantities_->setSelectionBehavior(QAbstractItemView::SelectRows);
    quantities_->setMinimumWidth(ui::designer::kQuantitiesWidth);

    checks_ = new QTreeWidget(this);
    checks_->setObjectName(QStringLiteral("checks"));
    checks_->setColumnCount(3);
    checks_->setHeaderLabels({tr("结果"), tr("校核项目"), tr("说明")});
    checks_->setRootIsDecorated(false);
    // A long sentence is cut short here; its tooltip and the sheet give it whole.
    checks_->setColumnWidth(0, ui::designer::kVerdictColumnWidth);
    checks_->setColumnWidth(1, ui::designer::kCheckLabelColumnWidth);

    // The form stands in a column of its own width, messages' room
    // included, whose height is what the row leaves it: a message that wraps
    // onto more lines scrolls the form, and never moves or resizes the chart.
    auto* column = new QScrollArea(this);
    column->setObjectName(QStringLiteral("inputsColumn"));
    column->setFrameShape(QFrame::NoFrame);
    column->setWidgetResizable(true);
    column->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column->setWidget(inputs);
    column->viewport()->setAutoFillBackground(false);
    inputs->setAutoFillBackground(false);
    // The vertical scroll bar's width is reserved up front, so when it appears it does not squeeze
    // the form or trigger a horizontal bar.
    column->setFixedWidth(inputs->sizeHint().width() + column->verticalScrollBar()->sizeHint().width());
    // Ignored vertically: the column takes whatever height the row gives it and scrolls past that.
    column->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    column->setMinimumHeight(ui::designer::kChartMinHeight);
    // The box the keys move to is scrolled into view.
    connect(qApp, &QApplication::focusChanged, column, [column, inputs](QWidget*, QWidget* now) {
        // focusChanged is application-wide, so only focus moving to a widget inside this form
        // scrolls it.
        if (now && inputs->isAncestorOf(now)) column->ensureWidgetVisible(now);
    });

    auto* top = new QHBoxLayout;
    top->addWidget(column, 0);
    top->addWidget(views_, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(quantities_, 2);
    bottom->addWidget(checks_, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(note_);
    layout->addWidget(model);
    // The figures row and the tables row share the height by these two stretch factors.
    layout->addLayout(top, ui::designer::kFiguresRowStretch);
    layout->addLayout(bottom, ui::designer::kTablesRowStretch);

    // Down and Up travel through the boxes, Enter computes.
    auto* keys = new KeyConventions(compute_, form_->boxes(), this);
    keys->setUpTravelsBack(true);
    // boxes() gives only the line edits as the travel list, while every control and the button are
    // watched.
    for (QWidget* w : form_->controls()) keys->watch(*w);
    keys->watch(*compute_);

    // A grade chosen where none was handed over: computed as soon as it can be.
    if (auto* grade = qobject_cast<QComboBox*>(form_->widget("grade")))
        connect(grade, &QComboBox::activated, this, [this] {
            // Only the first pick after an apply() that lacked a grade acts; the flag is cleared
            // before anything else so later picks do not recompute.
            if (!awaitingGrade_) return;
            awaitingGrade_ = false;
            // If the page has an L0 box that is still blank, computing would stop at L0, so only
            // the grade's message is cleared and the L0 prompt stays.
            if (form_->widget("L0") && form_->text("L0").trimmed().isEmpty())
                form_->showMessage("grade", QString());
            else
                compute();
        });

    // Lengths given as deflections follow the free length until one is typed over.
    if (QLineEdit* l0 = form_->box("L0")) connect(l0, &QLineEdit::textEdited, this, [this] { followFreeLength(); });
    // Typing into L1 or L2 drops the pending deflections, so later L0 edits no longer overwrite
    // either length.
    for (const char* key : {"L1", "L2"})
        if (QLineEdit* box = form_->box(key)) connect(box, &QLineEdit::textEdited, this, [this] { pending_.reset(); });
}

bool KindPage::compute()
{
    // Old messages are cleared first so none survives from an earlier attempt.
    form_->clearMessages();
    auto result = designer::evaluate(kind_, form_->fields());
    if (auto* error = std::get_if<designer::InputError>(&result)) {
        const QString message = toQString(error->message);
        // The error's field may name no input; showMessage() then uses the first entry's label.
        form_->showMessage(error->field, message);
        // outcome_ is reset so page() and the part drawing see no result left over from before the
        // error.
        outcome_.reset();
        clearResults(tr("输入有误，未计算：%1").arg(message));
        return false;
    }
    // Any result that is not an InputError holds an Evaluation.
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
    // Passing no model also hides the Goodman tab and brings the chart forward.
    showGoodman(std::nullopt);
}

void KindPage::showGoodman(std::optional<GoodmanModel> model)
{
    const bool cyclic = model.has_value();
    goodman_->setModel(std::move(model));
    views_->setTabVisible(1, cyclic);
    // Whenever the Goodman tab is hidden, the chart tab is made current, so the page never rests
    // on the hidden view.
    if (!cyclic) views_->setCurrentIndex(0);
}

void KindPage::showOutcome()
{
    const Evaluation& o = *outcome_;
    summary_->setText(summary(o));
    setTextColor(*summary_, verdictColor(o.worst));

    quantities_->setRowCount(static_cast<int>(o.quantities.size()));
    for (int i = 0; i < static_cast<int>(o.quantities.size()); ++i) {
        const designer::Quantity& q = o.quantities[i];
        auto* name = readOnly(new QTableWidgetItem(engineText(q.entry->label)));
        // The cells carry the quantity's name and raw value under UserRole beside their shown
        // text.
        name->setData(Qt::UserRole, toQString(q.name()));
        quantities_->setItem(i, 0, name);
        auto* value = readOnly(new QTableWidgetItem(toQString(designer::quantityText(q))));
        value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setData(Qt::UserRole, q.value);
        quantities_->setItem(i, 1, value);
        quantities_->setItem(i, 2, readOnly(new QTableWidgetItem(unitText(q.unit()))));
    }
    // Sized after every row is filled, so the value column fits the widest figure.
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
    // goodmanOf gives none for a design under static load, which hides the Goodman tab.
    showGoodman(goodmanOf(o.quantities, o.checks));
}

void KindPage::followFreeLength()
{
    // Nothing pending means no length follows L0.
    if (!pending_) return;
    const auto L0 = designer::readDecimal(form_->text("L0").toStdString());
    // An L0 that does not read as a number leaves L1 and L2 as they are.
    if (!L0) return;
    const PendingLengths& p = *pending_;
    // Each length is L0 plus sign times its deflection: with L0 = 50, sign = -1 and f1 = 10, L1
    // becomes 40.
    if (p.f1) form_->set("L1", lengthText(*L0 + p.sign * *p.f1));
    // L2 is always rewritten, and blanked when no f2 is pending, whereas L1 keeps its text when no
    // f1 is pending.
    form_->set("L2", p.f2 ? lengthText(*L0 + p.sign * *p.f2) : QString());
}

void KindPage::apply(const Prefill& prefill)
{
    // Values go through set(), so combo boxes match by data and "nu" takes figures outside its
    // list.
    for (const auto& [key, text] : prefill.fields) form_->set(key, text);
    pending_ = prefill.pending;
    awaitingGrade_ = !prefill.gradeMissing.isEmpty();
    note_->setText(prefill.note);
    note_->setVisible(!prefill.note.isEmpty());
    // Messages are cleared after the fields are set and before the prompts below are added.
    form_->clearMessages();
    bool needsL0 = false;
    if (pending_) {
        // If L0 already holds a number, L1 and L2 are filled from it at once.
        followFreeLength();
        if (form_->text("L0").trimmed().isEmpty()) {
            // Nothing to compute from until the free length is typed.
            if (QLineEdit* l0 = form_->box("L0")) l0->setFocus();
            form_->showMessage("L0", tr("请输入自由长度 L0"));
            needsL0 = true;
        }
    }
    if (awaitingGrade_) form_->showMessage("grade", prefill.gradeMissing);
    if (needsL0 || awaitingGrade_) {
        outcome_.reset();
        // The summary asks for whatever is missing: L0 alone, grade and L0, or the grade alone.
        clearResults(!awaitingGrade_ ? tr("请输入自由长度 L0 后按“计算”。")
                     : needsL0       ? tr("请选择材料牌号并输入自由长度 L0 后按“计算”。")
                                     : tr("请选择材料牌号后按“计算”。"));
        return;
    }
    compute();
}

sheet::Page KindPage::page() const
{
    // Before any outcome, the sheet lists the typed fields with a note that nothing has been
    // computed.
    if (outcome_) return designerPage(*outcome_, QDateTime::currentDateTime());
    return pendingPage(kind_, form_->fields(), tr("尚未计算：请输入参数后按“计算”。"), QDateTime::currentDateTime());
}

}  // namespace kestrum::designer_ui

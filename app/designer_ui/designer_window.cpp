/*
 * Builds the spring designer's window, with one tab per engine kind plus a search tab; each page
 * is made only when its tab is first shown. The window also holds the actions that print, export
 * the chart pictures, draw the part, and hand the worked spring to the weight and quotation
 * windows. The DesignSession it creates supplies the menu bar, the notes bar and the file
 * handling, and is shown each page built after it exists. Actions that need a worked design go
 * through currentKindPage, which falls back to the compression page while the search tab is
 * showing. A search result comes back through loadFromSearch as a prefill of the compression page.
 */
#include "designer_ui/designer_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "designer/grades.h"
#include "designer/input.h"
#include "designer_ui/calculator_link.h"
#include "designer_ui/chart.h"
#include "designer_ui/design_session.h"
#include "designer_ui/designer_sheet.h"
#include "designer_ui/goodman.h"
#include "designer_ui/part_drawing_actions.h"
#include "key_conventions.h"
#include "qt_text.h"
#include "safe_save.h"
#include "sheet/sheet_actions.h"
#include "uiconfig.h"

namespace kestrum::designer_ui {
namespace {

// The tabs in order: the kinds in the engine's order, then the search.
QString tabTitle(std::size_t tab)
{
    const auto kinds = designer::kinds();
    // The search tab sits at index kinds.size(); any index from there on gets the search title.
    return tab < kinds.size() ? engineText(kinds[tab]->tab) : Designer::tr("反求设计");
}

}  // namespace

DesignerWindow::DesignerWindow(Services services, QWidget* parent) : QWidget(parent), services_(services)
{
    setObjectName(QString::fromLatin1(kDesignerWindowName));
    setWindowTitle(tr("弹簧设计校核"));

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("tabs"));
    // One slot per kind plus one for the search; a null slot means its tab still shows a
    // placeholder.
    pages_.assign(designer::kinds().size() + 1, nullptr);
    // Placeholders let every tab title show at once; the real page is built by built() the first
    // time its tab becomes current.
    for (std::size_t tab = 0; tab < pages_.size(); ++tab) tabs_->addTab(new QWidget(tabs_), tabTitle(tab));
    // Built by hand because currentChanged is not emitted for the tab that is current from the
    // start.
    built(0);
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) { built(index); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    resize(ui::designer::kWindowWidth, ui::designer::kWindowHeight);

    // The page is fetched when a sheet action runs, so it always prints whatever tab is current at
    // that moment.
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
    auto* goodman = new QAction(tr("导出 Goodman 图图片…"), this);
    goodman->setObjectName(QStringLiteral("exportGoodmanPng"));
    connect(goodman, &QAction::triggered, this, [this] {
        const KindPage* page = currentKindPage();
        // A Goodman diagram exists only for a worked outcome under cyclic load; goodmanOf gives
        // nothing otherwise.
        if (!page->outcome() || !goodmanOf(page->outcome()->quantities, page->outcome()->checks)) {
            services_.messages.show(this, tr("尚未按循环载荷计算，没有 Goodman 图可导出。"));
            return;
        }
        const QString suggested = QDir(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation))
                                      .filePath(tr("Goodman 图") + QStringLiteral(".png"));
        const QString path = chooseFile_ ? chooseFile_(this, suggested)
                                         : QFileDialog::getSaveFileName(this, tr("导出 Goodman 图图片"), suggested,
                                                                        tr("PNG 图片 (*.png)"));
        if (path.isEmpty()) return;
        if (const std::optional<QString> failed = exportGoodman(path))
            services_.messages.show(this, tr("无法写入文件 %1：%2").arg(QDir::toNativeSeparators(path), *failed));
    });
    addAction(goodman);
    new PartDrawingActions(*this, services_);

    // The spring handed on to the calculators that weigh and price it.
    auto* weigh = new QAction(tr("计算重量…"), this);
    weigh->setObjectName(QStringLiteral("weighSpring"));
    connect(weigh, &QAction::triggered, this, [this] { weighSpring(); });
    addAction(weigh);
    auto* quote = new QAction(tr("报价…"), this);
    quote->setObjectName(QStringLiteral("quoteSpring"));
    connect(quote, &QAction::triggered, this, [this] { quoteSpring(); });
    addAction(quote);

    session_ = new DesignSession(*this, services_);
    layout->setMenuBar(session_->menuBar());
    layout->insertWidget(0, session_->notesBar());
    // Started only once its menu bar and notes bar are in the layout.
    session_->start();
    // Runs after start, so whatever size and place the window has by then is fitted to its screen.
    fitScreen();

    // Asking for the compression page builds it if needed, so the d box gets focus even when
    // another tab is current.
    if (QWidget* first = page(designer::compressionKind)->form().box("d")) first->setFocus();
}

void DesignerWindow::fitScreen()
{
    QScreen* shown = screen();
    if (!shown) return;
    // At a large scale factor a screen has few logical pixels: the window
    // then takes what the screen leaves free, title bar and frame included.
    const QRect free = shown->availableGeometry();
    // The room is the free screen area less the frame and title allowances, but never below the
    // minimum size hint, so on a very small screen the window may still overhang.
    const QSize room = (free.size() - QSize(ui::designer::kFrameAllowance, ui::designer::kTitleAllowance))
                           .expandedTo(minimumSizeHint());
    // boundedTo shrinks each side separately: a size of 1200×900 with a room of 1260×680 becomes
    // 1200×680.
    if (width() > room.width() || height() > room.height()) resize(size().boundedTo(room));
    QRect placed = frameGeometry();
    if (!free.contains(placed)) {
        placed.moveCenter(free.center());
        // After centring, the top and left are pulled back inside the free area, so a window
        // larger than the screen keeps its title bar reachable.
        placed.moveTop(std::max(free.top(), placed.top()));
        placed.moveLeft(std::max(free.left(), placed.left()));
        move(placed.topLeft());
    }
}

void DesignerWindow::closeEvent(QCloseEvent* event)
{
    // The session may ask about unsaved changes; ignoring the event keeps the window open.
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
    // Blocked so that removing and inserting tabs does not fire currentChanged and build pages in
    // the middle of the loop.
    const QSignalBlocker quiet(tabs_);
    const int current = tabs_->currentIndex();
    for (std::size_t tab = 0; tab < pages_.size(); ++tab) {
        // Tabs never built already hold a placeholder and are left alone.
        if (!pages_[tab]) continue;
        const int at = static_cast<int>(tab);
        QWidget* old = pages_[tab];
        pages_[tab] = nullptr;
        tabs_->removeTab(at);
        tabs_->insertTab(at, new QWidget(tabs_), tabTitle(tab));
        // Deleted only after its tab is removed, so the tab widget never holds a deleted page.
        delete old;
    }
    tabs_->setCurrentIndex(current);
    // Only the current tab is rebuilt; the others wait until they are shown again.
    built(current);
}

QWidget* DesignerWindow::built(int tab)
{
    // Out-of-range indexes give null, for example the -1 that currentChanged can send.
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
    // While the constructor runs session_ is still unset, so the first page is not handed to watch
    // here; pages built later are.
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
    // The kind must be one of the engine's kinds; its position in kinds() is its tab index.
    return static_cast<KindPage*>(built(static_cast<int>(at - kinds.begin())));
}

SearchPage* DesignerWindow::searchPage()
{
    // The search page always takes the last slot.
    return static_cast<SearchPage*>(built(static_cast<int>(pages_.size()) - 1));
}

KindPage* DesignerWindow::currentKindPage()
{
    if (auto* p = qobject_cast<KindPage*>(tabs_->currentWidget())) return p;
    // On the search tab this falls back to the compression page, so every export and hand-over
    // acts on that spring.
    return page(designer::compressionKind);
}

void DesignerWindow::showSearch()
{
    SearchPage* search = searchPage();
    tabs_->setCurrentWidget(search);
    if (QLineEdit* first = search->form().boxes().empty() ? nullptr : search->form().boxes().front()) first->setFocus();
}

QWidget* DesignerWindow::handOnTo(std::string_view formName, const Evaluation*& design)
{
    const KindPage* page = currentKindPage();
    if (!page->outcome()) {
        services_.messages.show(this, tr("尚未计算：请先按“计算”，再计算重量或报价。"));
        return nullptr;
    }
    // openWindow_ maps a form name to a calculator window; when it is unset or returns null, the
    // user is told and nothing is handed on.
    QWidget* window = openWindow_ ? openWindow_(formName) : nullptr;
    if (!window) {
        services_.messages.show(this, tr("无法打开计算窗口。"));
        return nullptr;
    }
    // Points into the page's outcome; the callers use it at once, while the page still holds that
    // outcome.
    design = &*page->outcome();
    return window;
}

bool DesignerWindow::weighSpring()
{
    const Evaluation* design = nullptr;
    QWidget* window = handOnTo("Form2", design);
    if (!window) return false;
    // A reason from filling the weight window is shown over that window, yet the call still counts
    // as done because the window opened.
    if (const std::optional<QString> why = fillWeightWindow(*window, *design)) services_.messages.show(window, *why);
    return true;
}

bool DesignerWindow::quoteSpring()
{
    const Evaluation* design = nullptr;
    QWidget* window = handOnTo("Form7", design);
    if (!window) return false;
    fillQuotationWindow(*window, *design);
    return true;
}

sheet::Page DesignerWindow::currentPage()
{
    // The search tab prints its list; every other its spring.
    if (auto* search = qobject_cast<SearchPage*>(tabs_->currentWidget())) {
        sheet::Page page = search->page();
        // Notes are added only once the session exists; before that the page is printed without
        // them.
        return session_ ? withNotes(std::move(page), session_->design().notes) : page;
    }
    sheet::Page page = currentKindPage()->page();
    return session_ ? withNotes(std::move(page), session_->design().notes) : page;
}

std::optional<QString> DesignerWindow::exportChart(const QString& path)
{
    const KindPage* page = currentKindPage();
    if (!page->outcome()) return tr("尚未计算，没有载荷曲线可导出。");
    const QImage image = chartImage(chartOf(*page->outcome()),
                                    QSize(ui::designer::kChartPictureWidth, ui::designer::kChartPictureHeight));
    // saveWhole writes the PNG through the callback and returns a message on failure, or nothing
    // on success.
    return saveWhole(path, [&image](QIODevice& out) { return image.save(&out, "PNG"); });
}

std::optional<QString> DesignerWindow::exportGoodman(const QString& path)
{
    const KindPage* page = currentKindPage();
    // Tests the same condition as the menu action, so a direct call with no cyclic result returns
    // the reason instead of writing a file.
    const auto model = page->outcome() ? goodmanOf(page->outcome()->quantities, page->outcome()->checks) : std::nullopt;
    if (!model) return tr("尚未按循环载荷计算，没有 Goodman 图可导出。");
    const QImage image =
        goodmanImage(*model, QSize(ui::designer::kChartPictureWidth, ui::designer::kChartPictureHeight));
    return saveWhole(path, [&image](QIODevice& out) { return image.save(&out, "PNG"); });
}

void DesignerWindow::prefill(const Prefill& prefill)
{
    KindPage* p = page(*prefill.kind);
    // The tab is switched before the values are applied, so the user sees the page being filled.
    tabs_->setCurrentWidget(p);
    p->apply(prefill);
}

void DesignerWindow::loadFromSearch(const Fields& fields)
{
    Prefill pre;
    pre.kind = &designer::compressionKind;
    // Every field from the search is copied; the note then quotes its d, De and n values.
    for (const auto& [key, text] : fields) pre.fields.emplace_back(key, toQString(text));
    pre.note = tr("由反求设计载入：线径 %1 mm，外径 %2 mm，有效圈数 %3。")
                   .arg(toQString(designer::fieldText(fields, "d")), toQString(designer::fieldText(fields, "De")),
                        toQString(designer::fieldText(fields, "n")));
    prefill(pre);
}

}  // namespace kestrum::designer_ui

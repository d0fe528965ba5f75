/*
 * The program's main window: a backdrop widget paints the built-in landscape and carries a
 * full-width toolbar plus two labels, a moving banner and a clock. The menu bar comes from the
 * kMenuBar table, and the language menu follows it. Menu items, toolbar buttons and commands open
 * named windows through the WindowRegistry; button 12 starts the desktop calculator through the
 * shell service instead. One timer drives both the banner and the clock. The actions are made,
 * placed and retranslated in the table's order, and the three passes rely on that shared order.
 */
#include "main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QDate>
#include <QDateTime>
#include <QEvent>
#include <QLocale>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <string_view>

#include "app_title.h"
#include "designer_ui/designer_window.h"
#include "fonts.h"
#include "form_widgets.h"
#include "interface_language.h"
#include "landscape.h"
#include "main_window_art.h"
#include "uiconfig.h"
#include "window_registry.h"

namespace kestrum {
namespace {

using namespace ui::main_window;

// The client area: the landscape drawn unscaled from its top-left corner,
// and the toolbar kept across its full width.
class Backdrop final : public QWidget {
public:
    explicit Backdrop(QWidget* parent) : QWidget(parent)
    {
        // Every pixel is painted here, so Qt need not clear the area first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    // The toolbar is not in a QMainWindow toolbar area; resizeEvent sets its geometry. Until this
    // is called, a resize leaves it alone.
    void setTopBar(QWidget* bar) { topBar_ = bar; }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        // Only the parts of the exposed rectangle outside the landscape get the window colour, so
        // the landscape never gets painted twice.
        const QRegion beyond = QRegion(event->rect()) - QRect(0, 0, kBackgroundWidth, kBackgroundHeight);
        for (const QRect& r : beyond) painter.fillRect(r, palette().color(QPalette::Window));
        // Each rectangle of the region is painted on its own rather than their bounding box, so a
        // thin repaint reads only the rows it needs.
        for (const QRect& r : event->region()) art::paintLandscape(painter, r);
    }
    void resizeEvent(QResizeEvent*) override
    {
        // The toolbar overlays the top of the backdrop at the scaled toolbar height and stretches
        // to the backdrop's current width.
        if (topBar_) topBar_->setGeometry(0, 0, width(), ui::px(kToolbarHeight));
    }

private:
    QWidget* topBar_ = nullptr;
};

// Menu opens a new drop-down menu, and Item and Separator go into the latest one. Command is an
// action placed straight on the menu bar, and it ends the current menu.
enum class Entry { Menu, Item, Separator, Command };

struct MenuEntry {
    const char* name;
    const char* caption;
    Entry kind;
    // Null for Menu and Separator entries; createActions connects a handler only for Item and
    // Command entries.
    void (MainWindow::*handler)();
};

// The menu bar from left to right; an item belongs to the menu above it.
// The captions are shown through MainWindow::tr.
constexpr MenuEntry kMenuBar[] = {
    {"zljs", KTEXT("kestrum::MainWindow", "重量计算"), Entry::Menu, nullptr},
    {"ybth", KTEXT("kestrum::MainWindow", "一般弹簧"), Entry::Item, &MainWindow::ybth_Click},
    {"hgg", "-", Entry::Separator, nullptr},
    {"zkyl", KTEXT("kestrum::MainWindow", "中空圆料"), Entry::Item, &MainWindow::zkyl_Click},
    {"sxth", KTEXT("kestrum::MainWindow", "蛇形弹簧"), Entry::Item, &MainWindow::sxth_Click},
    {"hg", "-", Entry::Separator, nullptr},
    {"ftwj", KTEXT("kestrum::MainWindow", "发条蜗卷"), Entry::Item, &MainWindow::ftwj_Click},
    {"mjth", KTEXT("kestrum::MainWindow", "模具弹簧"), Entry::Item, &MainWindow::mjth_Click},
    {"bj", KTEXT("kestrum::MainWindow", "弹簧报价"), Entry::Command, &MainWindow::bj_Click},
    {"sj", KTEXT("kestrum::MainWindow", "弹簧设计"), Entry::Menu, nullptr},
    {"ylth", KTEXT("kestrum::MainWindow", "压力弹簧"), Entry::Item, &MainWindow::ylth_Click},
    {"txth", KTEXT("kestrum::MainWindow", "塔形弹簧计算"), Entry::Item, &MainWindow::txth_Click},
    {"llth", KTEXT("kestrum::MainWindow", "拉力弹簧"), Entry::Item, &MainWindow::llth_Click},
    {"nlth", KTEXT("kestrum::MainWindow", "扭力弹簧"), Entry::Item, &MainWindow::nlth_Click},
    {"sjhg", "-", Entry::Separator, nullptr},
    {"sjjh", KTEXT("kestrum::MainWindow", "设计校核…"), Entry::Item, &MainWindow::sjjh_Click},
    {"fqsj", KTEXT("kestrum::MainWindow", "反求设计…"), Entry::Item, &MainWindow::fqsj_Click},
    {"about", KTEXT("kestrum::MainWindow", "使用说明"), Entry::Command, &MainWindow::about_Click},
    {"exit", KTEXT("kestrum::MainWindow", "退出"), Entry::Command, &MainWindow::exit_Click},
};

// The window each toolbar button opens, by index; button 12 starts the
// desktop calculator program instead.
constexpr std::string_view kToolbarTargets[kToolbarButtons + 1] = {
    {},      "Form2",  "Form3", "Form4",  "Form5",  "Form6", "Form7",
    "Form8", "Form13", "Form9", "Form10", "Form11", {},      "Form12",
};
// Its slot in kToolbarTargets is empty; Toolbar2_ButtonClick handles this index before it looks up
// a window.
constexpr int kCalculatorButton = 12;

// The language menu, after the seed's menus: its title and its items read
// the same in either language, each in its own.
constexpr char kLanguageMenuName[] = "language";
// Not passed through tr, so retranslate leaves this title and the item captions as they are.
constexpr char kLanguageMenuTitle[] = "语言/Language";
struct LanguageItem {
    const char* name;
    const char* caption;
    Language language;
};
// The object names let retranslate find these actions again and re-check the current language.
constexpr LanguageItem kLanguageItems[] = {
    {"languageZh", "中文", Language::Chinese},
    {"languageEn", "English", Language::English},
};

// The user's time format, as the desktop shows a time of day: Qt's long
// format without the time zone.
QString userTimeFormat(const QLocale& locale)
{
    QString format;
    bool quoted = false;
    for (const QChar c : locale.timeFormat(QLocale::LongFormat)) {
        // A quote toggles literal text, and the quote itself is kept so QLocale still reads the
        // literal. Only unquoted 't' letters are dropped, so "HH:mm:ss t" becomes "HH:mm:ss" after
        // trimming.
        if (c == QLatin1Char('\'')) quoted = !quoted;
        if (!quoted && c == QLatin1Char('t')) continue;
        format += c;
    }
    return format.trimmed();
}

}  // namespace

// Builds the clock line as the translated prefix, then the date, a slash and the time. Chinese and
// English locales use their own short date and long time without the zone; any other locale gets
// fixed Chinese patterns.
QString clockText(const QLocale& locale, const QDateTime& now)
{
    QString date, time;
    const QLocale::Language language = locale.language();
    if (language == QLocale::Chinese || language == QLocale::English) {
        date = locale.toString(now.date(), QLocale::ShortFormat);
        time = locale.toString(now.time(), userTimeFormat(locale));
    } else {
        // No preference the program speaks (a C locale, or a language it has no texts in): it is a Chinese
        // program, so the date and time are written the Chinese way.
        const QLocale chinese(QLocale::Chinese, QLocale::China);
        date = chinese.toString(now.date(), QStringLiteral("yyyy-M-d"));
        time = chinese.toString(now.time(), QStringLiteral("H:mm:ss"));
    }
    return MainWindow::tr(kClockPrefix) + date + QLatin1Char('/') + time;
}

MainWindow::MainWindow(WindowRegistry& windows, Services services, QWidget* parent)
    : QMainWindow(parent), windows_(windows), services_(services), bannerLeft_(kBannerLeft)
{
    setObjectName(QStringLiteral("Form1"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(appTitle());

    // The backdrop must exist first, because the toolbar and labels are its children.
    // createActions must run before createMenus, which takes its actions from menuActions_.
    createBackdrop();
    createActions();
    createMenus();
    createLanguageMenu();
    createToolBar();
    createLabels();
    createTimer();

    // The client size leaves out the menu bar, so its height is added to the height only.
    resize(ui::px(kClientWidth), ui::px(kClientHeight) + menuBar()->sizeHint().height());
}

void MainWindow::createBackdrop()
{
    backdrop_ = new Backdrop(this);
    setCentralWidget(backdrop_);
}

void MainWindow::createActions()
{
    for (const MenuEntry& entry : kMenuBar) {
        if (entry.kind != Entry::Item && entry.kind != Entry::Command) continue;
        // One action per Item or Command, in table order; createMenus and retranslate walk
        // menuActions_ in step with the table.
        auto* action = new QAction(tr(entry.caption), this);
        action->setObjectName(QString::fromUtf8(entry.name));
        connect(action, &QAction::triggered, this, entry.handler);
        menuActions_ << action;
    }
}

void MainWindow::createMenus()
{
    // Items and separators go into the most recent Menu entry.
    QMenu* menu = nullptr;
    auto actions = menuActions_.cbegin();
    for (const MenuEntry& entry : kMenuBar) {
        switch (entry.kind) {
            case Entry::Menu:
                menu = menuBar()->addMenu(tr(entry.caption));
                menu->setObjectName(QString::fromUtf8(entry.name));
                break;
            case Entry::Separator:
                menu->addSeparator()->setObjectName(QString::fromUtf8(entry.name));
                break;
            case Entry::Item:
                // Takes the next action in order, which is the one createActions made for this
                // entry.
                menu->addAction(*actions++);
                break;
            case Entry::Command:
                menuBar()->addAction(*actions++);
                menu = nullptr;
                break;
        }
    }
}

void MainWindow::createLanguageMenu()
{
    QMenu* menu = menuBar()->addMenu(QString::fromUtf8(kLanguageMenuTitle));
    menu->setObjectName(QString::fromLatin1(kLanguageMenuName));
    // The exclusive group keeps exactly one language checked at a time.
    auto* group = new QActionGroup(menu);
    group->setExclusive(true);
    for (const LanguageItem& item : kLanguageItems) {
        QAction* action = menu->addAction(QString::fromUtf8(item.caption));
        action->setObjectName(QString::fromLatin1(item.name));
        action->setCheckable(true);
        action->setChecked(item.language == language());
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, language = item.language] { switchLanguage(language); });
    }
}

void MainWindow::switchLanguage(Language chosen)
{
    // The choice is stored, then applied. The window's own texts are refreshed in changeEvent when
    // a LanguageChange event arrives.
    rememberLanguage(chosen);
    applyLanguage(chosen);
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) retranslate();
}

void MainWindow::retranslate()
{
    setWindowTitle(appTitle());
    // The actions and the menus were made in the table's order.
    auto actions = menuActions_.cbegin();
    for (const MenuEntry& entry : kMenuBar) {
        if (entry.kind == Entry::Item || entry.kind == Entry::Command) {
            (*actions++)->setText(tr(entry.caption));
        } else if (entry.kind == Entry::Menu) {
            // Menus are found by the object names createMenus gave them, among the menu bar's
            // direct children only.
            if (auto* menu = menuBar()->findChild<QMenu*>(QString::fromUtf8(entry.name), Qt::FindDirectChildrenOnly))
                menu->setTitle(tr(entry.caption));
        }
    }
    for (const LanguageItem& item : kLanguageItems)
        if (auto* action = findChild<QAction*>(QString::fromLatin1(item.name)))
            action->setChecked(item.language == language());
    // Only Button1 carries a tooltip.
    if (auto* first = toolbar_ ? toolbar_->findChild<QAction*>(QStringLiteral("Button1")) : nullptr)
        first->setToolTip(tr(kFirstButtonTip));
    if (banner_) {
        banner_->setText(tr(kBannerText));
        // The text's length differs between languages, so the banner is refitted.
        banner_->resize(banner_->fittedSize());
    }
    // The clock line takes its prefix at the next tick.
}

void MainWindow::createToolBar()
{
    toolbar_ = new QToolBar(backdrop_);
    toolbar_->setObjectName(QStringLiteral("Toolbar2"));
    toolbar_->setMovable(false);
    toolbar_->setFloatable(false);
    toolbar_->setAutoFillBackground(true);
    toolbar_->setIconSize(QSize(kToolbarPicture, kToolbarPicture));
    toolbar_->setToolButtonStyle(Qt::ToolButtonIconOnly);

    // The pictures are indexed from 0, while the buttons are numbered from 1.
    const QList<QPixmap> imageList = art::toolbarPictures();  // ImageList1

    for (int index = 1; index <= kToolbarButtons; ++index) {
        QAction* button = toolbar_->addAction(QIcon(imageList[index - 1]), QString());
        button->setObjectName(QStringLiteral("Button%1").arg(index));
        if (index == 1) button->setToolTip(tr(kFirstButtonTip));
        // Each button's 1-based index is captured by value and passed on to Toolbar2_ButtonClick.
        connect(button, &QAction::triggered, this, [this, index] { Toolbar2_ButtonClick(index); });
    }
    // From here on, the backdrop's resizeEvent keeps the toolbar across its width.
    static_cast<Backdrop*>(backdrop_)->setTopBar(toolbar_);
}

void MainWindow::createLabels()
{
    clock_ = new TextLabel(QString(), backdrop_);
    clock_->setObjectName(QStringLiteral("lblshow"));
    clock_->setFont(toQFont({ui::kSongTi, kWindowFontPoints, false, true, false}));
    clock_->setGeometry(ui::px(kClockLeft), ui::px(kClockTop), ui::px(kClockWidth), ui::px(kClockHeight));

    banner_ = new TextLabel(tr(kBannerText), backdrop_);
    banner_->setObjectName(QStringLiteral("Label1"));
    banner_->setFont(toQFont({ui::kSongTi, kWindowFontPoints, true, false, false}));
    QPalette palette = banner_->palette();
    palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
    banner_->setPalette(palette);
    banner_->resize(banner_->fittedSize());
    // bannerLeft_ starts at kBannerLeft; placeBanner turns it into pixels.
    placeBanner();
}

void MainWindow::createTimer()
{
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setInterval(kTimerIntervalMs);
    connect(timer_, &QTimer::timeout, this, &MainWindow::Timer1_Timer);
    timer_->start();
}

void MainWindow::placeBanner()
{
    // bannerLeft_ is in twips, like kBannerLeft, and ui::px converts it to pixels for the move.
    banner_->move(ui::px(bannerLeft_), ui::px(kBannerTop));
}

void MainWindow::Timer1_Timer()
{
    timer_->setInterval(kTimerIntervalMs);
    // Each tick moves the banner left by kBannerStep. On the first tick after its left edge goes
    // below zero, it jumps back to the window's right edge instead. That tick returns early and
    // leaves the clock unchanged.
    if (bannerLeft_ < 0) {
        // Back to the right edge, read afresh: the whole window's width, borders included.
        bannerLeft_ = frameGeometry().width() * ui::kTwipsPerPixel;
        placeBanner();
        return;
    }
    bannerLeft_ -= kBannerStep;
    placeBanner();

    const QFont current = clock_->font();
    // Only the point size changes to kClockPoints; the current bold, italic and underline flags
    // are carried over.
    clock_->setFont(toQFont({ui::kSongTi, kClockPoints, current.bold(), current.italic(), current.underline()}));
    // The clock is rebuilt from the system locale on each tick, so a language change shows up in
    // its prefix by the next tick.
    clock_->setText(clockText(QLocale::system(), QDateTime::currentDateTime()));
}

void MainWindow::Toolbar2_ButtonClick(int index)
{
    // Indexes outside 1..kToolbarButtons are ignored before kToolbarTargets is indexed.
    if (index < 1 || index > kToolbarButtons) return;
    if (index == kCalculatorButton) {
        startCalculatorProgram();
        return;
    }
    windows_.show(kToolbarTargets[index]);
}

void MainWindow::startCalculatorProgram()
{
    // If the shell reports that no calculator could be started, the user gets a message box over
    // this window.
    if (!services_.shell.startCalculatorProgram()) services_.messages.show(this, tr(kCalculatorStartFailedText));
}

void MainWindow::ybth_Click()
{
    windows_.show("Form2");
}
void MainWindow::zkyl_Click()
{
    windows_.show("Form3");
}
void MainWindow::sxth_Click()
{
    windows_.show("Form4");
}
void MainWindow::ftwj_Click()
{
    windows_.show("Form5");
}
void MainWindow::mjth_Click()
{
    windows_.show("Form6");
}
void MainWindow::bj_Click()
{
    windows_.show("Form7");
}
void MainWindow::ylth_Click()
{
    windows_.show("Form8");
}
void MainWindow::txth_Click()
{
    windows_.show("Form13");
}
void MainWindow::llth_Click()
{
    windows_.show("Form10");
}
void MainWindow::nlth_Click()
{
    windows_.show("Form9");
}
void MainWindow::sjjh_Click()
{
    windows_.show("Designer");
}
void MainWindow::fqsj_Click()
{
    // Shows the designer window, then opens its search. This happens only if the registry returned
    // a DesignerWindow; otherwise nothing more is done.
    if (auto* designer = qobject_cast<designer_ui::DesignerWindow*>(windows_.show(designer_ui::kDesignerWindowName)))
        designer->showSearch();
}
void MainWindow::about_Click()
{
    windows_.show("Form11");
}
void MainWindow::exit_Click()
{
    // The constructor set WA_DeleteOnClose, so closing also deletes the window.
    close();
}

}  // namespace kestrum

#pragma once

#include <QMainWindow>

#include "common/language.h"
#include "services.h"

class QDateTime;
class QEvent;
class QLocale;
class QTimer;
class QToolBar;

namespace kestrum {

class TextLabel;
class WindowRegistry;

// The clock line at a moment: 当前时间为：, the date, "/" and the time, in the
// locale's short date and time formats where it prefers Chinese or English
// ones, otherwise as 2007-3-5/9:08:07.
QString clockText(const QLocale& locale, const QDateTime& now);

// Form1, the window the program starts with: a menu bar and a toolbar that
// open the other windows, over a landscape a red welcome banner scrolling
// from right to left, and a clock line, both moved by one timer. The menu
// bar ends with the 语言/Language menu; a language chosen there is
// remembered, spoken by the windows opened from then on, and by this
// window at once.
class MainWindow final : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(WindowRegistry& windows, Services services, QWidget* parent = nullptr);

    // Menu items.
    void ybth_Click();
    void zkyl_Click();
    void sxth_Click();
    void ftwj_Click();
    void mjth_Click();
    void bj_Click();
    void ylth_Click();
    void txth_Click();
    void llth_Click();
    void nlth_Click();
    void sjjh_Click();  // the designer, after the calculators
    void fqsj_Click();  // the designer on its backwards search
    void about_Click();
    void exit_Click();

    // A toolbar button by its index, 1 to 13; any other index does nothing.
    void Toolbar2_ButtonClick(int index);

    // Every 100 ms: the banner one step to the left, or back to the right edge
    // once it has left on the left; then the clock line.
    void Timer1_Timer();

    // Where the banner's left edge stands, in twips.
    int bannerLeft() const { return bannerLeft_; }

    // The 语言/Language menu's item for `chosen`: remembered for the next
    // start, and spoken from now on.
    void switchLanguage(Language chosen);

protected:
    void changeEvent(QEvent* event) override;

private:
    void createBackdrop();
    void createActions();
    void createMenus();
    void createLanguageMenu();
    void retranslate();
    void createToolBar();
    void createLabels();
    void createTimer();

    void placeBanner();
    void startCalculatorProgram();

    WindowRegistry& windows_;
    Services services_;
    QWidget* backdrop_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    TextLabel* banner_ = nullptr;  // Label1
    TextLabel* clock_ = nullptr;   // lblshow
    QTimer* timer_ = nullptr;      // Timer1
    int bannerLeft_ = 0;
    QList<QAction*> menuActions_;
};

}  // namespace kestrum

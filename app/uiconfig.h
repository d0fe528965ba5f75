#pragma once

#include "common/language.h"

// The desktop program's fixed values, in one place.
namespace kestrum::ui {

// Positions and sizes are kept in twips, 1/1440 inch; Qt scales pixels for
// high-DPI screens, so 15 twips make one device-independent pixel.
inline constexpr int kTwipsPerPixel = 15;

// To the nearest pixel; with an odd divisor there are no ties.
constexpr int px(int twips)
{
    const int half = kTwipsPerPixel / 2;
    return twips >= 0 ? (twips + half) / kTwipsPerPixel : -((half - twips) / kTwipsPerPixel);
}
static_assert(px(15) == 1 && px(7) == 0 && px(8) == 1 && px(-20) == -1 && px(-23) == -2);

// The product title and its version: the main window's caption, the title
// every message box carries and the head of every sheet. Shown through
// appTitle() (app_title.h), in the language spoken.
inline constexpr char kAppTitleContext[] = "Kestrum";
inline constexpr char kAppTitle[] = KTEXT("Kestrum", "Kestrum弹簧设计计算软件V2007");

// The designs ask for 宋体. The program carries its own Song-style face, cut
// to the characters of its texts; the full faces draw anything else.
inline constexpr char kSongTi[] = "宋体";
inline constexpr char kOwnSongFace[] = ":/fonts/song.otf";
inline constexpr const char* kSongTiStandIns[] = {"Kestrum Song", "SimSun", "Noto Serif CJK SC", "Noto Sans CJK SC"};

// Lines of a label follow each other one em apart, and the baseline sits
// this far below a line's top, as in 宋体; a wide-spaced stand-in would
// otherwise push a two-line label's second line out of its box.
inline constexpr double kBaselineEm = 0.88;

// A calculator's messages, translated where they are shown.
inline constexpr char kFloatingPointFaultText[] = KTEXT("calculators", "计算出错：浮点运算错误，计算已停止。");
inline constexpr char kOverflowFaultText[] = KTEXT("calculators", "计算出错：数值溢出，计算已停止。");

namespace main_window {

// Its texts are translated in its class's context, as MainWindow::tr reads them.

inline constexpr int kClientWidth = 15240;   // twips
inline constexpr int kClientHeight = 10785;  // twips
inline constexpr int kToolbarHeight = 480;   // twips
inline constexpr int kToolbarPicture = 20;   // pixels, square
inline constexpr int kToolbarPictures = 14;  // in the image list
inline constexpr int kToolbarButtons = 13;
inline constexpr char kFirstButtonTip[] = KTEXT("kestrum::MainWindow", "圆柱截面弹簧重量计算");

inline constexpr int kBackgroundWidth = 1024;  // pixels
inline constexpr int kBackgroundHeight = 768;

// The window's own font, which the clock line starts with.
inline constexpr double kWindowFontPoints = 21.75;

inline constexpr int kWindowIconLargest = 64;  // the largest icon a window is handed, in pixels
inline constexpr char kBannerText[] = KTEXT("kestrum::MainWindow", "欢迎使用Kestrum弹簧软件！");
inline constexpr int kBannerLeft = 1080;  // twips, at creation
inline constexpr int kBannerTop = 7560;
inline constexpr int kBannerStep = 100;  // twips to the left per tick

// The clock line's designed place (120, 240) lies under the toolbar; it sits
// just below the toolbar instead, so it can be read.
inline constexpr int kClockLeft = 120;
inline constexpr int kClockTop = 540;
inline constexpr int kClockWidth = 6015;
inline constexpr int kClockHeight = 375;
inline constexpr double kClockPoints = 14;
inline constexpr char kClockPrefix[] = KTEXT("kestrum::MainWindow", "当前时间为：");

inline constexpr int kTimerIntervalMs = 100;

#ifdef _WIN32
inline constexpr char kCalculatorProgram[] = "calc.exe";
#else
inline constexpr char kCalculatorProgram[] = "calc";
#endif
inline constexpr char kCalculatorStartFailedText[] = KTEXT("kestrum::MainWindow", "无法启动计算器程序！");

}  // namespace main_window

// The designer window 弹簧设计校核, in pixels.
namespace designer {

inline constexpr int kWindowWidth = 1100;
inline constexpr int kWindowHeight = 760;
inline constexpr int kFrameAllowance = 16;      // the window manager's frame, left and right together
inline constexpr int kTitleAllowance = 40;      // its title bar and bottom edge
inline constexpr int kInputWidth = 150;         // least width of a box or drop-down
inline constexpr int kMessageWidth = 160;       // of the column of messages beside the boxes, always kept
inline constexpr int kQuantitiesWidth = 300;    // least width of the figures' table
inline constexpr int kVerdictColumnWidth = 80;  // of the checks' list
inline constexpr int kCheckLabelColumnWidth = 90;
inline constexpr int kRowPadding = 6;    // added to the font's height in a table's rows
inline constexpr int kVerdictIcon = 12;  // square
inline constexpr int kChartMinWidth = 280;
inline constexpr int kFiguresRowStretch = 5;  // the form and the chart, against
inline constexpr int kTablesRowStretch = 2;   // the figures' table and the checks below them
inline constexpr int kChartMinHeight = 240;
inline constexpr int kChartShownWidth = 600;  // about the chart's size in the window, for a picture's scale
inline constexpr int kChartShownHeight = 350;
inline constexpr int kChartPictureWidth = 1200;  // an exported chart picture
inline constexpr int kChartPictureHeight = 700;

}  // namespace designer

}  // namespace kestrum::ui

// The main window: its timer, menu bar and toolbar, and closing it.

#include "main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QSettings>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <memory>
#include <optional>

#include "fonts.h"
#include "form_widgets.h"
#include "interface_language.h"
#include "landscape.h"
#include "registry.h"
#include "style.h"
#include "test_support.h"
#include "uiconfig.h"
#include "window_registry.h"

using namespace kestrum;
using namespace kestrum::testing;

// main_ is a QPointer, so it turns null by itself once the window is deleted;
// exitLeavesOtherWindowsOpen relies on that to see that 退出 destroyed the window.
class MainWindowTest : public QObject, private WindowCases {
    Q_OBJECT

    QPointer<MainWindow> main_;

    // The timer is stopped so that the test alone decides when it ticks.
    MainWindow* openMain(Shell& shell)
    {
        // The window has no parent. Each case that needs one calls openMain afresh, so every case
        // starts from a newly built window.
        main_ = new MainWindow(*windows_, Services{messages_, shell});
        main_->findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
        main_->show();
        // Returning nullptr makes the caller's QVERIFY(openMain(...)) fail the case at once,
        // instead of clicking and grabbing a window that never came to the front.
        if (!QTest::qWaitForWindowActive(main_)) return nullptr;
        return main_;
    }

    // Buttons are looked up by the object name Button<n> inside Toolbar2. Only 1 to 13 exist, so
    // any other index gives a null action.
    QAction* toolbarButton(int index)
    {
        return main_->findChild<QToolBar*>(QStringLiteral("Toolbar2"))
            ->findChild<QAction*>(QStringLiteral("Button%1").arg(index));
    }

    // This presses the widget the toolbar built for the action, rather than triggering the action,
    // so a real mouse click travels through the toolbar. A failed QVERIFY here returns only from
    // click; QTest has still recorded the failure.
    void click(QAction* action)
    {
        QWidget* button = main_->findChild<QToolBar*>(QStringLiteral("Toolbar2"))->widgetForAction(action);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    }

private slots:
    // QTest runs initTestCase once, before the first case and before any init.
    void initTestCase() { installLook(); }

    // The overflow arrows a menu bar or toolbar shows when its items do not
    // fit are drawn by the program's style, pointing the right way.
    void overflowArrowsAreDrawn()
    {
        // Renders the standard icon at 16 by 16 and returns the bounding box of every pixel more
        // than half opaque (alpha above 128). Chevrons side by side give a box wider than tall.
        const auto inked = [](QStyle::StandardPixmap which) {
            const QImage image = QApplication::style()->standardIcon(which).pixmap(16, 16).toImage();
            QRect ink;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (qAlpha(image.pixel(x, y)) > 128) ink |= QRect(x, y, 1, 1);
            return ink;
        };
        const QRect across = inked(QStyle::SP_ToolBarHorizontalExtensionButton);
        const QRect down = inked(QStyle::SP_ToolBarVerticalExtensionButton);
        // With an empty box, the width and height comparisons below would prove nothing.
        QVERIFY(!across.isEmpty() && !down.isEmpty());
        // Side by side chevrons are wider than tall; turned down, taller than wide.
        QVERIFY(across.width() > across.height());
        QVERIFY(down.height() > down.width());
    }

    // The landscape painted in pieces, as the moving banner has strips of it
    // repainted, is pixel for pixel the landscape painted whole: pieces
    // starting and ending anywhere, a pixel wide, across every band.
    void landscapeInPiecesIsTheWhole()
    {
        using namespace ui::main_window;
        // The whole background, kBackgroundWidth by kBackgroundHeight, starting at the origin.
        const QRect whole(0, 0, kBackgroundWidth, kBackgroundHeight);
        QImage once(whole.size(), QImage::Format_RGB32);
        {
            QPainter p(&once);
            art::paintLandscape(p, whole);
        }
        QImage pieces(whole.size(), QImage::Format_RGB32);
        // Magenta shows up any pixel that no piece painted, because such a pixel then differs from
        // the whole image.
        pieces.fill(Qt::magenta);
        {
            QPainter p(&pieces);
            // Consecutive cut points bound the pieces. The pairs 0–1 and 300–301 give one-pixel
            // columns, and the last point reaches the full size, so the pieces tile the image with
            // no gap.
            const int xs[] = {0, 1, 300, 301, 777, kBackgroundWidth};
            const int ys[] = {0, 5, 100, 149, 469, 471, 619, 700, kBackgroundHeight};
            for (std::size_t i = 0; i + 1 < std::size(xs); ++i)
                for (std::size_t j = 0; j + 1 < std::size(ys); ++j) {
                    // A QRect built from two points includes both corners, hence the minus one.
                    // For example, xs 0 and 1 give the single column x = 0.
                    const QRect piece(QPoint(xs[i], ys[j]), QPoint(xs[i + 1] - 1, ys[j + 1] - 1));
                    // The clip keeps anything paintLandscape draws beyond the piece from
                    // overwriting pieces already painted, so only the piece's own pixels are
                    // judged.
                    p.setClipRect(piece);
                    art::paintLandscape(p, piece);
                }
        }
        QCOMPARE(pieces, once);
        // Something was drawn: the sky is not one colour from top to bottom.
        QVERIFY(once.pixel(10, 10) != once.pixel(10, 400));
    }

    // The landscape built into the program is, pixel for pixel, the one its
    // shapes work out to, whole and in pieces; and its runs give back any
    // picture of its size they are made of.
    void builtInLandscapeIsTheWorkedOutOne()
    {
        using namespace ui::main_window;
        // workOutLandscape computes the picture from its shapes. The built-in painting must match
        // it exactly.
        const QImage worked = art::workOutLandscape();
        QImage built(worked.size(), QImage::Format_RGB32);
        // Magenta again: if paintLandscape missed any pixel, the comparison fails.
        built.fill(Qt::magenta);
        {
            QPainter p(&built);
            art::paintLandscape(p, built.rect());
        }
        QCOMPARE(built, worked);
        // Only this strip is clipped and painted. The expected image copies the same strip out of
        // the worked picture, so everything outside it stays magenta in both.
        const QRect piece(301, 140, 7, 333);
        QImage painted(worked.size(), QImage::Format_RGB32);
        painted.fill(Qt::magenta);
        {
            QPainter p(&painted);
            p.setClipRect(piece);
            art::paintWorkedOutLandscape(p, piece);
        }
        QImage expected(worked.size(), QImage::Format_RGB32);
        expected.fill(Qt::magenta);
        {
            QPainter p(&expected);
            // drawImage with a source rectangle copies that rectangle of worked to the same
            // position.
            p.drawImage(piece.topLeft(), worked, piece);
        }
        QCOMPARE(painted, expected);

        // Long runs, lone pixels and pairs across a row's end: every one comes back.
        QImage odd(kBackgroundWidth, kBackgroundHeight, QImage::Format_RGB32);
        // Every third row (y % 3 == 0) is a single colour, which makes long runs. Elsewhere,
        // pixels with (x*7+y) % 5 == 0 take that same colour among varying ones; for example, x =
        // 2, y = 1 gives 15, so that pixel is qRgb(1, 2, 3).
        for (int y = 0; y < odd.height(); ++y)
            for (int x = 0; x < odd.width(); ++x)
                odd.setPixel(
                    x, y, (x * 7 + y) % 5 == 0 || y % 3 == 0 ? qRgb(1, 2, 3) : qRgb(x % 256, y % 256, (x ^ y) % 256));
        const QByteArray runs = art::landscapeRuns(odd);
        QVERIFY(runs.size() > 4 * (kBackgroundHeight + 1));
        // The round trip must return odd exactly, pixel for pixel.
        QCOMPARE(art::decodeLandscapeRuns(runs), odd);
        // Cut short or with a chunk spoilt, they give nothing rather than a wrong picture.
        QVERIFY(art::decodeLandscapeRuns(runs.left(runs.size() - 1)).isNull());
        QByteArray spoilt = runs;
        // XOR with 0x55 always changes the byte, since 0x55 is non-zero. The decoder must notice
        // and return null.
        spoilt[spoilt.size() - 10] = char(spoilt[spoilt.size() - 10] ^ 0x55);
        QVERIFY(art::decodeLandscapeRuns(spoilt).isNull());
    }

    // QTest calls init before each case and cleanup after it, data rows included.
    void init() { startCase(); }
    void cleanup() { finishCase(); }

    void opensAsDesigned()
    {
        QVERIFY(openMain(shell_));
        QCOMPARE(main_->windowTitle(), QStringLiteral("Kestrum弹簧设计计算软件V2007"));
        QCOMPARE(main_->centralWidget()->size(), QSize(1016, 719));
        QVERIFY(!main_->windowIcon().isNull());
        QCOMPARE(main_->findChild<QTimer*>(QStringLiteral("Timer1"))->interval(), 100);
        auto* toolbar = main_->findChild<QToolBar*>(QStringLiteral("Toolbar2"));
        QCOMPARE(toolbar->geometry(), QRect(0, 0, 1016, 32));
        // Exactly thirteen actions. The loop below then finds each one by name, Button1 to
        // Button13.
        QCOMPARE(toolbar->actions().size(), 13);
        for (int index = 1; index <= 13; ++index) {
            QAction* button = toolbarButton(index);
            QVERIFY(button);
            QVERIFY(button->text().isEmpty());
            // actualSize never exceeds the size asked for, so getting 20 by 20 back means the icon
            // can fill the full button size.
            QCOMPARE(button->icon().actualSize(QSize(20, 20)), QSize(20, 20));
            QCOMPARE(button->toolTip(), index == 1 ? QStringLiteral("圆柱截面弹簧重量计算") : QString());
        }
        auto* banner = main_->findChild<TextLabel*>(QStringLiteral("Label1"));
        QCOMPARE(banner->pos(), QPoint(72, 504));
        QCOMPARE(banner->text(), QStringLiteral("欢迎使用Kestrum弹簧软件！"));
        QCOMPARE(banner->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QVERIFY(banner->font().bold());
        // The clock line is empty because Timer1 was stopped before its first tick.
        QVERIFY(main_->findChild<TextLabel*>(QStringLiteral("lblshow"))->text().isEmpty());
    }

    // Menus left to right, and their items top to bottom ("-" a separator).
    void menuBarAsDesigned()
    {
        QVERIFY(openMain(shell_));
        // A submenu's title is listed under the menu's objectName, and a separator as "name=-".
        // That way every entry can be compared as one string.
        auto names = [](const QList<QAction*>& actions) {
            QStringList out;
            for (QAction* a : actions) {
                if (a->isSeparator())
                    out << a->objectName() + QStringLiteral("=-");
                else if (a->menu())
                    out << a->menu()->objectName() + QLatin1Char('=') + a->text();
                else
                    out << a->objectName() + QLatin1Char('=') + a->text();
            }
            return out;
        };
        // The seed's menus, then the language menu, the one addition.
        QCOMPARE(names(main_->menuBar()->actions()),
                 (QStringList{"zljs=重量计算", "bj=弹簧报价", "sj=弹簧设计", "about=使用说明", "exit=退出",
                              "language=语言/Language"}));
        QCOMPARE(names(main_->findChild<QMenu*>(QStringLiteral("zljs"))->actions()),
                 (QStringList{"ybth=一般弹簧", "hgg=-", "zkyl=中空圆料", "sxth=蛇形弹簧", "hg=-", "ftwj=发条蜗卷",
                              "mjth=模具弹簧"}));
        QCOMPARE(names(main_->findChild<QMenu*>(QStringLiteral("sj"))->actions()),
                 (QStringList{"ylth=压力弹簧", "txth=塔形弹簧计算", "llth=拉力弹簧", "nlth=扭力弹簧", "sjhg=-",
                              "sjjh=设计校核…", "fqsj=反求设计…"}));
        QCOMPARE(names(main_->findChild<QMenu*>(QStringLiteral("language"))->actions()),
                 (QStringList{"languageZh=中文", "languageEn=English"}));
        // Every menu bar title and every item beneath it must have no shortcut and be enabled.
        // QVERIFY2 names the object that fails.
        for (QAction* bar : main_->menuBar()->actions()) {
            QList<QAction*> entries{bar};
            if (bar->menu()) entries << bar->menu()->actions();
            for (QAction* a : entries) QVERIFY2(a->shortcut().isEmpty() && a->isEnabled(), qPrintable(a->objectName()));
        }
    }

    void bannerScrollsAndWraps()
    {
        QVERIFY(openMain(shell_));
        auto* banner = main_->findChild<TextLabel*>(QStringLiteral("Label1"));
        auto* clock = main_->findChild<TextLabel*>(QStringLiteral("lblshow"));
        // The banner starts at 1080 in bannerLeft's units. The label's pixel x is ui::px of that
        // value.
        QCOMPARE(main_->bannerLeft(), 1080);

        // Each tick moves the banner 100 to the left and rewrites the clock. After 11 ticks it
        // stands at 1080 − 1100 = −20.
        for (int tick = 1; tick <= 11; ++tick) {
            main_->Timer1_Timer();
            QCOMPARE(main_->bannerLeft(), 1080 - 100 * tick);
            QCOMPARE(banner->x(), ui::px(1080 - 100 * tick));
            QVERIFY(clock->text().startsWith(QStringLiteral("当前时间为：")));
        }
        QCOMPARE(main_->bannerLeft(), -20);

        // The twelfth tick puts the banner at the window's outer width and
        // leaves the clock line as it was.
        clock->setText(QStringLiteral("as the eleventh tick left it"));
        // The tick that finds bannerLeft negative wraps it instead of moving it.
        main_->Timer1_Timer();
        // The wrap point is the frame width times 15; for example, a 1030-pixel frame gives 15450.
        const int outerWidth = main_->frameGeometry().width() * 15;
        QCOMPARE(main_->bannerLeft(), outerWidth);
        QCOMPARE(banner->x(), ui::px(outerWidth));
        QCOMPARE(clock->text(), QStringLiteral("as the eleventh tick left it"));

        // The tick after the wrap moves the banner 100 left again and updates the clock as usual.
        main_->Timer1_Timer();
        QCOMPARE(main_->bannerLeft(), outerWidth - 100);
        QVERIFY(clock->text().startsWith(QStringLiteral("当前时间为：")));

        // The next wrap reads the width afresh.
        main_->resize(700, main_->height());
        const int narrower = main_->frameGeometry().width() * 15;
        QVERIFY(narrower != outerWidth);
        int ticks = 0;
        while (main_->bannerLeft() >= 0 && ticks++ < 1000) main_->Timer1_Timer();
        main_->Timer1_Timer();
        QCOMPARE(main_->bannerLeft(), narrower);
    }

    void clockTextByLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("expected");
        // Morning has single-digit month, day and hour, which exposes zero padding. Night, at
        // 23:59:59, separates the 24-hour clock from a 12-hour one.
        const QDateTime morning(QDate(2007, 3, 5), QTime(9, 8, 7));
        const QDateTime night(QDate(2026, 12, 13), QTime(23, 59, 59));
        // No Chinese or English preference: the Chinese way, whatever else the locale would write.
        QTest::newRow("C, morning") << "C" << morning << "当前时间为：2007-3-5/9:08:07";
        QTest::newRow("C, night") << "C" << night << "当前时间为：2026-12-13/23:59:59";
        QTest::newRow("German") << "de_DE" << morning << "当前时间为：2007-3-5/9:08:07";
        QTest::newRow("Japanese") << "ja_JP" << night << "当前时间为：2026-12-13/23:59:59";
        // Chinese and English locales keep their own short date and time of day.
        QTest::newRow("Chinese, morning") << "zh_CN" << morning << "当前时间为：2007/3/5/09:08:07";
        QTest::newRow("Chinese, night") << "zh_CN" << night << "当前时间为：2026/12/13/23:59:59";
        // US English writes a two-digit year and a 12-hour time with PM.
        QTest::newRow("US English") << "en_US" << night << "当前时间为：12/13/26/11:59:59 PM";
        // British English puts the day first and pads both date and hour to two digits.
        QTest::newRow("British English") << "en_GB" << morning << "当前时间为：05/03/2007/09:08:07";
    }

    void clockTextByLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QDateTime, now);
        QFETCH(QString, expected);
        // clockText takes the locale and the moment as arguments, so it can be checked without the
        // window or the real clock.
        QCOMPARE(clockText(QLocale(locale), now), expected);
    }

    void clockLine()
    {
        QVERIFY(openMain(shell_));
        auto* clock = main_->findChild<TextLabel*>(QStringLiteral("lblshow"));
        QVERIFY(clock->font().italic());
        // Before the first tick the clock label is italic at 21.75 points. The tick below changes
        // it to 14 points.
        QCOMPARE(clock->font().pointSizeF(), 21.75);

        // The prefix and the date, up to the "/" before the time (a date may hold "/" too, a time never).
        const auto upToTime = [](const QString& line) { return line.left(line.lastIndexOf(QLatin1Char('/')) + 1); };
        // The expected prefix is worked out both before and after the tick, so a date that changes
        // during the tick still passes.
        const QString before = upToTime(clockText(QLocale::system(), QDateTime::currentDateTime()));
        main_->Timer1_Timer();
        const QString after = upToTime(clockText(QLocale::system(), QDateTime::currentDateTime()));

        const QString text = clock->text();
        QVERIFY2(text.startsWith(QStringLiteral("当前时间为：")), qPrintable(text));
        QVERIFY2(text.startsWith(before) || text.startsWith(after), qPrintable(text));
        // Longer than the prefix and date, so a time of day follows them.
        QVERIFY(text.size() > after.size());
        QCOMPARE(clock->font().pointSizeF(), 14.0);
        QCOMPARE(clock->font().family(), QStringLiteral("宋体"));
        QVERIFY(clock->font().italic());
        QVERIFY(!clock->font().bold());
        // Readable: not under the toolbar.
        QVERIFY(clock->y() >= main_->findChild<QToolBar*>(QStringLiteral("Toolbar2"))->geometry().bottom());
    }

    // The language menu is the one addition to the window as designed: the
    // window drawn with it differs from the window drawn without it only
    // where its title stands, at the end of the menu bar.
    void languageMenuAddsOnlyItsTitle()
    {
        QVERIFY(openMain(shell_));
        QAction* title = main_->findChild<QMenu*>(QStringLiteral("language"))->menuAction();
        // actionGeometry is in menu bar coordinates. Shifting it by the menu bar's position inside
        // the window puts it in the same coordinates as grab().
        const QRect place =
            main_->menuBar()->actionGeometry(title).translated(main_->menuBar()->mapTo(main_, QPoint(0, 0)));
        QVERIFY(!place.isEmpty());
        const QImage with = main_->grab().toImage();
        // The title is hidden only for the second grab and shown again straight after, so the
        // window is left as it was.
        title->setVisible(false);
        const QImage without = main_->grab().toImage();
        title->setVisible(true);
        QCOMPARE(with.size(), without.size());
        // The bounding box of every pixel that differs between the two grabs.
        QRect changed;
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x)
                if (with.pixel(x, y) != without.pixel(x, y)) changed |= QRect(x, y, 1, 1);
        QVERIFY(!changed.isEmpty());
        QVERIFY2(place.contains(changed), qPrintable(QStringLiteral("changed (%1,%2 %3x%4), the title at (%5,%6 %7x%8)")
                                                         .arg(changed.x())
                                                         .arg(changed.y())
                                                         .arg(changed.width())
                                                         .arg(changed.height())
                                                         .arg(place.x())
                                                         .arg(place.y())
                                                         .arg(place.width())
                                                         .arg(place.height())));
        // It stands after every one of the seed's entries.
        for (QAction* other : main_->menuBar()->actions())
            if (other != title) QVERIFY(main_->menuBar()->actionGeometry(other).right() < place.left());
    }

    // Every text the main window shows, with where it stands: the title, the
    // menu bar's menus and items, the toolbar's tips, the banner and its
    // width, and the language menu's checks.
    QStringList shownTexts()
    {
        // Order matters: QCOMPARE on two of these lists compares them entry by entry. The banner's
        // width is included so that a banner not resized for its text also shows up.
        QStringList out{main_->windowTitle()};
        for (QAction* bar : main_->menuBar()->actions()) {
            out << bar->text();
            if (bar->menu())
                for (QAction* a : bar->menu()->actions())
                    out << a->objectName() + QLatin1Char('=') + a->text() +
                               (a->isChecked() ? QStringLiteral(" *") : QString());
        }
        for (int index = 1; index <= 13; ++index) out << toolbarButton(index)->toolTip();
        auto* banner = main_->findChild<TextLabel*>(QStringLiteral("Label1"));
        out << banner->text() << QString::number(banner->width());
        return out;
    }

    // A character counts as CJK in U+2E80–U+9FFF (radicals through unified ideographs) or
    // U+FF00–U+FFEF (halfwidth and fullwidth forms, such as "：" and "！").
    static bool hasCjk(const QString& text)
    {
        return std::any_of(text.begin(), text.end(), [](QChar c) {
            return (c.unicode() >= 0x2E80 && c.unicode() <= 0x9FFF) || (c.unicode() >= 0xFF00 && c.unicode() <= 0xFFEF);
        });
    }

    // The language menu: its two items exclusive, the language spoken
    // checked. A choice is remembered for the next start, and the main
    // window speaks it at once; choosing 中文 again gives back every text
    // as it was.
    void languageMenuChoosesAndRemembers()
    {
        // The stored choice is removed so the case starts with nothing remembered, and removed
        // again at the end so it cannot leak into later cases or runs.
        QSettings(QStringLiteral("Kestrum"), QStringLiteral("kestrum")).remove(QStringLiteral("language"));
        QVERIFY(openMain(shell_));
        auto* zh = main_->findChild<QAction*>(QStringLiteral("languageZh"));
        auto* en = main_->findChild<QAction*>(QStringLiteral("languageEn"));
        QVERIFY(zh && en);
        QVERIFY(zh->isCheckable() && en->isCheckable());
        QVERIFY(zh->actionGroup() && zh->actionGroup() == en->actionGroup() && zh->actionGroup()->isExclusive());
        QVERIFY(zh->isChecked() && !en->isChecked());
        QVERIFY(!rememberedLanguage());
        // A snapshot of every Chinese text, to compare against after switching back.
        const QStringList chinese = shownTexts();

        // The remembered setting and language() change as soon as the action fires. The window's
        // texts follow through posted events, which is why the title is polled with QTRY_COMPARE.
        en->trigger();
        QCOMPARE(rememberedLanguage(), std::optional<Language>(Language::English));
        QCOMPARE(language(), Language::English);
        // The change reaches the window with the application's other events.
        QTRY_COMPARE(main_->windowTitle(), QStringLiteral("Kestrum Spring Design Calculator V2007"));
        QVERIFY(en->isChecked() && !zh->isChecked());
        QCOMPARE(main_->menuBar()->actions().first()->text(), QStringLiteral("Weight"));
        QCOMPARE(main_->findChild<QAction*>(QStringLiteral("sjjh"))->text(), QStringLiteral("Design Check..."));
        QCOMPARE(toolbarButton(1)->toolTip(), QStringLiteral("Weight of a round-wire spring"));
        auto* banner = main_->findChild<TextLabel*>(QStringLiteral("Label1"));
        QCOMPARE(banner->text(), QStringLiteral("Welcome to Kestrum spring software!"));
        // The banner is resized to fit the English text.
        QCOMPARE(banner->size(), banner->fittedSize());
        // Nothing is left in Chinese but the language menu's own title and item.
        for (const QString& text : shownTexts())
            if (!text.startsWith(QStringLiteral("语言")) && !text.startsWith(QStringLiteral("languageZh=")))
                QVERIFY2(!hasCjk(text), qPrintable(text));
        main_->Timer1_Timer();
        QVERIFY(main_->findChild<TextLabel*>(QStringLiteral("lblshow"))
                    ->text()
                    .startsWith(QStringLiteral("Current time: ")));
        // Its message, too.
        shell_.calculatorStartSucceeds = false;
        main_->Toolbar2_ButtonClick(12);
        QCOMPARE(messages_.texts(), QStringList{QStringLiteral("Cannot start the calculator program!")});

        zh->trigger();
        QCOMPARE(rememberedLanguage(), std::optional<Language>(Language::Chinese));
        QCOMPARE(language(), Language::Chinese);
        QTRY_COMPARE(main_->windowTitle(), QStringLiteral("Kestrum弹簧设计计算软件V2007"));
        // After switching back, every text, check mark and the banner width match the Chinese
        // snapshot exactly.
        QCOMPARE(shownTexts(), chinese);
        main_->Timer1_Timer();
        QVERIFY(
            main_->findChild<TextLabel*>(QStringLiteral("lblshow"))->text().startsWith(QStringLiteral("当前时间为：")));
        QSettings(QStringLiteral("Kestrum"), QStringLiteral("kestrum")).remove(QStringLiteral("language"));
    }

    // Each button opens its window, once it has a table; 12 starts the
    // calculator program; indexes outside 1 to 13 do nothing.
    void toolbarDispatch_data()
    {
        // targets is indexed by button number. Indexes 0 and 14 are out of range, and 12 starts
        // the calculator rather than opening a window.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("opens");
        const char* const targets[] = {"",       "Form2", "Form3",  "Form4",  "Form5", "Form6",  "Form7", "Form8",
                                       "Form13", "Form9", "Form10", "Form11", "",      "Form12", ""};
        for (int index = 0; index <= 14; ++index)
            QTest::addRow("button %d", index) << index << QString::fromLatin1(targets[index]);
    }
    void toolbarDispatch()
    {
        QFETCH(int, index);
        QFETCH(QString, opens);
        QVERIFY(openMain(shell_));
        const auto before = visibleWindows();

        // Buttons that exist are clicked through their widgets. Out-of-range indexes have no
        // button, so the handler is called directly.
        if (index >= 1 && index <= 13)
            click(toolbarButton(index));
        else
            main_->Toolbar2_ButtonClick(index);

        // The calculator is started exactly once for index 12, and never for any other index.
        QCOMPARE(shell_.calculatorStarts, index == 12 ? 1 : 0);
        const auto after = visibleWindows();
        // A window opens only when the row names one and windowTable knows it. Otherwise the set
        // of visible windows must not change at all.
        if (!opens.isEmpty() && windowTable(opens.toStdString())) {
            QCOMPARE(after.size(), before.size() + 1);
            QWidget* window = windows_->find(opens.toStdString());
            QVERIFY(window && window->isVisible());
            QCOMPARE(window->objectName(), opens);
        } else {
            QCOMPARE(after, before);
        }
        QVERIFY(messages_.shown.isEmpty());
    }

    void menuDispatch_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("opens");
        // txth, llth and nlth map to Form13, Form10 and Form9, the same forms as buttons 8, 10 and
        // 9.
        const char* const rows[][2] = {{"ybth", "Form2"},  {"zkyl", "Form3"}, {"sxth", "Form4"},  {"ftwj", "Form5"},
                                       {"mjth", "Form6"},  {"bj", "Form7"},   {"ylth", "Form8"},  {"txth", "Form13"},
                                       {"llth", "Form10"}, {"nlth", "Form9"}, {"about", "Form11"}};
        for (const auto& row : rows)
            QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromLatin1(row[1]);
    }
    void menuDispatch()
    {
        QFETCH(QString, item);
        QFETCH(QString, opens);
        QVERIFY(openMain(shell_));
        const auto before = visibleWindows();
        main_->findChild<QAction*>(item)->trigger();
        // Without a table nothing may open, and the rest of the case does not apply.
        if (!windowTable(opens.toStdString())) {
            QCOMPARE(visibleWindows(), before);
            return;
        }
        QWidget* window = windows_->find(opens.toStdString());
        QVERIFY(window && window->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(window));

        // Asked again, by the menu or the matching toolbar button: the same window, to the front.
        main_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main_));
        main_->findChild<QAction*>(item)->trigger();
        // The second trigger reuses the window found the first time instead of building a new one.
        QCOMPARE(windows_->find(opens.toStdString()), window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(visibleWindows().size(), before.size() + 1);
    }

    void menuAndToolbarShareWindows_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("button");
        QTest::newRow("一般弹簧 and button 1") << QStringLiteral("ybth") << 1;
        QTest::newRow("塔形弹簧计算 and button 8") << QStringLiteral("txth") << 8;
        QTest::newRow("扭力弹簧 and button 9") << QStringLiteral("nlth") << 9;
        QTest::newRow("拉力弹簧 and button 10") << QStringLiteral("llth") << 10;
        QTest::newRow("使用说明 and button 11") << QStringLiteral("about") << 11;
    }
    void menuAndToolbarShareWindows()
    {
        QFETCH(QString, item);
        QFETCH(int, button);
        QVERIFY(openMain(shell_));
        const auto before = visibleWindows();
        main_->findChild<QAction*>(item)->trigger();
        const auto opened = visibleWindows();
        // QSKIP ends this row as skipped rather than passed or failed.
        if (opened.size() == before.size()) QSKIP("that window's table is not in the registry yet");
        click(toolbarButton(button));
        // The button reaches the window the menu already opened, so no extra window appears.
        QCOMPARE(visibleWindows().size(), opened.size());
    }

    void calculatorProgram_data()
    {
        QTest::addColumn<bool>("realDesktop");
        QTest::addColumn<bool>("starts");
        QTest::newRow("started") << false << true;
        QTest::newRow("cannot be started") << false << false;
        QTest::newRow("missing beside the program") << true << false;
    }
    void calculatorProgram()
    {
        QFETCH(bool, realDesktop);
        QFETCH(bool, starts);
        // Only the row with realDesktop set uses the real DesktopShell. The other rows use the
        // test shell, whose result calculatorStartSucceeds sets.
        DesktopShell desktop;
        shell_.calculatorStartSucceeds = starts;
        if (realDesktop)
            QVERIFY(!QFileInfo::exists(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                                       QString::fromUtf8(ui::main_window::kCalculatorProgram)));
        QVERIFY(openMain(realDesktop ? static_cast<Shell&>(desktop) : shell_));

        click(toolbarButton(12));

        const QStringList expected = starts ? QStringList{} : QStringList{QStringLiteral("无法启动计算器程序！")};
        QCOMPARE(messages_.texts(), expected);
        // The message box belongs to the main window.
        if (!starts) QCOMPARE(messages_.shown.front().parent.data(), main_.data());
        QVERIFY(main_->isVisible());
        main_->Timer1_Timer();
        // One tick moves the banner from 1080 to 980, so the timer still works after a failed
        // start.
        QCOMPARE(main_->bannerLeft(), 980);
    }

    // "退出" closes the main window only; the calculators keep working.
    void exitLeavesOtherWindowsOpen()
    {
        QVERIFY(openMain(shell_));
        // Opens Form2 and Form11 directly, without going through the menus.
        main_->ybth_Click();
        main_->about_Click();
        QPointer<QWidget> form2 = windows_->find("Form2");
        QPointer<QWidget> help = windows_->find("Form11");
        QVERIFY(form2 && help);

        main_->findChild<QAction*>(QStringLiteral("exit"))->trigger();
        // The window's deletion happens through a deferred delete. Flushing those events now lets
        // the QPointer turn null before the check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!main_);
        QVERIFY(form2 && form2->isVisible());
        QVERIFY(help && help->isVisible());

        form2->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form2));
        // After the main window is gone, typing into Form2 and pressing Return still gives the
        // result in Text5.
        typeInto(child<QLineEdit>(form2, "Text1(0)"), QStringLiteral("2"));
        typeInto(child<QLineEdit>(form2, "Text1(3)"), QStringLiteral("100"));
        pressKey(Qt::Key_Return);
        QCOMPARE(child<QLineEdit>(form2, "Text5")->text(), QStringLiteral("2.4819"));
    }
};

// QTEST_MAIN creates the application and runs the private slots in the order they are declared.
// The .moc include is needed because this Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"

// The help window: one instance, and its two links.

#include <QFontMetricsF>
#include <QScopeGuard>
#include <QTest>
#include <algorithm>
#include <memory>

#include "common/contact.h"
#include "common/language.h"
#include "fonts.h"
#include "form_widgets.h"
#include "help_form.h"
#include "interface_language.h"
#include "main_window.h"
#include "style.h"
#include "test_support.h"
#include "window_registry.h"

using namespace kestrum;
using namespace kestrum::testing;

// init and cleanup wrap every slot in startCase and finishCase. The slots open windows through
// windows_, and read what a click asked for from shell_ and any shown message from messages_. All
// three are members of WindowCases.
class HelpWindowTest : public QObject, private WindowCases {
    Q_OBJECT

    QWidget* openHelp()
    {
        // Form11 is the help window's form name. The helper waits until the window is active, so
        // later size and click checks see it on screen; if it never gets focus the helper returns
        // null, which each caller's QVERIFY reports.
        QWidget* help = windows_->show("Form11");
        if (help && !QTest::qWaitForWindowActive(help)) return nullptr;
        return help;
    }

    static bool hasCjk(const QString& text)
    {
        // Treats code units in U+2E80–U+9FFF and in the full-width block U+FF00–U+FFEF as Chinese,
        // so a full-width colon such as the one in "说明：" counts too.
        return std::any_of(text.begin(), text.end(), [](QChar c) {
            return (c.unicode() >= 0x2E80 && c.unicode() <= 0x9FFF) || (c.unicode() >= 0xFF00 && c.unicode() <= 0xFFEF);
        });
    }

    // Every text of the help window's table, with the control it names
    // (the window's own caption under its form name).
    static QList<std::pair<QString, QString>> tableTexts()
    {
        // The caption is listed under the form's own name, so a failing check names the window
        // rather than a control.
        QList<std::pair<QString, QString>> texts{{toQString(help::form().name), toQString(help::form().caption)}};
        for (const Control& c : help::form().controls) texts.append({toQString(c.name), toQString(c.text)});
        return texts;
    }

private slots:
    void initTestCase() { installLook(); }

    void init() { startCase(); }
    void cleanup() { finishCase(); }

    void opensAsDesigned()
    {
        QWidget* help = openHelp();
        QVERIFY(help);
        // Without applyLanguage the window opens in Chinese, the language the other slots restore
        // through their scope guards.
        QCOMPARE(help->windowTitle(), QStringLiteral("帮助系统"));
        QCOMPARE(help->size(), QSize(468, 474));
        QWidget* frame = child(help, "Framel1");
        QCOMPARE(frame->geometry(), QRect(16, 8, 441, 457));
        const char* const notes[] = {"Label4", "Label2", "Label1", "Label69", "Label70",
                                     "Label3", "Label5", "Label6", "Label74"};
        // The nine notes must sit inside the frame, not on the window; labelClicks_data checks the
        // same nine names.
        for (const char* note : notes) QCOMPARE(child(help, note)->parentWidget(), frame);
        // Label74's note quotes the web link text, and Label38(4) shows that text alone, drawn as
        // a link: pure blue and underlined.
        QVERIFY(child<TextLabel>(help, "Label74")->text().contains(toQString(contact::kWebLinkText)));
        auto* web = child<TextLabel>(help, "Label38(4)");
        QCOMPARE(web->text(), toQString(contact::kWebLinkText));
        QCOMPARE(web->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QVERIFY(web->font().underline());
        QCOMPARE(child<TextLabel>(help, "Label61")->text(), toQString(contact::kMailAddress));
    }

    // Each note's English, as the catalogue has it, fits the note's box of
    // the seed's geometry: as many lines as its height holds, none wider
    // than it; the caption and the frame's title are English too.
    void englishNotesFit()
    {
        applyLanguage(Language::English);
        // The guard restores Chinese even when a failed check leaves the slot early, so the next
        // slot starts in Chinese.
        const auto backToChinese = qScopeGuard([] { applyLanguage(Language::Chinese); });
        for (const auto& [name, text] : tableTexts()) {
            // An English text that still holds CJK characters means the "calculators" catalogue
            // has no entry for it, and the message names the control.
            const QString english = toQString(translated("calculators", text.toStdString()));
            QVERIFY2(!hasCjk(english), qPrintable(name + QStringLiteral(": ") + english));
        }
        QWidget* help = openHelp();
        QVERIFY(help);
        for (const Control& c : help::form().controls) {
            if (c.kind != ControlKind::Label) continue;
            auto* label = child<TextLabel>(help, c.name);
            // The note as the window shows it in English.
            label->setText(toQString(translated("calculators", c.text)));
            const QStringList lines = label->lines();
            const QString said = label->objectName() + QStringLiteral(": ") + lines.join(QLatin1Char('|'));
            // Each line needs one em of height: with a 12-pixel em, three lines need a label at
            // least 36 pixels tall.
            QVERIFY2(lines.size() * emPixels(label->font()) <= label->height(), qPrintable(said));
            for (const QString& line : lines)
                QVERIFY2(QFontMetricsF(label->font()).horizontalAdvance(line.trimmed()) <= label->width(),
                         qPrintable(said));
        }
    }

    // Opened in English, the help window shows no Chinese at all.
    // (The window builder translates its table's texts.)
    void opensInEnglish()
    {
        applyLanguage(Language::English);
        const auto backToChinese = qScopeGuard([] { applyLanguage(Language::Chinese); });
        QWidget* help = openHelp();
        QVERIFY(help);
        QCOMPARE(help->windowTitle(), QStringLiteral("Help"));
        QCOMPARE(child<FrameBox>(help, "Framel1")->title(), QStringLiteral("Instructions"));
        for (auto* label : help->findChildren<TextLabel*>())
            QVERIFY2(!hasCjk(label->text()), qPrintable(label->objectName() + QStringLiteral(": ") + label->text()));
    }

    // From the main window's menu twice: one help window, brought to the front.
    void oneHelpWindow()
    {
        // The main window shares windows_, so its menu and toolbar open Form11 through the same
        // registry that find reads.
        auto* main = new MainWindow(*windows_, Services{messages_, shell_});
        main->show();
        QVERIFY(QTest::qWaitForWindowActive(main));
        main->about_Click();
        QWidget* help = windows_->find("Form11");
        QVERIFY(help);
        QVERIFY(QTest::qWaitForWindowActive(help));

        // The main window takes the focus back first, so the second request must raise the help
        // window rather than find it already active.
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        // Toolbar button 11 is the second way to ask for help.
        main->Toolbar2_ButtonClick(11);
        QCOMPARE(windows_->find("Form11"), help);
        QVERIFY(QTest::qWaitForWindowActive(help));
        int helpWindows = 0;
        // Counts top-level widgets named Form11, to show that the second request built no second
        // window.
        for (QWidget* w : QApplication::topLevelWidgets()) helpWindows += w->objectName() == QStringLiteral("Form11");
        QCOMPARE(helpWindows, 1);

        // Closed, it is built afresh on the next request.
        QPointer<QWidget> closed = help;
        help->close();
        // Deferred deletions are sent now, so the QPointer shows whether closing destroyed the
        // window before help is asked for again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!closed);
        main->about_Click();
        QVERIFY(windows_->find("Form11"));
    }

    void labelClicks_data()
    {
        QTest::addColumn<QString>("label");
        // Each row gives how many times a click on the label should have opened the home page and
        // the mail program; the notes expect neither.
        QTest::addColumn<int>("homePage");
        QTest::addColumn<int>("mailTo");
        QTest::newRow("web link") << QStringLiteral("Label38(4)") << 1 << 0;
        QTest::newRow("mail link") << QStringLiteral("Label61") << 0 << 1;
        const char* const notes[] = {"Label4", "Label2", "Label1", "Label69", "Label70",
                                     "Label3", "Label5", "Label6", "Label74"};
        for (const char* note : notes) QTest::newRow(note) << QString::fromLatin1(note) << 0 << 0;
    }
    void labelClicks()
    {
        QFETCH(QString, label);
        QFETCH(int, homePage);
        QFETCH(int, mailTo);
        QWidget* help = openHelp();
        QVERIFY(help);
        auto* target = child<TextLabel>(help, label.toStdString());
        QVERIFY(target);
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
        QCOMPARE(shell_.homePage, homePage);
        QCOMPARE(shell_.mailTo, mailTo);
        // A press that ends outside the label is no click.
        QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
        // The release lands 5 pixels beyond the bottom-right corner, outside the label, so both
        // counts must stay as the first click left them.
        QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, target->rect().bottomRight() + QPoint(5, 5));
        QCOMPARE(shell_.homePage, homePage);
        QCOMPARE(shell_.mailTo, mailTo);
        // No message box may appear for any label.
        QVERIFY(messages_.shown.isEmpty());
    }
};

QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"

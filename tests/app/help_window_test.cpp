// The help window: one instance, and its two links.

#include <QTest>
#include <memory>

#include "common/contact.h"
#include "fonts.h"
#include "style.h"
#include "form_widgets.h"
#include "main_window.h"
#include "test_support.h"
#include "window_registry.h"

using namespace kestrum;
using namespace kestrum::testing;

class HelpWindowTest : public QObject, private WindowCases {
    Q_OBJECT


    QWidget* openHelp()
    {
        QWidget* help = windows_->show("Form11");
        if (help && !QTest::qWaitForWindowActive(help)) return nullptr;
        return help;
    }

private slots:
    void initTestCase() { installLook(); }

    void init() { startCase(); }
    void cleanup() { finishCase(); }

    void opensAsDesigned()
    {
        QWidget* help = openHelp();
        QVERIFY(help);
        QCOMPARE(help->windowTitle(), QStringLiteral("帮助系统"));
        QCOMPARE(help->size(), QSize(468, 474));
        QWidget* frame = child(help, "Framel1");
        QCOMPARE(frame->geometry(), QRect(16, 8, 441, 457));
        const char* const notes[] = {"Label4", "Label2", "Label1", "Label69", "Label70",
                                     "Label3", "Label5", "Label6", "Label74"};
        for (const char* note : notes) QCOMPARE(child(help, note)->parentWidget(), frame);
        QVERIFY(child<TextLabel>(help, "Label74")->text().contains(toQString(contact::kWebLinkText)));
        auto* web = child<TextLabel>(help, "Label38(4)");
        QCOMPARE(web->text(), toQString(contact::kWebLinkText));
        QCOMPARE(web->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QVERIFY(web->font().underline());
        QCOMPARE(child<TextLabel>(help, "Label61")->text(), toQString(contact::kMailAddress));
    }

    // From the main window's menu twice: one help window, brought to the front.
    void oneHelpWindow()
    {
        auto* main = new MainWindow(*windows_, Services{messages_, shell_});
        main->show();
        QVERIFY(QTest::qWaitForWindowActive(main));
        main->about_Click();
        QWidget* help = windows_->find("Form11");
        QVERIFY(help);
        QVERIFY(QTest::qWaitForWindowActive(help));

        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        main->Toolbar2_ButtonClick(11);
        QCOMPARE(windows_->find("Form11"), help);
        QVERIFY(QTest::qWaitForWindowActive(help));
        int helpWindows = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) helpWindows += w->objectName() == QStringLiteral("Form11");
        QCOMPARE(helpWindows, 1);

        // Closed, it is built afresh on the next request.
        QPointer<QWidget> closed = help;
        help->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!closed);
        main->about_Click();
        QVERIFY(windows_->find("Form11"));
    }

    void labelClicks_data()
    {
        QTest::addColumn<QString>("label");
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
        QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, target->rect().bottomRight() + QPoint(5, 5));
        QCOMPARE(shell_.homePage, homePage);
        QCOMPARE(shell_.mailTo, mailTo);
        QVERIFY(messages_.shown.isEmpty());
    }
};

QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"

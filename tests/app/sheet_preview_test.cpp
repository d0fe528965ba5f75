// The real print preview: the print module is found next to the program,
// loaded on first use, and its dialog shows the window's sheet. This test
// is built next to kestrum, where the module lies.

#include <QDialog>
#include <QFile>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QTest>

#include "sheet/sheet_actions.h"
#include "style.h"
#include "test_support.h"

using namespace kestrum;
using namespace kestrum::testing;

class SheetPreviewTest : public QObject, private WindowCases {
    Q_OBJECT

private slots:
    void initTestCase() { installLook(); }
    void init() { startCase(); }
    void cleanup() { finishCase(); }

    void ctrlPOpensThePreviewFromTheModule()
    {
        QVERIFY2(!isLoaded(), "the print module must not be loaded before anything is printed");
        QWidget* window = windows_->show("Form2");
        // A window shortcut answers only in the active window.
        QVERIFY(QTest::qWaitForWindowActive(window));

        QString shownClass, shownTitle;
        QSize shownSize, freeSize;
        double pageAcross = 0;  // the page's width over the view's
        // The preview is modal: it is read, and closed, from inside its own loop.
        modalWatch_->expect([&](QWidget* modal) {
            shownClass = QString::fromLatin1(modal->metaObject()->className());
            shownTitle = modal->windowTitle();
            shownSize = modal->frameGeometry().size();
            freeSize = modal->screen()->availableGeometry().size();
            if (auto* view = modal->findChild<QGraphicsView*>()) {
                QCoreApplication::sendPostedEvents();
                const QRectF page = view->mapFromScene(view->sceneRect()).boundingRect();
                pageAcross = page.width() / view->viewport()->width();
            }
        });
        pressKey(Qt::Key_P, Qt::ControlModifier);

        QCOMPARE(shownClass, QStringLiteral("QPrintPreviewDialog"));
        QCOMPARE(shownTitle, QStringLiteral("一般弹簧重量计算"));
        // Large enough to read: most of the screen's height, the page across the view.
        QVERIFY2(shownSize.height() >= freeSize.height() * 8 / 10 && shownSize.width() <= freeSize.width() &&
                     shownSize.height() <= freeSize.height(),
                 qPrintable(QStringLiteral("%1x%2 on %3x%4")
                                .arg(shownSize.width())
                                .arg(shownSize.height())
                                .arg(freeSize.width())
                                .arg(freeSize.height())));
        QVERIFY2(pageAcross >= 0.9, qPrintable(QString::number(pageAcross)));
        QVERIFY(isLoaded());
        QVERIFY(messages_.shown.isEmpty());
    }

    // The quotation's preview has its quantity box in the tool bar: a whole
    // number is taken, anything else is marked and left out.
    void quotationPreviewHasTheQuantityBox()
    {
        QWidget* window = windows_->show("Form7");
        QVERIFY(QTest::qWaitForWindowActive(window));
        QString label;
        QColor taken, refused;
        bool found = false;
        modalWatch_->expect([&](QWidget* modal) {
            auto* box = modal->findChild<QLineEdit*>(QStringLiteral("previewField"));
            if (!box) return;
            found = true;
            for (QLabel* l : modal->findChildren<QLabel*>())
                if (l->buddy() == box) label = l->text();
            box->setText(QStringLiteral("1000"));
            taken = box->palette().color(QPalette::Text);
            box->setText(QStringLiteral("10 箱"));
            refused = box->palette().color(QPalette::Text);
        });
        pressKey(Qt::Key_P, Qt::ControlModifier);
        QVERIFY(found);
        QCOMPARE(label, QStringLiteral("数量："));
        QVERIFY(taken != refused);
        QCOMPARE(refused, QColor(Qt::red));
        QVERIFY(messages_.shown.isEmpty());
    }

    // A sheet that runs over its page is previewed, and so printed, page
    // by page: the figure that found no room is on the second.
    void sheetOfTwoPagesPreviewsBoth()
    {
        sheet::Page page;
        page.heading = QStringLiteral("校核");
        page.footer = sheet::programFooter();
        int painted = 0;
        const auto figure = [&painted](double maxHeightMm, double aspect) {
            return sheet::Figure{.caption = {},
                                 .image = {},
                                 .paint =
                                     [&painted](QPainter& p, const QRectF& box) {
                                         ++painted;
                                         p.fillRect(box, Qt::gray);
                                     },
                                 .aspect = aspect,
                                 .maxHeightMm = maxHeightMm};
        };
        // The first takes the page's height, leaving the second no room.
        page.blocks.push_back(figure(1000, 0.05));
        page.blocks.push_back(figure(60, 2));
        // The tool bar counts the pages shown ("/ 2"); this test is not
        // linked to Qt Print Support, so it reads what the user reads.
        QString count;
        modalWatch_->expect([&](QWidget* modal) {
            QCoreApplication::sendPostedEvents();
            for (QLabel* label : modal->findChildren<QLabel*>())
                if (label->text().startsWith(QLatin1String("/ "))) count = label->text();
        });
        sheet::QtSheetDialogs dialogs;
        QVERIFY(dialogs.preview(nullptr, page));
        QCOMPARE(count, QStringLiteral("/ 2"));
        QVERIFY(painted >= 2);
        QVERIFY(messages_.shown.isEmpty());
    }

private:
    static bool isLoaded()
    {
        // Mapped into the process only once the module brought it in.
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6PrintSupport");
    }
};

QTEST_MAIN(SheetPreviewTest)
#include "sheet_preview_test.moc"

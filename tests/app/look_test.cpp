// What a careful user sees of the controls' text: whole material names in
// the material box and its list, Latin in the face's half-width forms, one
// word never broken, text boxes' text clear of their borders, and message
// boxes in the language spoken with their whole title.

#include <QAbstractButton>
#include <QAccessible>
#include <QDialogButtonBox>
#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTest>

#include "fonts.h"
#include "form_widgets.h"
#include "interface_language.h"
#include "main_window_art.h"
#include "material_box.h"
#include "message_boxes.h"
#include "registry.h"
#include "style.h"
#include "test_support.h"
#include "uiconfig.h"

using namespace kestrum;
using namespace kestrum::testing;

Q_DECLARE_METATYPE(kestrum::Language)

namespace {

// The x at which the box's text starts, and where its cursor stands after the
// last character, in the box's own pixels.
int cursorX(MaterialBox* box, int position)
{
    box->lineEdit()->setCursorPosition(position);
    const QRect cursor = box->lineEdit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    return box->lineEdit()->mapTo(box, cursor.center()).x();
}

// The first and last rows where `image` differs from `blank` (the same
// widget without its text) within columns [fromX, toX).
std::pair<int, int> inkRows(const QImage& image, const QImage& blank, int fromX, int toX)
{
    int top = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = fromX; x < toX; ++x)
            if (qAbs(qGray(image.pixel(x, y)) - qGray(blank.pixel(x, y))) > 64) {
                if (top < 0) top = y;
                bottom = y;
                break;
            }
    return {top, bottom};
}

}  // namespace

class LookTest : public QObject, private WindowCases {
    Q_OBJECT

    QWidget* open(std::string_view name)
    {
        QWidget* window = windows_->show(name);
        if (window && !QTest::qWaitForWindowActive(window)) return nullptr;
        return window;
    }

    static void materialFormRows()
    {
        QTest::addColumn<QString>("form");
        for (const WindowTable* form : allForms())
            if (form->materials) QTest::newRow(form->name.data()) << toQString(form->name);
    }

private slots:
    void initTestCase() { installLook(); }
    void init() { startCase(); }
    void cleanup() { finishCase(); }

    // 宋体 draws every printable ASCII character half an em wide; the windows'
    // captions and boxes were measured with it.
    void latinIsHalfAnEmWide()
    {
        const QFont font = toQFont(kDefaultFont);
        const qreal em = emPixels(font);
        QCOMPARE(em, 12.0);
        const QFontMetricsF metrics(font);
        for (char c = 0x20; c < 0x7F; ++c)
            QVERIFY2(metrics.horizontalAdvance(QLatin1Char(c)) == em / 2, QByteArray(1, c).constData());
        QCOMPARE(metrics.horizontalAdvance(QStringLiteral("不锈钢线SUS304")), 4 * em + 6 * em / 2);
    }

    // Every material name shows whole in the box, left of its arrow, with no
    // scrolling; and the open list shows every item whole, without a scroll bar.
    void materialNamesShowWhole_data() { materialFormRows(); }
    void materialNamesShowWhole()
    {
        QFETCH(QString, form);
        QWidget* window = open(form.toStdString());
        QVERIFY(window);
        auto* box = child<MaterialBox>(window, "Combo1");
        QVERIFY(box);
        const int arrowLeft = box->width() - kComboFrame - kComboArrowWidth;
        const QFontMetricsF metrics(box->lineEdit()->font());
        for (int i = 0; i < box->count(); ++i) {
            box->setCurrentIndex(i);
            const QString name = box->itemText(i);
            const int start = cursorX(box, 0);
            const int end = cursorX(box, static_cast<int>(name.size()));
            QVERIFY2(qAbs(end - start - metrics.horizontalAdvance(name)) <= 1, qPrintable(name + " is scrolled"));
            QVERIFY2(end < arrowLeft, qPrintable(name + " runs under the arrow"));
            QVERIFY2(start > 0, qPrintable(name + " starts on the border"));
        }

        box->lineEdit()->setFocus();
        box->showPopup();
        QVERIFY(box->isPopupVisible());
        auto* list = box->findChild<QListWidget*>();
        QVERIFY(list);
        QVERIFY(!list->verticalScrollBar()->isVisible());
        const QRect viewport = list->viewport()->rect();
        for (int row = 0; row < list->count(); ++row) {
            const QString name = list->item(row)->text();
            QVERIFY2(viewport.contains(list->visualItemRect(list->item(row))),
                     qPrintable(name + " is not all in view"));
            QVERIFY2(list->sizeHintForColumn(0) <= viewport.width(), qPrintable(name + " is shortened"));
        }
        box->hidePopup();
    }

    // A screen reader hears the material box as a combo box with its text.
    void materialBoxIsAComboBoxToScreenReaders()
    {
        QWidget* window = open("Form8");
        QVERIFY(window);
        auto* box = child<MaterialBox>(window, "Combo1");
        QVERIFY(box);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::ComboBox);
        QVERIFY(!face->text(QAccessible::Name).isEmpty());
        QCOMPARE(face->text(QAccessible::Value), QStringLiteral("普通钢线SWC、SWP"));
        box->setCurrentIndex(1);
        QCOMPARE(face->text(QAccessible::Value), box->itemText(1));
    }

    // A label breaks lines between words and between Chinese characters, and
    // only with word wrap; a single word is never broken.
    void labelLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("wordWrap");
        QTest::addColumn<int>("widthInEms");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("one word, wider than the label")
            << QStringLiteral("kgf/mm2") << false << 2 << QStringList{"kgf/mm2"};
        QTest::newRow("one word, word wrap on") << QStringLiteral("Kg/mm2") << true << 2 << QStringList{"Kg/mm2"};
        QTest::newRow("Chinese, word wrap on")
            << QStringLiteral("精心设计用心制造") << true << 5 << QStringList{"精心设计用", "心制造"};
        QTest::newRow("Chinese, no word wrap")
            << QStringLiteral("精心设计用心制造") << false << 5 << QStringList{"精心设计用心制造"};
        QTest::newRow("blanks push text on")
            << QStringLiteral("说明：      下一行") << true << 5 << QStringList{"说明：      ", "下一行"};
    }
    void labelLines()
    {
        QFETCH(QString, text);
        QFETCH(bool, wordWrap);
        QFETCH(int, widthInEms);
        QFETCH(QStringList, lines);
        TextLabel label(text);
        label.setFont(toQFont(kDefaultFont));
        label.setWordWrap(wordWrap);
        label.resize(static_cast<int>(widthInEms * emPixels(label.font())), 40);
        QCOMPARE(label.lines(), lines);
    }

    // The designs' one-word captions (units such as Kg/mm2) stay on one line
    // in every window, and the designs' word-wrapped notes still wrap.
    void designCaptionsKeepTheirLines()
    {
        for (const WindowTable* form : allForms()) {
            QWidget* window = open(form->name);
            QVERIFY(window);
            for (const Control& c : form->controls) {
                if (c.kind != ControlKind::Label) continue;
                auto* label = child<TextLabel>(window, c.name);
                QVERIFY(label);
                const QString text = toQString(c.text);
                const bool oneWord =
                    !text.contains(QLatin1Char(' ')) &&
                    std::all_of(text.begin(), text.end(), [](QChar ch) { return ch.unicode() < 0x80; });
                if (oneWord || !c.wordWrap)
                    QVERIFY2(label->lines().size() <= 1, qPrintable(form->name.data() + QStringLiteral(" ") + text));
            }
            window->close();
        }
        QWidget* round = open("Form2");
        QVERIFY(round);
        QCOMPARE(child<TextLabel>(round, "Label16")->lines().size(), 2);
    }

    // The text of an 18-pixel text box stands in the middle of it, and none
    // of it is cut: its ink is as tall as in a box tall enough for any face.
    void textBoxTextIsCentred()
    {
        QWidget* window = open("Form2");
        QVERIFY(window);
        auto* box = child<QLineEdit>(window, "Text1(0)");
        QVERIFY(box);
        QCOMPARE(box->height(), 18);
        child(window, "Text1(1)")->setFocus();  // no cursor in the picture
        QLineEdit tall(window);
        tall.setFont(box->font());
        tall.setGeometry(0, 0, box->width(), 48);

        const int left = 4, right = box->width() - 4;
        const auto ink = [&](QLineEdit* edit, const QString& text) {
            edit->setText(QString());
            const QImage blank = edit->grab().toImage();
            edit->setText(text);
            return inkRows(edit->grab().toImage(), blank, left, right);
        };
        // An ideograph fills most of its em, so its ink stands as centred as the em.
        const auto [top, bottom] = ink(box, QStringLiteral("国"));
        QVERIFY(top >= 0);
        const int above = top, below = box->height() - 1 - bottom;
        QVERIFY2(qAbs(above - below) <= 1, qPrintable(QStringLiteral("%1 rows above, %2 below").arg(above).arg(below)));

        const QString text = QStringLiteral("国gjpqy");
        const auto inBox = ink(box, text);
        const auto unbounded = ink(&tall, text);
        QCOMPARE(inBox.second - inBox.first, unbounded.second - unbounded.first);
    }

    // The pictures drawn when the program is built are all there: fourteen
    // different toolbar pictures with something on them, each kept within its
    // own 20 x 20 square, and the program's icon at small and large sizes.
    void builtPicturesAreThere()
    {
        const QList<QPixmap> pictures = art::toolbarPictures();
        QCOMPARE(pictures.size(), ui::main_window::kToolbarPictures);
        QList<QImage> seen;
        for (const QPixmap& picture : pictures) {
            QCOMPARE(picture.size(), QSize(20, 20));
            const QImage image = picture.toImage();
            int inked = 0;
            for (int y = 0; y < 20; ++y)
                for (int x = 0; x < 20; ++x) inked += qAlpha(image.pixel(x, y)) > 128;
            QVERIFY2(inked >= 20, qPrintable(QStringLiteral("picture %1 is nearly blank").arg(seen.size() + 1)));
            QVERIFY2(!seen.contains(image), qPrintable(QStringLiteral("picture %1 repeats").arg(seen.size() + 1)));
            seen << image;
        }
        const QIcon icon = art::applicationIcon();
        for (const int size : {16, 64}) {
            const QImage image = icon.pixmap(size, size).toImage();
            QCOMPARE(image.size(), QSize(size, size));
            QVERIFY(qAlpha(image.pixel(size / 2, size / 2)) == 255);
            QVERIFY(qAlpha(image.pixel(0, 0)) < 255);  // a tile with rounded corners
        }
    }

    // At start the icon is handed out once the main window has drawn its
    // first frame, and then to every window, that one included: a window
    // shown before then keeps no icon of its own that would hide it.
    void iconComesAfterTheFirstFrame()
    {
        QApplication::setWindowIcon(QIcon());
        const auto restore = qScopeGuard([] { QApplication::setWindowIcon(art::applicationIcon()); });
        QWidget first;
        first.resize(200, 100);
        QWidget other;
        giveIconAfterFirstFrame(first);
        QVERIFY(QApplication::windowIcon().isNull());
        other.show();
        first.show();
        QTRY_VERIFY(!QApplication::windowIcon().isNull());
        QVERIFY(!first.windowIcon().isNull());
        QVERIFY(!other.windowIcon().isNull());
        QCOMPARE(first.windowIcon().pixmap(32, 32).toImage(), art::applicationIcon().pixmap(32, 32).toImage());
    }

    // A message box's button reads 确定 in Chinese, OK in English; its title
    // is the name line in that language, and the box is wide enough for the
    // whole title.
    void messageBoxSpeaksTheLanguage_data()
    {
        QTest::addColumn<Language>("spoken");
        QTest::addColumn<QString>("okButton");
        QTest::addColumn<QString>("nameLine");
        QTest::newRow("Chinese") << Language::Chinese << QStringLiteral("确定")
                                 << QStringLiteral("Kestrum弹簧设计计算软件V2007");
        QTest::newRow("English") << Language::English << QStringLiteral("OK")
                                 << QStringLiteral("Kestrum Spring Design Calculator V2007");
    }
    void messageBoxSpeaksTheLanguage()
    {
        QFETCH(Language, spoken);
        QFETCH(QString, okButton);
        QFETCH(QString, nameLine);
        applyLanguage(spoken);
        const auto backToChinese = qScopeGuard([] { applyLanguage(Language::Chinese); });
        QtMessageBoxes boxes;
        QString button;
        int width = 0;
        QString title;
        modalWatch_->expect([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box) return;
            // Qt sizes the box again once it is up, by the events its showing
            // queued: the width is read after all of them.
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents();
            title = box->windowTitle();
            width = box->width();
            if (auto* ok = box->button(QMessageBox::Ok)) button = ok->text();
            box->accept();
        });
        boxes.show(nullptr, QStringLiteral("请输入线径！"));
        QCOMPARE(button, okButton);
        QCOMPARE(title, nameLine);
        const int titleText = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(title);
        QVERIFY2(width >= titleText + 80,
                 qPrintable(QStringLiteral("%1 wide for a title of %2").arg(width).arg(titleText)));
        QVERIFY(width >= titleBarWidth(title));
    }
};

QTEST_MAIN(LookTest)
#include "look_test.moc"

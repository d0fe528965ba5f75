// The eleven calculators in English: every text shown in English and whole
// in the room the window's fixed geometry gives it, the calculations still
// given the Chinese material names they look up, and the Chinese windows
// showing their tables' texts exactly, as before.

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTest>
#include <cmath>

#include "common/boxes.h"
#include "common/language.h"
#include "fonts.h"
#include "form_widgets.h"
#include "interface_language.h"
#include "material_box.h"
#include "message_boxes.h"
#include "registry.h"
#include "style.h"
#include "test_support.h"

using namespace kestrum;
using namespace kestrum::testing;

namespace {

// Chinese characters, their punctuation and the full-width forms: none may
// be left in an English window.
bool hasCjk(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x2E80; });
}

// Every text the window shows: its title, the labels, buttons, frame titles,
// boxes, and the material box's text, items and spoken name.
QStringList shownTexts(QWidget* window)
{
    QStringList texts{window->windowTitle()};
    for (auto* label : window->findChildren<TextLabel*>()) texts << label->text();
    for (auto* button : window->findChildren<QAbstractButton*>()) texts << button->text();
    for (auto* frame : window->findChildren<FrameBox*>()) texts << frame->title();
    for (auto* box : window->findChildren<QLineEdit*>()) texts << box->text();
    for (auto* combo : window->findChildren<MaterialBox*>()) {
        texts << combo->accessibleName();
        for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
    }
    return texts;
}

// Whether `widget` hides part of the band in which `label` draws its text:
// a control that is a window of its own, stacked above the label (labels are
// drawn on their container, beneath every such control). Shapes and frames
// paint no background over it.
bool covers(const QWidget* widget, const QRect& band)
{
    if (!widget->isVisible() || qobject_cast<const TextLabel*>(widget) || qobject_cast<const FrameBox*>(widget) ||
        qobject_cast<const ShapeOutline*>(widget))
        return false;
    return widget->geometry().intersects(band);
}

// The width in which a label's text can be read: up to the first control
// standing over the lines it draws, and within its container.
int room(const TextLabel* label, int lines)
{
    const QRect band(label->pos(), QSize(label->width(), static_cast<int>(std::ceil(lines * emPixels(label->font())))));
    const QWidget* container = label->parentWidget();
    int right = std::min(band.right() + 1, container->width());
    for (const QObject* o : container->children()) {
        const auto* w = qobject_cast<const QWidget*>(o);
        if (!w || w == label || !covers(w, band)) continue;
        if (w->x() <= label->x()) return 0;  // its start is hidden
        right = std::min(right, w->x());
    }
    return right - label->x();
}

qreal inkWidth(const QFontMetricsF& metrics, QString line)
{
    while (line.endsWith(QLatin1Char(' '))) line.chop(1);
    return metrics.horizontalAdvance(line);
}

const WindowTable& table(const QString& name)
{
    const WindowTable* form = findForm(name.toStdString());
    if (!form) qFatal("no calculator %s", qPrintable(name));
    return *form;
}

}  // namespace

class EnglishCalculatorsTest : public QObject, private WindowCases {
    Q_OBJECT

    QWidget* open(const QString& name)
    {
        QWidget* window = windows_->show(name.toStdString());
        if (window && !QTest::qWaitForWindowActive(window)) return nullptr;
        return window;
    }

    static void everyCalculator()
    {
        QTest::addColumn<QString>("form");
        for (const WindowTable* form : allForms()) QTest::newRow(form->name.data()) << toQString(form->name);
    }

private slots:
    void initTestCase()
    {
        installLook();
        applyLanguage(Language::English);
    }
    void cleanupTestCase() { applyLanguage(Language::Chinese); }
    void init() { startCase(); }
    void cleanup() { finishCase(); }

    // Not a Chinese character left, and none of the table's Chinese texts
    // shown as it stands.
    void everyTextIsEnglish_data() { everyCalculator(); }
    void everyTextIsEnglish()
    {
        QFETCH(QString, form);
        QWidget* window = open(form);
        QVERIFY(window);
        for (const QString& text : shownTexts(window)) QVERIFY2(!hasCjk(text), qPrintable(form + ": " + text));
    }

    // A few texts as a spring maker reads them.
    void representativeTexts_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("english");
        QTest::newRow("title") << "Form2"
                               << ""
                               << "Spring weight";
        QTest::newRow("frame") << "Form2"
                               << "Frame1"
                               << "Round wire spring weight";
        QTest::newRow("label") << "Form8"
                               << "Label24"
                               << "Shear stress:";
        QTest::newRow("button") << "Form2"
                                << "Command4"
                                << "Reset";
        QTest::newRow("degrees") << "Form9"
                                 << "Label22"
                                 << "°";
        QTest::newRow("currency") << "Form7"
                                  << "Label47"
                                  << "yuan/h";
        QTest::newRow("contact") << "Form7"
                                 << "Label21"
                                 << "Mail the author:";
        QTest::newRow("material") << "Form2"
                                  << "Combo1"
                                  << "Stainl. SUS304";
    }
    void representativeTexts()
    {
        QFETCH(QString, form);
        QFETCH(QString, control);
        QFETCH(QString, english);
        QWidget* window = open(form);
        QVERIFY(window);
        if (control.isEmpty()) {
            QCOMPARE(window->windowTitle(), english);
            return;
        }
        QWidget* widget = child(window, control.toStdString());
        QVERIFY(widget);
        if (auto* label = qobject_cast<TextLabel*>(widget))
            QCOMPARE(label->text(), english);
        else if (auto* frame = qobject_cast<FrameBox*>(widget))
            QCOMPARE(frame->title(), english);
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            QCOMPARE(button->text(), english);
        else if (auto* combo = qobject_cast<MaterialBox*>(widget))
            QCOMPARE(combo->currentText(), english);
        else
            QFAIL("not a control with a text");
    }

    // The geometry is the Chinese design's: each English text must be read
    // whole where it stands. A one-line label within its width up to the
    // first control over it; a word-wrapped one in as many lines as its
    // height holds, each within its width; a button's caption within the
    // button's contents, a frame's title within its top edge, a material
    // name left of the arrow; the title within the window's title bar.
    void everyTextFits_data() { everyCalculator(); }
    void everyTextFits()
    {
        QFETCH(QString, form);
        QWidget* window = open(form);
        QVERIFY(window);
        QStringList clipped;
        const auto tell = [&](const QWidget* w, const QString& text, qreal need, int have) {
            clipped << QStringLiteral("%1 \"%2\" needs %3 px, has %4").arg(w->objectName(), text).arg(need).arg(have);
        };

        // The texts left as the design has them (units such as mm) stand as
        // in the Chinese window; every translated one is measured.
        const WindowTable& design = table(form);
        for (const Control& c : design.controls) {
            if (controlText(design, c) == c.text) continue;
            QWidget* widget = child(window, c.name);
            QVERIFY2(widget, c.name.data());
            if (const auto* label = qobject_cast<TextLabel*>(widget)) {
                const QFontMetricsF metrics(label->font());
                if (label->wordWrap()) {
                    const QStringList lines = label->lines();
                    const int width = room(label, static_cast<int>(lines.size()));
                    for (const QString& line : lines)
                        if (inkWidth(metrics, line) > width) tell(label, line, inkWidth(metrics, line), width);
                    const qreal height = lines.size() * emPixels(label->font());
                    if (height > label->height()) tell(label, label->text() + " (height)", height, label->height());
                } else if (label->fittedSize().width() > room(label, 1)) {
                    tell(label, label->text(), label->fittedSize().width(), room(label, 1));
                }
            } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
                QStyleOptionButton option;
                option.initFrom(button);
                option.text = button->text();
                const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
                const qreal need = QFontMetricsF(button->font()).horizontalAdvance(button->text());
                if (need > contents.width()) tell(button, button->text(), need, contents.width());
            } else if (const auto* frame = qobject_cast<FrameBox*>(widget)) {
                // The title starts 0.6 em in and is cleared 2 px either side; the border's corner stays.
                const qreal need = static_cast<int>(emPixels(frame->font()) * 0.6) +
                                   QFontMetricsF(frame->font()).horizontalAdvance(frame->title()) + 4;
                if (need > frame->width()) tell(frame, frame->title(), need, frame->width());
            }
        }
        for (MaterialBox* box : window->findChildren<MaterialBox*>()) {
            const int arrowLeft = box->width() - kComboFrame - kComboArrowWidth;
            const QFontMetricsF metrics(box->lineEdit()->font());
            for (int i = 0; i < box->count(); ++i) {
                box->setCurrentIndex(i);
                const QString name = box->itemText(i);
                box->lineEdit()->setCursorPosition(0);
                const QRect start = box->lineEdit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
                box->lineEdit()->setCursorPosition(static_cast<int>(name.size()));
                const QRect end = box->lineEdit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
                const int startX = box->lineEdit()->mapTo(box, start.center()).x();
                const int endX = box->lineEdit()->mapTo(box, end.center()).x();
                // Scrolled, when the run of the text is shorter than the text.
                if (qAbs(endX - startX - metrics.horizontalAdvance(name)) > 1 || endX >= arrowLeft)
                    tell(box, name, metrics.horizontalAdvance(name), arrowLeft - startX);
            }
        }
        const int title = titleBarWidth(window->windowTitle());
        if (title > window->width()) tell(window, window->windowTitle(), title, window->width());
        QVERIFY2(clipped.isEmpty(), qPrintable(form + ":\n  " + clipped.join(QStringLiteral("\n  "))));
    }

    // What a handler tells the user is told in English, in every calculator:
    // pressed with its boxes empty, each refuses.
    void messagesAreEnglish_data() { everyCalculator(); }
    void messagesAreEnglish()
    {
        QFETCH(QString, form);
        QWidget* window = open(form);
        QVERIFY(window);
        const WindowTable& design = table(form);
        for (const Field& f : design.inputs) child<QLineEdit>(window, f.name)->clear();
        child<QPushButton>(window, design.defaultButton)->click();
        QCOMPARE(messages_.shown.size(), 1);
        QVERIFY2(!messages_.shown[0].text.isEmpty() && !hasCjk(messages_.shown[0].text),
                 qPrintable(messages_.shown[0].text));
        QCOMPARE(messages_.shown[0].parent.data(), window);
    }

    void roundWireRefusalInEnglish()
    {
        QWidget* window = open(QStringLiteral("Form2"));
        QVERIFY(window);
        child<QPushButton>(window, "Command1")->click();
        QCOMPARE(messages_.texts(), QStringList{QStringLiteral("Please enter the wire diameter!")});
    }

    // The box shows English names; the density is still found by the
    // Chinese name, for an item chosen and for a Chinese name typed in.
    void materialsAreLookedUpByTheirChineseNames_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("chinese");
        QTest::newRow("copper chosen") << 0 << QString() << QStringLiteral("纯铜线CU");
        QTest::newRow("aluminium chosen") << 5 << QString() << QStringLiteral("铝线AL");
        QTest::newRow("aluminium typed in Chinese") << -1 << QStringLiteral("铝线AL") << QStringLiteral("铝线AL");
        QTest::newRow("unknown typed") << -1 << QStringLiteral("Gold") << QStringLiteral("Gold");
    }
    void materialsAreLookedUpByTheirChineseNames()
    {
        QFETCH(int, item);
        QFETCH(QString, typed);
        QFETCH(QString, chinese);
        QWidget* window = open(QStringLiteral("Form2"));
        QVERIFY(window);
        auto* combo = child<MaterialBox>(window, "Combo1");
        if (item >= 0) {
            combo->setCurrentIndex(item);
            QVERIFY(!hasCjk(combo->currentText()));
        } else {
            typeInto(combo->lineEdit(), typed);
        }
        typeInto(child<QLineEdit>(window, "Text1(0)"), QStringLiteral("1.5"));
        typeInto(child<QLineEdit>(window, "Text1(3)"), QStringLiteral("1000"));
        child<QPushButton>(window, "Command1")->click();

        MemoryBoxes expected(table(QStringLiteral("Form2")));
        expected.type("Combo1", chinese.toStdString());
        expected.type("Text1(0)", "1.5");
        expected.type("Text1(3)", "1000");
        press(expected, table(QStringLiteral("Form2")).calculate);
        QCOMPARE(child<QLineEdit>(window, "Text5")->text(), toQString(expected.text("Text5")));
        QVERIFY(messages_.shown.isEmpty());
    }

    // A window opened after Chinese is spoken again shows its table's texts
    // exactly, its material box its Chinese items.
    void chineseWindowsShowTheirTables_data() { everyCalculator(); }
    void chineseWindowsShowTheirTables()
    {
        QFETCH(QString, form);
        applyLanguage(Language::Chinese);
        const auto english = qScopeGuard([] { applyLanguage(Language::English); });
        QWidget* window = open(form);
        QVERIFY(window);
        const WindowTable& design = table(form);
        QCOMPARE(window->windowTitle(), toQString(design.caption));
        for (const Control& c : design.controls) {
            QWidget* widget = child(window, c.name);
            QVERIFY2(widget, c.name.data());
            QString shown;
            if (auto* label = qobject_cast<TextLabel*>(widget))
                shown = label->text();
            else if (auto* frame = qobject_cast<FrameBox*>(widget))
                shown = frame->title();
            else if (auto* button = qobject_cast<QAbstractButton*>(widget))
                shown = button->text();
            else if (auto* box = qobject_cast<QLineEdit*>(widget))
                shown = box->text();
            else if (auto* combo = qobject_cast<MaterialBox*>(widget))
                shown = combo->currentText();
            else
                continue;
            QCOMPARE(shown, toQString(c.kind == ControlKind::ComboBox ? design.materials->atOpen : c.text));
        }
        if (auto* combo = child<MaterialBox>(window, "Combo1")) {
            QCOMPARE(combo->count(), static_cast<int>(design.materials->items.size()));
            for (int i = 0; i < combo->count(); ++i)
                QCOMPARE(combo->itemText(i), toQString(design.materials->items[static_cast<std::size_t>(i)].item));
            QCOMPARE(combo->accessibleName(), QStringLiteral("材料"));
        }
    }
};

QTEST_MAIN(EnglishCalculatorsTest)
#include "english_calculators_test.moc"

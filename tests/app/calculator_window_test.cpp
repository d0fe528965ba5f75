// The conventions every calculator window shares, checked on every window
// the registry holds, plus the round-wire window's own worked example.

#include <QImageReader>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "common/boxes.h"
#include "fonts.h"
#include "form_widgets.h"
#include "form_window.h"
#include "material_box.h"
#include "pictures.h"
#include "registry.h"
#include "style.h"
#include "test_support.h"
#include "uiconfig.h"
#include "window_registry.h"

using namespace kestrum;
using namespace kestrum::testing;

namespace {

// Any row naming a form with no table ends the whole run through qFatal.
const WindowTable& table(const QString& name)
{
    const WindowTable* form = windowTable(name.toStdString());
    if (!form) qFatal("no table for %s", qPrintable(name));
    return *form;
}

// Texts typed into the input boxes by index, numbers every calculator takes.
const char* const kTyped[] = {"2", "20", "10", "5", "3", "1.5", "4", "8"};

// The index wraps around the eight texts: box 8 gets "2" again.
QString typedFor(std::size_t index)
{
    return QString::fromLatin1(kTyped[index % std::size(kTyped)]);
}

// Message effects show their own text; any other effect is a fault, shown as the overflow text
// when its text names Overflow, otherwise as the floating-point fault text.
QString shownFor(const Effect& effect)
{
    if (effect.kind == Effect::Kind::Message) return toQString(effect.text);
    return QString::fromUtf8(effect.text == faultName(FaultKind::Overflow) ? ui::kOverflowFaultText
                                                                           : ui::kFloatingPointFaultText);
}

}  // namespace

// windows_, messages_, shell_ and modalWatch_ come from WindowCases; init and cleanup run
// startCase and finishCase around every test function.
class CalculatorWindowTest : public QObject, private WindowCases {
    Q_OBJECT

    QWidget* open(const QString& name)
    {
        // A window that does not become active in time counts as not opened, so the callers'
        // QVERIFY(window) covers both failures.
        QWidget* window = windows_->show(name.toStdString());
        if (window && !QTest::qWaitForWindowActive(window)) return nullptr;
        return window;
    }

    // The window shows what the same handler left in the in-memory boxes,
    // and told the user the same things.
    void verifySameAs(QWidget* window, const WindowTable& design, const MemoryBoxes& expected)
    {
        // Only text boxes and combo boxes are compared with the in-memory boxes; labels, buttons
        // and pictures are skipped.
        for (const Control& c : design.controls) {
            if (c.kind != ControlKind::TextBox && c.kind != ControlKind::ComboBox) continue;
            const QString shown = c.kind == ControlKind::TextBox ? child<QLineEdit>(window, c.name)->text()
                                                                 : child<MaterialBox>(window, c.name)->currentText();
            QCOMPARE(shown, toQString(expected.text(c.name)));
        }
        // Text effects are left out; every other effect must appear as a shown message, in the
        // same order.
        QStringList expectedMessages;
        for (const Effect& e : expected.effects())
            if (e.kind != Effect::Kind::Text) expectedMessages << shownFor(e);
        QCOMPARE(messages_.texts(), expectedMessages);
        // Every message box must belong to this window.
        for (const auto& shown : messages_.shown) QCOMPARE(shown.parent.data(), window);
        QVERIFY(window->isVisible());
    }

    // One row per registered form, named after the form.
    static void formRows()
    {
        QTest::addColumn<QString>("form");
        for (const WindowTable* form : allForms()) QTest::newRow(form->name.data()) << toQString(form->name);
    }

private slots:
    void initTestCase()
    {
        installLook();
        // An empty registry would make every row-driven test pass with no rows.
        QVERIFY(!allForms().empty());
    }

    void init() { startCase(); }
    void cleanup() { finishCase(); }

    void opensWithDesignContents_data() { formRows(); }
    void opensWithDesignContents()
    {
        QFETCH(QString, form);
        const WindowTable& design = table(form);
        QWidget* window = open(form);
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), toQString(design.caption));
        // Table units are turned into pixels with ui::px, both for the client size and for each
        // control.
        QCOMPARE(window->size(), QSize(ui::px(design.clientWidth), ui::px(design.clientHeight)));

        for (const Control& c : design.controls) {
            QWidget* widget = child(window, c.name);
            QVERIFY2(widget, c.name.data());
            // An empty parent name means the control sits on the window itself.
            QWidget* container = c.parent.empty() ? window : child(window, c.parent);
            QCOMPARE(widget->parentWidget(), container);
            QCOMPARE(widget->geometry(),
                     QRect(ui::px(c.rect.left), ui::px(c.rect.top), ui::px(c.rect.width), ui::px(c.rect.height)));
            if (auto* box = qobject_cast<QLineEdit*>(widget)) QCOMPARE(box->text(), toQString(c.text));
        }
        if (auto* combo = child<MaterialBox>(window, "Combo1")) {
            // Combo1 must exist exactly when the table has a material list, checked before it is
            // dereferenced.
            QVERIFY(design.materials);
            QCOMPARE(combo->count(), static_cast<int>(design.materials->items.size()));
            for (int i = 0; i < combo->count(); ++i)
                QCOMPARE(combo->itemText(i), toQString(design.materials->items[static_cast<std::size_t>(i)].item));
            QCOMPARE(combo->currentText(), toQString(design.materials->atOpen));
            // The material box stays editable, so a material outside the list can be typed.
            QVERIFY(!combo->lineEdit()->isReadOnly());
        }
    }

    // Every picture was drawn at build time for exactly the space its window
    // gives it, for each pixel ratio carried: the build tool and the window
    // agree on the sizes.
    void picturesAreRenderedForTheirSpace_data() { formRows(); }
    void picturesAreRenderedForTheirSpace()
    {
        QFETCH(QString, form);
        QWidget* window = open(form);
        QVERIFY(window);
        // A window with no picture views passes with nothing checked.
        const auto views = window->findChildren<PictureView*>();
        for (const PictureView* view : views) {
            QVERIFY2(view->hasPicture(), qPrintable(view->objectName()));
            for (const int ratio : pictures::kRatios) {
                QImageReader reader(view->renderedPath(ratio), "png");
                QVERIFY2(reader.canRead(), qPrintable(view->renderedPath(ratio)));
                // Fitted inside the space, touching it on one side.
                const QSize shown = reader.size() / ratio;
                const QSize space = view->contentsRect().size();
                QVERIFY(shown.width() <= space.width() && shown.height() <= space.height());
                QVERIFY(shown.width() >= space.width() - 1 || shown.height() >= space.height() - 1);
            }
        }
    }

    void focusAtOpen_data() { formRows(); }
    void focusAtOpen()
    {
        QFETCH(QString, form);
        const WindowTable& design = table(form);
        QWidget* window = open(form);
        QVERIFY(window);
        QWidget* expected = child(window, design.focusAtOpen);
        QVERIFY2(expected, design.focusAtOpen.data());
        // The failure message names the widget that holds the focus instead.
        QVERIFY2(expected->hasFocus(), qPrintable(QApplication::focusWidget()->objectName()));
    }

    // Tab walks the tabled order, and reaches nothing else that can take the focus.
    void tabFollowsTabOrder_data() { formRows(); }
    void tabFollowsTabOrder()
    {
        QFETCH(QString, form);
        const WindowTable& design = table(form);
        QWidget* window = open(form);
        QVERIFY(window);
        QVERIFY(!design.tabOrder.empty());
        child(window, design.tabOrder[0])->setFocus(Qt::TabFocusReason);
        // The loop presses Tab once per entry, so the last press must wrap back to entry 0: with
        // three entries the expected focus is 1, 2, then 0.
        for (std::size_t i = 1; i <= design.tabOrder.size(); ++i) {
            pressKey(Qt::Key_Tab);
            const std::string_view expected = design.tabOrder[i % design.tabOrder.size()];
            QVERIFY2(child(window, expected)->hasFocus(),
                     qPrintable(QStringLiteral("expected %1, focus on %2")
                                    .arg(toQString(expected), QApplication::focusWidget()->objectName())));
        }
    }

    void downArrowTravel_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("modifiers");
        const Qt::KeyboardModifiers modifiers[] = {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier,
                                                   Qt::AltModifier};
        // One row per input box; the modifier cycles with the index (none, Shift, Control, Alt) to
        // show Down moves on whatever is held.
        for (const WindowTable* form : allForms())
            for (std::size_t i = 0; i < form->inputs.size(); ++i)
                QTest::addRow("%s from %zu", form->name.data(), i)
                    << toQString(form->name) << static_cast<int>(i) << static_cast<int>(modifiers[i % 4]);
    }
    void downArrowTravel()
    {
        QFETCH(QString, form);
        QFETCH(int, from);
        QFETCH(int, modifiers);
        const WindowTable& design = table(form);
        QWidget* window = open(form);
        QVERIFY(window);

        // Some boxes filled, some left empty.
        const auto count = static_cast<int>(design.inputs.size());
        QList<QLineEdit*> boxes;
        for (const Field& field : design.inputs) {
            boxes << child<QLineEdit>(window, field.name);
            QVERIFY2(boxes.back(), field.name.data());
            // boxes.size() counts from 1 after the append: boxes 2, 5 and 8 stay empty, the others
            // get texts such as "1.25" and "3.25".
            typeInto(boxes.back(), boxes.size() % 3 == 2 ? QString() : QStringLiteral("%1.25").arg(boxes.size()));
        }
        boxes[from]->setFocus();
        const QString left = boxes[from]->text();

        pressKey(Qt::Key_Down, Qt::KeyboardModifiers(modifiers));

        // Down from the last box wraps to the first.
        QLineEdit* next = boxes[(from + 1) % count];
        QCOMPARE(QApplication::focusWidget(), next);
        QCOMPARE(next->selectedText(), next->text());
        // An empty box has no selection, so the start is checked only when there is text.
        if (!next->text().isEmpty()) QCOMPARE(next->selectionStart(), 0);
        // Moving on must not change the box that was left.
        QCOMPARE(boxes[from]->text(), left);
    }

    void upArrowStays_data() { formRows(); }
    void upArrowStays()
    {
        QFETCH(QString, form);
        const WindowTable& design = table(form);
        QWidget* window = open(form);
        QVERIFY(window);
        // Up in the last box keeps the focus there and leaves its text as typed.
        auto* box = child<QLineEdit>(window, design.inputs.back().name);
        typeInto(box, QStringLiteral("7"));
        pressKey(Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), box);
        QCOMPARE(box->text(), QStringLiteral("7"));
    }

    // Whatever key presses a button, the window ends up exactly as the same
    // handler leaves the in-memory boxes: same boxes, same messages.
    void pressesRunTheHandler_data()
    {
        QTest::addColumn<QString>("form");
        // The widget named here gets the focus before the key is pressed.
        QTest::addColumn<QString>("focus");  // where the key is pressed
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("calculates");  // else resets
        for (const WindowTable* form : allForms()) {
            const QString name = toQString(form->name);
            const QString first = toQString(form->inputs.front().name);
            const QString last = toQString(form->inputs.back().name);
            QTest::addRow("%s Enter in the first box", form->name.data())
                << name << first << int(Qt::Key_Return) << true;
            QTest::addRow("%s keypad Enter in the last box", form->name.data())
                << name << last << int(Qt::Key_Enter) << true;
            QTest::addRow("%s Enter on the default button", form->name.data())
                << name << toQString(form->defaultButton) << int(Qt::Key_Return) << true;
            QTest::addRow("%s Space on the default button", form->name.data())
                << name << toQString(form->defaultButton) << int(Qt::Key_Space) << true;
            QTest::addRow("%s Enter on the reset button", form->name.data())
                << name << toQString(form->resetButton) << int(Qt::Key_Return) << false;
            QTest::addRow("%s Space on the reset button", form->name.data())
                << name << toQString(form->resetButton) << int(Qt::Key_Space) << false;
            // Pressing Enter on a picture calculates, like the default button.
            for (const Control& c : form->controls)
                if (c.kind == ControlKind::PictureBox)
                    QTest::addRow("%s Enter on %s", form->name.data(), c.name.data())
                        << name << toQString(c.name) << int(Qt::Key_Return) << true;
            if (form->materials)
                QTest::addRow("%s Enter in Combo1", form->name.data())
                    << name << QStringLiteral("Combo1") << int(Qt::Key_Return) << true;
        }
    }
    void pressesRunTheHandler()
    {
        QFETCH(QString, form);
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(bool, calculates);
        const WindowTable& design = table(form);
        QWidget* window = open(form);
        QVERIFY(window);

        // The same texts typed into fresh in-memory boxes and the chosen handler run on them give
        // the state the window must end up in.
        MemoryBoxes expected(design);
        for (std::size_t i = 0; i < design.inputs.size(); ++i) {
            typeInto(child<QLineEdit>(window, design.inputs[i].name), typedFor(i));
            expected.type(design.inputs[i].name, toStdString(typedFor(i)));
        }
        press(expected, calculates ? design.calculate : design.reset);

        QWidget* target = child(window, focus.toStdString());
        QVERIFY(target);
        target->setFocus();
        pressKey(Qt::Key(key));

        verifySameAs(window, design, expected);
    }

    // Enter at once after opening presses whatever holds the focus: a
    // window opening on its reset button empties it, one opening on its exit
    // button closes, any other calculates.
    void enterAtOnceAfterOpening_data() { formRows(); }
    void enterAtOnceAfterOpening()
    {
        QFETCH(QString, form);
        const WindowTable& design = table(form);
        // QPointer clears itself when the window is deleted, so a close can be observed.
        QPointer<QWidget> window = open(form);
        QVERIFY(window);
        pressKey(Qt::Key_Return);
        if (design.focusAtOpen == design.exitButton) {
            // Closing defers the deletion; running the pending deletions lets the QPointer become
            // null.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!window);
            QVERIFY(messages_.shown.isEmpty());
            return;
        }
        MemoryBoxes expected(design);
        // Nothing was typed, so the expected boxes get the handler on the table's opening texts.
        press(expected, design.focusAtOpen == design.resetButton ? design.reset : design.calculate);
        verifySameAs(window, design, expected);
    }

    // The worked example, typed as a person would: a material picked from
    // the list, Down from box to box, Enter.
    void roundWireExample()
    {
        QWidget* window = open(QStringLiteral("Form2"));
        QVERIFY(window);
        auto* combo = child<MaterialBox>(window, "Combo1");
        // The material is picked by its list text; the focus must then still be in Text1(0), where
        // the window opens.
        combo->setCurrentIndex(combo->findText(QStringLiteral("碳钢线SWC")));
        QVERIFY(child(window, "Text1(0)")->hasFocus());
        typeText(QApplication::focusWidget(), QStringLiteral("2"));
        pressKey(Qt::Key_Down);
        typeText(QApplication::focusWidget(), QStringLiteral("20"));
        pressKey(Qt::Key_Down);
        typeText(QApplication::focusWidget(), QStringLiteral("10"));
        // Enter in Text1(2) calculates and the focus stays in that box.
        pressKey(Qt::Key_Return);
        QCOMPARE(child<QLineEdit>(window, "Text5")->text(), QStringLiteral("13.9458"));
        QVERIFY(messages_.shown.isEmpty());
        QVERIFY(child(window, "Text1(2)")->hasFocus());
    }

    // The material box's text counts as typed: no completion, and Enter adds nothing to the list.
    void typedMaterialIsTakenAsTyped()
    {
        QWidget* window = open(QStringLiteral("Form2"));
        QVERIFY(window);
        typeInto(child<QLineEdit>(window, "Text1(0)"), QStringLiteral("2"));
        typeInto(child<QLineEdit>(window, "Text1(1)"), QStringLiteral("20"));
        typeInto(child<QLineEdit>(window, "Text1(2)"), QStringLiteral("10"));
        auto* combo = child<MaterialBox>(window, "Combo1");
        // A material outside the list is typed straight into the box's line edit.
        typeInto(combo->lineEdit(), QStringLiteral("不锈钢线"));
        pressKey(Qt::Key_Return);
        QCOMPARE(combo->currentText(), QStringLiteral("不锈钢线"));
        // The list keeps its six items after Enter.
        QCOMPARE(combo->count(), 6);
        // For a material outside the list the result box reads 0.0000.
        QCOMPARE(child<QLineEdit>(window, "Text5")->text(), QStringLiteral("0.0000"));
    }

    // The material list as a combo box works it: Up and Down step through the
    // items, F4 or the arrow opens the list, Escape leaves the text as typed,
    // a click or Enter on an item takes it.
    void materialListStepsOpensAndChooses()
    {
        QWidget* window = open(QStringLiteral("Form2"));
        QVERIFY(window);
        auto* combo = child<MaterialBox>(window, "Combo1");
        // The list widget is made only when the list is first opened.
        QCOMPARE(combo->findChild<QListWidget*>(), nullptr);  // no list until it is opened

        combo->setCurrentIndex(0);
        combo->lineEdit()->setFocus();
        pressKey(Qt::Key_Down);
        QCOMPARE(combo->currentText(), combo->itemText(1));
        pressKey(Qt::Key_Up);
        // The second Up from item 0 stays there: stepping stops at the ends.
        pressKey(Qt::Key_Up);
        QCOMPARE(combo->currentText(), combo->itemText(0));
        QCOMPARE(combo->currentIndex(), 0);

        typeInto(combo->lineEdit(), QStringLiteral("自选材料"));
        // F4 opens the list; Escape then closes it without touching the typed text.
        pressKey(Qt::Key_F4);
        QVERIFY(combo->isPopupVisible());
        auto* list = combo->findChild<QListWidget*>();
        QVERIFY(list);
        QCOMPARE(list->count(), combo->count());
        QTest::keyClick(list, Qt::Key_Escape);
        QVERIFY(!combo->isPopupVisible());
        QCOMPARE(combo->currentText(), QStringLiteral("自选材料"));

        // A click four pixels in from the right edge hits the arrow and opens the list.
        QTest::mouseClick(combo, Qt::LeftButton, {}, QPoint(combo->width() - 4, combo->height() / 2));
        QVERIFY(combo->isPopupVisible());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(3)).center());
        QVERIFY(!combo->isPopupVisible());
        QCOMPARE(combo->currentText(), combo->itemText(3));

        // Alt with Down opens the list too; Enter on the current row takes it and returns the
        // focus to the line edit.
        pressKey(Qt::Key_Down, Qt::AltModifier);
        QVERIFY(combo->isPopupVisible());
        list->setCurrentRow(2);
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(!combo->isPopupVisible());
        QCOMPARE(combo->currentText(), combo->itemText(2));
        QVERIFY(combo->lineEdit()->hasFocus());
    }

    void messagesAndFaults_data()
    {
        QTest::addColumn<QString>("wire");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("shown");
        // An empty wire box gives a message; 1e400 is beyond double range and gives the overflow
        // text; 1e30 by 1e30 is read but the weight is beyond single range.
        QTest::newRow("wire diameter missing") << QString() << QStringLiteral("100") << QStringLiteral("请输入线经！");
        QTest::newRow("number beyond double range")
            << QStringLiteral("1e400") << QStringLiteral("0") << QString::fromUtf8(ui::kOverflowFaultText);
        QTest::newRow("weight beyond single range")
            << QStringLiteral("1e30") << QStringLiteral("1e30") << QString::fromUtf8(ui::kFloatingPointFaultText);
    }
    void messagesAndFaults()
    {
        QFETCH(QString, wire);
        QFETCH(QString, length);
        QFETCH(QString, shown);
        QWidget* window = open(QStringLiteral("Form2"));
        QVERIFY(window);
        auto* result = child<QLineEdit>(window, "Text5");
        // A text is put in the result box first to show a failed press leaves it unchanged.
        typeInto(result, QStringLiteral("earlier"));
        typeInto(child<QLineEdit>(window, "Text1(3)"), length);
        typeInto(child<QLineEdit>(window, "Text1(0)"), wire);
        pressKey(Qt::Key_Return);
        QCOMPARE(messages_.texts(), QStringList{shown});
        QCOMPARE(result->text(), QStringLiteral("earlier"));
        // The window goes on working.
        typeInto(child<QLineEdit>(window, "Text1(0)"), QStringLiteral("2"));
        typeInto(child<QLineEdit>(window, "Text1(3)"), QStringLiteral("100"));
        pressKey(Qt::Key_Return);
        // After a message or fault the same window still calculates: a wire of 2 and a length of
        // 100 give 2.4819.
        QCOMPARE(result->text(), QStringLiteral("2.4819"));
    }

    void resetLeavesMaterialAndFocus()
    {
        QWidget* window = open(QStringLiteral("Form2"));
        QVERIFY(window);
        // All four input boxes and the result get text before the reset button is clicked.
        for (int i = 0; i < 4; ++i)
            typeInto(child<QLineEdit>(window, QStringLiteral("Text1(%1)").arg(i).toStdString()), QStringLiteral("9"));
        typeInto(child<QLineEdit>(window, "Text5"), QStringLiteral("1.0000"));
        auto* combo = child<MaterialBox>(window, "Combo1");
        combo->setCurrentIndex(0);
        child(window, "Text1(1)")->setFocus();
        QTest::mouseClick(child(window, "Command4"), Qt::LeftButton);
        const char* const cleared[] = {"Text1(0)", "Text1(1)", "Text1(2)", "Text5"};
        for (const char* name : cleared) QCOMPARE(child<QLineEdit>(window, name)->text(), QString());
        // The reset clears three input boxes and the result but sets Text1(3) to "0".
        QCOMPARE(child<QLineEdit>(window, "Text1(3)")->text(), QStringLiteral("0"));
        QCOMPARE(combo->currentText(), QStringLiteral("纯铜线CU"));
    }

    // Enter on a focused exit button, or a click on it, closes the window;
    // the next request builds it afresh.
    void exitButtonClosesForGood_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("byEnter");
        for (const WindowTable* form : allForms()) {
            // Forms with no exit button get no rows.
            if (form->exitButton.empty()) continue;
            QTest::addRow("%s Enter", form->name.data()) << toQString(form->name) << true;
            QTest::addRow("%s click", form->name.data()) << toQString(form->name) << false;
        }
    }
    void exitButtonClosesForGood()
    {
        QFETCH(QString, form);
        QFETCH(bool, byEnter);
        const WindowTable& design = table(form);
        QPointer<QWidget> window = open(form);
        QVERIFY(window);
        auto* first = child<QLineEdit>(window, design.inputs.front().name);
        typeInto(first, QStringLiteral("12"));
        QWidget* exit = child(window, design.exitButton);
        if (byEnter) {
            exit->setFocus();
            pressKey(Qt::Key_Return);
        } else {
            QTest::mouseClick(exit, Qt::LeftButton);
        }
        // The close is a deferred deletion; after it runs, the window is gone and the registry no
        // longer finds the form.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);
        QVERIFY(!windows_->find(form.toStdString()));

        QWidget* again = open(form);
        QVERIFY(again);
        // A reopened window starts with the table's text, not the "12" typed before the close.
        QCOMPARE(child<QLineEdit>(again, design.inputs.front().name)->text(),
                 toQString(findControl(design, design.inputs.front().name)->text));
    }

    void oneWindowBroughtToTheFront_data() { formRows(); }
    void oneWindowBroughtToTheFront()
    {
        QFETCH(QString, form);
        const WindowTable& design = table(form);
        QWidget* window = open(form);
        QVERIFY(window);
        auto* box = child<QLineEdit>(window, design.inputs.front().name);
        typeInto(box, QStringLiteral("3.5"));

        QWidget* other = open(QStringLiteral("Form11"));
        QVERIFY(other);
        QCOMPARE(QApplication::activeWindow(), other);
        // The first window is minimised behind another; asking for it again must restore and
        // activate that same widget, typed text kept.
        window->showMinimized();

        QCOMPARE(windows_->show(form.toStdString()), window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        QVERIFY(!window->isMinimized());
        QCOMPARE(box->text(), QStringLiteral("3.5"));
        int sameKind = 0;
        // Exactly one top-level widget carries the form's name: no second window was built.
        for (QWidget* w : QApplication::topLevelWidgets()) sameKind += w->objectName() == form;
        QCOMPARE(sameKind, 1);
    }

    // Only the tabled link labels answer a click, each with its own target.
    void linkLabels_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("homePage");
        QTest::addColumn<int>("mailTo");
        for (const WindowTable* form : allForms()) {
            for (const Control& c : form->controls) {
                if (c.kind != ControlKind::Label) continue;
                int home = 0, mail = 0;
                for (const Link& link : form->links)
                    if (link.label == c.name) (link.kind == LinkKind::HomePage ? home : mail) = 1;
                QTest::addRow("%s %s", form->name.data(), c.name.data())
                    << toQString(form->name) << toQString(c.name) << home << mail;
            }
        }
    }
    void linkLabels()
    {
        QFETCH(QString, form);
        QFETCH(QString, label);
        QFETCH(int, homePage);
        QFETCH(int, mailTo);
        QWidget* window = open(form);
        QVERIFY(window);
        auto* target = child<TextLabel>(window, label.toStdString());
        QVERIFY(target);
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
        QCOMPARE(shell_.homePage, homePage);
        QCOMPARE(shell_.mailTo, mailTo);
        // A label click never starts a calculator and shows no message.
        QCOMPARE(shell_.calculatorStarts, 0);
        QVERIFY(messages_.shown.isEmpty());
    }

    // A run of blanks in a caption pushes the text after it onto the label's next line.
    void blankRunsBreakLines_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("secondLineStart");
        QTest::newRow("Form2 Label16") << QStringLiteral("Form2") << QStringLiteral("Label16")
                                       << QStringLiteral("（可用");
        QTest::newRow("Form2 Label5") << QStringLiteral("Form2") << QStringLiteral("Label5") << QStringLiteral("压簧");
        QTest::newRow("Form11 Label4") << QStringLiteral("Form11") << QStringLiteral("Label4")
                                       << QStringLiteral("度。");
        QTest::newRow("Form11 Label70") << QStringLiteral("Form11") << QStringLiteral("Label70")
                                        << QStringLiteral("知道");
    }
    void blankRunsBreakLines()
    {
        QFETCH(QString, form);
        QFETCH(QString, label);
        QFETCH(QString, secondLineStart);
        QWidget* window = open(form);
        QVERIFY(window);
        auto* target = child<TextLabel>(window, label.toStdString());
        // The label keeps the table's caption unchanged; only its split into lines is checked.
        QCOMPARE(target->text(), toQString(findControl(table(form), label.toStdString())->text));
        const QStringList lines = target->lines();
        QVERIFY2(lines.size() >= 2, qPrintable(lines.join(QLatin1Char('|'))));
        // The run of blanks stays at the end of the first line, and the text after it opens the
        // second.
        QVERIFY2(lines[0].endsWith(QLatin1Char(' ')), qPrintable(lines[0]));
        QVERIFY2(lines[1].startsWith(secondLineStart), qPrintable(lines[1]));
    }

    // The real message box: the application's title, the text, one OK button, no icon.
    void realMessageBox()
    {
        QtMessageBoxes boxes;
        QString title, text;
        // Warning and false start the values so the box itself must set no icon and application
        // modality.
        QMessageBox::Icon icon = QMessageBox::Warning;
        QList<QAbstractButton*> buttons;
        bool modal = false;
        QWidget* window = open(QStringLiteral("Form2"));
        QVERIFY(window);
        // The watch runs when the modal box appears, records what it shows and clicks OK so that
        // show returns.
        modalWatch_->expect([&](QWidget* shown) {
            auto* box = qobject_cast<QMessageBox*>(shown);
            if (!box) return;
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            buttons = box->buttons();
            modal = box->windowModality() == Qt::ApplicationModal;
            box->button(QMessageBox::Ok)->click();
        });
        boxes.show(window, QStringLiteral("请输入线经！"));
        QCOMPARE(title, QStringLiteral("Kestrum弹簧设计计算软件V2007"));
        QCOMPARE(text, QStringLiteral("请输入线经！"));
        QCOMPARE(icon, QMessageBox::NoIcon);
        QCOMPARE(buttons.size(), 1);
        QVERIFY(modal);
    }

    // A table's picture that has not been drawn yet leaves an empty box, not a crash.
    void missingPictureLeavesAnEmptyBox()
    {
        // A one-picture table whose picture name has no rendered drawing.
        static constexpr Control kControls[] = {
            {.kind = ControlKind::PictureBox,
             .name = "Picture1",
             .rect = {0, 0, 1500, 1500},
             .picture = "no-such-drawing"},
        };
        static constexpr WindowTable kForm{.name = "FormX",
                                           .alias = {},
                                           .caption = "x",
                                           .clientWidth = 3000,
                                           .clientHeight = 3000,
                                           .controls = kControls,
                                           .tabOrder = {},
                                           .focusAtOpen = {},
                                           .inputs = {},
                                           .readouts = {},
                                           .defaultButton = {},
                                           .resetButton = {},
                                           .exitButton = {},
                                           .materials = nullptr,
                                           .links = {},
                                           .calculate = nullptr,
                                           .reset = nullptr};
        // The window is built straight from the table, not through the registry, with this case's
        // message and shell services.
        FormWindow window(kForm, Services{messages_, shell_});
        auto* picture = child<PictureView>(&window, "Picture1");
        QVERIFY(picture);
        QVERIFY(!picture->hasPicture());
        // Painting the whole window must work with the picture absent.
        QVERIFY(!window.grab().isNull());
    }
};

// The moc file is included because the Q_OBJECT class is declared in this source.
QTEST_MAIN(CalculatorWindowTest)
#include "calculator_window_test.moc"

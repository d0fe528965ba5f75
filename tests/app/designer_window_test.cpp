// The designer window 弹簧设计校核: how it is reached, what it takes over
// from a calculator, what it shows for good and bad input, the backwards
// search, its chart and its sheet, and `kestrum --sheet designer-...`.

#include "designer_ui/designer_window.h"

#include <sys/stat.h>

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTreeWidget>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>

#include "designer/design_file.h"
#include "designer/kinds/compression.h"
#include "designer/kinds/conical.h"
#include "designer/kinds/extension.h"
#include "designer/kinds/torsion.h"
#include "designer/search.h"
#include "designer_ui/calculator_link.h"
#include "designer_ui/chart.h"
#include "designer_ui/goodman.h"
#include "designer_ui/open_design.h"
#include "form_window.h"
#include "main_window.h"
#include "material_box.h"
#include "sheet/sheet_actions.h"
#include "style.h"
#include "test_support.h"

using namespace kestrum;
using namespace kestrum::testing;
using namespace kestrum::designer_ui;
using designer::Verdict;

namespace {

struct Run {
    int status = -1;
    QString out, err;
};

Run run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    Run r;
    if (!p.waitForFinished(60000)) return r;
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// The verdict colours by hue: green, amber, red.
bool looksLike(Verdict v, const QColor& c)
{
    const int hue = c.hslHue();
    switch (v) {
        case Verdict::Pass:
            return hue >= 90 && hue <= 150;
        case Verdict::Warn:
            return hue >= 30 && hue <= 50;
        case Verdict::Fail:
            return hue <= 10 || hue >= 350;
    }
    return false;
}

designer::Fields fieldsOf(const QStringList& assignments)
{
    designer::Fields f;
    for (const QString& a : assignments)
        f.emplace_back(a.section('=', 0, 0).toStdString(), a.section('=', 1).toStdString());
    return f;
}

}  // namespace

class DesignerWindowTest : public QObject, private WindowCases {
    Q_OBJECT

    DesignerWindow* openDesigner() { return qobject_cast<DesignerWindow*>(windows_->show(kDesignerWindowName)); }
    std::function<QWidget*(std::string_view)> showWindow()
    {
        return [this](std::string_view name) { return windows_->show(name); };
    }

    // Types a kind's fields as a person would and presses Enter in the last box.
    void fill(KindPage* page, const QStringList& assignments)
    {
        for (const QString& a : assignments) {
            const std::string key = a.section('=', 0, 0).toStdString();
            const QString text = a.section('=', 1);
            if (QLineEdit* box = page->form().box(key))
                typeInto(box, text);
            else
                page->form().set(key, text);
        }
    }

    QStringList quantityRow(KindPage* page, const QString& label)
    {
        auto* table = page->findChild<QTableWidget*>(QStringLiteral("quantities"));
        for (int r = 0; r < table->rowCount(); ++r)
            if (table->item(r, 0)->text() == label) return {table->item(r, 1)->text(), table->item(r, 2)->text()};
        return {};
    }

private slots:
    void initTestCase() { installLook(); }

    // Each tab's form is its kind's input table: a labelled control per
    // input in the table's order, a drop-down where the value is chosen, the
    // hint in a blank optional box, and the unit beside it.
    void formsAreBuiltFromTheTables()
    {
        auto* designer = openDesigner();
        QCOMPARE(designer->tabs()->count(), static_cast<int>(designer::kinds().size()) + 1);
        const auto check = [](InputForm& form, std::span<const designer::InputEntry> inputs) {
            const std::vector<QWidget*> controls = form.controls();
            QCOMPARE(controls.size(), inputs.size());
            for (std::size_t i = 0; i < inputs.size(); ++i) {
                const designer::InputEntry& input = inputs[i];
                QWidget* control = controls[i];
                QCOMPARE(control->objectName(), toQString(input.key));
                auto* box = qobject_cast<QLineEdit*>(control);
                QCOMPARE(box != nullptr, input.value == designer::ValueKind::Number);
                if (box) QCOMPARE(box->placeholderText(), toQString(input.hint));
                // The label that names the control, and the unit in the column after it.
                auto* grid = qobject_cast<QGridLayout*>(control->parentWidget()->layout());
                QVERIFY(grid);
                int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
                grid->getItemPosition(grid->indexOf(control), &row, &column, &rowSpan, &columnSpan);
                auto* label = qobject_cast<QLabel*>(grid->itemAtPosition(row, column - 1)->widget());
                QVERIFY(label);
                QCOMPARE(label->text(), toQString(input.caption) + QStringLiteral("："));
                QCOMPARE(label->buddy(), control);
                auto* unit = qobject_cast<QLabel*>(grid->itemAtPosition(row, column + 1)->widget());
                QVERIFY(unit);
                QCOMPARE(unit->text(), toQString(input.unit));
            }
        };
        for (const designer::Kind* kind : designer::kinds()) {
            KindPage* page = designer->page(*kind);
            QCOMPARE(designer->tabs()->tabText(designer->tabs()->indexOf(page)), toQString(kind->tab));
            check(page->form(), kind->inputs);
        }
        check(designer->searchPage()->form(), designer::searchInputs());
    }
    void init() { startCase(); }
    void cleanup() { finishCase(); }

    // kestrum FILE.kestrum: the saved design in its kind's tab, the texts as
    // saved; a file that is no design is a message naming it, and no designer.
    void opensASavedDesign()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const designer::Kind& torsion = *designer::findKind("torsion");
        const QString file = dir.filePath(QStringLiteral("扭簧.kestrum"));
        QVERIFY(!designer::writeDesignFile(
            QFile::encodeName(file).toStdString(),
            designer::designOf(torsion, {{"grade", "SWP-B"}, {"d", "2"}, {"De", " 18"}, {"n", "6"}, {"theta1", "90"}},
                               {"客户", "", ""})));
        auto* main = new MainWindow(*windows_, Services{messages_, shell_});
        main->findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
        main->show();
        auto* opened = qobject_cast<DesignerWindow*>(openSavedDesign(file, showWindow(), messages_, main));
        QVERIFY(opened);
        QCOMPARE(opened, windows_->find(kDesignerWindowName));
        QVERIFY(opened->isVisible());
        KindPage* page = opened->page(torsion);
        QCOMPARE(opened->tabs()->currentWidget(), page);
        QCOMPARE(page->form().text("grade"), QStringLiteral("SWP-B"));
        QCOMPARE(page->form().text("De"), QStringLiteral(" 18"));
        QCOMPARE(page->form().text("theta1"), QStringLiteral("90"));
        QCOMPARE(page->form().text("theta2"), QString());
        QVERIFY(messages_.texts().isEmpty());
        opened->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        const QString broken = dir.filePath(QStringLiteral("broken.kestrum"));
        QFile out(broken);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("{\"format\": \"kestrum-design\",\n \"version\": 1,\n \"kind\": \"leaf\"}");
        out.close();
        QVERIFY(!openSavedDesign(broken, showWindow(), messages_, main));
        QCOMPARE(messages_.texts(),
                 QStringList{QStringLiteral("无法打开设计文件“%1”：未知的弹簧种类“leaf”").arg(broken)});
        QCOMPARE(messages_.shown.front().parent.data(), main);
        QVERIFY(!windows_->find(kDesignerWindowName));
    }

    // 弹簧设计 gains a separator, 设计校核… and 反求设计… after its entries;
    // the toolbar keeps its thirteen buttons; the window exists once.
    void opensFromTheMenuOnce()
    {
        auto* main = new MainWindow(*windows_, Services{messages_, shell_});
        main->findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
        main->show();
        auto* menu = main->menuBar()->findChild<QMenu*>(QStringLiteral("sj"));
        QVERIFY(menu);
        const QList<QAction*> items = menu->actions();
        QCOMPARE(items.size(), 7);
        QCOMPARE(items[3]->objectName(), QStringLiteral("nlth"));
        QVERIFY(items[4]->isSeparator());
        QCOMPARE(items[5]->text(), QStringLiteral("设计校核…"));
        QCOMPARE(items[6]->text(), QStringLiteral("反求设计…"));
        QCOMPARE(main->findChild<QToolBar*>(QStringLiteral("Toolbar2"))->actions().size(), 13);
        QVERIFY(!windows_->find(kDesignerWindowName));  // nothing of it at start-up

        items[5]->trigger();
        QWidget* first = windows_->find(kDesignerWindowName);
        QVERIFY(first && first->isVisible());
        QCOMPARE(first->windowTitle(), QStringLiteral("弹簧设计校核"));
        items[5]->trigger();
        QCOMPARE(windows_->find(kDesignerWindowName), first);
        int designers = 0;
        for (QWidget* w : visibleWindows()) designers += w->objectName() == QLatin1String(kDesignerWindowName);
        QCOMPARE(designers, 1);
        const QStringList tabs = {QStringLiteral("压缩"), QStringLiteral("拉伸"), QStringLiteral("扭转"),
                                  QStringLiteral("塔形"), QStringLiteral("反求设计")};
        auto* designer = qobject_cast<DesignerWindow*>(first);
        for (int i = 0; i < tabs.size(); ++i) QCOMPARE(designer->tabs()->tabText(i), tabs[i]);
    }

    // Ctrl+K in a calculator opens the designer on its kind with its values,
    // the outer diameter as the outer diameter; the right-click menu has the
    // command after the sheet's.
    void opensFromACalculatorPrefilled_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("boxes");  // the name of the window's input array
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("material");  // chosen in the window; blank leaves its first
        QTest::addColumn<QString>("press");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("expected");  // designer fields after the hand-over
        QTest::addColumn<QString>("note");          // part of what the tab says about the hand-over
        QTest::addColumn<QString>("freeLength");    // typed into L0 afterwards, when the window had none

        QTest::newRow("compression") << "Form8"
                                     << "Text1" << QStringList{"2", "20", "8", "10", "20"} << ""
                                     << "Command1"
                                     << "compression"
                                     << QStringList{"grade=SWP-A", "d=2", "De=20", "n=8", "L0=", "L1=", "L2="}
                                     << "由压力弹簧窗口带入"
                                     << "60";
        QTest::newRow("extension") << "Form10"
                                   << "Text1" << QStringList{"1", "10", "10", "5", "10"} << ""
                                   << "Command6"
                                   << "extension" << QStringList{"grade=SWP-A", "d=1",     "De=10",  "n=10",
                                                                 "L0=28.10",    "L1=33.1", "L2=38.1"}
                                   << "由拉力弹簧窗口带入"
                                   << "";
        QTest::newRow("torsion") << "Form9"
                                 << "Text1" << QStringList{"2", "22", "10", "90", "180", "25", "25", "25"} << ""
                                 << "Command4"
                                 << "torsion"
                                 << QStringList{"grade=SWP-A", "d=2", "De=22", "n=10", "theta1=90", "theta2=180"}
                                 << "由扭力弹簧窗口带入"
                                 << "";
        // The conical window asks for the small outer diameter first, then the
        // large one, the coils, the free height and the loaded height.
        QTest::newRow("conical") << "Form13"
                                 << "Text10" << QStringList{"2", "16", "32", "6", "40", "30"} << ""
                                 << "Command1"
                                 << "conical" << QStringList{"grade=SWP-A", "d=2",   "De1=32", "De2=16", "n=6",
                                                             "L0=40",       "L1=30", "L2=",    "Lc="}
                                 << "由塔形弹簧窗口带入"
                                 << "";
        QTest::newRow("conical, ends typed the other way round, stainless")
            << "Form13"
            << "Text10" << QStringList{"0.8", "9.5", "7.2", "14.5", "35", "28"} << "SUS302、304、316"
            << "Command1"
            << "conical" << QStringList{"grade=SUS304-WPB", "d=0.8", "De1=9.5", "De2=7.2", "n=14.5", "L0=35", "L1=28"}
            << "已将较大者作为大端外径 De1"
            << "";
    }
    void opensFromACalculatorPrefilled()
    {
        QFETCH(QString, form);
        QFETCH(QString, boxes);
        QFETCH(QStringList, typed);
        QFETCH(QString, material);
        QFETCH(QString, press);
        QFETCH(QString, kind);
        QFETCH(QStringList, expected);
        QFETCH(QString, note);
        QFETCH(QString, freeLength);

        QWidget* calculator = windows_->show(form.toStdString());
        QVERIFY(QTest::qWaitForWindowActive(calculator));
        const auto box = [&](int i) {
            return child<QLineEdit>(calculator, QStringLiteral("%1(%2)").arg(boxes).arg(i).toStdString());
        };
        for (int i = 0; i < typed.size(); ++i) typeInto(box(i), typed[i]);
        if (!material.isEmpty()) {
            auto* combo = child<MaterialBox>(calculator, "Combo1");
            QVERIFY(combo->findText(material) >= 0);
            combo->setCurrentIndex(combo->findText(material));
        }
        if (!press.isEmpty()) child<QPushButton>(calculator, press.toStdString())->click();

        // The right-click menu: the sheet's two commands, a separator, then ours.
        const QList<QAction*> actions = calculator->actions();
        QCOMPARE(calculator->contextMenuPolicy(), Qt::ActionsContextMenu);
        QVERIFY(actions.size() >= 4);
        QCOMPARE(actions.last()->text(), QStringLiteral("校核此弹簧…"));
        QVERIFY(actions[actions.size() - 2]->isSeparator());
        QCOMPARE(actions.last()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));

        calculator->activateWindow();
        QTest::keyClick(calculator, Qt::Key_K, Qt::ControlModifier);
        auto* designer = qobject_cast<DesignerWindow*>(windows_->find(kDesignerWindowName));
        QVERIFY(designer && designer->isVisible());
        KindPage* page = designer->page(*designer::findKind(kind.toStdString()));
        QCOMPARE(designer->tabs()->currentWidget(), page);
        for (const QString& e : expected)
            QCOMPARE(page->form().text(e.section('=', 0, 0).toStdString()), e.section('=', 1));
        auto* said = page->findChild<QLabel*>(QStringLiteral("prefillNote"));
        QVERIFY2(said->text().contains(note), qPrintable(said->text()));

        if (!freeLength.isEmpty()) {
            // Deflections become lengths once the free length is typed.
            QVERIFY(!page->outcome());
            QVERIFY(!page->form().messageLabel("L0")->text().isEmpty());
            typeInto(page->form().box("L0"), freeLength);
            QCOMPARE(page->form().text("L1"), QStringLiteral("50"));
            QCOMPARE(page->form().text("L2"), QStringLiteral("40"));
            QTest::keyClick(page->form().box("L0"), Qt::Key_Return);
        }
        QVERIFY(page->outcome());
        // The calculator is untouched by all this.
        for (int i = 0; i < typed.size(); ++i) QCOMPARE(box(i)->text(), typed[i]);
        QVERIFY(messages_.shown.isEmpty());
    }

    // Ctrl+K from a calculator that has computed nothing hands nothing over:
    // it says to compute first, naming its own button, and the design in the
    // designer stays as it was.
    void handOverWaitsForAComputedSpring_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("boxes");
        QTest::addColumn<QStringList>("typed");
        QTest::newRow("compression") << "Form8"
                                     << "Text1" << QStringList{"2", "20", "8", "10", "20"};
        QTest::newRow("extension") << "Form10"
                                   << "Text1" << QStringList{"1", "10", "10", "5", "10"};
        QTest::newRow("torsion") << "Form9"
                                 << "Text1" << QStringList{"2", "22", "10", "90", "180", "25", "25", "25"};
        QTest::newRow("conical") << "Form13"
                                 << "Text10" << QStringList{"2", "16", "32", "6", "40", "30"};
    }
    void handOverWaitsForAComputedSpring()
    {
        QFETCH(QString, form);
        QFETCH(QString, boxes);
        QFETCH(QStringList, typed);
        DesignerWindow* designer = openDesigner();
        KindPage* held = designer->page(designer::compressionKind);
        const QStringList design = {"grade=SWP-B", "d=3", "De=30", "n=6", "L0=70", "L1=60", "L2=50"};
        fill(held, design);
        QVERIFY(held->compute());
        const designer::Fields before = held->form().fields();
        messages_.answers = {QStringLiteral("不保存")};  // were it asked, the design could go

        QWidget* calculator = windows_->show(form.toStdString());
        QVERIFY(QTest::qWaitForWindowActive(calculator));
        for (int i = 0; i < typed.size(); ++i)
            typeInto(child<QLineEdit>(calculator, QStringLiteral("%1(%2)").arg(boxes).arg(i).toStdString()), typed[i]);
        QTest::keyClick(calculator, Qt::Key_K, Qt::ControlModifier);

        QCOMPARE(messages_.shown.size(), 1);
        const auto* table = qobject_cast<FormWindow*>(calculator);
        QVERIFY(table);
        const QString button = child<QAbstractButton>(calculator, std::string(table->form().defaultButton))->text();
        QVERIFY2(messages_.shown.front().text.startsWith(QStringLiteral("计算后再校核")),
                 qPrintable(messages_.texts().join('|')));
        QVERIFY2(messages_.shown.front().text.contains(QStringLiteral("“%1”").arg(button)), qPrintable(button));
        QCOMPARE(messages_.shown.front().parent.data(), calculator);
        // The designer holds what it held, in the tab it showed, still computed.
        QCOMPARE(designer->page(designer::compressionKind), held);
        QCOMPARE(designer->tabs()->currentWidget(), held);
        QCOMPARE(held->form().fields(), before);
        QVERIFY(held->outcome());
    }

    // A calculator material that no wire grade stands for leaves the grade to
    // be chosen: no grade shown, nothing computed, the reason beside the
    // grade; once a grade is picked, the spring is checked with it.
    void materialWithoutAGradeLeavesTheGradeToChoose_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("boxes");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("press");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("freeLength");  // typed after the grade, when the window had none
        QTest::newRow("torsion, 白铜") << "Form9"
                                       << "Text1" << QStringList{"2", "22", "10", "90", "180", "25", "25", "25"}
                                       << "白铜、铝青铜线"
                                       << "Command4"
                                       << "torsion"
                                       << "";
        QTest::newRow("extension, SUS631") << "Form10"
                                           << "Text1" << QStringList{"1", "10", "10", "5", "10"} << "不锈钢SUS631"
                                           << "Command6"
                                           << "extension"
                                           << "";
        QTest::newRow("conical, 黄铜") << "Form13"
                                       << "Text10" << QStringList{"2", "16", "32", "6", "40", "30"}
                                       << "白、黄、铝青铜线"
                                       << "Command1"
                                       << "conical"
                                       << "";
        QTest::newRow("compression, 铝青铜") << "Form8"
                                             << "Text1" << QStringList{"2", "20", "8", "10", "20"} << "白、黄、铝青铜线"
                                             << "Command1"
                                             << "compression"
                                             << "60";
    }
    void materialWithoutAGradeLeavesTheGradeToChoose()
    {
        QFETCH(QString, form);
        QFETCH(QString, boxes);
        QFETCH(QStringList, typed);
        QFETCH(QString, material);
        QFETCH(QString, press);
        QFETCH(QString, kind);
        QFETCH(QString, freeLength);
        const designer::Kind& k = *designer::findKind(kind.toStdString());
        // The designer showed a grade before: it must not stay.
        DesignerWindow* designer = openDesigner();
        designer->page(k)->form().set("grade", QStringLiteral("SWP-B"));

        QWidget* calculator = windows_->show(form.toStdString());
        QVERIFY(QTest::qWaitForWindowActive(calculator));
        for (int i = 0; i < typed.size(); ++i)
            typeInto(child<QLineEdit>(calculator, QStringLiteral("%1(%2)").arg(boxes).arg(i).toStdString()), typed[i]);
        auto* combo = child<MaterialBox>(calculator, "Combo1");
        QVERIFY(combo->findText(material) >= 0);
        combo->setCurrentIndex(combo->findText(material));
        child<QPushButton>(calculator, press.toStdString())->click();
        calculator->activateWindow();
        messages_.answers = {QStringLiteral("不保存")};
        QTest::keyClick(calculator, Qt::Key_K, Qt::ControlModifier);
        QVERIFY2(messages_.shown.isEmpty(), qPrintable(messages_.texts().join('|')));

        KindPage* page = designer->page(k);
        QCOMPARE(designer->tabs()->currentWidget(), page);
        auto* grade = qobject_cast<QComboBox*>(page->form().widget("grade"));
        QCOMPARE(grade->currentIndex(), -1);
        QCOMPARE(page->form().text("grade"), QString());
        QVERIFY(!page->outcome());
        QVERIFY(page->findChild<QTreeWidget*>(QStringLiteral("checks"))->topLevelItemCount() == 0);
        QVERIFY2(page->form().messageLabel("grade")->text().contains(material),
                 qPrintable(page->form().messageLabel("grade")->text()));

        // The user picks a grade as a person does, from the keyboard.
        grade->setFocus();
        QTest::keyClick(grade, Qt::Key_Down);
        QVERIFY(grade->currentIndex() >= 0);
        if (!freeLength.isEmpty()) {
            QVERIFY(!page->outcome());
            typeInto(page->form().box("L0"), freeLength);
            QTest::keyClick(page->form().box("L0"), Qt::Key_Return);
        }
        QVERIFY(page->outcome());
        QCOMPARE(toQString(page->outcome()->inputs.front().second), grade->currentData().toString());
        QVERIFY(page->form().messageLabel("grade")->text().isEmpty());
    }

    // The extension window's initial tension Po (gf) is the designer's Fi (N),
    // not the recommended one.
    void extensionInitialTensionIsCarriedOver()
    {
        QWidget* calculator = windows_->show("Form10");
        QVERIFY(QTest::qWaitForWindowActive(calculator));
        // An index of 5, where the window's Po and the designer's recommended
        // tension lie well apart.
        const QStringList typed = {"2", "12", "10", "5", "10"};
        for (int i = 0; i < typed.size(); ++i)
            typeInto(child<QLineEdit>(calculator, QStringLiteral("Text1(%1)").arg(i).toStdString()), typed[i]);
        child<QPushButton>(calculator, "Command6")->click();
        const double po = child<QLineEdit>(calculator, "Text19")->text().toDouble();  // gf
        QVERIFY(po > 0);
        QTest::keyClick(calculator, Qt::Key_K, Qt::ControlModifier);

        auto* designer = qobject_cast<DesignerWindow*>(windows_->find(kDesignerWindowName));
        QVERIFY(designer);
        KindPage* page = designer->page(designer::extensionKind);
        QVERIFY(page->outcome());
        const double fi = po * 9.80665 / 1000;  // N
        QCOMPARE_LT(std::fabs(page->form().text("Fi").toDouble() - fi), 1e-5 * fi);
        double shownFi = 0, recommended = 0;
        for (const designer::Quantity& q : page->outcome()->quantities) {
            if (q.name() == "Fi") shownFi = q.value;
            if (q.name() == "tau_i_lo") recommended += q.value / 2;
            if (q.name() == "tau_i_hi") recommended += q.value / 2;
        }
        QCOMPARE_LT(std::fabs(shownFi - fi), 1e-5 * fi);
        QVERIFY(page->findChild<QLabel*>(QStringLiteral("prefillNote"))->text().contains(QStringLiteral("初拉力Po")));
        // Not the middle of the recommended range, which is what it was replaced by.
        const double d = 2, D = 10;
        const double middle = recommended * M_PI * d * d * d / (8 * D);
        QVERIFY(std::fabs(middle - fi) > 0.05 * fi);
    }

    // Full-width figures, as a Chinese input method types them, are the same
    // numbers in the designer's boxes.
    void fullWidthFiguresAreTheSameNumbers()
    {
        DesignerWindow* designer = openDesigner();
        QVERIFY(QTest::qWaitForWindowActive(designer));
        KindPage* page = designer->page(designer::torsionKind);
        designer->tabs()->setCurrentWidget(page);
        fill(page, {"d=１．５", "De=１８", "n=６", "theta1=９０", "theta2=１２０．５"});
        QTest::keyClick(page->form().box("theta2"), Qt::Key_Return);
        QVERIFY2(page->outcome(), qPrintable(page->findChild<QLabel*>(QStringLiteral("summary"))->text()));
        const auto ascii = designer::evaluate(
            designer::torsionKind,
            {{"grade", "SWP-A"}, {"d", "1.5"}, {"De", "18"}, {"n", "6"}, {"theta1", "90"}, {"theta2", "120.5"}});
        const auto& expected = std::get<designer::Evaluation>(ascii);
        QCOMPARE(page->outcome()->quantities.size(), expected.quantities.size());
        for (std::size_t i = 0; i < expected.quantities.size(); ++i)
            QCOMPARE(page->outcome()->quantities[i].value, expected.quantities[i].value);
    }

    // The conical tab: the model it rests on said above the figures, and a
    // chart that is straight up to the first coil's bottoming, marked there,
    // then stiffening to solid, with L1, L2 and Lc marked and the cone
    // sketched in its empty corner.
    void conicalTabShowsItsModelKneeAndCone()
    {
        DesignerWindow* designer = openDesigner();
        QVERIFY(QTest::qWaitForWindowActive(designer));
        KindPage* page = designer->page(designer::conicalKind);
        designer->tabs()->setCurrentWidget(page);
        const QStringList inputs = {"grade=SWP-A", "d=2",   "De1=32", "De2=16", "n=6",
                                    "L0=40",       "L1=30", "L2=20",  "Lc=16"};
        fill(page, inputs);
        QTest::keyClick(page->form().box("Lc"), Qt::Key_Return);
        QVERIFY(page->outcome());
        QCOMPARE(quantityRow(page, "首圈贴合载荷 Fb"), (QStringList{"23.25", "N"}));
        QCOMPARE(quantityRow(page, "初始刚度 R0"), (QStringList{"2.169", "N/mm"}));

        auto* model = page->findChild<QLabel*>(QStringLiteral("model"));
        QVERIFY(model && model->isVisible());
        QCOMPARE(model->text(), QStringLiteral("按等节距模型计算"));
        KindPage* compression = designer->page(designer::compressionKind);
        QVERIFY(compression->findChild<QLabel*>(QStringLiteral("model"))->text().isEmpty());
        QVERIFY(compression->findChild<QLabel*>(QStringLiteral("model"))->isHidden());

        const auto design =
            designer::designConical(std::get<designer::ConicalInput>(designer::readConical(fieldsOf(inputs))));
        const ChartModel& chart = *page->chart()->model();
        // The knee is a point of the drawn line, not cut across between two samples.
        QVERIFY(chart.startPoint);
        QCOMPARE(chart.startPoint->x(), design.in.L0 - design.sb);
        QCOMPARE(chart.startPoint->y(), design.Fb);
        QCOMPARE(chart.startLabel, QStringLiteral("Fb"));
        QVERIFY(std::find(chart.curve.begin(), chart.curve.end(), *chart.startPoint) != chart.curve.end());
        QCOMPARE(*chart.valueAt(chart.startPoint->x()), design.Fb);
        // Straight before it, on the cone's first rate; at solid, the solid load.
        const double L = (design.in.L0 + chart.startPoint->x()) / 2;
        QCOMPARE_LT(std::fabs(*chart.valueAt(L) - design.R0 * (design.in.L0 - L)), 1e-9 * design.Fc);
        QCOMPARE(*chart.valueAt(design.Lc), design.Fc);
        QStringList marks;
        for (const ChartMarker& m : chart.markers) marks << m.label;
        QCOMPARE(marks, (QStringList{"L1", "L2", "Lc"}));

        // The sketch sits in the upper right of the plot: its wire sections'
        // pale blue is there in the picture, and nowhere in a compression chart's.
        QVERIFY(chart.cone);
        const auto sections = [](const QImage& image) {
            int n = 0;
            for (int y = 0; y < image.height() / 2; ++y)
                for (int x = image.width() / 2; x < image.width(); ++x)
                    n += image.pixelColor(x, y) == QColor(0xd6, 0xe2, 0xf2);
            return n;
        };
        QVERIFY(sections(chartImage(chart, QSize(1200, 700))) > 20);
        fill(compression, {"grade=SWP-A", "d=2", "De=20", "n=8", "L0=60", "L1=50", "L2=40"});
        QVERIFY(compression->compute());
        QCOMPARE(sections(chartImage(*compression->chart()->model(), QSize(1200, 700))), 0);

        // The sheet says it too.
        const sheet::Page printed = page->page();
        bool says = false;
        for (const sheet::Block& b : printed.blocks)
            if (const auto* n = std::get_if<sheet::Note>(&b)) says |= n->text == QStringLiteral("按等节距模型计算");
        QVERIFY(says);
    }

    // A spring with a pass, a warning and a failure: labels with units, the
    // verdicts in their colours, the summary the worst of them.
    void computedExampleShowsLabelsAndVerdictColours()
    {
        DesignerWindow* designer = openDesigner();
        QVERIFY(QTest::qWaitForWindowActive(designer));
        KindPage* page = designer->page(designer::compressionKind);
        const QStringList inputs = {"grade=SWP-A", "d=2", "De=20", "n=8", "L0=60", "L1=50", "L2=18"};
        fill(page, inputs);
        QTest::keyClick(page->form().box("L2"), Qt::Key_Return);  // Enter computes
        QVERIFY(page->outcome());

        QCOMPARE(quantityRow(page, "中径 D"), (QStringList{"18.00", "mm"}));
        QCOMPARE(quantityRow(page, "旋绕比 C"), (QStringList{"9.00", ""}));
        QCOMPARE(quantityRow(page, "刚度 R"), (QStringList{"3.363", "N/mm"}));
        QCOMPARE(quantityRow(page, "屈曲变形量 sK"), (QStringList{"∞", "mm"}));
        QCOMPARE(quantityRow(page, "固有频率 fe")[1], QStringLiteral("Hz"));

        // Every figure the engine gives is listed, under a Chinese label, with
        // the value it shows within its last decimal.
        const auto design = designer::designCompression(
            std::get<designer::CompressionInput>(designer::readCompression(fieldsOf(inputs))));
        const auto quantities = designer::quantities(design);
        auto* table = page->findChild<QTableWidget*>(QStringLiteral("quantities"));
        QCOMPARE(table->rowCount(), int(quantities.size()));
        for (int r = 0; r < table->rowCount(); ++r) {
            const QString label = table->item(r, 0)->text();
            QVERIFY2(label.contains(QRegularExpression(QStringLiteral("[\\x{4e00}-\\x{9fff}]"))), qPrintable(label));
            const double value = quantities[r].value;
            if (!std::isfinite(value)) continue;
            const QString shown = table->item(r, 1)->text();
            const int decimals = shown.contains('.') ? int(shown.size() - shown.indexOf('.') - 1) : 0;
            QVERIFY2(std::fabs(shown.toDouble() - value) <= 0.5 * std::pow(10.0, -decimals) * (1 + 1e-9),
                     qPrintable(label + " " + shown));
        }

        auto* checks = page->findChild<QTreeWidget*>(QStringLiteral("checks"));
        const auto expected = designer::checks(design);
        QCOMPARE(checks->topLevelItemCount(), int(expected.size()));
        QSet<Verdict> seen;
        for (int i = 0; i < checks->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = checks->topLevelItem(i);
            const Verdict v = expected[i].verdict;
            seen.insert(v);
            QCOMPARE(item->text(0), toQString(designer::verdictWord(v)));
            QVERIFY2(looksLike(v, item->foreground(0).color()), qPrintable(item->text(1)));
            QCOMPARE(item->text(2), toQString(expected[i].sentence));
        }
        QCOMPARE(seen.size(), 3);  // the example shows all three colours
        auto* summary = page->findChild<QLabel*>(QStringLiteral("summary"));
        QVERIFY(summary->text().contains(QStringLiteral("不合格")));
        QVERIFY(looksLike(Verdict::Fail, summary->palette().color(QPalette::WindowText)));

        // The chart runs from solid to free length and reads the curve under the mouse.
        auto* chart = page->chart();
        QVERIFY(chart->model());
        QVERIFY(chart->model()->xMin < design.Lc && chart->model()->xMax > design.in.L0);
        const QRectF plot = plotArea(chart, QRectF(chart->rect()).adjusted(4, 4, -4, -4));
        QTest::mouseMove(chart, QPoint(int(plot.center().x()), int(plot.center().y())));
        QVERIFY(chart->hoverX());
        const double L = *chart->hoverX();
        QCOMPARE_LT(std::fabs(*chart->model()->valueAt(L) - design.R * (design.in.L0 - L)), 1e-9 * design.Fc);
    }

    // The summary counts what failed and what needs a look, and leaves out a
    // count of none.
    void summaryLeavesOutAZeroCount_data()
    {
        QTest::addColumn<QList<int>>("verdicts");  // 0 pass, 1 warn, 2 fail
        QTest::addColumn<QString>("said");
        QTest::newRow("two fail, none warn") << QList<int>{0, 2, 2, 0} << "压缩弹簧：不合格（2 项不合格）";
        QTest::newRow("one fail, two warn") << QList<int>{1, 2, 1} << "压缩弹簧：不合格（1 项不合格，2 项需注意）";
        QTest::newRow("warn only") << QList<int>{0, 1} << "压缩弹簧：注意（1 项需注意，其余通过）";
        QTest::newRow("all pass") << QList<int>{0, 0, 0} << "压缩弹簧：通过（3 项校核全部通过）";
    }
    void summaryLeavesOutAZeroCount()
    {
        QFETCH(QList<int>, verdicts);
        QFETCH(QString, said);
        designer::Evaluation e;
        e.kind = &designer::compressionKind;
        for (int v : verdicts) {
            e.checks.push_back({"index", Verdict(v), {}});
            e.worst = std::max(e.worst, Verdict(v));
        }
        QCOMPARE(summary(e), said);
    }

    // An optional field left blank is said to be so, with no unit after it,
    // in the copied results as on the sheet.
    void blankFieldHasNoUnit()
    {
        DesignerWindow* designer = openDesigner();
        QVERIFY(QTest::qWaitForWindowActive(designer));
        KindPage* page = designer->page(designer::compressionKind);
        fill(page, {"grade=SWP-A", "d=2", "De=20", "n=8", "L0=60", "L1=50"});
        QVERIFY(page->compute());
        designer->findChild<QAction*>(QStringLiteral("copyResults"))->trigger();
        const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
        QVERIFY(lines.contains(QStringLiteral("工作长度 L2\t（未给出）\t")));
        QVERIFY(lines.contains(QStringLiteral("工作长度 L1\t50\tmm")));
        QVERIFY(lines.contains(QStringLiteral("激振频率 f\t（未给出）\t")));
    }

    // Bad input: the engine's message beside its field, no box, nothing computed.
    void badInputShowsTheMessageBesideTheField_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("not a number") << "d"
                                      << "2mm";
        QTest::newRow("empty required") << "n"
                                        << "";
        QTest::newRow("lengths out of order") << "L1"
                                              << "70";
        QTest::newRow("index below 2") << "De"
                                       << "5";
        QTest::newRow("two numbers") << "L0"
                                     << "60 1";
    }
    void badInputShowsTheMessageBesideTheField()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        DesignerWindow* designer = openDesigner();
        KindPage* page = designer->page(designer::compressionKind);
        const QStringList good = {"grade=SWP-A", "d=2", "De=20", "n=8", "L0=60", "L1=50", "L2=40"};
        QStringList inputs = good;
        fill(page, inputs);
        QVERIFY(page->compute());  // a good design first: it must not linger
        const auto settled = [&] {
            QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            // The chart, the form's column, and every box down to the one the message is for.
            QList<QRect> places{page->views()->geometry(),
                                page->findChild<QWidget*>(QStringLiteral("inputsColumn"))->geometry()};
            for (QWidget* control : page->form().controls()) {
                places << control->geometry();
                if (control == page->form().widget(key.toStdString())) break;
            }
            return places;
        };
        const auto placed = settled();

        typeInto(page->form().box(key.toStdString()), text);
        QTest::keyClick(page->form().box(key.toStdString()), Qt::Key_Return);
        // The message takes room kept for it: the chart and the form stay put.
        QCOMPARE(settled(), placed);
        for (QString& a : inputs)
            if (a.startsWith(key + '=')) a = key + '=' + text;
        const auto read = designer::readCompression(fieldsOf(inputs));
        const auto* error = std::get_if<designer::InputError>(&read);
        QVERIFY(error);
        QCOMPARE(page->form().messageLabel(error->field)->text(), toQString(error->message));
        int shownMessages = 0;
        for (const designer::InputEntry& input : designer::compressionKind.inputs)
            shownMessages += !page->form().messageLabel(std::string(input.key))->text().isEmpty();
        QCOMPARE(shownMessages, 1);
        QVERIFY(!page->outcome());
        QCOMPARE(page->findChild<QTableWidget*>(QStringLiteral("quantities"))->rowCount(), 0);
        QCOMPARE(page->findChild<QTreeWidget*>(QStringLiteral("checks"))->topLevelItemCount(), 0);
        QVERIFY(!page->chart()->model());
        QVERIFY(messages_.shown.isEmpty());

        // Put right, the message goes.
        typeInto(page->form().box(error->field), toQString(designer::fieldText(fieldsOf(good), error->field)));
        QVERIFY(page->compute());
        QVERIFY(page->form().messageLabel(error->field)->text().isEmpty());
    }

    // Down travels through the boxes of a tab and wraps; Enter computes.
    void downArrowTravelsAndEnterComputes()
    {
        DesignerWindow* designer = openDesigner();
        QVERIFY(QTest::qWaitForWindowActive(designer));
        KindPage* page = designer->page(designer::torsionKind);
        designer->tabs()->setCurrentWidget(page);
        const std::vector<QLineEdit*> boxes = page->form().boxes();
        boxes.front()->setFocus();
        for (std::size_t i = 1; i <= boxes.size(); ++i) {
            pressKey(Qt::Key_Down);
            QCOMPARE(QApplication::focusWidget(), boxes[i % boxes.size()]);
        }
        // Up goes back the same way, from the first box to the last, its text selected.
        typeInto(boxes.back(), QStringLiteral("45"));
        boxes.front()->setFocus();
        for (std::size_t i = 1; i <= boxes.size(); ++i) {
            pressKey(Qt::Key_Up);
            QLineEdit* expected = boxes[(boxes.size() - i % boxes.size()) % boxes.size()];
            QCOMPARE(QApplication::focusWidget(), expected);
            QCOMPARE(expected->selectedText(), expected->text());
        }
        fill(page, {"d=2", "De=22", "n=10", "theta1=90"});
        pressKey(Qt::Key_Enter);
        QVERIFY(page->outcome());

        // The search tab's boxes travel both ways too.
        SearchPage* search = designer->searchPage();
        designer->tabs()->setCurrentWidget(search);
        const std::vector<QLineEdit*> targets = search->form().boxes();
        targets[1]->setFocus();
        pressKey(Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), targets[0]);
    }

    // Esc and Ctrl+W close the designer, as its 文件 menu's 关闭 does.
    void escapeAndCtrlWClose_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("focus");  // where the focus is when the key is pressed
        QTest::newRow("Esc in a box") << int(Qt::Key_Escape) << int(Qt::NoModifier) << "d";
        QTest::newRow("Ctrl+W in a box") << int(Qt::Key_W) << int(Qt::ControlModifier) << "d";
        QTest::newRow("Esc on a drop-down") << int(Qt::Key_Escape) << int(Qt::NoModifier) << "grade";
        QTest::newRow("Ctrl+W on a drop-down") << int(Qt::Key_W) << int(Qt::ControlModifier) << "grade";
        QTest::newRow("Esc in the search's list") << int(Qt::Key_Escape) << int(Qt::NoModifier) << "search";
    }
    void escapeAndCtrlWClose()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, focus);
        QPointer<DesignerWindow> designer = openDesigner();
        QVERIFY(QTest::qWaitForWindowActive(designer));
        KindPage* page = designer->page(designer::compressionKind);
        if (focus == QLatin1String("search")) {
            designer->tabs()->setCurrentWidget(designer->searchPage());
            designer->searchPage()->table()->setFocus();
        } else {
            page->form().widget(focus.toStdString())->setFocus();
        }
        pressKey(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(!designer || !designer->isVisible());
        QVERIFY(!windows_->find(kDesignerWindowName) || !windows_->find(kDesignerWindowName)->isVisible());
    }

    // The designer opens inside the screen's free area, however small the
    // screen is against the window it would like to be.
    void opensInsideTheScreen()
    {
        DesignerWindow* designer = openDesigner();
        QVERIFY(QTest::qWaitForWindowExposed(designer));
        const QRect free = designer->screen()->availableGeometry();
        QVERIFY2(free.contains(designer->frameGeometry()), qPrintable(QStringLiteral("%1x%2 at %3,%4 on %5x%6")
                                                                          .arg(designer->frameGeometry().width())
                                                                          .arg(designer->frameGeometry().height())
                                                                          .arg(designer->frameGeometry().x())
                                                                          .arg(designer->frameGeometry().y())
                                                                          .arg(free.width())
                                                                          .arg(free.height())));
    }

    // The search tab lists what springcalc search lists, sorts, and a
    // double-click loads the design into the compression tab and checks it.
    void searchTabMatchesSpringcalcAndLoadsADesign()
    {
        DesignerWindow* designer = openDesigner();
        QVERIFY(QTest::qWaitForWindowActive(designer));
        SearchPage* search = designer->searchPage();
        designer->tabs()->setCurrentWidget(search);
        const QStringList targets = {"grade=SWP-B", "F1=20", "L1=40", "F2=60", "L2=25", "De_max=25", "ftol=0.05"};
        for (const QString& a : targets) {
            const std::string key = a.section('=', 0, 0).toStdString();
            if (QLineEdit* box = search->form().box(key))
                typeInto(box, a.section('=', 1));
            else
                search->form().set(key, a.section('=', 1));
        }
        search->findChild<QSpinBox*>(QStringLiteral("top"))->setValue(15);
        QTest::keyClick(search->form().box("F1"), Qt::Key_Return);

        const Run cli = run(QStringLiteral(SPRINGCALC),
                            QStringList{"search", "compression"} + targets + QStringList{"--top", "15"});
        QCOMPARE(cli.status, 0);
        QStringList lines = cli.out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.takeFirst(), QStringLiteral("d\tDe\tn\tL0\tF1\tF2\tmass\tworst\twarnings"));
        QTableWidget* table = search->table();
        QVERIFY(lines.size() > 1);
        QCOMPARE(table->rowCount(), int(lines.size()));
        for (int r = 0; r < table->rowCount(); ++r) {
            const QStringList cells = lines[r].split('\t');
            for (int c = 0; c < 7; ++c) QCOMPARE(table->item(r, c)->data(Qt::UserRole).toDouble(), cells[c].toDouble());
            QCOMPARE(table->item(r, 7)->text(), cells[7] == "PASS" ? QStringLiteral("通过") : QStringLiteral("注意"));
            // The warned checks by their Chinese names.
            QStringList labels;
            for (const QString& id : cells[8].split(',', Qt::SkipEmptyParts))
                labels << checkLabel(designer::compressionKind, id.toStdString());
            QCOMPARE(table->item(r, 8)->text(), labels.join(QStringLiteral("、")));
        }

        // A click on a header sorts by that column's figures.
        QHeaderView* header = table->horizontalHeader();
        QCOMPARE(header->sortIndicatorSection(), 7);  // by verdict, as listed
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(0) + 5, 5));
        QCOMPARE(header->sortIndicatorSection(), 0);
        const bool up = header->sortIndicatorOrder() == Qt::AscendingOrder;
        bool reordered = false;
        for (int r = 1; r < table->rowCount(); ++r) {
            const double a = table->item(r - 1, 0)->data(Qt::UserRole).toDouble();
            const double b = table->item(r, 0)->data(Qt::UserRole).toDouble();
            QVERIFY(up ? a <= b : a >= b);
            reordered |=
                table->item(r, 6)->data(Qt::UserRole).toDouble() < table->item(r - 1, 6)->data(Qt::UserRole).toDouble();
        }
        QVERIFY(reordered);  // no longer by mass

        const int row = 1;
        const double d = table->item(row, 0)->data(Qt::UserRole).toDouble();
        const double De = table->item(row, 1)->data(Qt::UserRole).toDouble();
        const double L0 = table->item(row, 3)->data(Qt::UserRole).toDouble();
        const double F2 = table->item(row, 5)->data(Qt::UserRole).toDouble();
        table->scrollToItem(table->item(row, 2));
        const QRect cell = table->visualItemRect(table->item(row, 2));
        // As a person double-clicks: a click, then the second press that makes it double.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());

        KindPage* page = designer->page(designer::compressionKind);
        QCOMPARE(designer->tabs()->currentWidget(), page);
        QVERIFY(page->outcome());
        // The fields loaded are the very design listed.
        const auto design = designer::designCompression(
            std::get<designer::CompressionInput>(designer::readCompression(page->form().fields())));
        QCOMPARE(design.in.d, d);
        QCOMPARE(design.in.De, De);
        QCOMPARE(design.in.grade->id, std::string_view("SWP-B"));
        QCOMPARE(design.in.L1, 40.0);
        QCOMPARE(design.in.L2, 25.0);
        // The free length to the hundredth of a millimetre, typed without binary noise.
        const QString typedL0 = page->form().text("L0");
        QVERIFY2(typedL0.section('.', 1).size() <= 2, qPrintable(typedL0));
        QCOMPARE(typedL0.toDouble(), std::round(L0 * 100) / 100);
        QCOMPARE_LT(std::fabs(design.F2 - F2), 1e-3 * F2);
        QVERIFY(page->outcome()->worst != Verdict::Fail);
        QVERIFY(page->chart()->model());
    }

    // Ctrl+P previews one page of the tab shown; 导出PDF… writes it; the
    // chart picture is the chart.
    void printsExportsAndDrawsTheChart()
    {
        RecordingSheetDialogs dialogs;
        WindowRegistry registry(Services{messages_, shell_, &dialogs});
        auto* designer = qobject_cast<DesignerWindow*>(registry.show(kDesignerWindowName));
        QVERIFY(QTest::qWaitForWindowActive(designer));
        KindPage* page = designer->page(designer::extensionKind);
        designer->tabs()->setCurrentWidget(page);
        fill(page, {"d=1", "De=10", "n=10", "L0=28", "L1=33", "L2=38"});
        QVERIFY(page->compute());

        QTest::keyClick(designer, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(dialogs.previewed.size(), std::size_t(1));
        const sheet::Page& printed = dialogs.previewed.front();
        QVERIFY(printed.heading.contains(QStringLiteral("拉伸弹簧")));
        bool hasChart = false;
        for (const sheet::Block& b : printed.blocks)
            if (const auto* f = std::get_if<sheet::Figure>(&b)) hasChart |= f->caption.contains(QStringLiteral("曲线"));
        QVERIFY(hasChart);

        QTemporaryDir dir;
        dialogs.fileName = dir.filePath("designer.pdf");
        QAction* pdf = designer->findChild<QAction*>(QString::fromLatin1(sheet::kPdfActionName));
        QVERIFY(pdf);
        pdf->trigger();
        const Run text = run(QStringLiteral("pdftotext"), {dialogs.fileName, QStringLiteral("-")});
        QCOMPARE(text.status, 0);
        QVERIFY(text.out.contains(QStringLiteral("初拉力")));

        // The exported picture: white, with the curve's blue somewhere on it.
        const QString png = dir.filePath("chart.png");
        designer->setPictureFileChooser([&](QWidget*, const QString&) { return png; });
        designer->findChild<QAction*>(QStringLiteral("exportChartPng"))->trigger();
        const QImage image(png);
        QCOMPARE(image.size(), QSize(1200, 700));
        int blue = 0;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2) {
                const QColor c = image.pixelColor(x, y);
                blue += c.blue() > 150 && c.red() < 80;
            }
        QVERIFY(blue > 100);
        QVERIFY(messages_.shown.isEmpty());
        closeAllWindows();
    }

    // Bounds that once kept the tick loop going for ever (a step below the
    // spacing of doubles, a bound that is no number) still give a chart: the
    // call returns, and the axes are drawn in the chart's ink.
    void chartOfHostileBoundsIsDrawn_data()
    {
        QTest::addColumn<double>("xMin");
        QTest::addColumn<double>("xMax");
        QTest::addColumn<double>("yMax");
        const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("all lengths 140000") << 140000 - 5e-11 << 140000 + 3e-11 << 10.0;
        QTest::newRow("lengths a double apart") << 20.0 << 20.000000000000004 << 5.0;
        QTest::newRow("free length 1e308") << 40.0 << 1e308 << 100.0;
        QTest::newRow("infinite load") << 0.0 << 90.0 << inf;
        QTest::newRow("tiny moment") << 0.0 << 5.1e-307 << 5.1e-307;
        QTest::newRow("no numbers") << nan << nan << nan;
    }
    void chartOfHostileBoundsIsDrawn()
    {
        QFETCH(double, xMin);
        QFETCH(double, xMax);
        QFETCH(double, yMax);
        ChartModel m;
        m.xName = QStringLiteral("L");
        m.yName = QStringLiteral("F");
        m.xMin = xMin;
        m.xMax = xMax;
        m.yMax = yMax;
        m.curve = {QPointF(xMin, 0), QPointF(xMax, yMax)};
        m.markers.push_back({xMin, QStringLiteral("L1"), Qt::blue});
        const QImage image = chartImage(m, QSize(600, 350));
        QCOMPARE(image.size(), QSize(600, 350));
        // The x axis: a row of ink (lighter where it falls between pixels,
        // darker than the grid) across most of the picture.
        int longest = 0;
        for (int y = 0; y < image.height(); ++y) {
            int dark = 0;
            for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 180;
            longest = std::max(longest, dark);
        }
        QVERIFY2(longest > image.width() / 2, qPrintable(QString::number(longest)));
    }

    // An exported picture larger than the chart on the screen is that chart
    // enlarged: its print is as much larger as the picture is.
    void chartPictureScalesItsPrint()
    {
        DesignerWindow* designer = openDesigner();
        KindPage* page = designer->page(designer::compressionKind);
        fill(page, {"grade=SWP-A", "d=2", "De=20", "n=8", "L0=60", "L1=50", "L2=40"});
        QVERIFY(page->compute());
        const ChartModel& m = *page->chart()->model();
        // The height of the first line of print at the top left: the y axis's name.
        const auto printHeight = [](const QImage& image) {
            int first = -1, last = -1;
            for (int y = 0; y < image.height() / 3; ++y) {
                bool ink = false;
                for (int x = 0; x < image.width() / 8 && !ink; ++x) ink = qGray(image.pixel(x, y)) < 128;
                if (ink && first < 0) first = y;
                if (ink) last = y;
                if (!ink && first >= 0) break;
            }
            return last - first + 1;
        };
        const int small = printHeight(chartImage(m, QSize(600, 350)));
        const int large = printHeight(chartImage(m, QSize(1200, 700)));
        QVERIFY2(small > 4, qPrintable(QString::number(small)));
        QVERIFY2(large >= small * 17 / 10, qPrintable(QStringLiteral("%1 against %2").arg(large).arg(small)));
    }

    // The shaded zone's name stays off the lines that bound it: inside the
    // zone when it fits, else beside it.
    void zoneNameStaysOffItsLines_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<bool>("inside");
        QTest::newRow("wide zone") << 100.0 << 300.0 << true;
        QTest::newRow("narrow zone, room before it") << 200.0 << 215.0 << false;
        QTest::newRow("narrow zone at the plot's left") << 52.0 << 60.0 << false;
        QTest::newRow("zone of no width") << 150.0 << 150.0 << false;
    }
    void zoneNameStaysOffItsLines()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(bool, inside);
        const QRectF plot(50, 20, 500, 300);
        const QSizeF text(60, 14);
        const QRectF box = shadedLabelBox(plot, a, b, text, 4);
        QCOMPARE(box.size(), text);
        QVERIFY(box.bottom() <= plot.bottom() && box.top() >= plot.top());
        QVERIFY(box.left() >= plot.left() && box.right() <= plot.right());
        const auto crosses = [&](double x) { return box.left() - 4 < x && x < box.right() + 4; };
        QVERIFY2(!crosses(a) && !crosses(b), qPrintable(QStringLiteral("%1..%2").arg(box.left()).arg(box.right())));
        QCOMPARE(box.left() > a && box.right() < b, inside);
    }

    // A sheet or a picture that cannot be written is not written, and the
    // box says which file and why; an old file of that name stays as it was.
    void exportsThatCannotBeWrittenSaySo()
    {
        RecordingSheetDialogs dialogs;
        WindowRegistry registry(Services{messages_, shell_, &dialogs});
        auto* designer = qobject_cast<DesignerWindow*>(registry.show(kDesignerWindowName));
        QVERIFY(QTest::qWaitForWindowActive(designer));
        KindPage* page = designer->page(designer::compressionKind);
        designer->tabs()->setCurrentWidget(page);
        fill(page, {"d=2", "De=20", "n=8", "L0=60", "L1=50", "L2=40"});
        QVERIFY(page->compute());

        QTemporaryDir dir;
        const QString fifo = dir.filePath("fifo");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
        const struct {
            QString path;
            QString reason;
        } cases[] = {
            {dir.filePath("missing/x.out"), QString::fromLocal8Bit(std::strerror(ENOENT))},
            {fifo, QStringLiteral("not a regular file")},
            {dir.filePath("folder"), QStringLiteral("is a folder")},
        };
        for (const auto& c : cases) {
            dialogs.fileName = c.path;
            designer->setPictureFileChooser([&](QWidget*, const QString&) { return c.path; });
            messages_.shown.clear();
            designer->findChild<QAction*>(QString::fromLatin1(sheet::kPdfActionName))->trigger();
            designer->findChild<QAction*>(QStringLiteral("exportChartPng"))->trigger();
            const QString said = QStringLiteral("无法写入文件 %1：%2").arg(QDir::toNativeSeparators(c.path), c.reason);
            QCOMPARE(messages_.texts(), (QStringList{said, said}));
        }
        QVERIFY(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                 (QStringList{"fifo", "folder"}));
    }

    // Under cyclic load: the 工况 and 喷丸处理 choices and the drive
    // frequency box, the fatigue figures and checks beside the others, the
    // Goodman diagram as a second view beside the load chart, on the sheet
    // and as a picture; back under static load all of it goes away.
    void cyclicLoadShowsTheGoodmanDiagram()
    {
        RecordingSheetDialogs dialogs;
        WindowRegistry registry(Services{messages_, shell_, &dialogs});
        auto* designer = qobject_cast<DesignerWindow*>(registry.show(kDesignerWindowName));
        QVERIFY(QTest::qWaitForWindowActive(designer));
        KindPage* page = designer->page(designer::compressionKind);

        auto* load = qobject_cast<QComboBox*>(page->form().widget("dynamic"));
        auto* peened = qobject_cast<QComboBox*>(page->form().widget("peened"));
        QVERIFY(load && peened && page->form().box("f_drive"));
        QCOMPARE(load->itemText(0), QStringLiteral("静载荷"));
        QCOMPARE(load->itemText(1), QStringLiteral("循环载荷 (10⁷ 次)"));
        QCOMPARE(peened->itemText(1), QStringLiteral("是"));
        KindPage* extension = designer->page(designer::extensionKind);
        QVERIFY(qobject_cast<QComboBox*>(extension->form().widget("dynamic")));
        QVERIFY(!extension->form().widget("peened"));
        QVERIFY(!extension->form().widget("f_drive"));

        fill(page, {"d=2", "De=18", "n=8", "L0=50", "L1=40", "L2=30"});
        QVERIFY(page->compute());
        QVERIFY(!page->views()->isTabVisible(1));
        QVERIFY(!page->goodman()->model());
        QVERIFY(quantityRow(page, "疲劳安全系数 n").isEmpty());

        load->setCurrentIndex(1);
        peened->setCurrentIndex(1);
        typeInto(page->form().box("f_drive"), QStringLiteral("20"));
        QVERIFY(page->compute());
        QVERIFY(page->views()->isTabVisible(1));
        QCOMPARE(page->views()->tabText(1), QStringLiteral("Goodman 图"));
        QCOMPARE(quantityRow(page, "疲劳安全系数 n"), (QStringList{"1.80", ""}));
        QCOMPARE(quantityRow(page, "最小间隙和 Sa"), (QStringList{"4.70", "mm"}));
        auto* checks = page->findChild<QTreeWidget*>(QStringLiteral("checks"));
        QStringList labels;
        for (int i = 0; i < checks->topLevelItemCount(); ++i) labels << checks->topLevelItem(i)->text(1);
        QCOMPARE(labels.mid(labels.size() - 3), (QStringList{"疲劳", "喷丸", "共振"}));
        QCOMPARE(checks->topLevelItem(labels.size() - 3)->text(2), QStringLiteral("疲劳安全系数 n = 1.80，不小于 1.2"));

        // The view shows the very picture the file gets.
        const auto& model = page->goodman()->model();
        QVERIFY(model && model->n_f);
        QCOMPARE_LT(std::fabs(*model->n_f - 1.80268), 0.000005);
        page->views()->setCurrentIndex(1);
        GoodmanView* view = page->goodman();
        QVERIFY(view->isVisible());
        QVERIFY(view->grab().toImage().convertToFormat(QImage::Format_RGB32) == goodmanImage(*model, view->size()));

        // The sheet: the cyclic inputs, the figures and checks, and the diagram beside the chart.
        QTemporaryDir dir;
        dialogs.fileName = dir.filePath("cyclic.pdf");
        designer->findChild<QAction*>(QString::fromLatin1(sheet::kPdfActionName))->trigger();
        Run text = run(QStringLiteral("pdftotext"), {dialogs.fileName, QStringLiteral("-")});
        QCOMPARE(text.status, 0);
        for (const char* expected : {"循环载荷 (10⁷ 次)", "喷丸处理", "激振频率 f", "疲劳安全系数 n = 1.80，不小于 1.2",
                                     "Goodman 图", "应力幅 τa", "零平均应力疲劳极限 Sse"})
            QVERIFY2(text.out.contains(QString::fromUtf8(expected)), expected);

        const QString png = dir.filePath("goodman.png");
        designer->setPictureFileChooser([&](QWidget*, const QString&) { return png; });
        designer->findChild<QAction*>(QStringLiteral("exportGoodmanPng"))->trigger();
        QVERIFY(QImage(png) == goodmanImage(*model, QSize(1200, 700)));
        QVERIFY(messages_.shown.isEmpty());

        // Static load again: no diagram, the chart in front, nothing to export, a plain sheet.
        load->setCurrentIndex(0);
        peened->setCurrentIndex(0);
        page->form().set("f_drive", QString());
        QVERIFY(page->compute());
        QVERIFY(!page->views()->isTabVisible(1));
        QCOMPARE(page->views()->currentIndex(), 0);
        QVERIFY(!page->goodman()->model());
        designer->findChild<QAction*>(QStringLiteral("exportGoodmanPng"))->trigger();
        QCOMPARE(messages_.texts(), QStringList{QStringLiteral("尚未按循环载荷计算，没有 Goodman 图可导出。")});
        designer->findChild<QAction*>(QString::fromLatin1(sheet::kPdfActionName))->trigger();
        text = run(QStringLiteral("pdftotext"), {dialogs.fileName, QStringLiteral("-")});
        QVERIFY(!text.out.contains(QStringLiteral("工况")));
        QVERIFY(!text.out.contains(QStringLiteral("Goodman")));
        closeAllWindows();
    }

    // kestrum --sheet designer-KIND writes the PDF with real text; bad input
    // exits 2 with the engine's message.
    void sheetCommand_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("compression") << "designer-compression"
                                     << QStringList{"grade=SWP-A", "d=2", "De=20", "n=8", "L0=60", "L1=50", "L2=40"}
                                     << QStringList{"琴钢线SWP-A", "自由长度 L0", "60",    "通过",
                                                    "18.00",       "67.26",       "载荷 F"};
        QTest::newRow("extension") << "designer-extension"
                                   << QStringList{"grade=SUS304-WPB", "d=1", "De=10", "n=10", "L0=28", "L1=33", "L2=38"}
                                   << QStringList{"不锈钢线SUS304-WPB", "拉伸长度 L1", "33", "钩环"};
        QTest::newRow("compression, cyclic")
            << "designer-compression"
            << QStringList{"grade=SWP-A", "d=2", "De=18", "n=8", "L0=50", "L1=40", "L2=30", "dynamic=1"}
            << QStringList{"循环载荷 (10⁷ 次)", "疲劳安全系数 n = 1.31", "Goodman 图"};
        QTest::newRow("torsion") << "designer-torsion"
                                 << QStringList{"grade=SWP-A", "d=2", "De=22", "n=10", "theta1=90", "theta2=180"}
                                 << QStringList{"扭转角 θ1", "90", "扭矩 M"};
        QTest::newRow("conical")
            << "designer-conical"
            << QStringList{"grade=SWP-A", "d=2", "De1=32", "De2=16", "n=6", "L0=40", "L1=30", "L2=20", "Lc=16"}
            << QStringList{
                   "塔形弹簧", "大端外径 De1", "首圈贴合载荷 Fb", "23.25", "按等节距模型计算", "Fb = 23.25 N", "D1",
                   "D2"};
    }
    void sheetCommand()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, args);
        QFETCH(QStringList, expected);
        QTemporaryDir dir;
        const QString pdf = dir.filePath("sheet.pdf");
        const Run r = run(QStringLiteral(KESTRUM), QStringList{"--sheet", form, "-o", pdf} + args);
        QCOMPARE(r.status, 0);
        const Run text = run(QStringLiteral("pdftotext"), {"-layout", pdf, "-"});
        QCOMPARE(text.status, 0);
        for (const QString& e : expected) QVERIFY2(text.out.contains(e), qPrintable(e));
        QVERIFY(text.out.contains(QStringLiteral("弹簧设计校核")));
        QCOMPARE(text.out.count(QStringLiteral("\f")), 1);  // one page
    }

    void sheetCommandRefusesBadInput()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath("bad.pdf");
        const QStringList args = {"grade=SWP-A", "d=2", "De=20", "n=eight", "L0=60", "L1=50"};
        const Run r = run(QStringLiteral(KESTRUM), QStringList{"--sheet", "designer-compression", "-o", pdf} + args);
        QCOMPARE(r.status, 2);
        const auto read = designer::readCompression(fieldsOf(args));
        QVERIFY(std::holds_alternative<designer::InputError>(read));
        QVERIFY2(r.err.contains(toQString(std::get<designer::InputError>(read).message)), qPrintable(r.err));
        QVERIFY(!QFileInfo::exists(pdf));
        const Run unknown =
            run(QStringLiteral(KESTRUM), QStringList{"--sheet", "designer-compression", "-o", pdf, "colour=red"});
        QCOMPARE(unknown.status, 2);
    }
};

QTEST_MAIN(DesignerWindowTest)
#include "designer_window_test.moc"

// The designer window 弹簧设计校核: how it is reached, what it takes over
// from a calculator, what it shows for good and bad input, the backwards
// search, its chart and its sheet, and `kestrum --sheet designer-...`.

#include "designer/designer_window.h"

#include <QAction>
#include <QComboBox>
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
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTreeWidget>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <sys/stat.h>

#include "designer/calculator_link.h"
#include "designer/chart.h"
#include "designer/kinds/compression.h"
#include "designer/kinds/extension.h"
#include "designer/kinds/torsion.h"
#include "designer/search.h"
#include "main_window.h"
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

    // 弹簧设计 gains a separator and 设计校核… after its entries; the toolbar
    // keeps its thirteen buttons; the window exists once.
    void opensFromTheMenuOnce()
    {
        auto* main = new MainWindow(*windows_, Services{messages_, shell_});
        main->findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
        main->show();
        auto* menu = main->menuBar()->findChild<QMenu*>(QStringLiteral("sj"));
        QVERIFY(menu);
        const QList<QAction*> items = menu->actions();
        QCOMPARE(items.size(), 6);
        QCOMPARE(items[3]->objectName(), QStringLiteral("nlth"));
        QVERIFY(items[4]->isSeparator());
        QCOMPARE(items[5]->text(), QStringLiteral("设计校核…"));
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
                                  QStringLiteral("反求设计")};
        auto* designer = qobject_cast<DesignerWindow*>(first);
        for (int i = 0; i < tabs.size(); ++i) QCOMPARE(designer->tabs()->tabText(i), tabs[i]);
    }

    // Ctrl+K in a calculator opens the designer on its kind with its values,
    // the outer diameter as the outer diameter; the right-click menu has the
    // command after the sheet's.
    void opensFromACalculatorPrefilled_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("press");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("expected");  // designer fields after the hand-over
        QTest::addColumn<QString>("freeLength");    // typed into L0 afterwards, when the window had none

        QTest::newRow("compression") << "Form8" << QStringList{"2", "20", "8", "10", "20"} << ""
                                     << "compression"
                                     << QStringList{"grade=SWP-A", "d=2", "De=20", "n=8", "L0=", "L1=", "L2="} << "60";
        QTest::newRow("extension") << "Form10" << QStringList{"1", "10", "10", "5", "10"} << "Command6"
                                   << "extension" << QStringList{"grade=SWP-A", "d=1",     "De=10",  "n=10",
                                                                 "L0=28.10",    "L1=33.1", "L2=38.1"}
                                   << "";
        QTest::newRow("torsion") << "Form9" << QStringList{"2", "22", "10", "90", "180", "25", "25", "25"} << "Command4"
                                 << "torsion"
                                 << QStringList{"grade=SWP-A", "d=2", "De=22", "n=10", "theta1=90", "theta2=180"} << "";
    }
    void opensFromACalculatorPrefilled()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, typed);
        QFETCH(QString, press);
        QFETCH(QString, kind);
        QFETCH(QStringList, expected);
        QFETCH(QString, freeLength);

        QWidget* calculator = windows_->show(form.toStdString());
        QVERIFY(QTest::qWaitForWindowActive(calculator));
        for (int i = 0; i < typed.size(); ++i)
            typeInto(child<QLineEdit>(calculator, QStringLiteral("Text1(%1)").arg(i).toStdString()), typed[i]);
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
        QCOMPARE(child<QLineEdit>(calculator, "Text1(1)")->text(), typed[1]);
        QVERIFY(messages_.shown.isEmpty());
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
            QCOMPARE(item->text(0), toQString(designer::verdictChinese(v)));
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

        typeInto(page->form().box(key.toStdString()), text);
        QTest::keyClick(page->form().box(key.toStdString()), Qt::Key_Return);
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
        fill(page, {"d=2", "De=22", "n=10", "theta1=90"});
        pressKey(Qt::Key_Enter);
        QVERIFY(page->outcome());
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
        QCOMPARE(lines.takeFirst(), QStringLiteral("d\tDe\tn\tL0\tF1\tF2\tmass\tworst"));
        QTableWidget* table = search->table();
        QVERIFY(lines.size() > 1);
        QCOMPARE(table->rowCount(), int(lines.size()));
        for (int r = 0; r < table->rowCount(); ++r) {
            const QStringList cells = lines[r].split('\t');
            for (int c = 0; c < 7; ++c) QCOMPARE(table->item(r, c)->data(Qt::UserRole).toDouble(), cells[c].toDouble());
            QCOMPARE(table->item(r, 7)->text(), cells[7] == "PASS" ? QStringLiteral("通过") : QStringLiteral("注意"));
        }

        // A click on a header sorts by that column's figures.
        QHeaderView* header = table->horizontalHeader();
        QCOMPARE(header->sortIndicatorSection(), 6);  // mass, as listed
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
        QCOMPARE_LT(std::fabs(design.F2 - F2), 1e-9 * F2);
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
            const QString said =
                QStringLiteral("无法写入文件 %1：%2").arg(QDir::toNativeSeparators(c.path), c.reason);
            QCOMPARE(messages_.texts(), (QStringList{said, said}));
        }
        QVERIFY(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                 (QStringList{"fifo", "folder"}));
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
        QTest::newRow("torsion") << "designer-torsion"
                                 << QStringList{"grade=SWP-A", "d=2", "De=22", "n=10", "theta1=90", "theta2=180"}
                                 << QStringList{"扭转角 θ1", "90", "扭矩 M"};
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

// A spring job from the customer's loads to the quotation, as a spring maker
// works it: the backwards search from the main window, a passing design
// loaded and checked, its sheet, its weight and its price, the 报价单 with
// the order's quantity and total; nothing typed twice.

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <cmath>

#include "designer/grades.h"
#include "designer/kinds/compression.h"
#include "designer/kinds/conical.h"
#include "designer/kinds/extension.h"
#include "designer/kinds/torsion.h"
#include "designer_ui/calculator_link.h"
#include "designer_ui/designer_window.h"
#include "main_window.h"
#include "material_box.h"
#include "quote/order_total.h"
#include "sheet/sheet_actions.h"
#include "style.h"
#include "test_support.h"

using namespace kestrum;
using namespace kestrum::testing;
using namespace kestrum::designer_ui;
using designer::Verdict;

namespace {

// Scans the page's blocks in order and returns the first Rows block whose heading matches exactly,
// or null when none does. Callers hand the null straight to rowValue, which turns it into a
// sentinel text, so a failing QCOMPARE prints a readable value instead of dereferencing null.
const sheet::Rows* rowsHeaded(const sheet::Page& page, const QString& heading)
{
    for (const sheet::Block& b : page.blocks)
        if (const auto* rows = std::get_if<sheet::Rows>(&b); rows && rows->heading == heading) return rows;
    return nullptr;
}

// Returns the first Listing block on the page whatever its heading, so a page with several
// listings yields only the earliest; null when there is none.
const sheet::Listing* tableOf(const sheet::Page& page)
{
    for (const sheet::Block& b : page.blocks)
        if (const auto* table = std::get_if<sheet::Listing>(&b)) return table;
    return nullptr;
}

// Returns the value of the first row whose label matches exactly, trailing colon included, as in
// "数量：". The two sentinel texts keep a missing block apart from a missing row in a failing
// comparison's output.
QString rowValue(const sheet::Rows* rows, const QString& label)
{
    if (!rows) return QStringLiteral("<no such block>");
    for (const sheet::Row& r : rows->rows)
        if (r.label == label) return r.value;
    return QStringLiteral("<no such row>");
}

// The spring the 报价单 names, or a word that it names none.
QString quotedSpring(const sheet::Page& page)
{
    for (const sheet::Block& b : page.blocks)
        if (const auto* note = std::get_if<sheet::Note>(&b); note && note->text.startsWith(QStringLiteral("弹簧：")))
            return note->text.mid(3);
    return QStringLiteral("<none>");
}

// Looks a quantity up by exact name and returns NaN when it is absent. NaN compares unequal to
// everything, so a missing quantity makes any comparison against it fail rather than quietly match
// a zero.
double quantity(const Evaluation& o, std::string_view name)
{
    for (const designer::Quantity& q : o.quantities)
        if (q.name() == name) return q.value;
    return std::nan("");
}

// What the quotation window is handed as one spring's weight.
QString weightText(double mass)
{
    // Rounds to four decimals first, then prints with 'g' and 15 significant digits, which drops
    // trailing zeros: 0.123456 becomes "0.1235" and 2.5 stays "2.5". The tests compare the
    // quotation's weight box with this text character for character.
    return QString::number(std::round(mass * 10000) / 10000, 'g', 15);
}

QLineEdit* box(QWidget* window, const char* name)
{
    // The object names passed in, such as "Text1(0)" or "Text5", are the windows' own names and
    // are used as they stand.
    return child<QLineEdit>(window, name);
}

QAction* menuEntry(DesignerWindow* designer, const char* name)
{
    // Searches the whole tree under the session's menu bar, so entries in any submenu are found by
    // object name; gives null when no action has that name.
    return designer->session().menuBar()->findChild<QAction*>(QLatin1String(name));
}

}  // namespace

// WindowCases' startCase and finishCase bracket every slot, and init builds a fresh window
// registry each time, so windows opened by one case are not found by the next. Sheet dialogs are
// recorded in dialogs_ rather than shown, and the cases read the recorded pages back.
class SpringJobTest : public QObject, private WindowCases {
    Q_OBJECT

    RecordingSheetDialogs dialogs_;

    // Types the kind's fields into its tab as a person would, and computes.
    static void fill(KindPage* page, const QStringList& assignments)
    {
        // Each assignment is "key=value". section('=', 0, 0) gives the key, and section('=', 1)
        // gives everything after the first '='. A field with a line edit is typed into key by key,
        // as a person would; any other field is set directly through the form.
        for (const QString& a : assignments) {
            const std::string key = a.section('=', 0, 0).toStdString();
            if (QLineEdit* b = page->form().box(key))
                typeInto(b, a.section('=', 1));
            else
                page->form().set(key, a.section('=', 1));
        }
    }

private slots:
    // Installs the look once, before any case, so every window in every case is built with the
    // same style.
    void initTestCase() { installLook(); }

    // The registry's Services keep a pointer to dialogs_, so dialogs_ is reset by assignment in
    // place; that way the address handed to each registry stays the same member.
    void init()
    {
        startCase();
        dialogs_ = RecordingSheetDialogs{};
        windows_ = std::make_unique<WindowRegistry>(Services{messages_, shell_, &dialogs_});
    }

    void cleanup() { finishCase(); }

    // 客户要一个压缩弹簧：长度 40 mm 时 50 N，30 mm 时 100 N，外径不超过 12 mm，
    // 琴钢线。找出合适的弹簧，校核，打印计算单，算出重量，报价 1000 只.
    void walksTheJobFromLoadsToQuotation()
    {
        // Given the same Services as the registry, so its dialogs and messages land in the same
        // recorders the checks read.
        auto* main = new MainWindow(*windows_, Services{messages_, shell_, &dialogs_});
        // Stops the main window's Timer1 before showing it, so that timer does not fire during the
        // case.
        main->findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
        main->show();

        // 弹簧设计 → 反求设计…: the designer on its search, ready for typing.
        QAction* backwards = nullptr;
        // Walks the actions of the menu named "sj" looking for "fqsj"; if several actions had that
        // name, the loop would keep the last.
        for (QAction* a : main->menuBar()->findChild<QMenu*>(QStringLiteral("sj"))->actions())
            if (a->objectName() == QLatin1String("fqsj")) backwards = a;
        QVERIFY(backwards);
        QCOMPARE(backwards->text(), QStringLiteral("反求设计…"));
        backwards->trigger();
        // The action opens the designer through the registry, so the test finds it there by name
        // instead of holding its own pointer.
        auto* designer = qobject_cast<DesignerWindow*>(windows_->find(kDesignerWindowName));
        QVERIFY(designer);
        // Waits until the designer is active, so the keys typed and pressed next reach it.
        QVERIFY(QTest::qWaitForWindowActive(designer));
        SearchPage* search = designer->searchPage();
        QCOMPARE(designer->tabs()->currentWidget(), search);
        QCOMPARE(designer->tabs()->tabText(designer->tabs()->currentIndex()), QStringLiteral("反求设计"));

        // The grade is set through the form while the loads, lengths and diameter limit are typed.
        // Return then runs the search that fills the table.
        search->form().set("grade", QStringLiteral("SWP-A"));
        const std::pair<const char*, const char*> wanted[] = {
            {"F1", "50"}, {"L1", "40"}, {"F2", "100"}, {"L2", "30"}, {"De_max", "12"}};
        for (const auto& [key, text] : wanted) typeInto(search->form().box(key), QString::fromLatin1(text));
        pressKey(Qt::Key_Return);

        // Passing designs first, each group lightest first; the warned name their checks.
        QTableWidget* table = search->table();
        // More than two rows leaves room for both a passing group and a warned group.
        QVERIFY(table->rowCount() > 2);
        // The verdict sits as an int in the UserRole data of column 7 and is cast back. Row 0 must
        // be Pass and no row may be lower than the one above, so Pass rows come first.
        const auto verdictAt = [table](int row) {
            return static_cast<Verdict>(table->item(row, 7)->data(Qt::UserRole).toInt());
        };
        QCOMPARE(verdictAt(0), Verdict::Pass);
        int warned = 0;
        double lightestWarned = INFINITY, lightestPassing = INFINITY;
        // Column 6 carries each design's mass as UserRole data. Warned rows must have a hint in
        // column 8, and every other row an empty one. The loop tracks the lightest mass in each
        // group.
        for (int r = 0; r < table->rowCount(); ++r) {
            const double mass = table->item(r, 6)->data(Qt::UserRole).toDouble();
            if (r > 0) QVERIFY(verdictAt(r) >= verdictAt(r - 1));
            if (verdictAt(r) == Verdict::Warn) {
                ++warned;
                lightestWarned = std::min(lightestWarned, mass);
                QVERIFY(!table->item(r, 8)->text().isEmpty());
            } else {
                lightestPassing = std::min(lightestPassing, mass);
                QCOMPARE(table->item(r, 8)->text(), QString());
            }
        }
        QVERIFY(warned > 0);
        // Unless some warned design is lighter than every passing one, sorting by mass below could
        // leave the warned rows after the passing ones and prove nothing about hiding.
        QVERIFY2(lightestWarned < lightestPassing, "the job's fixture needs a lighter design that only just works");

        // Only the passing ones, then the list printed as it is shown.
        auto* passingOnly = search->findChild<QCheckBox*>(QStringLiteral("passingOnly"));
        QVERIFY(passingOnly);
        QCOMPARE(passingOnly->text(), QStringLiteral("只显示全部通过"));
        passingOnly->click();
        int shown = 0;
        for (int r = 0; r < table->rowCount(); ++r) {
            // With the box ticked, a row is hidden exactly when its verdict is not Pass; shown
            // counts the visible rows for comparison with the printed list.
            QCOMPARE(table->isRowHidden(r), verdictAt(r) != Verdict::Pass);
            shown += !table->isRowHidden(r);
        }
        // Sorted by mass, the lighter warned designs stay hidden; sorted back, the search's order returns.
        QHeaderView* header = table->horizontalHeader();
        // Clicks 5 px inside header section 6 to sort by mass. The lightest design is a warned
        // one, so in either sort order a warned row ends up first or last, which is what the next
        // line checks.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(6) + 5, 5));
        QCOMPARE(header->sortIndicatorSection(), 6);
        QVERIFY(verdictAt(0) == Verdict::Warn || verdictAt(table->rowCount() - 1) == Verdict::Warn);
        // Hiding follows the rows through the re-sort rather than staying with the row positions.
        for (int r = 0; r < table->rowCount(); ++r) QCOMPARE(table->isRowHidden(r), verdictAt(r) != Verdict::Pass);
        // Sorting column 7 ascending puts the Pass rows back on top, so row 0 is a visible passing
        // design again.
        table->sortByColumn(7, Qt::AscendingOrder);
        for (int r = 0; r < table->rowCount(); ++r) QCOMPARE(table->isRowHidden(r), verdictAt(r) != Verdict::Pass);
        QCOMPARE(verdictAt(0), Verdict::Pass);
        // Ctrl+P previews the search list; the recorder stores the page instead of showing a
        // dialog.
        pressKey(Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(dialogs_.previewed.size(), std::size_t(1));
        const sheet::Page listSheet = dialogs_.previewed.back();
        QCOMPARE(listSheet.heading, QStringLiteral("反求设计"));
        const sheet::Rows* targets = rowsHeaded(listSheet, QStringLiteral("设计要求"));
        QCOMPARE(rowValue(targets, QStringLiteral("材料牌号")), QStringLiteral("琴钢线SWP-A"));
        QCOMPARE(rowValue(targets, QStringLiteral("载荷 F1")), QStringLiteral("50"));
        QCOMPARE(rowValue(targets, QStringLiteral("工作长度 L2")), QStringLiteral("30"));
        QCOMPARE(rowValue(targets, QStringLiteral("最大外径")), QStringLiteral("12"));
        const sheet::Listing* list = tableOf(listSheet);
        QVERIFY(list);
        // The printed list holds only the visible rows, and its first row's cells match the
        // table's row 0 text column by column, the hint column ("提示") last.
        QCOMPARE(int(list->rows.size()), shown);
        QCOMPARE(list->columns.back(), QStringLiteral("提示"));
        for (int c = 0; c < table->columnCount(); ++c) QCOMPARE(list->rows.front()[c].text, table->item(0, c)->text());

        // The first, lightest passing design, double-clicked: checked on the compression tab.
        const double listedL0 = table->item(0, 3)->data(Qt::UserRole).toDouble();
        const QRect cell = table->visualItemRect(table->item(0, 2));
        // A single click selects the cell first; the double-click then loads that design onto the
        // compression tab.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        KindPage* page = designer->page(designer::compressionKind);
        QCOMPARE(designer->tabs()->currentWidget(), page);
        QVERIFY(page->outcome());
        QCOMPARE(page->outcome()->worst, Verdict::Pass);
        const QString L0 = page->form().text("L0");
        // The loaded form rounds L0 to two decimals, so a listed 41.2837 shows as "41.28", with at
        // most two digits after the point.
        QCOMPARE(L0.toDouble(), std::round(listedL0 * 100) / 100);
        QVERIFY2(L0.section('.', 1).size() <= 2, qPrintable(L0));

        // Its sheet, previewed and written, carries the free length as loaded.
        pressKey(Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(dialogs_.previewed.size(), std::size_t(2));
        QVERIFY(dialogs_.previewed.back().heading.contains(QStringLiteral("压缩弹簧")));
        QTemporaryDir dir;
        // The PDF action writes to the file name put in the recorder; QTemporaryDir removes the
        // directory and the file when it goes out of scope.
        dialogs_.fileName = dir.filePath(QStringLiteral("check.pdf"));
        menuEntry(designer, "menuPdf")->trigger();
        QProcess text;
        // pdftotext with "-" as its output writes the extracted text to standard output; the test
        // waits up to 60 s for it.
        text.start(QStringLiteral("pdftotext"), {dialogs_.fileName, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(60000));
        const QString sheetText = QString::fromUtf8(text.readAllStandardOutput());
        // The rounded L0 must appear on a line of its own followed by " mm", and the unrounded
        // listed value, printed to ten significant digits, must appear nowhere.
        QVERIFY2(sheetText.contains(QStringLiteral("\n%1 mm\n").arg(L0)), qPrintable(sheetText));
        QVERIFY(!sheetText.contains(QString::number(listedL0, 'g', 10)));

        // 文件 → 计算重量…: the weight window, filled and computed.
        const Evaluation design = *page->outcome();
        const double mass = quantity(design, "mass");
        QAction* weigh = menuEntry(designer, "menuWeigh");
        QVERIFY(weigh);
        weigh->trigger();
        QWidget* weight = windows_->find("Form2");
        QVERIFY(weight && weight->isVisible());
        // Boxes 0 to 2 receive the wire diameter, the outer diameter and the designer's "nt" coil
        // count; grade SWP-A selects the material 琴钢线SWP.
        QCOMPARE(box(weight, "Text1(0)")->text(), page->form().text("d"));
        QCOMPARE(box(weight, "Text1(1)")->text(), page->form().text("De"));
        QCOMPARE(box(weight, "Text1(2)")->text().toDouble(), quantity(design, "nt"));
        QCOMPARE(child<MaterialBox>(weight, "Combo1")->currentText(), QStringLiteral("琴钢线SWP"));
        // The window's own formula, π as 3.1416 in single precision, agrees with the designer's mass.
        const double weighed = box(weight, "Text5")->text().toDouble();
        // The tolerance is relative 1e-4 plus absolute 1e-4: for a mass of 5 it allows a
        // difference of up to 0.0006.
        QVERIFY2(std::fabs(weighed - mass) <= 1e-4 * mass + 1e-4, qPrintable(box(weight, "Text5")->text()));

        // 文件 → 报价…: the quotation window with one spring's weight.
        QAction* quote = menuEntry(designer, "menuQuote");
        QVERIFY(quote);
        quote->trigger();
        QWidget* quotation = windows_->find("Form7");
        QVERIFY(quotation && quotation->isVisible());
        // Box 4 of Text19 receives the weight, formatted as weightText formats it.
        QCOMPARE(box(quotation, "Text19(4)")->text(), weightText(mass));
        // The costs are the maker's own; the weight is not typed again.
        QVERIFY(QTest::qWaitForWindowActive(quotation));
        // Index 4 is null, so the weight box is skipped and keeps the handed value; the other five
        // costs are typed into Text19(0) to Text19(5).
        const char* costs[] = {"36", "12", "3", "45", nullptr, "17"};
        for (int i = 0; i < 6; ++i)
            if (costs[i])
                typeInto(box(quotation, ("Text19(" + std::to_string(i) + ")").c_str()), QString::fromLatin1(costs[i]));
        // Command11 computes the unit price into Text24, which the total below is checked against.
        QTest::mouseClick(child<QPushButton>(quotation, "Command11"), Qt::LeftButton);
        const QString price = box(quotation, "Text24")->text();
        QVERIFY(!price.isEmpty());

        // The 报价单, for 1000 springs.
        pressKey(Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(dialogs_.previewed.size(), std::size_t(3));
        // Exactly one field request is recorded; page("1000") builds the 报价单 with that quantity
        // filled in.
        QCOMPARE(dialogs_.fields.size(), std::size_t(1));
        const std::optional<sheet::Page> offer = dialogs_.fields.back().page(QStringLiteral("1000"));
        QVERIFY(offer);
        QCOMPARE(offer->heading, QStringLiteral("报价单"));
        const sheet::Rows* order = rowsHeaded(*offer, QStringLiteral("订货"));
        QCOMPARE(rowValue(order, QStringLiteral("数量：")), QStringLiteral("1000"));
        // The total is checked twice: as orderTotal's own text, and numerically as the price times
        // 1000 rounded to cents, so a price of 1.2345 gives 1234.5.
        const auto total = quotation::orderTotal(price.toStdString(), 1000);
        QVERIFY(total);
        QCOMPARE(rowValue(order, QStringLiteral("合计：")), toQString(*total));
        QCOMPARE(rowValue(order, QStringLiteral("合计：")).toDouble(), std::round(price.toDouble() * 1000 * 100) / 100);
        const QString spring = quotedSpring(*offer);
        // The spring note uses the form's own texts for d, De and n and the rounded L0, so nothing
        // is retyped between designer and quotation.
        QCOMPARE(spring, QStringLiteral("压缩弹簧，琴钢线SWP-A，d × De × n：%1 × %2 × %3，L0 %4 mm")
                             .arg(page->form().text("d"), page->form().text("De"), page->form().text("n"), L0));

        // The sheet written as a PDF carries them as text.
        const QString pdf = dir.filePath(QStringLiteral("offer.pdf"));
        QString reason;
        // writePdf reports failures through reason, which becomes the failure message; the first
        // five bytes must be the PDF signature.
        QVERIFY2(sheet::writePdf(*offer, pdf, &reason), qPrintable(reason));
        QFile written(pdf);
        QVERIFY(written.open(QIODevice::ReadOnly) && written.read(5) == "%PDF-");

        // No message box may have been shown anywhere along the job.
        QVERIFY2(messages_.shown.isEmpty(), qPrintable(messages_.texts().join('\n')));
    }

    // Every kind hands on the wire, the one outer diameter and the coils its
    // mass counts; the grade picks the weight window's material, whose
    // weight then agrees with the designer's mass. A grade of a metal the
    // weight window does not list leaves its material alone and computes
    // nothing, saying so.
    void handsEachKindToTheWeightWindow_data()
    {
        // Each row gives a kind, the field assignments for fill, the three box texts expected
        // after handing over, the material name (empty when none should match) and that material's
        // density in the weight window.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("boxes");  // 线径, 外径, 总圈数 as handed over
        QTest::addColumn<QString>("material");   // empty: none fits
        QTest::addColumn<double>("density");     // the material's in the weight window, g/cm³
        // The coil box holds the coils the mass counts, which need not be n: here 8 becomes 10,
        // while open ends keep 8.5, the extension row's 10 becomes 12, and the conical row hands
        // the mean of 32 and 16, which is 24.
        QTest::newRow("compression, music wire")
            << "compression" << QStringList{"grade=SWP-B", "d=2", "De=18", "n=8", "L0=50", "L1=40", "L2=35"}
            << QStringList{"2", "18", "10"} << "琴钢线SWP" << 7.85;
        QTest::newRow("compression, open ends")
            << "compression"
            << QStringList{"grade=SW-C", "d=1.2", "De=10", "n=8.5", "ends=open", "L0=30", "L1=25", "L2=22"}
            << QStringList{"1.2", "10", "8.5"} << "碳钢线SWC" << 7.85;
        QTest::newRow("extension, two hook coils")
            << "extension" << QStringList{"grade=SUS304-WPB", "d=1", "De=10", "n=10", "L0=28", "L1=33", "L2=38"}
            << QStringList{"1", "10", "12"} << "不锈钢线SUS304" << 7.9;
        QTest::newRow("torsion, body coils")
            << "torsion" << QStringList{"grade=DH", "d=1.5", "De=14", "n=6", "theta1=30", "theta2=60"}
            << QStringList{"1.5", "14", "6"} << "碳钢线SWC" << 7.85;
        QTest::newRow("conical, the mean of its ends")
            << "conical" << QStringList{"grade=1.4310", "d=2", "De1=32", "De2=16", "n=6", "L0=40", "L1=30", "L2=20"}
            << QStringList{"2", "24", "8"} << "不锈钢线SUS304" << 7.9;
        QTest::newRow("phosphor bronze, no such material")
            << "compression" << QStringList{"grade=PB", "d=2", "De=18", "n=8", "L0=50", "L1=40", "L2=35"}
            << QStringList{"2", "18", "10"} << "" << 0.0;
    }

    void handsEachKindToTheWeightWindow()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, boxes);
        QFETCH(QString, material);
        QFETCH(double, density);
        auto* designer = qobject_cast<DesignerWindow*>(windows_->show(kDesignerWindowName));
        QVERIFY(designer);
        // findKind is dereferenced, so every row must name a kind the designer knows.
        KindPage* page = designer->page(*designer::findKind(kind.toStdString()));
        designer->tabs()->setCurrentWidget(page);
        fill(page, fields);
        QVERIFY(page->compute());
        const double mass = quantity(*page->outcome(), "mass");

        // weighSpring returns true when it has handed the spring on to the weight window.
        QVERIFY(designer->weighSpring());
        QWidget* weight = windows_->find("Form2");
        QVERIFY(weight);
        QCOMPARE((QStringList{box(weight, "Text1(0)")->text(), box(weight, "Text1(1)")->text(),
                              box(weight, "Text1(2)")->text()}),
                 boxes);
        // Box 3 is set to "0" on every hand-over.
        QCOMPARE(box(weight, "Text1(3)")->text(), QStringLiteral("0"));
        auto* combo = child<MaterialBox>(weight, "Combo1");
        // With no matching material, the combo keeps its own entry 不锈钢线SUS304 and Text5 stays
        // empty. Exactly one message, naming 磷青铜线, is shown with the weight window as its parent.
        if (material.isEmpty()) {
            // The window's own material stays, and nothing is weighed with it.
            QCOMPARE(combo->currentText(), QStringLiteral("不锈钢线SUS304"));
            QCOMPARE(box(weight, "Text5")->text(), QString());
            QCOMPARE(messages_.texts().size(), 1);
            QVERIFY(messages_.texts().front().contains(QStringLiteral("磷青铜线")));
            QCOMPARE(messages_.shown.front().parent.data(), weight);
            return;
        }
        QCOMPARE(combo->currentText(), material);
        // The same wire at the window's density, π as 3.1416 in single precision.
        const designer::Grade* grade = designer::findGrade(designer::fieldText(page->outcome()->inputs, "grade"));
        // Scales the designer's mass by the window's density over the grade's rho. For a grade
        // whose rho equals the window's density, the expected weight is the designer's mass
        // itself.
        const double expected = mass * density / grade->rho;
        const double weighed = box(weight, "Text5")->text().toDouble();
        QVERIFY2(std::fabs(weighed - expected) <= 1e-4 * expected + 1e-4,
                 qPrintable(QStringLiteral("%1 against %2").arg(weighed).arg(expected)));
        QVERIFY(messages_.shown.isEmpty());
    }

    // The quotation names the spring only while its weight box holds the
    // weight handed over: typed over or reset, the sheet no longer claims it.
    void quotationNamesTheSpringWhileItsWeightStands()
    {
        auto* designer = qobject_cast<DesignerWindow*>(windows_->show(kDesignerWindowName));
        KindPage* page = designer->page(designer::extensionKind);
        designer->tabs()->setCurrentWidget(page);
        fill(page, {"grade=SWP-A", "d=1", "De=10", "n=10", "L0=28", "L1=33", "L2=38"});
        QVERIFY(page->compute());
        QVERIFY(designer->quoteSpring());
        QWidget* quotation = windows_->find("Form7");
        QVERIFY(quotation);
        const QString handed = box(quotation, "Text19(4)")->text();
        // The text handed over is kept, so it can be typed back later to restore the claim.
        QCOMPARE(handed, weightText(quantity(*page->outcome(), "mass")));

        QVERIFY(QTest::qWaitForWindowActive(quotation));
        // Each call previews once more and reads the spring note from the newest recorded page.
        const auto printedSpring = [this] {
            pressKey(Qt::Key_P, Qt::ControlModifier);
            return quotedSpring(dialogs_.previewed.back());
        };
        QCOMPARE(printedSpring(), QStringLiteral("拉伸弹簧，琴钢线SWP-A，d × De × n：1 × 10 × 10，L0 28 mm"));
        // Any other weight, typed over the handed one, removes the spring from the sheet; typing
        // the exact handed text back restores it.
        typeInto(box(quotation, "Text19(4)"), QStringLiteral("3"));
        QCOMPARE(printedSpring(), QStringLiteral("<none>"));
        typeInto(box(quotation, "Text19(4)"), handed);
        QCOMPARE(printedSpring(), QStringLiteral("拉伸弹簧，琴钢线SWP-A，d × De × n：1 × 10 × 10，L0 28 mm"));
        // Command1 resets the window, after which the sheet names no spring again.
        QTest::mouseClick(child<QPushButton>(quotation, "Command1"), Qt::LeftButton);  // 重置
        QCOMPARE(printedSpring(), QStringLiteral("<none>"));
        QVERIFY(messages_.shown.isEmpty());
    }

    // Nothing computed, nothing handed on: a message, and no window opened.
    void handsOnNothingBeforeItIsComputed()
    {
        auto* designer = qobject_cast<DesignerWindow*>(windows_->show(kDesignerWindowName));
        KindPage* page = designer->page(designer::torsionKind);
        designer->tabs()->setCurrentWidget(page);
        // A freshly shown torsion tab has no outcome, so both hand-overs must refuse.
        QVERIFY(!page->outcome());
        QVERIFY(!designer->weighSpring());
        QVERIFY(!designer->quoteSpring());
        QVERIFY(!windows_->find("Form2"));
        QVERIFY(!windows_->find("Form7"));
        // One message per refused hand-over, the first parented to the designer, and neither the
        // weight window nor the quotation window is created.
        QCOMPARE(messages_.texts().size(), 2);
        QCOMPARE(messages_.shown.front().parent.data(), designer);
    }
};

// QTEST_MAIN builds the application and runs the private slots in order; the moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(SpringJobTest)
#include "spring_job_test.moc"

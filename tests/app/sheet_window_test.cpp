// A calculator window's sheet commands, offscreen: Ctrl+P and the right-click
// menu, the page they make from what the window shows, and the PDF export.

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "common/form.h"
#include "form_widgets.h"
#include "registry.h"
#include "sheet/page.h"
#include "sheet/sheet_actions.h"
#include "style.h"
#include "test_support.h"
#include "uiconfig.h"

using namespace kestrum;
using namespace kestrum::testing;

namespace {

const sheet::Rows* rowsHeaded(const sheet::Page& page, const QString& heading)
{
    for (const sheet::Block& b : page.blocks)
        if (const auto* rows = std::get_if<sheet::Rows>(&b); rows && rows->heading == heading) return rows;
    return nullptr;
}

QStringList notes(const sheet::Page& page)
{
    QStringList all;
    for (const sheet::Block& b : page.blocks)
        if (const auto* note = std::get_if<sheet::Note>(&b)) all << note->text;
    return all;
}

bool hasPicture(const sheet::Page& page)
{
    for (const sheet::Block& b : page.blocks)
        if (const auto* figure = std::get_if<sheet::Figure>(&b); figure && !figure->image.isNull()) return true;
    return false;
}

QAction* action(QWidget* window, const char* name)
{
    for (QAction* a : window->actions())
        if (a->objectName() == QLatin1String(name)) return a;
    return nullptr;
}

// A figure painted by its own code, recording where and how often it is painted.
struct Painted {
    QRectF box;
    int calls = 0;
};

sheet::Figure paintedFigure(Painted& painted, double maxHeightMm, double aspect, const QColor& color)
{
    return sheet::Figure{.caption = {},
                         .image = {},
                         .paint =
                             [&painted, color](QPainter& p, const QRectF& box) {
                                 ++painted.calls;
                                 painted.box = box;
                                 p.fillRect(box, color);
                             },
                         .aspect = aspect,
                         .maxHeightMm = maxHeightMm};
}

// A sheet framed as the printed ones are: title, heading, date, footer.
sheet::Page framedPage()
{
    sheet::Page page;
    page.title = QStringLiteral("Kestrum弹簧设计计算软件V2007");
    page.heading = QStringLiteral("校核");
    page.made = QDateTime(QDate(2026, 3, 1), QTime(9, 30));
    page.footer = sheet::programFooter();
    return page;
}

// A millimetre on a sheet's picture 840 px wide, as the sheet measures it:
// at the picture's whole dots per inch.
double sheetPxPerMm()
{
    return sheet::toImages(sheet::Page{}, 840).front().logicalDpiY() / 25.4;
}

// Where the first block of a framed page starts, and the height a figure
// there may take at most, in pixels of a page 840 px wide: found by a figure
// far taller than the page.
std::pair<double, double> roomOnAFramedPage()
{
    sheet::Page probe = framedPage();
    Painted tall;
    probe.blocks.push_back(paintedFigure(tall, 1000, 0.01, Qt::gray));
    sheet::toImages(probe, 840);
    return {tall.box.top(), tall.box.height()};
}

bool resultsAreInputs(const WindowTable& form)
{
    for (const Field& r : form.readouts) {
        bool input = false;
        for (const Field& i : form.inputs) input = input || i.name == r.name;
        if (!input) return false;
    }
    return true;
}

}  // namespace

class SheetWindowTest : public QObject, private WindowCases {
    Q_OBJECT

    RecordingSheetDialogs dialogs_;

    QWidget* open(std::string_view name)
    {
        QWidget* window = windows_->show(name);
        // A window shortcut answers only in the active window.
        if (window && !QTest::qWaitForWindowActive(window)) return nullptr;
        return window;
    }

private slots:
    void initTestCase() { installLook(); }

    void init()
    {
        startCase();
        dialogs_ = RecordingSheetDialogs{};
        windows_ = std::make_unique<WindowRegistry>(Services{messages_, shell_, &dialogs_});
    }

    void cleanup() { finishCase(); }

    void everyCalculatorPrintsWhatItShows_data()
    {
        QTest::addColumn<QString>("form");
        for (const WindowTable* form : allForms()) QTest::newRow(form->name.data()) << toQString(form->name);
    }

    // Ctrl+P before "=": the page names the window, shows the boxes as
    // they stand, and says that no result has been computed.
    void everyCalculatorPrintsWhatItShows()
    {
        QFETCH(QString, form);
        const WindowTable& table = *findForm(form.toStdString());
        QWidget* window = open(table.name);
        QVERIFY(window);

        QAction* print = action(window, sheet::kPrintActionName);
        QVERIFY(print);
        QVERIFY(action(window, sheet::kPdfActionName));
        QCOMPARE(print->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));

        pressKey(Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(dialogs_.previewed.size(), std::size_t(1));
        const sheet::Page& page = dialogs_.previewed.front();
        QCOMPARE(page.title, QString::fromUtf8(ui::kAppTitle));
        const QString caption = toQString(table.caption);
        QVERIFY(page.heading == caption || page.subheading == caption);
        QVERIFY(page.made.isValid());
        QVERIFY(page.footer.contains(QString::fromUtf8(ui::kAppTitle)));
        QVERIFY(hasPicture(page) == !window->findChildren<PictureView*>().isEmpty());

        // Every input's row holds its box's text, with the table's caption and unit.
        int inputRows = 0;
        for (const sheet::Block& b : page.blocks) {
            const auto* rows = std::get_if<sheet::Rows>(&b);
            if (!rows) continue;
            for (const sheet::Row& r : rows->rows)
                for (const Field& f : table.inputs)
                    if (r.label == toQString(f.label) && r.unit == toQString(f.unit) &&
                        r.value == child<QLineEdit>(window, f.name)->text())
                        ++inputRows;
        }
        QVERIFY(inputRows >= int(table.inputs.size()));

        const QString said = notes(page).join(QString());
        const bool saysNotYet = said.contains(QStringLiteral("尚未计算"));
        QCOMPARE(saysNotYet, !resultsAreInputs(table));
        if (saysNotYet) {
            // It names the button to press by its caption in this window ("=" or "计算").
            const QString button = child<QAbstractButton>(window, std::string(table.defaultButton))->text();
            QVERIFY2(said.contains(QStringLiteral("按“%1”").arg(button)), qPrintable(button + " / " + said));
        }
        QVERIFY(messages_.shown.isEmpty());
    }

    // The right-click menu lists the window's actions: both sheet commands,
    // then, after a separator, the compression window's hand-over to the designer.
    void rightClickMenuHasTheSheetCommands()
    {
        QWidget* window = open("Form8");
        QVERIFY(window);
        QStringList shown;
        // The menu runs its own loop; it is read and closed from inside it.
        QTimer::singleShot(0, this, [&shown] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* a : menu->actions()) shown << a->text();
                menu->close();
            }
        });
        const QPoint inside(5, window->height() - 5);  // on the window itself, below every box
        QContextMenuEvent event(QContextMenuEvent::Mouse, inside, window->mapToGlobal(inside));
        QApplication::sendEvent(window, &event);
        QCOMPARE(shown, QStringList({QStringLiteral("打印计算单…"), QStringLiteral("导出PDF…"), QString(),
                                     QStringLiteral("校核此弹簧…")}));
    }

    // The help window is built from a table as the calculators are, but has
    // nothing to print.
    void helpWindowHasNoSheet()
    {
        QWidget* help = open("Form11");
        QVERIFY(help);
        QVERIFY(help->actions().isEmpty());
        QCOMPARE(help->contextMenuPolicy(), Qt::DefaultContextMenu);
    }

    // After "=", the sheet's results are the read-outs' texts, exactly.
    void resultsAreTheShownTexts()
    {
        QWidget* window = open("Form2");
        const char* typed[] = {"2", "20", "10"};
        for (int i = 0; i < 3; ++i)
            typeInto(child<QLineEdit>(window, "Text1(" + std::to_string(i) + ")"), QString::fromLatin1(typed[i]));
        pressKey(Qt::Key_Return);
        const QString weight = child<QLineEdit>(window, "Text5")->text();
        QVERIFY(!weight.isEmpty());

        pressKey(Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(dialogs_.previewed.size(), std::size_t(1));
        const sheet::Page& page = dialogs_.previewed.front();
        const sheet::Rows* results = rowsHeaded(page, QStringLiteral("计算结果"));
        QVERIFY(results);
        QCOMPARE(results->rows.size(), std::size_t(1));
        QCOMPARE(results->rows[0].value, weight);
        QCOMPARE(results->rows[0].label, QStringLiteral("3.你的弹簧重量："));
        QCOMPARE(results->rows[0].unit, QStringLiteral("g/pcs"));
        QVERIFY(notes(page).isEmpty());
        const sheet::Rows* material = rowsHeaded(page, QStringLiteral("材料"));
        QVERIFY(material);
        QCOMPARE(material->rows[0].value, QStringLiteral("不锈钢线SUS304"));
    }

    // The quotation's preview asks how many springs: a positive whole number
    // gives the page 数量 and 合计 (the price shown times it, to the fen); an
    // empty box gives the page as without it; anything else is not taken.
    // The other calculators' previews ask nothing.
    void quotationPreviewTakesAQuantity()
    {
        QWidget* window = open("Form7");
        QVERIFY(window);
        const char* typed[] = {"120", "9.8", "2.5", "80", "15", "6"};
        for (int i = 0; i < 6; ++i)
            typeInto(child<QLineEdit>(window, "Text19(" + std::to_string(i) + ")"), QString::fromLatin1(typed[i]));
        QTest::mouseClick(child<QWidget>(window, "Command11"), Qt::LeftButton);
        QCOMPARE(child<QLineEdit>(window, "Text24")->text(), QStringLiteral("0.2221"));

        pressKey(Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(dialogs_.previewed.size(), std::size_t(1));
        QCOMPARE(dialogs_.fields.size(), std::size_t(1));
        const sheet::PreviewField& field = dialogs_.fields.front();
        QCOMPARE(field.label, QStringLiteral("数量："));
        const auto blankLabels = [](const sheet::Page& page) {
            QStringList labels;
            for (const sheet::Block& b : page.blocks)
                if (const auto* lines = std::get_if<sheet::BlankLines>(&b))
                    for (const QString& l : lines->labels) labels << l;
            return labels;
        };
        const QStringList unordered = {"客户：", "品名/图号：",      "数量：",
                                       "交期：", "报价人（签字）：", "客户确认（签字）："};
        QCOMPARE(blankLabels(dialogs_.previewed.front()), unordered);
        QVERIFY(!rowsHeaded(dialogs_.previewed.front(), QStringLiteral("订货")));

        // 0.2221 × 333 = 73.9593.
        const std::optional<sheet::Page> ordered = field.page(QStringLiteral(" 333 "));
        QVERIFY(ordered);
        const sheet::Rows* order = rowsHeaded(*ordered, QStringLiteral("订货"));
        QVERIFY(order);
        QCOMPARE(order->rows.size(), std::size_t(2));
        QCOMPARE(order->rows[0].label + order->rows[0].value + order->rows[0].unit, QStringLiteral("数量：333个"));
        QCOMPARE(order->rows[1].label + order->rows[1].value + order->rows[1].unit, QStringLiteral("合计：73.96元"));
        QVERIFY(!blankLabels(*ordered).contains(QStringLiteral("数量：")));
        QVERIFY(blankLabels(*ordered).contains(QStringLiteral("交期：")));

        const std::optional<sheet::Page> none = field.page(QString());
        QVERIFY(none);
        QCOMPARE(blankLabels(*none), unordered);
        QVERIFY(!rowsHeaded(*none, QStringLiteral("订货")));
        for (const char* refused : {"0", "-5", "2.5", "12abc", "１０", "1000000001"})
            QVERIFY2(!field.page(QString::fromUtf8(refused)), refused);

        // The price not yet computed: the quantity stands, the total is said to be missing.
        typeInto(child<QLineEdit>(window, "Text24"), QString());
        const std::optional<sheet::Page> unpriced = field.page(QStringLiteral("10"));
        QVERIFY(unpriced);
        const sheet::Rows* noTotal = rowsHeaded(*unpriced, QStringLiteral("订货"));
        QVERIFY(noTotal);
        QCOMPARE(noTotal->rows[1].value, QStringLiteral("（单价未计算）"));

        QWidget* weight = open("Form2");
        QVERIFY(weight);
        pressKey(Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(dialogs_.previewed.size(), std::size_t(2));
        QCOMPARE(dialogs_.fields.size(), std::size_t(1));
        QVERIFY(messages_.shown.isEmpty());
    }

    void exportWritesAPdfWhereTheUserChose()
    {
        QTemporaryDir dir;
        QWidget* window = open("Form7");
        dialogs_.fileName = dir.filePath(QStringLiteral("quote.pdf"));
        action(window, sheet::kPdfActionName)->trigger();
        QVERIFY(dialogs_.suggestions.value(0).endsWith(QStringLiteral("弹簧报价.pdf")));
        QFile pdf(dialogs_.fileName);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
        QVERIFY(pdf.size() > 1000);
        QVERIFY(messages_.shown.isEmpty());
    }

    void exportCancelledOrFailedWritesNothing()
    {
        QWidget* window = open("Form3");
        dialogs_.fileName.clear();
        action(window, sheet::kPdfActionName)->trigger();
        QVERIFY(messages_.shown.isEmpty());

        dialogs_.fileName = QStringLiteral("/nonexistent-dir/sheet.pdf");
        action(window, sheet::kPdfActionName)->trigger();
        QCOMPARE(messages_.shown.size(), 1);
        QVERIFY(messages_.shown[0].text.contains(dialogs_.fileName));
        QCOMPARE(messages_.shown[0].parent.data(), window);
        messages_.shown.clear();

        // A preview that cannot be shown is told, not silently dropped.
        dialogs_.previewSucceeds = false;
        action(window, sheet::kPrintActionName)->trigger();
        QCOMPARE(messages_.shown.size(), 1);
    }

    // A figure that would be left out, or squeezed under half its height,
    // goes on a second page at its full size, framed as the first; one
    // squeezed less stays where it is, as before. `roomMm` is what the
    // blocks before it leave it.
    void figureWithoutRoomGoesOnANewPage_data()
    {
        QTest::addColumn<double>("roomMm");
        QTest::addColumn<int>("pages");
        QTest::addColumn<double>("heightMm");
        QTest::newRow("fits") << 60.0 << 1 << 50.0;
        QTest::newRow("squeezed to 80%") << 40.0 << 1 << 40.0;
        QTest::newRow("squeezed to 54%") << 27.0 << 1 << 27.0;
        QTest::newRow("squeezed to 46%") << 23.0 << 2 << 50.0;
        QTest::newRow("squeezed to 20%") << 10.0 << 2 << 50.0;
        QTest::newRow("no room") << 3.0 << 2 << 50.0;
    }
    void figureWithoutRoomGoesOnANewPage()
    {
        QFETCH(double, roomMm);
        QFETCH(int, pages);
        QFETCH(double, heightMm);
        const double pxPerMm = sheetPxPerMm();
        const auto [top, available] = roomOnAFramedPage();
        // The filler and the gap under it (1 + 6 mm) leave the room asked for.
        const double fillerMm = available / pxPerMm - 7 - roomMm;
        sheet::Page page = framedPage();
        Painted filler, figure, after;
        page.blocks.push_back(paintedFigure(filler, fillerMm, 0.5, Qt::blue));
        page.blocks.push_back(paintedFigure(figure, 50, 2.0, Qt::red));
        // On a new page there is room for one more.
        if (pages > 1) page.blocks.push_back(paintedFigure(after, 10, 1.0, Qt::green));
        const std::vector<QImage> images = sheet::toImages(page, 840);
        QCOMPARE(int(images.size()), pages);
        QCOMPARE(filler.calls, 1);
        QCOMPARE(figure.calls, 1);
        QVERIFY2(qAbs(filler.box.height() - fillerMm * pxPerMm) < 1, qPrintable(QString::number(filler.box.height())));
        QVERIFY2(qAbs(figure.box.height() - heightMm * pxPerMm) < 1, qPrintable(QString::number(figure.box.height())));
        QVERIFY(qAbs(figure.box.width() / figure.box.height() - 2.0) < 0.01);
        const QImage& last = images.back();
        QCOMPARE(last.pixelColor(figure.box.center().toPoint()), QColor(Qt::red));
        if (pages == 1) {
            QVERIFY(figure.box.top() > filler.box.bottom());
            QCOMPARE(sheet::toImage(page, 840), images.front());
            return;
        }
        // On the new page the figure is the first block, under the same
        // title, heading and date, over the same footer; the first page
        // keeps the filler and nothing of the figure's.
        QVERIFY(qAbs(figure.box.top() - top) < 1);
        // What follows the figure follows it onto its page.
        QCOMPARE(after.calls, 1);
        QCOMPARE(last.pixelColor(after.box.center().toPoint()), QColor(Qt::green));
        QVERIFY(after.box.top() > figure.box.bottom());
        const int headerRows = int(top) - 2, footerTop = int(top + available) + 4;
        QCOMPARE(images[1].copy(0, 0, 840, headerRows), images[0].copy(0, 0, 840, headerRows));
        // The footer is the same but for the page's number at its right end.
        QCOMPARE(images[1].copy(0, footerTop, 700, images[1].height() - footerTop),
                 images[0].copy(0, footerTop, 700, images[0].height() - footerTop));
        QVERIFY(images[1].copy(700, footerTop, 140, images[1].height() - footerTop) !=
                images[0].copy(700, footerTop, 140, images[0].height() - footerTop));
        int red = 0;
        for (int y = 0; y < images[0].height(); y += 2)
            for (int x = 0; x < images[0].width(); x += 2) red += images[0].pixelColor(x, y) == QColor(Qt::red);
        QCOMPARE(red, 0);
        QCOMPARE(images[0].pixelColor(filler.box.center().toPoint()), QColor(Qt::blue));
        // As one picture, page under page.
        const QImage all = sheet::toImage(page, 840);
        QVERIFY(all.height() > 2 * images[0].height());
        QCOMPARE(all.copy(0, 0, 840, images[0].height()), images[0]);
        QCOMPARE(all.copy(0, all.height() - images[1].height(), 840, images[1].height()), images[1]);
    }

    // A table is drawn smaller to stay on its page, as it always was, as
    // long as its text stays readable; one that would shrink under three
    // quarters of its size (its twelve cells take 32.6 mm), or that is left
    // no room at all, goes on to a new page.
    void tableGoesOnWhenItWouldNotRead_data()
    {
        QTest::addColumn<double>("roomMm");
        QTest::addColumn<int>("pages");
        QTest::newRow("shrunk a little") << 30.0 << 1;
        QTest::newRow("shrunk past reading") << 20.0 << 2;
        QTest::newRow("no room") << 3.0 << 2;
    }
    void tableGoesOnWhenItWouldNotRead()
    {
        QFETCH(double, roomMm);
        QFETCH(int, pages);
        const double pxPerMm = sheetPxPerMm();
        const auto [top, available] = roomOnAFramedPage();
        sheet::Page page = framedPage();
        Painted filler;
        page.blocks.push_back(paintedFigure(filler, available / pxPerMm - 7 - roomMm, 0.5, Qt::blue));
        sheet::Table table;
        table.heading = QStringLiteral("计算结果");
        table.columns = 2;
        for (int i = 0; i < 12; ++i)
            table.cells.push_back(
                {QStringLiteral("载荷 F%1").arg(i), QStringLiteral("12.5"), QStringLiteral("N"), {}, {}});
        page.blocks.push_back(table);
        const std::vector<QImage> images = sheet::toImages(page, 840);
        QCOMPARE(int(images.size()), pages);
        // The table's ink lies under the filler on the first page, or under the header on the second.
        const QImage& last = images.back();
        const int from = pages == 1 ? int(filler.box.bottom()) + 2 : int(top);
        int ink = 0;
        for (int y = from; y < from + int(roomMm * pxPerMm); ++y)
            for (int x = 0; x < last.width(); ++x) ink += qGray(last.pixel(x, y)) < 128;
        QVERIFY2(ink > 50, qPrintable(QString::number(ink)));
    }

    // A list longer than a page (the search's, up to a thousand designs)
    // goes on over as many pages as it needs, its column titles at the head
    // of each, and so do rows after it: no line is left out, none is drawn
    // twice, none runs into the footer.
    void longListsGoOnOverThePages()
    {
        sheet::Page page = framedPage();
        sheet::Listing list{QStringLiteral("满足要求的设计"), {QStringLiteral("序号"), QStringLiteral("线径")}, {}};
        for (int i = 1; i <= 150; ++i)
            list.rows.push_back({{QStringLiteral("L%1").arg(i, 3, 10, QLatin1Char('0'))}, {QStringLiteral("2")}});
        page.blocks.push_back(list);
        sheet::Rows rows{QStringLiteral("备注"), {}};
        for (int i = 1; i <= 80; ++i)
            rows.rows.push_back({QStringLiteral("R%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("x"), {}});
        page.blocks.push_back(rows);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("long.pdf"));
        QVERIFY(sheet::writePdf(page, pdf));
        QProcess reader;
        reader.start(QStringLiteral("pdftotext"),
                     {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
        QVERIFY(reader.waitForFinished(60000));
        const QString text = QString::fromUtf8(reader.readAllStandardOutput());
        const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        QVERIFY2(pages.size() >= 4, qPrintable(QString::number(pages.size())));
        for (int i = 1; i <= 150; ++i) QCOMPARE(text.count(QStringLiteral("L%1").arg(i, 3, 10, QLatin1Char('0'))), 1);
        for (int i = 1; i <= 80; ++i) QCOMPARE(text.count(QStringLiteral("R%1").arg(i, 3, 10, QLatin1Char('0'))), 1);
        for (int n = 0; n < pages.size(); ++n) {
            const QString& one = pages[n];
            if (one.contains(QLatin1Char('L'))) QVERIFY(one.contains(QStringLiteral("序号")));
            // Each page of a sheet of several says which it is.
            QCOMPARE(one.count(QStringLiteral("第 %1 页").arg(n + 1)), 1);
            // The footer closes every page: nothing of the list or the rows comes after it.
            const qsizetype footer = one.lastIndexOf(QStringLiteral("Kestrum"));
            QVERIFY(footer >= 0);
            QVERIFY(!one.mid(footer).contains(QRegularExpression(QStringLiteral("[LR][0-9]{3}"))));
        }
    }

    // A figure drawn by its owner's code gets a box on the page, at its
    // proportions, below what comes before it.
    void figuresArePaintedInTheirPlace()
    {
        sheet::Page page;
        page.heading = QStringLiteral("校核");
        page.blocks.push_back(
            sheet::Rows{QStringLiteral("输入"), {{QStringLiteral("线径："), QStringLiteral("2"), {}}}});
        QRectF given;
        int calls = 0;
        page.blocks.push_back(sheet::Figure{.caption = {},
                                            .image = {},
                                            .paint =
                                                [&](QPainter& p, const QRectF& box) {
                                                    ++calls;
                                                    given = box;
                                                    p.fillRect(box, Qt::red);
                                                },
                                            .aspect = 2.0,
                                            .maxHeightMm = 50});
        const QImage image = sheet::toImage(page, 840);
        QCOMPARE(calls, 1);
        QVERIFY(qAbs(given.width() / given.height() - 2.0) < 0.01);
        const double pxPerMm = 840 / 210.0;
        QVERIFY(qAbs(given.height() - 50 * pxPerMm) < 1);
        QVERIFY(given.top() > 40 * pxPerMm);  // below the heading and the rows
        QCOMPARE(image.pixelColor(given.center().toPoint()), QColor(Qt::red));
        QCOMPARE(image.pixelColor(5, 5), QColor(Qt::white));
    }
};

QTEST_MAIN(SheetWindowTest)
#include "sheet_window_test.moc"

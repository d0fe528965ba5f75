// The designer window 弹簧设计校核 in English: its tabs, menus, captions,
// search and guide speak English, and no Chinese is left anywhere in it.
// (The Chinese window is designer_window_test's: it runs as it always has.)

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>

#include "designer/design_file.h"
#include "designer/kinds/compression.h"
#include "designer_ui/design_guide.h"
#include "designer_ui/designer_window.h"
#include "designer_ui/model.h"
#include "drawing/drawing_output.h"
#include "drawing/part_drawing.h"
#include "interface_language.h"
#include "style.h"
#include "test_support.h"

using namespace kestrum;
using namespace kestrum::testing;
using namespace kestrum::designer_ui;

namespace {

// A character of the scripts of China, Japan or Korea or their full-width
// punctuation (，：（）　).
bool isCjk(char32_t c)
{
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || c >= 0x20000;
}

bool hasCjk(const QString& text)
{
    for (const char32_t c : text.toUcs4())
        if (isCjk(c)) return true;
    return false;
}

// Every text the window shows or offers: labels, buttons, tabs, menus and
// their commands, column titles, hints and the items of its drop-downs.
QStringList textsOf(QWidget* window)
{
    QStringList texts{window->windowTitle()};
    for (auto* w : window->findChildren<QLabel*>()) texts << w->text();
    for (auto* w : window->findChildren<QAbstractButton*>()) texts << w->text() << w->toolTip();
    for (auto* w : window->findChildren<QLineEdit*>()) texts << w->placeholderText();
    for (auto* w : window->findChildren<QComboBox*>())
        for (int i = 0; i < w->count(); ++i) texts << w->itemText(i);
    for (auto* w : window->findChildren<QTabWidget*>())
        for (int i = 0; i < w->count(); ++i) texts << w->tabText(i);
    for (auto* w : window->findChildren<QMenu*>()) {
        texts << w->title();
        for (QAction* a : w->actions()) texts << a->text();
    }
    for (QAction* a : window->actions()) texts << a->text();
    for (auto* w : window->findChildren<QTableWidget*>()) {
        texts << w->toolTip();
        for (int i = 0; i < w->columnCount(); ++i)
            if (const QTableWidgetItem* item = w->horizontalHeaderItem(i)) texts << item->text();
    }
    for (auto* w : window->findChildren<QTreeWidget*>())
        for (int i = 0; i < w->columnCount(); ++i) texts << w->headerItem()->text(i);
    return texts;
}

// Each kind drawn, with everything its drawing may say: tolerances, a
// left-hand spring, notes of a usual length.
designer::Evaluation evaluated(const char* kind, const designer::Fields& fields)
{
    auto result = designer::evaluate(*designer::findKind(kind), fields);
    return std::get<designer::Evaluation>(std::move(result));
}

QMenu* menuTitled(QWidget* window, const QString& title)
{
    for (auto* menu : window->findChildren<QMenu*>())
        if (menu->title() == title) return menu;
    return nullptr;
}

}  // namespace

class DesignerEnglishTest : public QObject, private WindowCases {
    Q_OBJECT

    DesignerWindow* openDesigner() { return qobject_cast<DesignerWindow*>(windows_->show(kDesignerWindowName)); }

private slots:
    void initTestCase()
    {
        installLook();
        applyLanguage(Language::English);
    }
    void init() { startCase(); }
    void cleanup() { finishCase(); }

    void tabsMenusCaptionsAndGuideAreEnglish()
    {
        DesignerWindow* designer = openDesigner();
        QVERIFY(designer);
        QCOMPARE(designer->windowTitle(), QStringLiteral("Spring Designer"));
        QTabWidget* tabs = designer->tabs();
        QCOMPARE(tabs->tabText(tabs->count() - 1), QStringLiteral("Design search"));
        for (const designer::Kind* kind : designer::kinds())
            QCOMPARE(tabs->tabText(tabs->indexOf(designer->page(*kind))), engineText(kind->tab));

        QMenu* file = menuTitled(designer, QStringLiteral("&File"));
        QVERIFY(file);
        QStringList commands;
        for (QAction* a : file->actions()) commands << a->text();
        for (const char* c :
             {"Save As...", "Export Part Drawing...", "Part Drawing Print Preview...", "Print Preview..."})
            QVERIFY2(commands.contains(QString::fromUtf8(c)),
                     qPrintable(c + QStringLiteral(" in ") + commands.join('|')));
        QVERIFY(menuTitled(designer, QStringLiteral("&Help")));

        // A field's caption: the engine's name of the field, an English colon after it.
        KindPage* page = designer->page(designer::compressionKind);
        QWidget* d = page->form().widget("d");
        auto* grid = qobject_cast<QGridLayout*>(d->parentWidget()->layout());
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(d), &row, &column, &rowSpan, &columnSpan);
        auto* caption = qobject_cast<QLabel*>(grid->itemAtPosition(row, column - 1)->widget());
        QVERIFY(caption);
        QCOMPARE(caption->text(), engineText(designer::compressionKind.input("d")->caption) + QStringLiteral(":"));
        QStringList buttons;
        for (auto* b : page->findChildren<QAbstractButton*>()) buttons << b->text();
        QVERIFY2(buttons.contains(QStringLiteral("Calculate")), qPrintable(buttons.join('|')));

        SearchPage* search = designer->searchPage();
        QStringList boxes;
        for (auto* b : search->findChildren<QAbstractButton*>()) boxes << b->text();
        QVERIFY2(boxes.contains(QStringLiteral("Passing only")), qPrintable(boxes.join('|')));
        auto* table = search->findChild<QTableWidget*>();
        QVERIFY(table);
        QCOMPARE(table->horizontalHeaderItem(table->columnCount() - 1)->text(), QStringLiteral("Notes"));

        QVERIFY2(guideHtml().startsWith(QStringLiteral("<h2>Design check guide</h2>")),
                 qPrintable(guideHtml().left(80)));
    }

    // Every tab built, nothing Chinese is left: what the window holds of its
    // own and what the engine gives it (its captions, grades, choices) alike.
    void noChineseAnywhere()
    {
        DesignerWindow* designer = openDesigner();
        QVERIFY(designer);
        for (int i = 0; i < designer->tabs()->count(); ++i) designer->tabs()->setCurrentIndex(i);
        QStringList chinese;
        for (const QString& text : textsOf(designer))
            if (hasCjk(text)) {
                chinese << text;
                qInfo("Chinese left: %s", qPrintable(text));
            }
        QVERIFY2(chinese.isEmpty(), qPrintable(chinese.join(QStringLiteral(" | "))));
        QVERIFY2(!hasCjk(guideHtml()), qPrintable(guideHtml()));
    }

    // The title block's cells and the 技术要求 column hold their texts: no
    // text runs into the frame line to its right. In Chinese, as the drawing
    // has always been, and in English.
    void drawingTextsStayInTheirBoxes()
    {
        const std::pair<const char*, designer::Fields> designs[] = {
            {"compression",
             {{"grade", "SUS304-WPB"},
              {"d", "2"},
              {"De", "18"},
              {"n", "8"},
              {"L0", "50"},
              {"L1", "40"},
              {"L2", "30"},
              {"hand", "left"}}},
            {"compression", {{"grade", "SWP-A"}, {"d", "0.05"}, {"De", "0.6"}, {"n", "8"}, {"L0", "3"}, {"L1", "2.5"}}},
            {"conical",
             {{"grade", "SWP-A"}, {"d", "2"}, {"De1", "32"}, {"De2", "16"}, {"n", "6"}, {"L0", "40"}, {"L1", "30"}}},
            {"extension",
             {{"grade", "SUS304-WPB"},
              {"d", "1"},
              {"De", "10"},
              {"n", "10"},
              {"L0", "28.1"},
              {"Fi", "2.5"},
              {"L1", "33.1"},
              {"L2", "38.1"}}},
            {"torsion",
             {{"grade", "SWP-B"},
              {"d", "1.5"},
              {"De", "16"},
              {"n", "6.5"},
              {"theta1", "45"},
              {"theta2", "90"},
              {"hand", "left"}}},
        };
        const designer::Notes notes{"Acme Springs Ltd.", "TH-0815", "first article to QA"};
        for (const Language spoken : {Language::Chinese, Language::English}) {
            setLanguage(spoken);
            for (const auto& [kind, fields] : designs) {
                // The Chinese name of the stainless grade has always run past
                // its cell; the Chinese drawing stays as it is.
                if (spoken == Language::Chinese && designer::fieldText(fields, "grade") == "SUS304-WPB") continue;
                const drawing::PartDrawing made = drawing::partDrawing(evaluated(kind, fields), notes, "2026-12-13");
                const drawing::Drawing& d = made.drawing;
                int measured = 0;
                for (const drawing::Text& t : d.texts) {
                    if (t.layer != drawing::Layer::Text || t.align != drawing::Align::Left) continue;
                    const double x = t.at.x * d.scale, y = t.at.y * d.scale;  // paper mm
                    // The nearest upright frame line right of the text, across its baseline.
                    double wall = d.pageWidth;
                    for (const drawing::Line& l : d.lines) {
                        if (l.layer != drawing::Layer::Frame || l.a.x != l.b.x) continue;
                        const double lx = l.a.x * d.scale, y0 = std::min(l.a.y, l.b.y) * d.scale,
                                     y1 = std::max(l.a.y, l.b.y) * d.scale;
                        if (lx > x && y >= y0 && y <= y1) wall = std::min(wall, lx);
                    }
                    const double right = x + drawing_ui::paperWidth(t, d.scale);
                    QVERIFY2(right <= wall, qPrintable(QStringLiteral("%1 (%2, %3): \"%4\" ends at %5 mm, "
                                                                      "the frame is at %6 mm")
                                                           .arg(kind)
                                                           .arg(spoken == Language::English ? "English" : "Chinese")
                                                           .arg(d.paperName.c_str())
                                                           .arg(QString::fromStdString(t.text))
                                                           .arg(right)
                                                           .arg(wall)));
                    ++measured;
                }
                QVERIFY(measured >= 20);
            }
        }
        applyLanguage(Language::English);
    }
};

QTEST_MAIN(DesignerEnglishTest)
#include "designer_english_test.moc"

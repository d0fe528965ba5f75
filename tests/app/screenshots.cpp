// Renders every window to PNG, for a reviewer to look at: the main window,
// the help window and every calculator the registry holds, as they open;
// then the main window, a calculator, the designer and a sheet in English,
// named *-en.png.
// Usage: kestrum_screenshots OUTPUT_DIR   (run with QT_QPA_PLATFORM=offscreen)

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <cstdio>

#include "designer/kinds/conical.h"
#include "designer_ui/designer_window.h"
#include "fonts.h"
#include "help_form.h"
#include "interface_language.h"
#include "main_window.h"
#include "main_window_art.h"
#include "qt_text.h"
#include "quote/quotation.h"
#include "registry.h"
#include "sheet/form_sheet.h"
#include "style.h"
#include "window_registry.h"

namespace {

// Nothing is pressed or clicked here; these only keep the desktop out of it.
class NoMessages final : public kestrum::MessageBoxes {
public:
    // Messages go to standard error as "message: TEXT" instead of opening a dialog.
    void show(QWidget*, const QString& text) override { std::fprintf(stderr, "message: %s\n", qPrintable(text)); }
    // Every question is answered with its last answer: three answers give 2, and an empty list
    // gives -1.
    int ask(QWidget* parent, const QString& text, const QStringList& answers) override
    {
        show(parent, text);
        return static_cast<int>(answers.size()) - 1;
    }
};

// Opening the home page or mail does nothing, and starting the calculator program reports failure.
class NoShell final : public kestrum::Shell {
public:
    void openHomePage() override {}
    void openMailTo() override {}
    bool startCalculatorProgram() override { return false; }
};

// Saves a grab of the window as DIR/NAME.png, prints the path on success, and reports to standard
// error and returns false when the image cannot be written.
bool save(QWidget* window, const QDir& dir, const QString& name)
{
    // Pending layout and paint events are handled first, so the grab shows the window as it stands
    // after the last change.
    QCoreApplication::processEvents();
    const QString path = dir.filePath(name + QStringLiteral(".png"));
    if (!window->grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// The designer's worked compression spring.
void prefillExample(kestrum::designer_ui::DesignerWindow& designer)
{
    // The keys are the designer's input names; the values are typed text, not numbers.
    kestrum::designer_ui::Prefill example;
    example.fields = {{"grade", QStringLiteral("SWP-A")}, {"d", QStringLiteral("2")},   {"De", QStringLiteral("20")},
                      {"n", QStringLiteral("8")},         {"L0", QStringLiteral("60")}, {"L1", QStringLiteral("45")},
                      {"L2", QStringLiteral("22")}};
    designer.prefill(example);
}

// The README's English pictures: the windows opened once English is spoken,
// as a user who chose it in the language menu sees them.
bool englishScreenshots(const QDir& dir, kestrum::MessageBoxes& messages, kestrum::Shell& shell)
{
    // Windows from the first pass are hidden so that only the windows built below, after the
    // switch, are on screen.
    for (QWidget* window : QApplication::topLevelWidgets()) window->hide();
    kestrum::applyLanguage(kestrum::Language::English);
    QCoreApplication::processEvents();
    // A second registry, so every window is built anew under the new language instead of reusing
    // one built earlier.
    kestrum::WindowRegistry windows({messages, shell});

    bool ok = true;
    auto* mainWindow = new kestrum::MainWindow(windows, {messages, shell});
    // The timer is stopped so the window does not change between the tick below and the grab.
    mainWindow->findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
    mainWindow->show();
    mainWindow->Timer1_Timer();
    ok &= save(mainWindow, dir, QStringLiteral("Form1-en"));

    // The compression spring calculator, worked, and its sheet.
    QWidget* compression = windows.show("Form8");
    // Without the compression window the rest of the English pass is skipped and the pass fails.
    if (!compression) return false;
    // Each pair is a box name and its typed text; a box the window lacks is passed over.
    const std::pair<const char*, const char*> typed[] = {
        {"Text1(0)", "1.2"}, {"Text1(1)", "10"}, {"Text1(2)", "8"}, {"Text1(3)", "5"}, {"Text1(4)", "10"}};
    for (const auto& [name, text] : typed)
        if (auto* box = compression->findChild<QLineEdit*>(QString::fromLatin1(name)))
            box->setText(QString::fromLatin1(text));
    // The press computes the results, so both the window and its sheet show them.
    if (auto* press = compression->findChild<QPushButton*>(QStringLiteral("Command1"))) press->click();
    ok &= save(compression, dir, QStringLiteral("Form8-en"));
    const kestrum::WindowTable* form = kestrum::windowTable("Form8");
    if (!form) return false;
    const QString sheetPath = dir.filePath(QStringLiteral("Sheet-compression-en.png"));
    // The sheet is rendered from the window's current boxes and the current time, then saved
    // beside the PNGs.
    ok &= kestrum::sheet::toImage(kestrum::sheet::formPage(*compression, *form, QDateTime::currentDateTime()), 1240)
              .save(sheetPath);
    std::printf("%s\n", qPrintable(sheetPath));

    using namespace kestrum::designer_ui;
    auto* designer = qobject_cast<DesignerWindow*>(windows.show(kDesignerWindowName));
    if (!designer) return false;
    prefillExample(*designer);
    ok &= save(designer, dir, QStringLiteral("Designer-en"));
    return ok;
}

}  // namespace

// Exits 2 on wrong usage, 1 when the folder cannot be made or any picture fails, and 0 otherwise.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: kestrum_screenshots OUTPUT_DIR\n");
        return 2;
    }
    QDir dir;
    // mkpath also creates missing parent folders and succeeds when the folder already exists.
    if (!dir.mkpath(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    dir.setPath(QString::fromLocal8Bit(argv[1]));

    kestrum::installLook();
    NoMessages messages;
    NoShell shell;
    kestrum::WindowRegistry windows({messages, shell});

    bool ok = true;
    auto* mainWindow = new kestrum::MainWindow(windows, {messages, shell});
    mainWindow->findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
    mainWindow->show();
    mainWindow->Timer1_Timer();  // one tick: the clock line shows
    ok &= save(mainWindow, dir, QStringLiteral("Form1"));

    // The help window is saved under its own form name.
    ok &= save(windows.show(kestrum::help::form().name), dir, kestrum::toQString(kestrum::help::form().name));
    // Each registered calculator is saved as it first opens, before anything is typed.
    for (const kestrum::WindowTable* form : kestrum::allForms())
        ok &= save(windows.show(form->name), dir, kestrum::toQString(form->name));

    // The designer with a worked compression spring.
    using namespace kestrum::designer_ui;
    // If the designer window cannot be had, every designer picture is skipped and the run fails.
    if (auto* designer = qobject_cast<DesignerWindow*>(windows.show(kDesignerWindowName))) {
        prefillExample(*designer);
        ok &= save(designer, dir, QStringLiteral("Designer"));

        // A conical spring past its first coil's bottoming.
        Prefill cone;
        // Setting the kind switches the designer to the conical spring before its fields are
        // filled.
        cone.kind = &kestrum::designer::conicalKind;
        cone.fields = {{"grade", QStringLiteral("SWP-A")}, {"d", QStringLiteral("2")},   {"De1", QStringLiteral("32")},
                       {"De2", QStringLiteral("16")},      {"n", QStringLiteral("6")},   {"L0", QStringLiteral("40")},
                       {"L1", QStringLiteral("30")},       {"L2", QStringLiteral("20")}, {"Lc", QStringLiteral("16")}};
        designer->prefill(cone);
        ok &= save(designer, dir, QStringLiteral("Designer-conical"));

        // Its backwards search, with a list: a customer's two loads, no wider than 12 mm.
        designer->setWindowOpener([&windows](std::string_view name) { return windows.show(name); });
        designer->showSearch();
        SearchPage* search = designer->searchPage();
        for (const auto& [key, text] :
             {std::pair{"F1", "50"}, {"L1", "40"}, {"F2", "100"}, {"L2", "30"}, {"De_max", "12"}})
            search->form().set(key, QString::fromLatin1(text));
        search->search();
        ok &= save(designer, dir, QStringLiteral("Designer-search"));
        const QString listPath = dir.filePath(QStringLiteral("Search-sheet.png"));
        ok &= kestrum::sheet::toImage(designer->currentPage(), 1240).save(listPath);
        std::printf("%s\n", qPrintable(listPath));

        // The lightest design that passes everything, weighed and quoted for 1000 springs.
        search->table()->cellDoubleClicked(0, 0);
        // Weighing and quoting hand the picked design to the Form2 and Form7 windows.
        designer->weighSpring();
        ok &= save(windows.find("Form2"), dir, QStringLiteral("Form2-from-designer"));
        designer->quoteSpring();
        if (QWidget* quotation = windows.find("Form7")) {
            // Six cost boxes; the null at index 4 leaves Text19(4) as quoting left it.
            const char* costs[] = {"36", "12", "3", "45", nullptr, "17"};
            for (int i = 0; i < 6; ++i)
                if (auto* box = quotation->findChild<QLineEdit*>(QStringLiteral("Text19(%1)").arg(i)); box && costs[i])
                    box->setText(QString::fromLatin1(costs[i]));
            if (auto* equals = quotation->findChild<QPushButton*>(QStringLiteral("Command11"))) equals->click();
            const kestrum::sheet::Page offer =
                kestrum::sheet::formPage(*quotation, kestrum::quotation::form, QDateTime::currentDateTime(), 1000);
            const QString path = dir.filePath(QStringLiteral("Quotation-sheet.png"));
            ok &= kestrum::sheet::toImage(offer, 1240).save(path);
            std::printf("%s\n", qPrintable(path));
        } else {
            ok = false;
        }
    } else {
        ok = false;
    }
    // The English pass runs last because it switches the language for the whole application and
    // hides every window shown so far.
    ok &= englishScreenshots(dir, messages, shell);
    return ok ? 0 : 1;
}

/*
 * Runs the --sheet command. It reads argv into a form, an output path and NAME=TEXT assignments,
 * and takes the first SheetKind in kKinds whose accepts takes the form. That kind checks the
 * assignments before any QApplication exists; only then does Qt start offscreen, the kind's make
 * build the page, and writePdf write it. A calculator's make builds a real FormWindow whose
 * services print to standard error and open nothing, then types the assignments and presses the
 * default button.
 */
#include "sheet/command_line.h"

#include <QApplication>
#include <QPushButton>
#include <cstdio>
#include <cstring>

#include "common/quoted.h"
#include "designer/designer_sheet.h"
#include "form_window.h"
#include "qt_text.h"
#include "registry.h"
#include "sheet/form_sheet.h"
#include "shell.h"
#include "style.h"
#include "widget_sheet.h"

namespace kestrum::sheet {
namespace {

constexpr SheetKind kKinds[] = {
    {isCalculatorSheet, checkCalculatorSheet, calculatorSheet},
    {designer_ui::isDesignerSheet, designer_ui::checkDesignerSheet, designer_ui::designerSheet},
};

// With no one to close a box, what a press shows goes to standard error.
class StandardErrorMessages final : public MessageBoxes {
public:
    void show(QWidget*, const QString& text) override
    {
        std::fprintf(stderr, "kestrum: message: %s\n", text.toUtf8().constData());
    }
    // Nobody is there to answer: the answer that changes nothing.
    int ask(QWidget* parent, const QString& text, const QStringList& answers) override
    {
        show(parent, text);
        // Picks the last answer: 1 of two answers, -1 when none are given.
        return static_cast<int>(answers.size()) - 1;
    }
};

// A sheet never opens a page or a mail, nor starts a program.
class NoShell final : public Shell {
public:
    void openHomePage() override {}
    void openMailTo() override {}
    bool startCalculatorProgram() override { return false; }
};

int usage(const std::string& reason)
{
    std::fprintf(stderr, "kestrum: %s\n", reason.c_str());
    return 2;
}

}  // namespace

std::span<const SheetKind> sheetKinds()
{
    return kKinds;
}

bool isCalculatorSheet(std::string_view form)
{
    return findForm(form) != nullptr;
}

void checkCalculatorSheet(std::string_view formName, const std::vector<std::string>& assignments)
{
    // Precondition: formName passed isCalculatorSheet, since findForm's result is dereferenced
    // unchecked.
    const FormSpec& form = *findForm(formName);
    for (const std::string& a : assignments) {
        // Splits at the first '=', so "d=1=2" names "d" with the text "1=2".
        const auto eq = a.find('=');
        if (eq == std::string::npos) throw SheetUsageError{"malformed argument " + quoted(a) + ": expected NAME=TEXT"};
        const std::string_view name = std::string_view(a).substr(0, eq);
        if (!isSettable(form, name))
            throw SheetUsageError{"unknown name " + quoted(name) + " for " + std::string(form.name) +
                                  " (springcalc describe " + std::string(form.alias) + " lists them)"};
    }
}

Page calculatorSheet(std::string_view formName, const std::vector<std::string>& assignments)
{
    checkCalculatorSheet(formName, assignments);
    const FormSpec& form = *findForm(formName);
    StandardErrorMessages messages;
    NoShell shell;
    // messages and shell are declared first, so they are destroyed after window and boxes that
    // hold them.
    FormWindow window(form, Services{messages, shell});
    WidgetSheet boxes(window, messages);
    for (const std::string& a : assignments) {
        const auto eq = a.find('=');
        boxes.setText(std::string_view(a).substr(0, eq), a.substr(eq + 1));
    }
    // With no such button nothing is pressed, and the sheet shows its read-outs empty.
    if (auto* button = window.findChild<QPushButton*>(toQString(form.defaultButton))) button->click();
    return formPage(window, form, QDateTime::currentDateTime());
}

std::optional<int> runSheetCommand(int argc, char** argv)
{
    if (argc < 2 || std::strcmp(argv[1], "--sheet") != 0) return std::nullopt;

    std::string form, output;
    bool haveForm = false;
    std::vector<std::string> assignments;
    // The first argument that is not an option names the form and every later one is an
    // assignment; a repeated -o keeps the last. For example, "--sheet A x=1 -o f.pdf" gives form
    // A, assignments {x=1}, output f.pdf.
    for (int i = 2; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-o" || arg == "--output") {
            if (i + 1 >= argc) return usage(std::string(arg) + " needs a file name");
            output = argv[++i];
        } else if (arg.starts_with("--output=")) {
            output = arg.substr(std::strlen("--output="));
        } else if (!haveForm) {
            form = arg;
            haveForm = true;
        } else {
            assignments.emplace_back(arg);
        }
    }
    if (!haveForm) return usage("--sheet needs a form: kestrum --sheet FORM -o FILE.pdf [NAME=TEXT]...");
    if (output.empty()) return usage("--sheet needs -o FILE.pdf");

    const SheetKind* kind = nullptr;
    for (const SheetKind& k : sheetKinds())
        if (k.accepts(form)) {
            kind = &k;
            break;
        }
    if (!kind) return usage("unknown form " + quoted(form) + " (springcalc list shows the calculators)");

    try {
        kind->check(form, assignments);

        // No window is shown, so none needs a screen.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Qt sees only argv[0], not the sheet's arguments; qtArgc lives as long as app, which
        // keeps a reference to it.
        int qtArgc = 1;
        QApplication app(qtArgc, argv);
        installLook();

        const Page page = kind->make(form, assignments);
        QString reason;
        // The path came from the command line, so it is read in the local encoding.
        if (!writePdf(page, QString::fromLocal8Bit(output), &reason)) {
            std::fprintf(stderr, "kestrum: cannot write %s: %s\n", quoted(output).c_str(), reason.toUtf8().constData());
            return 1;
        }
    } catch (const SheetUsageError& e) {
        return usage(e.reason);
    }
    return 0;
}

}  // namespace kestrum::sheet

#include "sheet_command.h"

#include <QApplication>
#include <QPushButton>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <thread>

#include "common/assignments.h"
#include "common/quoted.h"
#include "common/safe_write.h"
#include "designer_ui/designer_sheet.h"
#include "form_window.h"
#include "interface_language.h"
#include "qt_text.h"
#include "quote/order_total.h"
#include "registry.h"
#include "sheet/form_sheet.h"
#include "shell.h"
#include "style.h"
#include "widget_boxes.h"

#ifdef __linux__
#include <dirent.h>
#endif

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KESTRUM_HAS_ASAN 1
#endif
#endif
#ifndef KESTRUM_HAS_ASAN
#define KESTRUM_HAS_ASAN 0
#endif

namespace kestrum::sheet {
namespace {

constexpr SheetKind kKinds[] = {
    {isCalculatorSheet, checkCalculatorSheet, calculatorSheet},
    {designer_ui::isDesignerSheet, designer_ui::checkDesignerSheet, designer_ui::designerSheet},
    {designer_ui::isDesignFileSheet, designer_ui::checkDesignFileSheet, designer_ui::designFileSheet},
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

// Qt's image work (a window with several pictures) starts pool threads, which
// end by themselves once the application is gone, detached, a moment after
// it. LeakSanitizer's check at exit stops every thread to scan its stack, and
// a thread caught halfway through ending crashes its tracer. So, in a build
// with it, the command returns only once it is the process's one thread
// again, waiting for that itself (two seconds at most: a thread still there
// then is not one of these).
void awaitOnlyThread()
{
#if defined(__linux__) && (defined(__SANITIZE_ADDRESS__) || KESTRUM_HAS_ASAN)
    const auto threads = [] {
        int n = 0;
        if (DIR* tasks = ::opendir("/proc/self/task")) {
            while (const dirent* entry = ::readdir(tasks)) n += entry->d_name[0] != '.';
            ::closedir(tasks);
        }
        return n;
    };
    for (int i = 0; i < 400 && threads() > 1; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
#endif
}

// The status springcalc gives an input or output failure too.
int cannotWrite(const WriteError& e)
{
    std::fprintf(stderr, "kestrum: %s\n", e.line().c_str());
    return 3;
}

// A quotation's order: `quantity=N`, which no box of the window holds.
constexpr std::string_view kQuantityName = "quantity";

bool namesQuantity(const WindowTable& form, const std::pair<std::string, std::string>& assignment)
{
    return form.printsAsQuotation && assignment.first == kQuantityName;
}

std::int64_t quantityOf(const std::string& text)
{
    const auto count = quotation::readQuantity(text);
    if (!count)
        throw SheetUsageError{"quantity must be a positive whole number up to " +
                              std::to_string(quotation::kQuantityMax) + ", not " + quoted(text)};
    return *count;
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
    const WindowTable& form = *findForm(formName);
    for (const std::string& a : assignments) {
        const auto split = splitAssignment(a);
        if (!split) throw SheetUsageError{malformedAssignment(a, "NAME=TEXT")};
        if (namesQuantity(form, *split)) {
            quantityOf(split->second);
            continue;
        }
        if (!isSettable(form, split->first))
            throw SheetUsageError{"unknown name " + quoted(split->first) + " for " + std::string(form.name) +
                                  " (springcalc describe " + std::string(form.alias) + " lists them)"};
    }
}

Page calculatorSheet(std::string_view formName, const std::vector<std::string>& assignments)
{
    checkCalculatorSheet(formName, assignments);
    const WindowTable& form = *findForm(formName);
    StandardErrorMessages messages;
    NoShell shell;
    FormWindow window(form, Services{messages, shell});
    WidgetBoxes boxes(window, messages);
    std::optional<std::int64_t> quantity;
    for (const std::string& a : assignments) {
        auto split = *splitAssignment(a);  // checked above
        if (namesQuantity(form, split))
            quantity = quantityOf(split.second);
        else
            boxes.setText(split.first, std::move(split.second));
    }
    if (auto* button = window.findChild<QPushButton*>(toQString(form.defaultButton))) button->click();
    return formPage(window, form, QDateTime::currentDateTime(), quantity);
}

std::optional<int> runSheetCommand(int argc, char** argv)
{
    const std::vector<std::string> args(argv + std::min(argc, 1), argv + argc);
    const auto read = readSheetArguments(args);
    if (!read) return std::nullopt;
    if (const auto* refused = std::get_if<SheetUsageError>(&*read)) return usage(refused->reason);
    const auto& [form, output, assignments] = std::get<SheetArguments>(*read);

    const SheetKind* kind = nullptr;
    for (const SheetKind& k : sheetKinds())
        if (k.accepts(form)) {
            kind = &k;
            break;
        }
    if (!kind) return usage("unknown form " + quoted(form) + " (springcalc list shows the calculators)");

    int status = 0;
    try {
        kind->check(form, assignments);
        // A FIFO or a device is refused before anything is made, and without
        // opening it, which could wait for a reader for ever.
        if (const auto refused = refuseTarget(output)) return cannotWrite(*refused);
        // A size limit (ulimit -f) is then a failed write, told like any other,
        // rather than the end of the program.
        std::signal(SIGXFSZ, SIG_IGN);

        // No window is shown, so none needs a screen.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        int qtArgc = 1;
        QApplication app(qtArgc, argv);
        installLook();
        applyLanguage(language());

        const Page page = kind->make(form, assignments);
        QString reason;
        if (!writePdf(page, QString::fromLocal8Bit(output), &reason))
            status = cannotWrite(WriteError{output, reason.toStdString()});
    } catch (const SheetUsageError& e) {
        return usage(e.reason);
    }
    awaitOnlyThread();
    return status;
}

}  // namespace kestrum::sheet

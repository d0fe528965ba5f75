// How long a sheet takes: made from a calculator window that has just
// computed, and written as a PDF. The budget is 200 ms for the whole of it.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "common/form.h"
#include "form_window.h"
#include "qt_text.h"
#include "registry.h"
#include "sheet/form_sheet.h"
#include "sheet/page.h"
#include "style.h"

namespace {

using namespace kestrum;

class NoMessages final : public MessageBoxes {
public:
    void show(QWidget*, const QString&) override {}
    int ask(QWidget*, const QString&, const QStringList& answers) override
    {
        return static_cast<int>(answers.size()) - 1;
    }
};
class NoShell final : public Shell {
public:
    void openHomePage() override {}
    void openMailTo() override {}
    bool startCalculatorProgram() override { return false; }
};

// A window of `formName` with every input typed and "=" pressed.
std::unique_ptr<FormWindow> computedWindow(const char* formName, MessageBoxes& messages, Shell& shell)
{
    const WindowTable& form = *findForm(formName);
    auto window = std::make_unique<FormWindow>(form, Services{messages, shell});
    const char* typed[] = {"1.2", "10", "8", "5", "10", "10", "10", "10"};
    for (std::size_t i = 0; i < form.inputs.size(); ++i)
        window->findChild<QLineEdit*>(toQString(form.inputs[i].name))->setText(QString::fromLatin1(typed[i % 8]));
    window->findChild<QPushButton*>(toQString(form.defaultButton))->click();
    return window;
}

// The page and the PDF, as the export command makes them.
void WriteSheet(benchmark::State& state, const char* formName)
{
    NoMessages messages;
    NoShell shell;
    auto window = computedWindow(formName, messages, shell);
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("sheet.pdf"));
    for (auto _ : state) {
        const sheet::Page page = sheet::formPage(*window, window->form(), QDateTime::currentDateTime());
        if (!sheet::writePdf(page, path)) state.SkipWithError("the PDF could not be written");
    }
    state.counters["bytes"] = double(QFileInfo(path).size());
}

// The page alone: reading the window and its pictures.
void MakePage(benchmark::State& state, const char* formName)
{
    NoMessages messages;
    NoShell shell;
    auto window = computedWindow(formName, messages, shell);
    for (auto _ : state)
        benchmark::DoNotOptimize(sheet::formPage(*window, window->form(), QDateTime::currentDateTime()));
}

BENCHMARK_CAPTURE(WriteSheet, compression, "Form8")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WriteSheet, quotation, "Form7")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WriteSheet, die_spring_four_pictures, "Form6")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MakePage, compression, "Form8")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installLook();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

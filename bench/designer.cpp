// What the designer window costs: the time to open it (built, shown and
// painted) and the time to recompute a design and repaint its tab, as a
// person changes a length and presses Enter. Offscreen; prints medians.
//
//   designer_bench [RUNS]

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTabWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <variant>
#include <vector>

#include "designer/design_file.h"
#include "designer_ui/designer_sheet.h"
#include "designer_ui/designer_window.h"
#include "fonts.h"
#include "message_boxes.h"
#include "shell.h"
#include "style.h"
#include "window_registry.h"

namespace {

// The main thread's CPU time as well as the wall time: on a busy shared host
// the wall time mostly says how long the scheduler kept us waiting.
struct Stopwatch {
    QElapsedTimer wall;
    double cpu0 = cpuMs();
    Stopwatch() { wall.start(); }
    static double cpuMs()
    {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
    }
    double wallMs() const { return static_cast<double>(wall.nsecsElapsed()) / 1e6; }
    double threadMs() const { return cpuMs() - cpu0; }
};

struct Times {
    std::vector<double> wall, cpu;
    void add(const Stopwatch& s)
    {
        wall.push_back(s.wallMs());
        cpu.push_back(s.threadMs());
    }
};

void report(const char* what, Times t)
{
    std::sort(t.wall.begin(), t.wall.end());
    std::sort(t.cpu.begin(), t.cpu.end());
    std::printf("%-36s wall median %7.2f ms (min %6.2f)   cpu median %7.2f ms (min %6.2f)   %zu runs\n", what,
                t.wall[t.wall.size() / 2], t.wall.front(), t.cpu[t.cpu.size() / 2], t.cpu.front(), t.wall.size());
}

}  // namespace

int main(int argc, char* argv[])
{
    const int runs = argc > 1 ? std::max(3, std::atoi(argv[1])) : 30;
    QApplication app(argc, argv);
    kestrum::installLook();
    kestrum::QtMessageBoxes messages;
    kestrum::DesktopShell shell;
    kestrum::WindowRegistry windows({messages, shell});
    using namespace kestrum::designer_ui;

    // Opening: built, shown, and its first frame painted (repaint() paints
    // now, where show() only asks for a paint).
    Times opens, first;
    for (int i = 0; i < runs; ++i) {
        Stopwatch t;
        QWidget* w = windows.show(kDesignerWindowName);
        w->repaint();
        QApplication::processEvents();
        (i == 0 ? first : opens).add(t);
        w->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
    report("open the designer, first time", first);
    report("open the designer again", opens);

    auto* designer = qobject_cast<DesignerWindow*>(windows.show(kDesignerWindowName));
    QApplication::processEvents();
    // A spring of each kind, and the input nudged between runs.
    struct Example {
        const char* kind;
        std::vector<std::pair<std::string, QString>> fields;
        const char* nudged;
    };
    const Example examples[] = {
        {"compression", {{"d", "2"}, {"De", "20"}, {"n", "8"}, {"L0", "60"}, {"L1", "50"}, {"L2", "30"}}, "L2"},
        {"extension", {{"d", "1"}, {"De", "10"}, {"n", "10"}, {"L0", "28"}, {"L1", "33"}, {"L2", "38"}}, "L2"},
        {"torsion", {{"d", "2"}, {"De", "22"}, {"n", "10"}, {"theta1", "90"}, {"theta2", "180"}}, "theta2"},
        {"conical",
         {{"d", "2"}, {"De1", "32"}, {"De2", "16"}, {"n", "6"}, {"L0", "40"}, {"L1", "30"}, {"L2", "20"}},
         "L2"},
    };
    for (const Example& example : examples) {
        const kestrum::designer::Kind& kind = *kestrum::designer::findKind(example.kind);
        KindPage* page = designer->page(kind);
        designer->tabs()->setCurrentWidget(page);
        Prefill p;
        p.kind = &kind;
        p.fields = example.fields;
        designer->prefill(p);
        designer->repaint();
        const std::string key = example.nudged;
        const QString base = page->form().text(key);
        Times times;
        for (int i = 0; i < runs; ++i) {
            // A slightly different figure each time, so nothing is reused.
            page->form().set(key, QString::number(base.toDouble() + (i % 2 ? 0.5 : -0.5) * (1 + i % 3)));
            Stopwatch t;
            page->compute();
            designer->repaint();
            times.add(t);
        }
        report(("recompute + repaint, " + std::string(kind.id)).c_str(), times);
    }

    // A saved design opened in the open designer, as kestrum FILE.kestrum
    // does after start-up: the file read and checked, its inputs put in
    // their tab, worked out, and the window repainted.
    {
        namespace d = kestrum::designer;
        const std::string file =
            QDir::temp()
                .filePath(QStringLiteral("designer_bench_%1.kestrum").arg(QCoreApplication::applicationPid()))
                .toStdString();
        const d::Design saved = d::designOf(
            *d::findKind("compression"),
            {{"grade", "SWP-A"}, {"d", "2"}, {"De", "20"}, {"n", "8"}, {"L0", "60"}, {"L1", "50"}, {"L2", "30"}},
            {"客户", "图号", "备注"});
        if (d::writeDesignFile(file, saved)) return 1;
        Times times;
        for (int i = 0; i < runs; ++i) {
            Stopwatch t;
            const auto read = d::readDesignFile(file);
            const auto* design = std::get_if<d::Design>(&read);
            if (!design) return 1;
            Prefill p;
            p.kind = design->kind;
            for (const auto& [key, text] : design->inputs) p.fields.emplace_back(key, QString::fromStdString(text));
            designer->prefill(p);
            designer->repaint();
            times.add(t);
        }
        std::remove(file.c_str());
        report("open a saved design", times);
    }

    // The sheet of what is shown, drawn as the preview draws it.
    Times sheets;
    for (int i = 0; i < std::min(runs, 10); ++i) {
        Stopwatch t;
        const QImage image = kestrum::sheet::toImage(designer->currentPage(), 1240);
        sheets.add(t);
    }
    report("sheet made and drawn at 150 dpi", sheets);
    return 0;
}

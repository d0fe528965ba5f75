// Start-up and window-opening costs of the desktop program, to set beside
// minimal_window. Each mode starts as the program does, shows its windows,
// and quits once they have painted; the script bench/startup times whole
// processes and reads their peak memory.
//
//   startup_bench main         the main window, as the program starts
//   startup_bench main+3       the main window and three calculators
//   startup_bench open         prints the milliseconds to open each calculator
//   startup_bench paint        the main window, as the program starts; with
//                              KESTRUM_BENCH_T0 set, prints when it was mapped
//                              and its first frame drawn (first_frame.h)

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "first_frame.h"
#include "fonts.h"
#include "main_window.h"
#include "main_window_art.h"
#include "message_boxes.h"
#include "registry.h"
#include "shell.h"
#include "style.h"
#include "window_registry.h"

namespace {

// Quits once every one of the windows has painted its first frame: a window
// is not shown to a user until then. A window's widgets are all painted in
// one pass, so the quit posted from the first paint of any of them runs once
// that whole frame is done. Any widget counts, not only the window itself:
// a window wholly covered by opaque children is never sent a paint event.
class QuitWhenPainted final : public QObject {
public:
    explicit QuitWhenPainted(std::vector<QWidget*> windows) : waiting_(std::move(windows))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType()) return false;
        if (std::erase(waiting_, static_cast<QWidget*>(watched)->window()) != 0 && waiting_.empty()) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, qApp, [] { QApplication::quit(); });
        }
        return false;
    }

private:
    std::vector<QWidget*> waiting_;
};

}  // namespace

int main(int argc, char* argv[])
{
    const char* mode = argc > 1 ? argv[1] : "main";
    QApplication app(argc, argv);
    // As the program starts: its desktop entry's name, then its look.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.ks.Kestrum"));

    kestrum::installLookWithoutIcon();
    kestrum::QtMessageBoxes messages;
    kestrum::DesktopShell shell;
    kestrum::WindowRegistry windows({messages, shell});
    auto* mainWindow = new kestrum::MainWindow(windows, {messages, shell});
    kestrum::giveIconAfterFirstFrame(*mainWindow);
    std::vector<QWidget*> shown{mainWindow};
    if (std::strcmp(mode, "paint") == 0) {
        const long long start = kestrum::bench::harnessStart();
        kestrum::bench::FirstFrame frame(*mainWindow, start);
        mainWindow->show();
        return app.exec();
    }
    mainWindow->show();

    if (std::strcmp(mode, "main+3") == 0) {
        for (const char* form : {"Form2", "Form8", "Form9"}) shown.push_back(windows.show(form));
    } else if (std::strcmp(mode, "open") == 0) {
        QApplication::processEvents();
        for (const kestrum::WindowTable* form : kestrum::allForms()) {
            std::vector<double> times;
            for (int i = 0; i < 15; ++i) {
                QElapsedTimer timer;
                timer.start();
                QWidget* w = windows.show(form->name);
                QApplication::processEvents();
                times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
                w->close();
                QApplication::processEvents();
                QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
            std::sort(times.begin(), times.end());
            std::printf("%s %.2f ms (median of 15 opens)\n", std::string(form->name).c_str(), times[times.size() / 2]);
        }
    }
    if (std::strcmp(mode, "open") == 0) return 0;
    QuitWhenPainted quit(shown);
    return app.exec();
}

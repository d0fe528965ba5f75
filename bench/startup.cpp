// Start-up and window-opening costs of the desktop program, beside a minimal
// Qt Widgets window. Each mode starts, shows its windows, and quits; the
// script bench/startup times whole processes and reads their peak memory.
//
//   startup_bench minimal      one plain QWidget with a label
//   startup_bench minimal-cjk  the same with a Chinese label
//   startup_bench main         the main window, as the program starts
//   startup_bench main+3       the main window and three calculators
//   startup_bench open         prints the milliseconds to open each calculator

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "fonts.h"
#include "main_window.h"
#include "main_window_art.h"
#include "message_boxes.h"
#include "registry.h"
#include "shell.h"
#include "window_registry.h"

namespace {

void quitOnceShown()
{
    QTimer::singleShot(0, qApp, [] { QApplication::quit(); });
}

}  // namespace

int main(int argc, char* argv[])
{
    const char* mode = argc > 1 ? argv[1] : "main";
    QApplication app(argc, argv);

    // "minimal-cjk" shows its label in Chinese, as every Kestrum window does,
    // so it pays for loading a CJK font too.
    if (std::strcmp(mode, "minimal") == 0 || std::strcmp(mode, "minimal-cjk") == 0) {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(new QLabel(std::strcmp(mode, "minimal") == 0 ? QStringLiteral("Kestrum")
                                                                        : QStringLiteral("弹簧设计计算")));
        window.resize(1016, 719);
        window.show();
        quitOnceShown();
        return app.exec();
    }

    kestrum::installFontSubstitutions();
    QApplication::setWindowIcon(kestrum::art::applicationIcon());
    kestrum::QtMessageBoxes messages;
    kestrum::DesktopShell shell;
    kestrum::WindowRegistry windows({messages, shell});
    auto* mainWindow = new kestrum::MainWindow(windows, {messages, shell});
    mainWindow->setAttribute(Qt::WA_DeleteOnClose);
    mainWindow->show();

    if (std::strcmp(mode, "main+3") == 0) {
        for (const char* form : {"Form2", "Form8", "Form9"}) windows.show(form);
    } else if (std::strcmp(mode, "open") == 0) {
        QApplication::processEvents();
        for (const kestrum::FormSpec* form : kestrum::allForms()) {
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
    quitOnceShown();
    return app.exec();
}

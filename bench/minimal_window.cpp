// The yardstick for start-up time and memory: a minimal Qt Widgets program,
// one plain window with a label at the main window's size, which quits once
// it has painted its first frame. It links Qt Widgets and nothing else.
//
//   minimal_window        the label in Latin letters
//   minimal_window cjk    the label in Chinese, so a CJK face is loaded too
//
// With KESTRUM_BENCH_T0 set it prints when its window was mapped and its
// first frame drawn (first_frame.h), as startup_bench does for Kestrum.

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <cstring>

#include "first_frame.h"

namespace {

// Quits once the window has painted its first frame (see startup.cpp).
class QuitWhenPainted final : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, qApp, [] { QApplication::quit(); });
        }
        return false;
    }
};

}  // namespace

int main(int argc, char* argv[])
{
    const bool cjk = argc > 1 && std::strcmp(argv[1], "cjk") == 0;
    QApplication app(argc, argv);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(cjk ? QStringLiteral("弹簧设计计算") : QStringLiteral("Kestrum")));
    window.resize(1016, 719);
    if (const long long start = kestrum::bench::harnessStart()) {
        kestrum::bench::FirstFrame frame(window, start);
        window.show();
        return app.exec();
    }
    QuitWhenPainted quit;
    app.installEventFilter(&quit);
    window.show();
    return app.exec();
}

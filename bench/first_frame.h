#pragma once

// When a window reaches the screen, for bench/startup: the time from the
// moment the harness started the process (KESTRUM_BENCH_T0, in nanoseconds
// of CLOCK_MONOTONIC) to the window being mapped (its first expose: the X
// server shows it) and to its first frame being drawn (the first paint of
// its widgets done and flushed, and the server caught up with it). Prints
//   mapped <ms>
//   drawn <ms>
// and quits. The same code measures the bare Qt window and Kestrum.

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace kestrum::bench {

inline double millisecondsSince(long long startNs)
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec) - static_cast<double>(startNs)) /
           1e6;
}

// The start the harness gave, or 0 when run by hand.
inline long long harnessStart()
{
    const char* t0 = std::getenv("KESTRUM_BENCH_T0");
    return t0 ? std::atoll(t0) : 0;
}

class FirstFrame final : public QObject {
public:
    FirstFrame(QWidget& window, long long startNs) : window_(window), start_(startNs)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && mapped_ < 0 && watched == window_.windowHandle() &&
            window_.windowHandle()->isExposed())
            mapped_ = millisecondsSince(start_);
        // A window wholly covered by opaque children is never painted itself:
        // the first paint of any of its widgets is its first frame.
        if (event->type() == QEvent::Paint && !painting_ && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &window_) {
            painting_ = true;
            // Runs once the whole frame has been painted and flushed.
            QTimer::singleShot(0, qApp, [this] {
                QGuiApplication::sync();
                const double drawn = millisecondsSince(start_);
                qApp->removeEventFilter(this);
                std::printf("mapped %.3f\ndrawn %.3f\n", mapped_ < 0 ? drawn : mapped_, drawn);
                std::fflush(stdout);
                QApplication::quit();
            });
        }
        return false;
    }

private:
    QWidget& window_;
    long long start_;
    double mapped_ = -1;
    bool painting_ = false;
};

}  // namespace kestrum::bench

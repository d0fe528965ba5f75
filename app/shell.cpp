#include "shell.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

#include "common/contact.h"
#include "qt_text.h"
#include "uiconfig.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace kestrum {

#ifndef Q_OS_WIN
namespace {
constexpr int kCalculatorLauncherAnswerMs = 1000;
}
#endif

// Whether the browser or mail program opened is not looked at: a failure
// shows nothing beyond what the desktop itself shows.
void DesktopShell::openHomePage()
{
    QDesktopServices::openUrl(QUrl(toQString(contact::kHomePage)));
}

void DesktopShell::openMailTo()
{
    QDesktopServices::openUrl(QUrl(toQString(contact::kMailTarget)));
}

bool DesktopShell::startCalculatorProgram()
{
    // By absolute path from the program's own directory, never through a
    // shell or a search path.
    const QString path = QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                         QString::fromUtf8(ui::main_window::kCalculatorProgram);
#ifdef Q_OS_WIN
    // The calculator itself, started without waiting for it.
    QProcess process;
    process.setProgram(path);
    process.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments* args) {
        args->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
        args->startupInfo->wShowWindow = SW_SHOWMINIMIZED;
    });
    return process.startDetached();
#else
    // A launcher (app/launcher) that starts the desktop's own calculator and
    // exits at once, with 1 when the desktop has none. Starting it detached
    // would count that as a success, so its answer is awaited: a few
    // milliseconds. A program there that is still running when the wait is
    // over is taken to have started, and is left running on its own.
    auto* launcher = new QProcess;
    launcher->setProgram(path);
    launcher->setProcessChannelMode(QProcess::ForwardedChannels);
    launcher->setInputChannelMode(QProcess::ForwardedInputChannel);
    launcher->start();
    if (!launcher->waitForStarted()) {
        delete launcher;
        return false;
    }
    if (!launcher->waitForFinished(kCalculatorLauncherAnswerMs)) {
        // Not parented: a running program is not killed when this one ends.
        QObject::connect(launcher, &QProcess::finished, launcher, &QObject::deleteLater);
        return true;
    }
    const bool started = launcher->exitStatus() == QProcess::NormalExit && launcher->exitCode() == 0;
    delete launcher;
    return started;
#endif
}

}  // namespace kestrum

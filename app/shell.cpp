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
    // shell or a search path, and without waiting for it.
    QProcess process;
    process.setProgram(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                       QString::fromUtf8(ui::main_window::kCalculatorProgram));
#ifdef Q_OS_WIN
    process.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments* args) {
        args->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
        args->startupInfo->wShowWindow = SW_SHOWMINIMIZED;
    });
#endif
    return process.startDetached();
}

}  // namespace kestrum

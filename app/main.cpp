#include <QApplication>

#include "fonts.h"
#include "style.h"
#include "main_window.h"
#include "main_window_art.h"
#include "sheet/command_line.h"
#include "window_registry.h"

int main(int argc, char* argv[])
{
    if (const auto status = kestrum::sheet::runSheetCommand(argc, argv)) return *status;
    QApplication app(argc, argv);
    kestrum::installLook();

    kestrum::QtMessageBoxes messages;
    kestrum::DesktopShell shell;
    kestrum::WindowRegistry windows({messages, shell});

    // The main window discards itself when closed; the program ends when its
    // last window, main or not, has been closed.
    auto* mainWindow = new kestrum::MainWindow(windows, {messages, shell});
    mainWindow->show();
    return app.exec();
}

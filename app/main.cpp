#include <QApplication>
#include <optional>

#include "command_line.h"
#include "designer_ui/open_design.h"
#include "drawing_command.h"
#include "fonts.h"
#include "interface_language.h"
#include "main_window.h"
#include "main_window_art.h"
#include "sheet_command.h"
#include "style.h"
#include "window_registry.h"

int main(int argc, char* argv[])
{
    // The language is chosen first: the sheet and drawing commands speak it too.
    const kestrum::LanguageArgument lang = kestrum::takeLanguageArgument(argc, argv);
    if (lang.exitStatus) return *lang.exitStatus;
    kestrum::setLanguage(kestrum::chooseLanguage(lang.chosen));
    if (const auto status = kestrum::sheet::runSheetCommand(argc, argv)) return *status;
    if (const auto status = kestrum::drawing_ui::runDrawingCommand(argc, argv)) return *status;
    if (const std::optional<int> status = kestrum::commandLineExit(argc, argv)) return *status;
    auto platformFailure = std::make_optional<kestrum::PlatformFailureExit>();
    QApplication app(argc, argv);
    platformFailure.reset();
    // Lets the desktop match the windows to the installed menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.ks.Kestrum"));
    kestrum::installLookWithoutIcon();
    kestrum::applyLanguage(kestrum::language());

    kestrum::QtMessageBoxes messages;
    kestrum::DesktopShell shell;
    kestrum::WindowRegistry windows({messages, shell});

    // The main window discards itself when closed; the program ends when its
    // last window, main or not, has been closed.
    auto* mainWindow = new kestrum::MainWindow(windows, {messages, shell});
    kestrum::giveIconAfterFirstFrame(*mainWindow);
    mainWindow->show();
    // A design named on the command line (a file manager's double-click)
    // opens in the designer, in front of the main window.
    const QStringList files = app.arguments().mid(1);
    if (!files.isEmpty())
        kestrum::designer_ui::openSavedDesign(
            files.front(), [&windows](std::string_view name) { return windows.show(name); }, messages, mainWindow);
    return app.exec();
}

#include "command_line.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/language.h"

namespace kestrum {
namespace {

constexpr char kUsage[] =
    "Usage: kestrum [--lang zh|en] [--help | --version | FILE.kestrum]\n"
    "       kestrum --sheet FORM -o FILE.pdf [NAME=TEXT]...\n"
    "       kestrum --drawing designer-KIND|FILE.kestrum -o FILE.pdf|.dxf|.svg [KEY=VALUE]...\n";
// The program's name, in the language spoken; the help itself is English.
constexpr char kName[] = KTEXT("CommandLine", "Kestrum 弹簧设计计算");
constexpr char kHelp[] =
    ": the spring makers' calculators, each in its own window.\n"
    "With no arguments it opens the main window; with a saved design\n"
    "FILE.kestrum, the designer with that design in front of it.\n"
    "\n"
    "  -h, --help     print this help and exit\n"
    "  -v, --version  print the version and exit\n"
    "  --lang zh|en   speak Chinese or English in the windows, the sheets and\n"
    "                 the drawings, whatever the locale or the language chosen\n"
    "                 in the program's 语言/Language menu; without it, the\n"
    "                 menu's choice, else English when the locale's language\n"
    "                 is English (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), else\n"
    "                 Chinese (in a C or POSIX locale too)\n"
    "  --sheet FORM -o FILE.pdf [NAME=TEXT]...\n"
    "                 type the texts into the calculator FORM (as springcalc run\n"
    "                 names it), press its default button once and write its\n"
    "                 printed sheet to FILE.pdf, without a display; the\n"
    "                 quotation also takes quantity=N, an order of N springs,\n"
    "                 whose total its sheet then prints\n"
    "  --sheet designer-KIND -o FILE.pdf [KEY=VALUE]...\n"
    "                 check a spring (KIND compression, conical, extension or\n"
    "                 torsion, with the keys of springcalc check) and write\n"
    "                 the designer's sheet of it to FILE.pdf\n"
    "  --sheet FILE.kestrum -o FILE.pdf\n"
    "                 write the designer's sheet of a saved design, with its\n"
    "                 notes, to FILE.pdf\n"
    "  --drawing designer-KIND -o FILE [KEY=VALUE]...\n"
    "  --drawing FILE.kestrum -o FILE\n"
    "                 write the spring's part drawing (KIND compression,\n"
    "                 conical, extension or torsion) to FILE, a PDF, DXF or\n"
    "                 SVG file by its suffix\n"
    "  -o, --output FILE.pdf\n"
    "                 the file the sheet or drawing is written to\n"
    "\n"
    "Qt's own options (-platform NAME, -style NAME, ...) are accepted too.\n"
    "springcalc(1) runs the same calculators without a desktop.\n";

bool set(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value;
}

bool is(const char* argument, const char* a, const char* b)
{
    return std::strcmp(argument, a) == 0 || std::strcmp(argument, b) == 0;
}

// Qt's default platform on these desktops is a window system reached through
// DISPLAY or WAYLAND_DISPLAY; without either there is nothing to open, unless
// another platform is named.
bool noDisplayToOpen([[maybe_unused]] int argc, [[maybe_unused]] char** argv)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    if (set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM")) return false;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) return false;
    return true;
#else
    return false;
#endif
}

}  // namespace

std::optional<int> commandLineExit(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (is(argv[i], "--help", "-h")) {
            std::fputs(kUsage, stdout);
            const std::string_view name = translated("CommandLine", kName);
            std::fwrite(name.data(), 1, name.size(), stdout);
            std::fputs(kHelp, stdout);
            return EXIT_SUCCESS;
        }
        if (is(argv[i], "--version", "-v")) {
            std::fputs("kestrum " KESTRUM_VERSION "\n", stdout);
            return EXIT_SUCCESS;
        }
    }
    if (noDisplayToOpen(argc, argv)) {
        std::fputs("kestrum: no display to open: neither DISPLAY nor WAYLAND_DISPLAY is set\n", stderr);
        return EXIT_FAILURE;
    }
    return std::nullopt;
}

namespace {

struct Said {
    QtMsgType type;
    std::string category;
    QString text;
};

QtMessageHandler passOn = nullptr;
std::vector<Said>* platformSaid = nullptr;

void watchPlatform(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        // The first thing the platform plugin said names the cause best
        // ("could not connect to display :1"); Qt's own last words only
        // list the plugins it has.
        const std::string reason = platformSaid->empty() ? std::string("no Qt platform plugin could be started")
                                                         : platformSaid->front().text.toStdString();
        std::fprintf(stderr, "kestrum: cannot open a display: %s\n", reason.c_str());
        std::_Exit(EXIT_FAILURE);
    }
    if (context.category && std::strncmp(context.category, "qt.qpa", 6) == 0) {
        platformSaid->push_back({type, context.category, text});
        return;
    }
    passOn(type, context, text);
}

}  // namespace

PlatformFailureExit::PlatformFailureExit()
{
    platformSaid = new std::vector<Said>;
    passOn = qInstallMessageHandler(watchPlatform);
}

PlatformFailureExit::~PlatformFailureExit()
{
    qInstallMessageHandler(passOn);
    for (const Said& said : *platformSaid)
        passOn(said.type, QMessageLogContext(nullptr, 0, nullptr, said.category.c_str()), said.text);
    delete platformSaid;
    platformSaid = nullptr;
}

}  // namespace kestrum

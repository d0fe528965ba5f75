/*
 * Carries out the --drawing command without a window. The shared sheet-argument reader parses the
 * command line, the output's suffix picks the format, and the design comes either from a saved
 * design file or from a designer form with KEY=VALUE settings. A design with no part drawing is
 * refused, as is an output that is not a plain file. The part drawing is dated today. DXF is then
 * written without Qt; PDF and SVG need an offscreen QApplication, the program's look and its
 * language, and go through `writeDrawing`.
 */
#include "drawing_command.h"

#include <QApplication>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "common/quoted.h"
#include "common/safe_write.h"
#include "designer_ui/designer_sheet.h"
#include "drawing/drawing_output.h"
#include "drawing/dxf_writer.h"
#include "drawing/part_drawing.h"
#include "interface_language.h"
#include "qt_text.h"
#include "sheet/sheet_arguments.h"
#include "style.h"

namespace kestrum::drawing_ui {
namespace {

// The option, the usage line, the description of the output and the noun that `readSheetArguments`
// uses in its messages.
constexpr sheet::CommandWords kWords = {
    "--drawing", "kestrum --drawing designer-KIND|FILE.kestrum -o FILE.pdf|FILE.dxf|FILE.svg [KEY=VALUE]...",
    "FILE.pdf, FILE.dxf or FILE.svg", "drawing"};

int usage(const std::string& reason)
{
    std::fprintf(stderr, "kestrum: %s\n", reason.c_str());
    return 2;
}

int cannotWrite(const WriteError& e)
{
    std::fprintf(stderr, "kestrum: %s\n", e.line().c_str());
    return 3;
}

std::string today()
{
    // The local date as YYYY-MM-DD; ten characters and the terminating null fit the 16-byte
    // buffer.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[16];
    std::strftime(buf, sizeof buf, "%Y-%m-%d", &local);
    return buf;
}

}  // namespace

std::optional<int> runDrawingCommand(int argc, char** argv)
{
    // Drops the program name; the `min` keeps an argc of 0 from pointing past argv.
    const std::vector<std::string> args(argv + std::min(argc, 1), argv + argc);
    const auto read = sheet::readSheetArguments(args, kWords);
    if (!read) return std::nullopt;
    if (const auto* refused = std::get_if<sheet::SheetUsageError>(&*read)) return usage(refused->reason);
    const auto& [form, output, assignments] = std::get<sheet::SheetArguments>(*read);

    // The output name is checked before the design is read, so a wrong suffix fails at once with
    // status 2.
    const auto format = formatOf(QString::fromLocal8Bit(output));
    if (!format) return usage("cannot tell what to write to " + quoted(output) + ": name a .pdf, .dxf or .svg file");

    designer_ui::SavedDesign design;
    try {
        if (designer_ui::isDesignFileSheet(form)) {
            design = designer_ui::savedDesign(form, assignments);
        } else if (const designer::Kind* kind = designer_ui::designerFormKind(form)) {
            // A form of a kind with no drawing is refused here; the check after the try block also
            // covers designs read from a file.
            if (!drawing::drawable(*kind)) return usage("no part drawing for " + quoted(form));
            design.evaluation = designer_ui::designerEvaluation(form, assignments);
        } else {
            return usage("unknown design " + quoted(form) +
                         " (designer-compression, designer-conical, designer-extension, designer-torsion or a "
                         ".kestrum file)");
        }
    } catch (const sheet::SheetUsageError& e) {
        // Errors thrown while reading the design or the settings end as status 2, like any other
        // bad command line.
        return usage(e.reason);
    }
    if (!drawing::drawable(*design.evaluation.kind))
        return usage("no part drawing for a " + std::string(design.evaluation.kind->id) + " design");

    // A FIFO or a device is refused before anything is made, without opening it.
    if (const auto refused = refuseTarget(output)) return cannotWrite(*refused);
    // A size limit (ulimit -f) is then a failed write, told like any other.
    std::signal(SIGXFSZ, SIG_IGN);

    const drawing::PartDrawing made = drawing::partDrawing(design.evaluation, design.notes, today());
    if (*format == Format::Dxf) {
        // Plain text: no need of Qt.
        if (const auto failed = writeFileWhole(output, drawing::dxf(made.drawing))) return cannotWrite(*failed);
        return 0;
    }
    // Set before the QApplication is made, so painting needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt is shown only the program name, not the command's own arguments.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    // The look and the language are set up before writing, so the drawing's words match what the
    // window's export writes.
    installLook();
    applyLanguage(language());
    if (const auto failed =
            writeDrawing(made.drawing, QString::fromLocal8Bit(output), toQString(drawing::partDrawingTitle())))
        return cannotWrite(WriteError{output, failed->toStdString()});
    return 0;
}

}  // namespace kestrum::drawing_ui

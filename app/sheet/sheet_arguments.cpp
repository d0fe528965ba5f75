/*
 * Reads the words after the program's name for a command shaped like --sheet. The short overload
 * hands the long one the --sheet command's own words; the long one walks the arguments once,
 * taking -o wherever it stands, the flag once, then the form, then every later word as an
 * assignment, and returns nullopt, the arguments read, or the first refusal it meets.
 */
#include "sheet/sheet_arguments.h"

#include <algorithm>

#include "common/quoted.h"

namespace kestrum::sheet {

std::optional<std::variant<SheetArguments, SheetUsageError>> readSheetArguments(std::span<const std::string> args)
{
    return readSheetArguments(args,
                              {"--sheet", "kestrum --sheet FORM -o FILE.pdf [NAME=TEXT]...", "FILE.pdf", "sheet"});
}

std::optional<std::variant<SheetArguments, SheetUsageError>> readSheetArguments(std::span<const std::string> args,
                                                                                const CommandWords& words)
{
    const std::string_view flag = words.flag;
    // The flag counts wherever it stands, not only first: with {"x", "--sheet"} the command is
    // asked for and then refused, because "x" comes before the flag.
    if (std::find(args.begin(), args.end(), flag) == args.end()) return std::nullopt;
    const std::string flagText(flag), usage(words.synopsis);
    const auto refuse = [](std::string reason) { return SheetUsageError{std::move(reason)}; };

    SheetArguments a;
    bool sheet = false, haveForm = false, haveOutput = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::optional<std::string> output;
        if (arg == "-o" || arg == "--output") {
            if (i + 1 >= args.size()) return refuse(arg + " needs a file name");
            output = args[++i];
        } else if (arg.starts_with("--output=")) {
            output = arg.substr(std::string_view("--output=").size());
        } else if (arg == flag && !sheet) {
            sheet = true;
        } else if (!sheet) {
            return refuse("unexpected " + quoted(arg) + " before " + flagText + ": " + usage);
        } else if (!haveForm) {
            a.form = arg;
            haveForm = true;
        } else {
            a.assignments.push_back(arg);
        }
        if (output) {
            // Two files named for one output: which one was meant is not for us to guess.
            if (haveOutput) return refuse("-o given twice: one " + std::string(words.thing) + " goes to one file");
            if (output->empty()) return refuse("-o needs a file name");
            a.output = std::move(*output);
            haveOutput = true;
        }
    }
    // The form is checked before the output, so {"--sheet", "-o", "a.pdf"} is refused for its
    // missing form.
    if (!haveForm) return refuse(flagText + " needs a form: " + usage);
    if (!haveOutput) return refuse(flagText + " needs -o " + std::string(words.output));
    return a;
}

}  // namespace kestrum::sheet

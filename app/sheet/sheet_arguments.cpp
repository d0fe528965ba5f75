#include "sheet/sheet_arguments.h"

#include <algorithm>

namespace kestrum::sheet {

std::optional<std::variant<SheetArguments, SheetUsageError>> readSheetArguments(std::span<const std::string> args)
{
    if (std::find(args.begin(), args.end(), "--sheet") == args.end()) return std::nullopt;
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
        } else if (arg == "--sheet" && !sheet) {
            sheet = true;
        } else if (!sheet) {
            return refuse("unexpected " + arg + " before --sheet: kestrum --sheet FORM -o FILE.pdf [NAME=TEXT]...");
        } else if (!haveForm) {
            a.form = arg;
            haveForm = true;
        } else {
            a.assignments.push_back(arg);
        }
        if (output) {
            // Two files named for one sheet: which one was meant is not for us to guess.
            if (haveOutput) return refuse("-o given twice: one sheet goes to one file");
            if (output->empty()) return refuse("-o needs a file name");
            a.output = std::move(*output);
            haveOutput = true;
        }
    }
    if (!haveForm) return refuse("--sheet needs a form: kestrum --sheet FORM -o FILE.pdf [NAME=TEXT]...");
    if (!haveOutput) return refuse("--sheet needs -o FILE.pdf");
    return a;
}

}  // namespace kestrum::sheet

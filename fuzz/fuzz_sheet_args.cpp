// The words of `kestrum --sheet ...` from any bytes (NUL between words),
// read without making a sheet: no crash, and what is read agrees with the
// words: no --sheet means no sheet; a sheet read has its form and one file,
// both among the words, and every other word as an assignment, in order.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "sheet/sheet_arguments.h"

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "fuzz_sheet_args: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            args.emplace_back();
        else
            args.back() += static_cast<char>(data[i]);
    }
    const auto read = kestrum::sheet::readSheetArguments(args);
    const bool asked = std::find(args.begin(), args.end(), "--sheet") != args.end();
    if (read.has_value() != asked) fail("a sheet read without --sheet, or --sheet not seen");
    if (!read) return 0;
    if (const auto* refused = std::get_if<kestrum::sheet::SheetUsageError>(&*read)) {
        if (refused->reason.empty() || refused->reason.find('\n') != std::string::npos)
            fail("a refusal that is not one line");
        return 0;
    }
    const auto& a = std::get<kestrum::sheet::SheetArguments>(*read);
    if (a.output.empty()) fail("a sheet without a file");
    if (std::find(args.begin(), args.end(), a.form) == args.end()) fail("a form that is none of the words");
    if (std::find(args.begin(), args.end(), a.output) == args.end() &&
        std::find(args.begin(), args.end(), "--output=" + a.output) == args.end())
        fail("a file that is none of the words");
    // The assignments are the words after the form, in order, less the option words.
    auto from = std::find(args.begin(), args.end(), a.form);
    for (const std::string& assignment : a.assignments) {
        from = std::find(from + 1, args.end(), assignment);
        if (from == args.end()) fail("an assignment out of order or made up");
    }
    return 0;
}

#pragma once

#include <cstdio>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "common/form.h"
#include "common/quoted.h"

namespace kestrum::cli {

// Exit statuses of springcalc.
inline constexpr int kOk = 0;
inline constexpr int kRowsSkipped = 1;  // batch: some rows were malformed and skipped
inline constexpr int kUsage = 2;        // unknown form or name, malformed argument
inline constexpr int kIoFailure = 3;    // input could not be read or output written

// A bad command line, told in one line.
struct UsageError {
    std::string reason;
};

// Input that could not be read or output that could not be written, told in
// one line ("cannot write standard output: Broken pipe").
struct IoError {
    std::string reason;
};
// The same for the C library's last error, with what was being done to what.
[[noreturn]] void throwIoError(std::string_view doing, std::string_view what);

using ::kestrum::quoted;
using ::kestrum::utf8Length;
using ::kestrum::validUtf8;

const WindowTable& formNamed(std::string_view nameOrAlias);  // throws UsageError

using ::kestrum::isSettable;

void list(std::ostream& out);
void describe(const WindowTable& form, std::ostream& out);
// The text a box is given for `text` typed into it: Combo1 takes a material's
// name as describe shows it (in the language spoken) or its Chinese name, and
// hands the calculation the Chinese; any other box takes the text as it is.
std::string_view typedText(const WindowTable& form, std::string_view name, std::string_view text);
// One press with the given NAME=TEXT assignments; throws UsageError.
// With strict, a text given to an input box that is not a whole number
// (isWholeNumber; an empty text is allowed) is told on err and nothing is
// pressed. Returns the exit status.
int run(const WindowTable& form, const std::vector<std::string>& assignments, std::ostream& out, std::ostream& err,
        bool strict = false);

struct BatchOptions {
    std::string_view inputName = "standard input";  // for messages
    bool strict = false;                            // as for run, a row at a time
};
// One press per CSV row; returns the exit status. Throws UsageError for a bad
// header, IoError when in cannot be read or out written.
int batch(const WindowTable& form, std::FILE* in, std::FILE* out, std::FILE* err, const BatchOptions& options = {});

// What --strict lets through: a text for an input box must be empty or a
// whole number; other boxes (Combo1, read-outs) take any text.
bool isInput(const WindowTable& form, std::string_view name);
bool passesStrict(std::string_view text);

}  // namespace kestrum::cli

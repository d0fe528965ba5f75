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

// A bad command line, told in one line.
struct UsageError {
    std::string reason;
};

using ::kestrum::quoted;

const FormSpec& formNamed(std::string_view nameOrAlias);  // throws UsageError

using ::kestrum::isSettable;

void list(std::ostream& out);
void describe(const FormSpec& form, std::ostream& out);
// One press with the given NAME=TEXT assignments; throws UsageError.
void run(const FormSpec& form, const std::vector<std::string>& assignments, std::ostream& out);
// One press per CSV row; returns the exit status. Throws UsageError for a bad header.
int batch(const FormSpec& form, std::FILE* in, std::FILE* out, std::FILE* err);

}  // namespace kestrum::cli

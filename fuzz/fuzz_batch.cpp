// springcalc batch on any bytes: the first byte picks the calculator and
// whether the batch is strict, the rest is its standard input. It may refuse the header or skip rows, but it
// never crashes, and every complaint names its line.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "commands.h"
#include "registry.h"

using namespace kestrum;

namespace {

[[noreturn]] void fail(const std::string& what)
{
    std::fprintf(stderr, "fuzz_batch: %s\n", what.c_str());
    std::abort();
}

std::FILE* devNull()
{
    static std::FILE* f = std::fopen("/dev/null", "w");
    return f;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) return 0;
    const auto forms = allForms();
    const WindowTable& form = *forms[data[0] % forms.size()];
    cli::BatchOptions options;
    options.strict = (data[0] / forms.size()) % 2 == 1;
    std::FILE* in = fmemopen(const_cast<std::uint8_t*>(data + 1), size - 1, "r");
    if (!in) fail("fmemopen");

    char* errText = nullptr;
    std::size_t errSize = 0;
    std::FILE* err = open_memstream(&errText, &errSize);
    int status = -1;
    bool refused = false;
    try {
        status = cli::batch(form, in, devNull(), err, options);
    } catch (const cli::UsageError& e) {
        refused = true;
        if (e.reason.empty() || e.reason.find('\n') != std::string::npos) fail("a refusal that is not one line");
        // A refusal names the line of the header, or says there is none.
        if (e.reason.rfind("line ", 0) != 0 && e.reason != "no header line on standard input")
            fail("refusal '" + e.reason + "'");
        if (e.reason.size() > 400) fail("a refusal of " + std::to_string(e.reason.size()) + " bytes");
    }
    std::fclose(in);
    std::fclose(err);
    const std::string complaints(errText, errSize);
    std::free(errText);

    if (!refused && status != cli::kOk && status != cli::kRowsSkipped) fail("exit status " + std::to_string(status));
    if (!refused && (status == cli::kRowsSkipped) != !complaints.empty())
        fail("the exit status does not say whether rows were skipped");
    // Every complaint is one line that names the line of the row.
    std::string_view rest = complaints;
    while (!rest.empty()) {
        const auto end = rest.find('\n');
        if (end == std::string_view::npos) fail("a complaint without its line end");
        const std::string_view line = rest.substr(0, end);
        if (line.rfind("springcalc: line ", 0) != 0 || line.find("; row skipped") == std::string_view::npos)
            fail("complaint '" + std::string(line) + "'");
        rest.remove_prefix(end + 1);
    }
    return 0;
}

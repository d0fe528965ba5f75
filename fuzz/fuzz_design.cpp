// A design file's reading on any bytes: no crash, no undefined behaviour; a
// refusal names the file in both languages, in one line in English; and a design that is
// read writes back to a text that reads as the same design.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "designer/design_file.h"

namespace {

[[noreturn]] void fail(const char* what, std::string_view input)
{
    std::fprintf(stderr, "fuzz_design: %s on %zu bytes\n", what, input.size());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kestrum::designer;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const DesignRead read = parseDesign(input, "f.kestrum");
    if (const auto* e = std::get_if<DesignFileError>(&read)) {
        const std::string english = e->english(), chinese = e->worded();
        if (!english.starts_with("cannot open design 'f.kestrum': ")) fail("message does not name the file", input);
        if (!chinese.starts_with("无法打开设计文件“f.kestrum”："))
            fail("Chinese message does not name the file", input);
        // A detail quoted from the file could carry a line break; quoted() escapes it in English.
        if (english.find('\n') != std::string::npos) fail("message is more than one line", input);
        if ((e->line > 0) != (e->column > 0)) fail("line without column", input);
        return 0;
    }
    const Design& design = std::get<Design>(read);
    if (!design.kind) fail("a design without a kind", input);
    const DesignRead again = parseDesign(designText(design), "f.kestrum");
    const auto* back = std::get_if<Design>(&again);
    if (!back || !(*back == design)) fail("written design does not read back the same", input);
    return 0;
}

// Without libFuzzer (a gcc sanitizer build), each target is a program that
// runs its input once for every file named, or every file in a folder named:
// the seed corpus replayed under the sanitizers on every test run.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

void runOne(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace

int main(int argc, char** argv)
{
    int runs = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path path = argv[i];
        if (std::filesystem::is_directory(path)) {
            for (const auto& entry : std::filesystem::directory_iterator(path))
                if (entry.is_regular_file()) {
                    runOne(entry.path());
                    ++runs;
                }
        } else {
            runOne(path);
            ++runs;
        }
    }
    if (runs == 0) {
        std::fprintf(stderr, "%s: no input to run\n", argv[0]);
        return 1;
    }
    std::printf("%s: %d inputs ran\n", argv[0], runs);
    return 0;
}

// Runs a fuzz harness over files instead of under libFuzzer: every file named
// on the command line, and every file in every folder named, in name order.
// ctest runs it over the seed corpora and the inputs that once failed, in
// every build, with any compiler.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Harness.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    std::vector<fs::path> inputs;
    for (int n = 1; n < argc; ++n) {
        fs::path named = fs::absolute(argv[n]);
        if (fs::is_directory(named)) {
            for (const auto& entry : fs::directory_iterator(named))
                if (entry.is_regular_file())
                    inputs.push_back(entry.path());
        } else if (fs::exists(named)) {
            inputs.push_back(named);
        } else {
            std::fprintf(stderr, "no such input: %s\n", argv[n]);
            return 1;
        }
    }
    std::sort(inputs.begin(), inputs.end());
    // The harness may change the current folder; the paths are absolute.
    LLVMFuzzerInitialize(&argc, &argv);
    for (const auto& path : inputs) {
        std::fprintf(stderr, "%s\n", path.c_str());
        const std::string bytes = file_bytes(path.string());
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
    std::printf("%zu inputs replayed\n", inputs.size());
    return inputs.empty() ? 1 : 0;
}

// Runs a fuzz target over files without libFuzzer: the seed corpus as a test in
// every build (under the sanitizers in the sanitizer tree), or one crash input to
// debug. Arguments: files, or folders whose regular files are all taken.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "common/files.h"
#include "fuzz/fuzz_target.h"

extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

int main(int argc, char** argv) {
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
    std::vector<std::filesystem::path> inputs;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path given = argv[i];
        if (std::filesystem::is_directory(given)) {
            for (const auto& entry : std::filesystem::directory_iterator(given))
                if (entry.is_regular_file()) inputs.push_back(entry.path());
        } else {
            inputs.push_back(given);
        }
    }
    std::sort(inputs.begin(), inputs.end());
    int failed = 0;
    for (const std::filesystem::path& input : inputs) {
        std::string bytes, error;
        if (!common::ReadWholeFile(input, bytes, &error)) {
            std::cerr << input.string() << ": " << error << "\n";
            ++failed;
            continue;
        }
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    std::cout << inputs.size() - static_cast<std::size_t>(failed) << " passed, " << failed << " failed\n";
    return failed == 0 && !inputs.empty() ? 0 : 1;
}

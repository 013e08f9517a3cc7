// The preview's rendered-report file (".QRP"): read; whatever is read is written and
// read back the same.
#include <string>
#include <string_view>

#include "fuzz/fuzz_target.h"
#include "report/qrp_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    report::SavedReport read;
    std::string error;
    if (!report::ReadQrp(std::string_view(reinterpret_cast<const char*>(data), size), read, error)) {
        FUZZ_CHECK(!error.empty() && read.pages.pages.empty());
        return 0;
    }
    report::SavedReport again;
    FUZZ_CHECK(report::ReadQrp(report::QrpBytes(read), again, error));
    FUZZ_CHECK(again.pages == read.pages && again.title == read.title && again.resolution == read.resolution);
    return 0;
}

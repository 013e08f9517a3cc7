// The report settings file (a component stream of the report): read; whatever was
// taken from it is written and read back the same.
#include <string>
#include <string_view>

#include "common/ini_store.h"
#include "common/message_sink.h"
#include "fuzz/fuzz_target.h"
#include "report/report.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const common::IniStore ini("/nonexistent/korvane.INI", "/nonexistent/korvane.DefaultINI");
    common::CollectingSink sink;
    report::TReport settings(sink, ini);
    settings.ReadFromStream(std::string_view(reinterpret_cast<const char*>(data), size));
    std::string written;
    settings.WriteToStream(written);
    report::TReport again(sink, ini);
    FUZZ_CHECK(again.ReadFromStream(written));
    std::string rewritten;
    again.WriteToStream(rewritten);
    FUZZ_CHECK(rewritten == written);
    return 0;
}

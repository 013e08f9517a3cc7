// The uses parameter file (first byte even) and the κμ parameter file (odd): read,
// and what is read written back unchanged.
#include <string>
#include <string_view>

#include "fees/tables.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const bool uses = data[0] % 2 == 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    fees::RegulationTables tables, again;
    if (uses) {
        if (!tables.readUseFileBytes(bytes)) return 0;
        const std::string image = tables.useFileBytes();
        FUZZ_CHECK(again.readUseFileBytes(image));
        FUZZ_CHECK(again.useFileBytes() == image);
    } else {
        if (!tables.readKmFileBytes(bytes)) return 0;
        const std::string image = tables.kmFileBytes();
        FUZZ_CHECK(again.readKmFileBytes(image));
        FUZZ_CHECK(again.kmFileBytes() == image);
    }
    return 0;
}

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
        if (!tables.ReadUseFileBytes(bytes)) return 0;
        const std::string image = tables.UseFileBytes();
        FUZZ_CHECK(again.ReadUseFileBytes(image));
        FUZZ_CHECK(again.UseFileBytes() == image);
    } else {
        if (!tables.ReadKmFileBytes(bytes)) return 0;
        const std::string image = tables.KmFileBytes();
        FUZZ_CHECK(again.ReadKmFileBytes(image));
        FUZZ_CHECK(again.KmFileBytes() == image);
    }
    return 0;
}

#include "app/example_project.h"

#include <system_error>

#include "common/utf8_path.h"
#include "fees/tables.h"

namespace app {
namespace {

// Enough for every copy a user will ever make; past that something else is wrong.
constexpr int kMaxCopies = 999;

std::filesystem::path CopyName(const std::filesystem::path& folder, int n) {
    std::string name = "Παράδειγμα";
    if (n > 1) name += " " + std::to_string(n);
    return folder / common::PathFromUtf8(name + ".OIKKvrData");
}

}  // namespace

std::filesystem::path FindExampleProject(const std::filesystem::path& executableDir) {
    const std::filesystem::path candidates[] = {
        executableDir.parent_path() / "share" / "korvane" / "examples" / kExampleFileName,
        executableDir / "examples" / kExampleFileName,
    };
    for (const std::filesystem::path& candidate : candidates) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate.lexically_normal();
    }
    return {};
}

ExampleCopy CopyExampleProject(const std::filesystem::path& example, const std::filesystem::path& folder) {
    std::error_code ec;
    if (example.empty() || !std::filesystem::is_regular_file(example, ec))
        return {{}, "Το παράδειγμα δεν βρέθηκε μαζί με το πρόγραμμα."};
    std::filesystem::create_directories(folder, ec);
    for (int n = 1; n <= kMaxCopies; ++n) {
        const std::filesystem::path target = CopyName(folder, n);
        if (std::filesystem::exists(target, ec)) continue;
        // copy_options::none refuses an existing target, so a file that appeared
        // since the test above is not overwritten either.
        if (!std::filesystem::copy_file(example, target, std::filesystem::copy_options::none, ec)) {
            if (ec == std::errc::file_exists) continue;
            std::error_code ignored;
            std::filesystem::remove(target, ignored);  // what a failed copy left behind
            return {{}, fees::WriteErrorText(target)};
        }
        std::filesystem::permissions(target, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add, ec);
        return {target, {}};
    }
    return {{}, fees::WriteErrorText(CopyName(folder, kMaxCopies + 1))};
}

}  // namespace app

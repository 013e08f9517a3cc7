#pragma once
// The worked example that comes with the program. The installed file is never
// opened itself: the user gets a copy of it in the projects folder to change and
// save as any project of theirs.
#include <filesystem>
#include <string>

namespace app {

// The example's file name in the examples folder.
inline constexpr const char* kExampleFileName = "paradeigma.OIKKvrData";

// The example beside a program installed in PREFIX/bin (PREFIX/share/korvane/examples),
// which is also where the build tree puts it; else in the "examples" folder of a
// portable copy. Empty when there is none.
std::filesystem::path FindExampleProject(const std::filesystem::path& executableDir);

struct ExampleCopy {
    std::filesystem::path path;  // the copy; empty on failure
    std::string error;           // the message for the user on failure (UTF-8)
};

// Copies the example into folder (made when missing) as "Παράδειγμα.OIKKvrData", or
// "Παράδειγμα 2.OIKKvrData" and so on when that name is taken: an earlier copy, maybe
// changed by the user, is never overwritten. The copy is writable by its owner.
ExampleCopy CopyExampleProject(const std::filesystem::path& example, const std::filesystem::path& folder);

}  // namespace app

#pragma once
// Names of the files the preview's exports go to: the copies opened in another
// application ("TEMP", the date and time with a random number, the format's suffix
// in capitals) and the file a user is offered when no application opens them (the
// project's name and the format's suffix, in the project's folder).
#include <filesystem>
#include <functional>
#include <string>

#include "report/page.h"

namespace report {

struct OutputFormat;

// Year, month, day, hour, minute, second as "%4d%2d%2d%2d%2d%2d" and the random
// number (0..99) as "%d", blanks turned into "0": 2026-05-04 08:30:05 and 7 give
// "202605040830057".
std::string ExportStamp(const PrintDateTime& at, int random);

// The file name for a copy to open. The stamp alone can repeat (two exports within a
// second drawing the same number): while the name is taken, "-2", "-3", ... go before
// the extension.
std::filesystem::path TemporaryExportName(const std::filesystem::path& folder, const PrintDateTime& at, int random,
                                          const OutputFormat& format,
                                          const std::function<bool(const std::filesystem::path&)>& taken);

// The file proposed for saving an export: the project file's name with the format's
// suffix, beside it; without a project file, "Τεύχος" in the fallback folder.
std::filesystem::path ProposedExportName(const std::filesystem::path& projectFile,
                                         const std::filesystem::path& fallback, const OutputFormat& format);

// The name with the format's suffix added when it has none of its own.
std::filesystem::path WithSuffix(const std::filesystem::path& name, const OutputFormat& format);

}  // namespace report

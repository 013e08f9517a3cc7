#pragma once
// Names of the temporary files the preview exports into: "TEMP", the date and time
// with a random number, and ".PDF" or ".RTF", in the program's folder or, where that
// cannot be written, in the user's temporary folder.
#include <filesystem>
#include <functional>
#include <string>

#include "report/page.h"

namespace report {

enum class ExportKind { Pdf, Rtf };

// Year, month, day, hour, minute, second as "%4d%2d%2d%2d%2d%2d" and the random
// number (0..99) as "%d", blanks turned into "0": 2026-05-04 08:30:05 and 7 give
// "202605040830057".
std::string ExportStamp(const PrintDateTime& at, int random);

// The file name for an export. The stamp alone can repeat (two exports within a
// second drawing the same number): while the name is taken, "-2", "-3", ... go before
// the extension.
std::filesystem::path TemporaryExportName(const std::filesystem::path& folder, const PrintDateTime& at, int random,
                                          ExportKind kind,
                                          const std::function<bool(const std::filesystem::path&)>& taken);

// The program's folder when files can be made in it, otherwise the temporary folder.
std::filesystem::path ExportFolder(const std::filesystem::path& programFolder,
                                   const std::filesystem::path& temporaryFolder,
                                   const std::function<bool(const std::filesystem::path&)>& writable);

}  // namespace report

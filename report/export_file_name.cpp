#include "report/export_file_name.h"

#include <algorithm>

#include "common/report_format.h"

namespace report {
namespace {

// Far more than two exports in one second could need; past it the last name is used.
constexpr int kMaxNameTries = 1000;

}  // namespace

std::string ExportStamp(const PrintDateTime& at, int random) {
    std::string stamp =
        common::Format("%4d%2d%2d%2d%2d%2d%d", {at.year, at.month, at.day, at.hour, at.minute, at.second, random});
    std::replace(stamp.begin(), stamp.end(), ' ', '0');
    return stamp;
}

std::filesystem::path TemporaryExportName(const std::filesystem::path& folder, const PrintDateTime& at, int random,
                                          ExportKind kind,
                                          const std::function<bool(const std::filesystem::path&)>& taken) {
    const std::string stem = "TEMP" + ExportStamp(at, random);
    const std::string extension = kind == ExportKind::Pdf ? ".PDF" : ".RTF";
    std::filesystem::path name = folder / (stem + extension);
    for (int n = 2; n <= kMaxNameTries && taken && taken(name); ++n)
        name = folder / (stem + "-" + std::to_string(n) + extension);
    return name;
}

std::filesystem::path ExportFolder(const std::filesystem::path& programFolder,
                                   const std::filesystem::path& temporaryFolder,
                                   const std::function<bool(const std::filesystem::path&)>& writable) {
    if (!programFolder.empty() && writable && writable(programFolder)) return programFolder;
    return temporaryFolder;
}

}  // namespace report

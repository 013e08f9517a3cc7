/*
 * Builds the paths of export files from a timestamp, a random number, a project file and a
 * format's suffix. TemporaryExportName asks the caller's taken callback whether each candidate
 * exists, so any file-system check stays outside these functions.
 */
#include "report/export_file_name.h"

#include <algorithm>
#include <cctype>

#include "common/report_format.h"
#include "common/utf8_path.h"
#include "report/output_formats.h"

namespace report {
namespace {

// Far more than two exports in one second could need; past it the last name is used.
constexpr int kMaxNameTries = 1000;

}  // namespace

std::string ExportStamp(const PrintDateTime& at, int random) {
    std::string stamp =
        common::Format("%4d%2d%2d%2d%2d%2d%d", {at.year, at.month, at.day, at.hour, at.minute, at.second, random});
    // Width fields pad with blanks, which become zeros here. The random number has no width, so 7
    // and 70 give stamps of different lengths.
    std::replace(stamp.begin(), stamp.end(), ' ', '0');
    return stamp;
}

std::filesystem::path TemporaryExportName(const std::filesystem::path& folder, const PrintDateTime& at, int random,
                                          const OutputFormat& format,
                                          const std::function<bool(const std::filesystem::path&)>& taken) {
    const std::string stem = "TEMP" + ExportStamp(at, random);
    std::string extension(format.suffix);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    std::filesystem::path name = folder / (stem + extension);
    // With no callback the bare name is returned. Otherwise "-2" to "-999" are each tested, and
    // when "-999" is taken too, "-1000" is returned untested.
    for (int n = 2; n <= kMaxNameTries && taken && taken(name); ++n)
        name = folder / (stem + "-" + std::to_string(n) + extension);
    return name;
}

std::filesystem::path ProposedExportName(const std::filesystem::path& projectFile,
                                         const std::filesystem::path& fallback, const OutputFormat& format) {
    // Joined as paths, never through the narrow text of a path (the system's code page on Windows).
    if (projectFile.has_stem() && projectFile.has_parent_path()) {
        std::filesystem::path name = projectFile.stem();
        name += std::string(format.suffix);
        return projectFile.parent_path() / name;
    }
    return fallback / common::PathFromUtf8("Τεύχος" + std::string(format.suffix));
}

std::filesystem::path WithSuffix(const std::filesystem::path& name, const OutputFormat& format) {
    // An existing extension is kept even when it belongs to another format, so "report.txt" stays
    // as it is.
    if (name.has_extension()) return name;
    std::filesystem::path withSuffix = name;
    withSuffix += std::string(format.suffix);
    return withSuffix;
}

}  // namespace report

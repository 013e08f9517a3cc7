#pragma once
// The preview's own file of rendered reports (".QRP"): the laid-out pages as they
// were shown, to be shown, printed or exported again later without the project.
//
// Layout (little-endian): the 8-byte mark "\x89QRP\r\n\x1a\n", the format version
// (uint32), the length of the body (uint64) and its CRC-32 (uint32), then the body:
// title, resolution, paper, pictures, pages with their items. A file is read only
// when every part of it checks out; nothing in it can make the reader allocate more
// than the file's own size allows.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "report/page.h"

namespace report {

struct SavedReport {
    PageSet pages;
    std::string title;   // UTF-8: the entry's name, shown in the preview's caption
    int resolution = 0;  // dots per inch of the printer the pages were made for
};

inline constexpr std::uint32_t kQrpVersion = 1;
// Larger than the largest project's report by far; a larger file is not one of ours.
inline constexpr std::uintmax_t kMaxQrpFileBytes = 64u << 20;

std::string QrpBytes(const SavedReport& report);

// A body with the file's mark, version, length and checksum before it.
std::string WrapQrpBody(std::string_view body, std::uint32_t version = kQrpVersion);
inline constexpr std::size_t kQrpHeaderBytes = 8 + 4 + 8 + 4;

// False, with the reason in Greek (UTF-8), when the bytes are not a whole, undamaged
// rendered report of a version this program reads; the output is then empty.
bool ReadQrp(std::string_view bytes, SavedReport& report, std::string& error);

// Replaces the file in one step; false with a Greek message naming the file.
bool SaveQrpFile(const std::filesystem::path& fileName, const SavedReport& report, std::string& error);
// False with a Greek message naming the file; the output is then empty.
bool LoadQrpFile(const std::filesystem::path& fileName, SavedReport& report, std::string& error);

}  // namespace report

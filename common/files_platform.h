#pragma once
// Inside the file layer only: what files.cpp asks of the system's side
// (files_posix.cpp or files_windows.cpp, chosen by the build).
#include <filesystem>
#include <functional>
#include <string>

#include "common/files.h"

namespace common::files_detail {

// Saves the bytes over a target that is a regular file or not there yet (links
// already followed), in one step; on failure the reason for the message.
bool SaveOver(const std::filesystem::path& target, const std::string& bytes, WriteFailure& failure,
              std::string& systemText);

// The folder a file goes into ("." for a bare name).
std::filesystem::path FolderOf(const std::filesystem::path& path);

// Reads a file that said it holds `size` bytes through `read` (bytes read into the
// room given, 0 at its end, -1 on an error), never taking more than maxBytes: a
// file that grows while being read is refused when it passes the bound.
ReadFailure ReadWithin(std::uintmax_t size, std::uintmax_t maxBytes, std::string& bytes,
                       const std::function<long long(char* into, std::size_t room)>& read);

// Whether the entry is a regular file (not a link) of this user: only such a
// temporary file of a killed save is removed.
bool IsOwnRegularFile(const std::filesystem::path& entry);

}  // namespace common::files_detail

#pragma once
// Whole-file reading and the one safe way this program replaces a file.
#include <filesystem>
#include <string>

namespace common {

// The file's bytes; false (and an error text in UTF-8) when it cannot be read.
bool ReadWholeFile(const std::filesystem::path& path, std::string& bytes, std::string* error = nullptr);

// Writes a temporary file beside the target, flushes it to disk and renames it over
// the target in one step: when anything fails the previous file is untouched and
// the temporary file is removed. The error text (UTF-8) says what the system said.
bool WriteFileAtomically(const std::filesystem::path& path, const std::string& bytes, std::string* error = nullptr);

}  // namespace common

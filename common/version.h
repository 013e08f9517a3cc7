#pragma once
// The program's version, year.month.day.build, set once in the build files.
namespace common {
inline constexpr const char* kVersionText = KORVANE_VERSION_TEXT;
}

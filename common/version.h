#pragma once
// The program's version, year.month.day.build, set once in the build files, and
// its licence.
namespace common {
inline constexpr const char* kVersionText = KORVANE_VERSION_TEXT;
// The SPDX identifier of the program's licence (KORVANE_LICENSE_SPDX of the build
// files names the same for the package).
#define KORVANE_LICENSE_SPDX_TEXT "GPL-3.0-or-later"
inline constexpr const char* kLicenseSpdx = KORVANE_LICENSE_SPDX_TEXT;
// What --version says of the licence after the name and version (UTF-8).
inline constexpr const char* kLicenseNotice = "Άδεια: GNU GPL έκδοση 3 ή νεότερη (" KORVANE_LICENSE_SPDX_TEXT
                                              ") <https://www.gnu.org/licenses/gpl.html>.\n"
                                              "Ελεύθερο λογισμικό: μπορείτε να το αλλάξετε και να το αναδιανείμετε.\n"
                                              "Χωρίς καμία εγγύηση, στο μέτρο που επιτρέπει ο νόμος.\n";
}  // namespace common

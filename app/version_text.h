#pragma once
// The program's version in the forms the windows show it: the status bar shows
// kind 4, "Vers.28.01.2026 " for version 2026.1.28.8.
#include <QString>

namespace app {

// version is year.month.day.build. Kinds 2, 4, 7 and 22 give the date
// (day.month.year with two-digit day and month, followed by a blank): kind 4
// "Vers." + date, kind 7 the date alone, kinds 2 and 22 "Έκδοση " + date.
// Kind 1 gives "Έκδοση " + version, kind 3 "V " + version, any other kind the
// version itself.
QString VersionText(int kind, const QString& version);

// The same for this program's version (set in the build files).
QString VersionText(int kind);

}  // namespace app

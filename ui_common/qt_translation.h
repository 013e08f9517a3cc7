#pragma once
// Qt ships no Greek for the texts of its own dialogs (the file, print, page,
// colour and font dialogs, the buttons of message boxes, the edit menus of text
// fields), so the program carries its own, compiled from
// ui_common/translations/qtbase_el.ts at build time.
class QCoreApplication;

namespace ui_common {

// Installs the Greek texts of Qt's dialogs into the application; false when the
// program was built without them.
bool InstallQtGreek(QCoreApplication& application);

}  // namespace ui_common

#pragma once
// Where the program's byte strings meet Qt's text: the cp1253 texts of the files
// and the core, and file system paths. Every window converts through these, so
// that a path goes to and from QString in one way only.
#include <QString>
#include <filesystem>
#include <string>
#include <string_view>

namespace ui_common {

QString FromCp(std::string_view cp1253);
// Characters outside the code page become '?'.
std::string ToCp(const QString& text);

// A path as text for the user, and the path a text (typed or chosen in a dialog)
// names; each undoes the other.
QString PathText(const std::filesystem::path& path);
std::filesystem::path FilePath(const QString& text);
// A path in Qt's form as the system writes it where the user reads it (a window's
// title, a menu, a message): a backslash between the parts on Windows.
QString ShownPath(const QString& path);

// A menu or button caption as it reads, without the "&" that marks its Alt letter
// ("&&" stays a single "&"); a dialog's title or a message names the command so.
QString WithoutAltMark(const QString& caption);

}  // namespace ui_common

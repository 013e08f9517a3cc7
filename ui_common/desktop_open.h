#pragma once
// Opening a web address or a file with the program the desktop has for it (the
// browser, the word processor for RTF). A desktop that has none says nothing by
// itself, so the program asks first where it can.
class QUrl;
class QString;

namespace ui_common {

// Opens the address or the local file with the desktop's program for it; false
// when the desktop has none or it could not be started. Does not wait for it.
bool OpenWithDesktop(const QUrl& url);

// From the desktop's answer to "which program opens this" (the output of
// xdg-mime, or empty when it named none): whether there is one.
bool NamesAProgram(const QString& answer);

}  // namespace ui_common

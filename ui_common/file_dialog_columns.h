#pragma once
// Qt's own file dialog writes its columns in the system's language whatever the
// translation says: sizes as "1.5 KiB", dates as "14 Dec 2026", files of a kind
// the system does not know as "unknown", in columns too narrow for them. The
// program shows them in Greek and wide enough to read whole.
#include <QString>

class QCoreApplication;
class QFileDialog;

namespace ui_common {

// The texts of the size and type columns for a file.
QString FileSizeText(qint64 bytes);
QString FileTypeText(const QString& suffix);

// Sets a (non-native) file dialog's size, type and date columns in Greek and
// sized to what they hold; a dialog already set up is left as it is.
void SetGreekFileColumns(QFileDialog& dialog);

// Every file dialog the application shows from now on gets its columns so.
void SetGreekFileColumnsOfEveryDialog(QCoreApplication& application);

}  // namespace ui_common

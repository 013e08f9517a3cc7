#pragma once
// How the main window names project files: the part of a name before its extension,
// the file dialogs' filter, the window caption.
#include <QString>

namespace app {

// The part of name before the first "." + dataExt (case-sensitive); empty when the
// name holds no such extension.
QString FileNameNoExt(const QString& name, const QString& dataExt);

// "Αρχεία OIK Korvane (*." + "OIKKvrData" gives "Αρχεία OIK Korvane (*.OIKKvrData)|*.OIKKvrData":
// a description and a pattern separated by "|".
QString FileFilter(const QString& filterTitle, const QString& dataExt);

// The same filter as a Qt file dialog takes it: the description, which carries its
// pattern in parentheses.
QString DialogNameFilter(const QString& fileFilter);

// The caption: mainTitle + " [" cut to 66 characters, then the file name and "]".
// Without a file (an empty name) the caption is mainTitle alone.
QString WindowCaption(const QString& mainTitle, const QString& fileNameNoExt);

// name + "." + dataExt when name does not contain dataExt anywhere (case-sensitive).
QString WithDataExtension(const QString& name, const QString& dataExt);

// True for a folder on the floppy drives A: and B:, where a saved file is a copy.
bool IsFloppyFolder(const QString& folder);

// The folder of a chosen file, without a trailing separator.
QString FolderOf(const QString& fileName);

}  // namespace app

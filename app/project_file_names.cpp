/*
 * String helpers for project file names and captions; apart from QFileInfo's path splitting,
 * nothing touches the file system.
 */
#include "app/project_file_names.h"

#include <QFileInfo>

namespace app {

QString FileNameNoExt(const QString& name, const QString& dataExt) {
    // The first "." + dataExt anywhere in the name counts, not only at its end: "a.OIKKvrData.bak"
    // gives "a".
    const qsizetype at = name.indexOf(QLatin1Char('.') + dataExt, 0, Qt::CaseSensitive);
    return at < 0 ? QString() : name.left(at);
}

QString FileFilter(const QString& filterTitle, const QString& dataExt) {
    return filterTitle + dataExt + QStringLiteral(")|*.") + dataExt;
}

QString DialogNameFilter(const QString& fileFilter) {
    return fileFilter.section(QLatin1Char('|'), 0, 0);
}

QString WindowCaption(const QString& mainTitle, const QString& fileNameNoExt) {
    if (fileNameNoExt.isEmpty()) return mainTitle;
    // The 66-character cut applies to the title plus " [", so a title of 66 characters or more
    // loses the bracket.
    return (mainTitle + QStringLiteral(" [")).left(66) + fileNameNoExt + QLatin1Char(']');
}

QString WithDataExtension(const QString& name, const QString& dataExt) {
    // dataExt anywhere counts, so "xOIKKvrDatay" gets no extension.
    if (name.contains(dataExt, Qt::CaseSensitive)) return name;
    return name + QLatin1Char('.') + dataExt;
}

bool IsFloppyFolder(const QString& folder) {
    if (folder.size() < 2 || folder[1] != QLatin1Char(':')) return false;
    const QChar drive = folder[0].toUpper();
    return drive == QLatin1Char('A') || drive == QLatin1Char('B');
}

QString FolderOf(const QString& fileName) {
    QString folder = QFileInfo(fileName).path();
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/'))) folder.chop(1);
    return folder;
}

}  // namespace app

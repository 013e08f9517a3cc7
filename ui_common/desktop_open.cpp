#include "ui_common/desktop_open.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QUrl>
#include <optional>

namespace ui_common {
namespace {

constexpr int kQueryMs = 3000;  // a query of the desktop's settings answers at once

// The output of xdg-mime with the arguments; nothing when it cannot be asked.
std::optional<QString> AskXdgMime(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(kQueryMs) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished(kQueryMs);
        return std::nullopt;
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// Whether the desktop names a program for the address; nothing when it cannot tell.
std::optional<bool> DesktopHasProgramFor(const QUrl& url) {
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty()) return std::nullopt;
    QString type;
    if (url.isLocalFile()) {
        const std::optional<QString> fileType =
            AskXdgMime(xdgMime, {QStringLiteral("query"), QStringLiteral("filetype"), url.toLocalFile()});
        if (!fileType || fileType->trimmed().isEmpty()) return std::nullopt;
        type = fileType->trimmed();
    } else {
        // The user's own choice of browser comes first with the desktop's opener.
        if (!qEnvironmentVariableIsEmpty("BROWSER")) return true;
        type = QStringLiteral("x-scheme-handler/") + url.scheme();
    }
    const std::optional<QString> program =
        AskXdgMime(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), type});
    if (!program) return std::nullopt;
    return NamesAProgram(*program);
}

}  // namespace

bool NamesAProgram(const QString& answer) {
    return answer.trimmed().endsWith(QLatin1String(".desktop"));
}

bool OpenWithDesktop(const QUrl& url) {
    if (DesktopHasProgramFor(url) == false) return false;
    return QDesktopServices::openUrl(url);
}

}  // namespace ui_common

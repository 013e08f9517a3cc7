#include "ui_common/qt_text.h"

#include <QByteArray>
#include <QDir>

#include "common/cp1253.h"

namespace ui_common {

QString FromCp(std::string_view cp1253) {
    return QString::fromStdString(common::Cp1253ToUtf8(cp1253));
}

std::string ToCp(const QString& text) {
    return common::Utf8ToCp1253(text.toStdString());
}

// Through UTF-8 on every system: a path's narrow string is in the ANSI code page on
// Windows, which has no room for every name. In Qt's form, "/" between the parts,
// as the folders that come from Qt are: one path, one separator.
QString PathText(const std::filesystem::path& path) {
    const std::u8string name = path.u8string();
    return QDir::fromNativeSeparators(
        QString::fromUtf8(reinterpret_cast<const char*>(name.data()), static_cast<qsizetype>(name.size())));
}

std::filesystem::path FilePath(const QString& text) {
    const QByteArray name = text.toUtf8();
    return std::filesystem::path(std::u8string(name.begin(), name.end()));
}

QString ShownPath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

QString WithoutAltMark(const QString& caption) {
    QString plain;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
        plain += caption[i];
    }
    return plain;
}

}  // namespace ui_common

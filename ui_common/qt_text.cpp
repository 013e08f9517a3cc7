#include "ui_common/qt_text.h"

#include <QByteArray>
#include <QFile>

#include "common/cp1253.h"

namespace ui_common {

QString FromCp(std::string_view cp1253) {
    return QString::fromStdString(common::Cp1253ToUtf8(cp1253));
}

std::string ToCp(const QString& text) {
    return common::Utf8ToCp1253(text.toStdString());
}

QString PathText(const std::filesystem::path& path) {
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

std::filesystem::path FilePath(const QString& text) {
    return std::filesystem::path(QFile::encodeName(text).toStdString());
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

#pragma once
// Where the program's cp1253 byte strings meet Qt's text.
#include <QString>
#include <string>
#include <string_view>

#include "common/cp1253.h"

namespace report {

inline QString FromCp(std::string_view cp1253) {
    return QString::fromStdString(common::Cp1253ToUtf8(cp1253));
}

inline std::string ToCp(const QString& text) {
    return common::Utf8ToCp1253(text.toStdString());
}

}  // namespace report

/*
 * Hands each core message, decoded from UTF-8, to a window's services over its parent.
 */
#include "ui_common/message_services.h"

namespace ui_common {

void ServicesMessageSink::show(common::MessageKind kind, const std::string& text) {
    m_services.message(m_parent, kind, QString::fromStdString(text));
}

}  // namespace ui_common

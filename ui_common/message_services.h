#pragma once
// The one thing every window's desktop services do alike: show a message over a
// window. The core's messages reach them through ServicesMessageSink.
#include <QString>

#include "common/message_sink.h"

class QWidget;

namespace ui_common {

class MessageServices {
public:
    virtual ~MessageServices() = default;
    virtual void message(QWidget* parent, common::MessageKind kind, const QString& text) = 0;
};

// The core's messages (UTF-8) shown through a window's services.
class ServicesMessageSink : public common::MessageSink {
public:
    ServicesMessageSink(MessageServices& services, QWidget* parent) : m_services(services), m_parent(parent) {}
    void show(common::MessageKind kind, const std::string& text) override;

private:
    MessageServices& m_services;
    QWidget* m_parent;
};

}  // namespace ui_common

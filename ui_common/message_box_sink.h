#pragma once
// The program's MessageSink: each message in a modal message box with the icon
// of its kind and an OK button, over the given parent window.
#include <QPointer>
#include <memory>

#include "common/message_sink.h"

class QMessageBox;
class QWidget;

namespace ui_common {

class MessageBoxSink : public common::MessageSink {
public:
    explicit MessageBoxSink(QWidget* parent = nullptr) : m_parent(parent) {}

    void show(common::MessageKind kind, const std::string& text) override;

    // The box show() runs, not yet shown.
    std::unique_ptr<QMessageBox> makeBox(common::MessageKind kind, const std::string& text) const;

private:
    QPointer<QWidget> m_parent;
};

}  // namespace ui_common

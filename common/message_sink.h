#pragma once
// How the core speaks to the user without knowing about windows: the program
// implements this with message boxes, the command-line tool with standard error.
#include <string>
#include <vector>

namespace common {

enum class MessageKind { Error, Warning, Information };

class MessageSink {
public:
    virtual ~MessageSink() = default;
    // text is UTF-8; an error is shown with an error icon and an OK button.
    virtual void show(MessageKind kind, const std::string& text) = 0;

    void error(const std::string& text) { show(MessageKind::Error, text); }
    void warning(const std::string& text) { show(MessageKind::Warning, text); }
    void information(const std::string& text) { show(MessageKind::Information, text); }
};

// Keeps every message; for tests and for callers that decide later what to show.
class CollectingSink : public MessageSink {
public:
    struct Message {
        MessageKind kind;
        std::string text;
    };
    void show(MessageKind kind, const std::string& text) override { m_messages.push_back({kind, text}); }
    const std::vector<Message>& messages() const { return m_messages; }
    void clear() { m_messages.clear(); }

private:
    std::vector<Message> m_messages;
};

// Swallows everything; for operations whose caller has nothing to show.
class SilentSink : public MessageSink {
public:
    void show(MessageKind, const std::string&) override {}
};

}  // namespace common

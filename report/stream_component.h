#pragma once
// The base of the settings objects that persist as a component stream: the page
// settings, the report, the report utilities.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace common {
class MessageSink;
}

namespace report {

class PropertyVisitor;

class TStreamComponent {
public:
    // Errors of the file operations are shown through sink, which must outlive the object.
    explicit TStreamComponent(common::MessageSink& sink);
    virtual ~TStreamComponent();
    TStreamComponent(const TStreamComponent&) = delete;
    TStreamComponent& operator=(const TStreamComponent&) = delete;

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    std::int32_t tag() const { return m_tag; }
    void setTag(std::int32_t tag) { m_tag = tag; }
    common::MessageSink& messageSink() const { return *m_sink; }

    // The class name the stream carries.
    virtual std::string_view className() const { return "TStreamComponent"; }
    // Every stored property, in stream order. The properties are members that
    // live as long as the object: reading finds them through an index built once.
    virtual void visitProperties(PropertyVisitor& visitor);

    // Appends the whole object as a component stream.
    virtual void WriteToStream(std::string& stream) const;
    // Applies the properties of a component stream to this object. False when the
    // stream is cut or corrupt; the properties read before the fault keep their new values.
    virtual bool ReadFromStream(std::string_view stream);
    // The same, and where it fails what is wrong with the stream (a Greek phrase,
    // UTF-8: "είναι κομμένο", "άγνωστη ρύθμιση «X»").
    bool ReadFromStreamWithReason(std::string_view stream, std::string& problem);
    // Replaces the file (atomically); a failure is reported and the old file stays.
    virtual void WriteToFile(const std::filesystem::path& fileName) const;
    // Reads the file when it exists; a failure is reported, the values read so far stay.
    virtual void ReadFromFile(const std::filesystem::path& fileName);

    // The largest settings file read (bytes): pictures make them big, but not this big.
    static constexpr std::uintmax_t kMaxFileBytes = 256u * 1024 * 1024;

private:
    struct PropertyIndex;

    common::MessageSink* m_sink;
    std::unique_ptr<PropertyIndex> m_properties;
    std::string m_name;
    std::int32_t m_tag = 0;
};

}  // namespace report

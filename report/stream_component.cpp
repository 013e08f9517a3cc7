/*
 * Saves and restores a settings component as a binary component stream. The stream holds a header
 * (signature, class name and object name), then one record per stored property, each a dotted name
 * and a value, then two list ends. Writing walks visitProperties with a visitor that writes each
 * property in turn. Reading first walks it once with a collector that indexes each property, under
 * its lower-case name, by a pointer into this object, then applies each record through that index.
 * Any unknown name, unfitting value or cut stream stops the read with a Greek reason, and values
 * applied before it stay set.
 */
#include "report/stream_component.h"

#include <system_error>
#include <unordered_map>
#include <vector>

#include "common/cp1253.h"
#include "common/files.h"
#include "common/message_sink.h"
#include "report/component_stream.h"
#include "report/property_visitor.h"

namespace report {
namespace {

// ASCII case only: "TRUE" equals "True", but bytes outside A..Z, Greek letters included, must
// match exactly.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// A component's name is empty or an identifier.
bool IsComponentName(std::string_view name) {
    // An empty name passes; a digit is allowed only after the first character, so "_a1" passes and
    // "1a" does not.
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !(digit && i > 0)) return false;
    }
    return true;
}

// Writes each property as its name, prefixed with the names of the objects it lies in (e.g.
// "Font.Size"), followed by its value.
class WritingVisitor : public PropertyVisitor {
public:
    explicit WritingVisitor(ComponentWriter& out) : m_out(out) {}

    void integer(std::string_view name, std::int32_t& value, bool omitWhenZero) override {
        // A zero left out is not written at all, so on reading the member keeps whatever value it
        // already held.
        if (omitWhenZero && value == 0) return;
        writeName(name);
        m_out.integer(value);
    }
    void byte(std::string_view name, std::uint8_t& value) override {
        writeName(name);
        m_out.integer(value);
    }
    void boolean(std::string_view name, bool& value) override {
        writeName(name);
        m_out.boolean(value);
    }
    void identifier(std::string_view name, EnumRef value, std::span<const std::string_view> idents,
                    int omitValue) override {
        const int index = value.get(value.target);
        if (index == omitValue) return;
        writeName(name);
        // An index outside the list is written as the first identifier, which requires the list to
        // hold at least one.
        m_out.ident(index >= 0 && static_cast<std::size_t>(index) < idents.size()
                        ? idents[static_cast<std::size_t>(index)]
                        : idents.front());
    }
    void text(std::string_view name, std::string& value, std::size_t maxBytes) override {
        writeName(name);
        // At most maxBytes bytes are written, the same limit reading applies.
        m_out.string(std::string_view(value).substr(0, maxBytes));
    }
    void color(std::string_view name, TColor& value) override {
        writeName(name);
        // Colours with an identifier are written by name, the others as their number; reading
        // accepts both.
        if (const auto ident = ColorToIdent(value))
            m_out.ident(*ident);
        else
            m_out.integer(value);
    }
    void charset(std::string_view name, std::uint8_t& value) override {
        writeName(name);
        if (const auto ident = CharsetToIdent(value))
            m_out.ident(*ident);
        else
            m_out.integer(value);
    }
    void fontStyle(std::string_view name, std::uint8_t& value) override {
        writeName(name);
        // Elements are written in a fixed order, and bits other than these four are not written.
        std::vector<std::string_view> names;
        if (value & fsBold) names.push_back("fsBold");
        if (value & fsItalic) names.push_back("fsItalic");
        if (value & fsUnderline) names.push_back("fsUnderline");
        if (value & fsStrikeOut) names.push_back("fsStrikeOut");
        m_out.set(names);
    }
    void pictureData(std::string_view name, PictureRecord& value) override {
        // A picture without a graphic writes no record. Otherwise the value is one length byte,
        // the class name and the graphic's data: a 5-byte class name gives a first byte of 5.
        if (!value.hasGraphic()) return;
        writeName(name);
        std::string bytes;
        const std::string_view cls = std::string_view(value.className).substr(0, PictureRecord::kMaxClassNameBytes);
        bytes.push_back(static_cast<char>(cls.size()));
        bytes.append(cls);
        bytes.append(value.data);
        m_out.binary(bytes);
    }
    void object(std::string_view name, const std::function<void(PropertyVisitor&)>& visit) override {
        const std::size_t keep = m_path.size();
        m_path.append(name);
        m_path.push_back('.');
        visit(*this);
        // The prefix is cut back after the visit, so properties that follow the object are not put
        // under its name.
        m_path.resize(keep);
    }

private:
    void writeName(std::string_view name) { m_out.propertyName(m_path + std::string(name)); }

    ComponentWriter& m_out;
    std::string m_path;
};

// Where a read value goes: one stored property of the object being read.
struct Slot {
    enum class Kind { Integer, Byte, Boolean, Identifier, Text, Color, Charset, FontStyle, PictureData };
    Kind kind = Kind::Integer;
    // Points at the member inside the object that was visited, so the slot holds only as long as
    // that object does.
    void* target = nullptr;
    EnumRef enumRef{};
    std::span<const std::string_view> idents;
    std::size_t maxBytes = 0;
};

// Lowers into a caller's string so the read loop can reuse one buffer for every record.
void LowerAsciiInto(std::string_view text, std::string& out) {
    out.assign(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
}

std::string LowerAscii(std::string_view text) {
    std::string out;
    LowerAsciiInto(text, out);
    return out;
}

// Lists every stored property under its dotted name in lower case, which is how
// records find their property (letter case ignored).
class SlotCollector : public PropertyVisitor {
public:
    explicit SlotCollector(std::unordered_map<std::string, Slot>& slots) : m_slots(slots) {}

    void integer(std::string_view name, std::int32_t& value, bool) override { add(name, Slot::Kind::Integer, &value); }
    void byte(std::string_view name, std::uint8_t& value) override { add(name, Slot::Kind::Byte, &value); }
    void boolean(std::string_view name, bool& value) override { add(name, Slot::Kind::Boolean, &value); }
    void identifier(std::string_view name, EnumRef value, std::span<const std::string_view> idents, int) override {
        Slot& s = add(name, Slot::Kind::Identifier, value.target);
        s.enumRef = value;
        s.idents = idents;
    }
    void text(std::string_view name, std::string& value, std::size_t maxBytes) override {
        add(name, Slot::Kind::Text, &value).maxBytes = maxBytes;
    }
    void color(std::string_view name, TColor& value) override { add(name, Slot::Kind::Color, &value); }
    void charset(std::string_view name, std::uint8_t& value) override { add(name, Slot::Kind::Charset, &value); }
    void fontStyle(std::string_view name, std::uint8_t& value) override { add(name, Slot::Kind::FontStyle, &value); }
    void pictureData(std::string_view name, PictureRecord& value) override {
        add(name, Slot::Kind::PictureData, &value);
    }
    void object(std::string_view name, const std::function<void(PropertyVisitor&)>& visit) override {
        const std::size_t keep = m_path.size();
        // Paths are lowered as they are built, so a record's name matches whatever its letter
        // case.
        m_path += LowerAscii(name);
        m_path.push_back('.');
        visit(*this);
        m_path.resize(keep);
    }

private:
    Slot& add(std::string_view name, Slot::Kind kind, void* target) {
        Slot& s = m_slots[m_path + LowerAscii(name)];
        s.kind = kind;
        s.target = target;
        return s;
    }

    std::unordered_map<std::string, Slot>& m_slots;
    std::string m_path;
};

// Both bounds are inclusive: for a byte, 255 fits and 256 does not.
bool IsInteger(const StreamValue& v, std::int64_t low, std::int64_t high) {
    return v.kind == StreamValue::Kind::Integer && v.integer >= low && v.integer <= high;
}

// Sets the property from the value; false when the value does not fit the property.
bool Apply(const Slot& slot, const StreamValue& v) {
    switch (slot.kind) {
        case Slot::Kind::Integer:
            // A value of any other kind, or one outside the 32-bit range, is refused and the
            // member is left as it was.
            if (!IsInteger(v, INT32_MIN, INT32_MAX)) return false;
            *static_cast<std::int32_t*>(slot.target) = static_cast<std::int32_t>(v.integer);
            return true;
        case Slot::Kind::Byte:
            if (!IsInteger(v, 0, 255)) return false;
            *static_cast<std::uint8_t*>(slot.target) = static_cast<std::uint8_t>(v.integer);
            return true;
        case Slot::Kind::Boolean: {
            bool& b = *static_cast<bool*>(slot.target);
            // A boolean value, or the identifier True or False in any letter case, is accepted.
            if (v.kind == StreamValue::Kind::Boolean)
                b = v.boolean;
            else if (v.kind == StreamValue::Kind::Ident && SameName(v.text, "True"))
                b = true;
            else if (v.kind == StreamValue::Kind::Ident && SameName(v.text, "False"))
                b = false;
            else
                return false;
            return true;
        }
        case Slot::Kind::Identifier:
            if (v.kind != StreamValue::Kind::Ident) return false;
            // The member takes the identifier's position in the list: with the list "a", "b", the
            // value "B" sets 1.
            for (std::size_t i = 0; i < slot.idents.size(); ++i) {
                if (SameName(slot.idents[i], v.text)) {
                    slot.enumRef.set(slot.enumRef.target, static_cast<int>(i));
                    return true;
                }
            }
            return false;
        case Slot::Kind::Text:
            if (v.kind != StreamValue::Kind::String) return false;
            *static_cast<std::string*>(slot.target) = v.text.substr(0, slot.maxBytes);
            return true;
        case Slot::Kind::Color: {
            TColor& c = *static_cast<TColor*>(slot.target);
            if (v.kind == StreamValue::Kind::Ident) {
                // An unknown colour name is refused and the colour is left unchanged.
                const auto named = IdentToColor(v.text);
                if (!named) return false;
                c = *named;
                return true;
            }
            if (!IsInteger(v, INT32_MIN, INT32_MAX)) return false;
            c = static_cast<TColor>(v.integer);
            return true;
        }
        case Slot::Kind::Charset: {
            std::uint8_t& c = *static_cast<std::uint8_t*>(slot.target);
            if (v.kind == StreamValue::Kind::Ident) {
                const auto named = IdentToCharset(v.text);
                if (!named) return false;
                c = *named;
                return true;
            }
            if (!IsInteger(v, 0, 255)) return false;
            c = static_cast<std::uint8_t>(v.integer);
            return true;
        }
        case Slot::Kind::FontStyle: {
            if (v.kind != StreamValue::Kind::Set) return false;
            // The set replaces every style bit, so an empty set clears all of them. An unknown
            // element refuses the whole value before anything is written.
            std::uint8_t bits = 0;
            for (const std::string& element : v.set) {
                if (SameName(element, "fsBold"))
                    bits |= fsBold;
                else if (SameName(element, "fsItalic"))
                    bits |= fsItalic;
                else if (SameName(element, "fsUnderline"))
                    bits |= fsUnderline;
                else if (SameName(element, "fsStrikeOut"))
                    bits |= fsStrikeOut;
                else
                    return false;
            }
            *static_cast<std::uint8_t*>(slot.target) = bits;
            return true;
        }
        case Slot::Kind::PictureData: {
            // The graphic's class name as a short string, then the graphic's own data.
            if (v.kind != StreamValue::Kind::Binary || v.text.empty()) return false;
            // The first byte gives the class name's length: the bytes 3, "ABC", then "rest" give
            // class "ABC" and data "rest". A zero length, an overlong name or one running past the
            // value is refused; the data may be empty.
            const std::size_t n = static_cast<unsigned char>(v.text[0]);
            if (n == 0 || n > PictureRecord::kMaxClassNameBytes || n + 1 > v.text.size()) return false;
            PictureRecord& p = *static_cast<PictureRecord*>(slot.target);
            p.className = v.text.substr(1, n);
            p.data = v.text.substr(1 + n);
            return true;
        }
    }
    // Reached only for a kind outside the enumeration.
    return false;
}

// The one-line messages of a settings file that cannot be written or read; the
// reason is the system's or what is wrong with the file.
std::string PathText(const std::filesystem::path& fileName) {
    // u8string holds char8_t, so its bytes are reinterpreted as char to build the UTF-8 text.
    return reinterpret_cast<const char*>(fileName.u8string().c_str());
}

std::string WriteErrorText(const std::filesystem::path& fileName, const std::string& reason) {
    std::string text = "Λάθος, δεν μπορεί να γράψει αρχείο: " + PathText(fileName);
    // The write reason may be empty and its brackets are then left out; reading always gives one.
    if (!reason.empty()) text += " (" + reason + ")";
    return text;
}

std::string ReadErrorText(const std::filesystem::path& fileName, const std::string& reason) {
    return "Λάθος, δεν μπορεί να διαβάσει αρχείο ρυθμίσεων τεύχους: " + PathText(fileName) + " (" + reason + ")";
}

}  // namespace

// Built on the first read and kept, so the properties are indexed once for each object.
struct TStreamComponent::PropertyIndex {
    std::unordered_map<std::string, Slot> slots;
};

TStreamComponent::TStreamComponent(common::MessageSink& sink) : m_sink(&sink) {}

TStreamComponent::~TStreamComponent() = default;

void TStreamComponent::visitProperties(PropertyVisitor& visitor) {
    // The name travels in the stream's header, never as a property.
    visitor.integer("Tag", m_tag, true);
}

void TStreamComponent::WriteToStream(std::string& stream) const {
    ComponentWriter out;
    // Signature, class name, object name, properties, then two list ends: ReadFromStreamWithReason
    // expects exactly this order.
    out.signature();
    out.shortString(className());
    out.shortString(m_name);
    WritingVisitor visitor(out);
    // Writing only reads the properties.
    const_cast<TStreamComponent*>(this)->visitProperties(visitor);
    out.listEnd();  // properties
    out.listEnd();  // child objects: none
    // The bytes are appended, so whatever the stream already held is kept ahead of them.
    stream.append(out.data());
}

bool TStreamComponent::ReadFromStream(std::string_view stream) {
    std::string problem;
    return ReadFromStreamWithReason(stream, problem);
}

bool TStreamComponent::ReadFromStreamWithReason(std::string_view stream, std::string& problem) {
    ComponentReader in(stream);
    std::string className;
    std::string objectName;
    // The class name is not checked: the stream's properties go into this object.
    if (!in.signature() || !in.prefix() || !in.shortString(className) || !in.shortString(objectName) ||
        !IsComponentName(objectName)) {
        problem = "δεν είναι αρχείο ρυθμίσεων τεύχους";
        return false;
    }
    // The name is taken before the properties are read, so it stays even if a later record fails.
    m_name = objectName;
    if (!m_properties) {
        m_properties = std::make_unique<PropertyIndex>();
        SlotCollector collector(m_properties->slots);
        visitProperties(collector);
    }
    const std::string cut = "είναι κομμένο ή κατεστραμμένο";
    std::string propertyName;
    std::string key;
    StreamValue value;
    // Each record is a name and a value; the first list end ends the properties.
    for (;;) {
        if (in.listEnd()) break;
        if (!in.shortString(propertyName)) {
            problem = cut;
            return false;
        }
        if (!in.value(value)) {
            problem =
                "η τιμή της ρύθμισης «" + common::Cp1253ToUtf8(propertyName) + "» είναι κομμένη ή άγνωστης μορφής";
            return false;
        }
        // Lower-cased the same way as the index keys, so "tag" and "TAG" both find Tag.
        LowerAsciiInto(propertyName, key);
        const auto slot = m_properties->slots.find(key);
        // An unknown name fails the whole read rather than being skipped; records applied before
        // it stay set.
        if (slot == m_properties->slots.end()) {
            problem = "άγνωστη ρύθμιση «" + common::Cp1253ToUtf8(propertyName) + "»";
            return false;
        }
        if (!Apply(slot->second, value)) {
            problem = "μη αποδεκτή τιμή της ρύθμισης «" + common::Cp1253ToUtf8(propertyName) + "»";
            return false;
        }
    }
    // Settings objects own no streamed children.
    if (in.failed() || !in.listEnd()) {
        problem = cut;
        return false;
    }
    return true;
}

void TStreamComponent::WriteToFile(const std::filesystem::path& fileName) const {
    std::string bytes;
    WriteToStream(bytes);
    std::string reason;
    // The file is replaced as a whole, and a failure is reported through the message sink, not
    // returned.
    if (!common::WriteFileAtomically(fileName, bytes, &reason)) m_sink->error(WriteErrorText(fileName, reason));
}

void TStreamComponent::ReadFromFile(const std::filesystem::path& fileName) {
    std::string bytes;
    const common::ReadFailure failure = common::ReadFileWithin(fileName, kMaxFileBytes, bytes);
    // A missing file is not an error: the current settings stay as they are.
    if (failure == common::ReadFailure::Missing) return;
    if (failure != common::ReadFailure::None) {
        // A file over kMaxFileBytes or unreadable is reported, and the settings are left
        // untouched.
        m_sink->error(ReadErrorText(fileName, common::ReadFailureText(failure, kMaxFileBytes)));
        return;
    }
    std::string problem;
    // A stream that fails part way is reported, but the properties read before the fault keep
    // their new values.
    if (!ReadFromStreamWithReason(bytes, problem)) m_sink->error(ReadErrorText(fileName, problem));
}

}  // namespace report

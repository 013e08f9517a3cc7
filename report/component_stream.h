#pragma once
// The binary component stream that settings objects persist in: a signature
// "TPF0", the class and object names, then property records (a name and a typed
// value) closed by a zero byte, then the (empty) list of child objects.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/byte_io.h"

namespace report {

// The type byte in front of every value.
enum class ValueType : std::uint8_t {
    Null = 0,
    List = 1,
    Int8 = 2,
    Int16 = 3,
    Int32 = 4,
    Extended = 5,
    String = 6,  // length byte and bytes
    Ident = 7,   // an identifier as a short string
    False = 8,
    True = 9,
    Binary = 10,   // 4-byte length and bytes
    Set = 11,      // identifiers ended by an empty one
    LString = 12,  // 4-byte length and bytes
    Nil = 13,
    Collection = 14,
    Single = 15,
    Currency = 16,
    Date = 17,
    WString = 18,  // 4-byte count of UTF-16 units and the units
    Int64 = 19,
    Utf8String = 20  // 4-byte length and UTF-8 bytes
};

inline constexpr std::string_view kStreamSignature = "TPF0";

class ComponentWriter {
public:
    void signature() { m_out.bytes(kStreamSignature); }
    // A length byte and at most 255 bytes.
    void shortString(std::string_view text);
    void propertyName(std::string_view name) { shortString(name); }
    void listEnd() { m_out.uint8(0); }

    // In the smallest of the three widths that holds the value.
    void integer(std::int32_t value);
    void boolean(bool value) { type(value ? ValueType::True : ValueType::False); }
    void ident(std::string_view name);
    // A short string up to 255 bytes, a long string beyond.
    void string(std::string_view text);
    void set(const std::vector<std::string_view>& names);
    void binary(std::string_view bytes);

    const std::string& data() const { return m_out.data(); }
    std::string take() { return m_out.take(); }

private:
    void type(ValueType t) { m_out.uint8(static_cast<std::uint8_t>(t)); }

    common::ByteWriter m_out;
};

// One value as read, before it is applied to a property.
struct StreamValue {
    enum class Kind { Integer, Boolean, Ident, String, Set, Binary };
    Kind kind = Kind::Integer;
    std::int64_t integer = 0;
    bool boolean = false;
    std::string text;              // identifier, string (cp1253) or binary bytes
    std::vector<std::string> set;  // set element names
};

// Reads a component stream. Every read is bounds-checked: a length that runs past
// the end of the data fails before anything is allocated for it. After a failure
// every further read fails too.
class ComponentReader {
public:
    explicit ComponentReader(std::string_view bytes) : m_data(bytes), m_in(bytes) {}

    bool signature();
    // The optional flags byte in front of the class name (inherited, inline, child position).
    bool prefix();
    bool shortString(std::string& out);
    // True when the next byte ends a list (and consumes it).
    bool listEnd();
    bool value(StreamValue& out);

    bool failed() const { return m_failed; }
    std::size_t position() const { return m_in.position(); }

private:
    bool fail() {
        m_failed = true;
        return false;
    }
    bool counted(std::size_t count, std::string& out);

    std::string_view m_data;
    common::ByteReader m_in;
    bool m_failed = false;
};

}  // namespace report

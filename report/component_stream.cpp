/*
 * Writes and reads a typed value stream. Each value is a type byte followed by its payload;
 * strings of up to 255 bytes carry a one-byte length, and longer data a 32-bit count.
 * ComponentWriter emits through m_out. ComponentReader consumes m_in while copying string bytes
 * out of m_data at m_in's position. Every reader method returns false at once when m_failed is
 * set, and read errors go through fail(), so a caller can read a run of values and test the result
 * as it goes.
 */
#include "report/component_stream.h"

#include <limits>

#include "common/cp1253.h"

namespace report {
namespace {

// A set holds at most 256 elements; a longer one is corrupt data.
constexpr std::size_t kMaxSetElements = 256;

}  // namespace

void ComponentWriter::shortString(std::string_view text) {
    // Longer text is cut to 255 bytes so that its length fits the single length byte; string()
    // avoids this by switching to LString.
    if (text.size() > 255) text = text.substr(0, 255);
    m_out.uint8(static_cast<std::uint8_t>(text.size()));
    m_out.bytes(text);
}

void ComponentWriter::integer(std::int32_t value) {
    // Picks the smallest width that holds the value: 100 goes as Int8, 300 as Int16, 70000 as
    // Int32, and −128 still as Int8.
    if (value >= std::numeric_limits<std::int8_t>::min() && value <= std::numeric_limits<std::int8_t>::max()) {
        type(ValueType::Int8);
        m_out.uint8(static_cast<std::uint8_t>(static_cast<std::int8_t>(value)));
    } else if (value >= std::numeric_limits<std::int16_t>::min() && value <= std::numeric_limits<std::int16_t>::max()) {
        type(ValueType::Int16);
        m_out.int16(static_cast<std::int16_t>(value));
    } else {
        type(ValueType::Int32);
        m_out.int32(value);
    }
}

void ComponentWriter::ident(std::string_view name) {
    type(ValueType::Ident);
    shortString(name);
}

void ComponentWriter::string(std::string_view text) {
    // Exactly 255 bytes is still a short String; 256 bytes becomes an LString with a 32-bit count.
    if (text.size() <= 255) {
        type(ValueType::String);
        shortString(text);
    } else {
        type(ValueType::LString);
        m_out.int32(static_cast<std::int32_t>(text.size()));
        m_out.bytes(text);
    }
}

void ComponentWriter::set(const std::vector<std::string_view>& names) {
    type(ValueType::Set);
    for (std::string_view n : names) shortString(n);
    // The reader ends a set at the first empty name, so this empty string closes it.
    shortString({});
}

void ComponentWriter::binary(std::string_view bytes) {
    type(ValueType::Binary);
    m_out.int32(static_cast<std::int32_t>(bytes.size()));
    m_out.bytes(bytes);
}

bool ComponentReader::signature() {
    if (m_failed) return false;
    const std::string sig = m_in.bytes(kStreamSignature.size());
    if (m_in.failed() || sig != kStreamSignature) return fail();
    return true;
}

bool ComponentReader::prefix() {
    if (m_failed) return false;
    // Class names are shorter than 240 bytes, so a first byte of 0xF0 or more is a flags byte.
    common::ByteReader peek = m_in;
    const std::uint8_t b = peek.uint8();
    if (peek.failed()) return fail();
    // Example: 0x05 leaves the byte in place as a name length; 0xF2 is consumed as flags, and its
    // 0x02 bit makes the reader expect an integer next.
    if ((b & 0xF0) != 0xF0) return true;
    m_in.skip(1);
    if (b & 0x02) {  // a child position follows
        StreamValue v;
        if (!value(v) || v.kind != StreamValue::Kind::Integer) return fail();
    }
    return true;
}

bool ComponentReader::counted(std::size_t count, std::string& out) {
    // The count is checked against what remains before anything is copied, so a huge count fails
    // without allocating.
    if (m_failed || count > m_in.remaining()) return fail();
    out.assign(m_data.substr(m_in.position(), count));
    m_in.skip(count);
    return !m_in.failed() || fail();
}

bool ComponentReader::shortString(std::string& out) {
    if (m_failed) return false;
    const std::uint8_t n = m_in.uint8();
    if (m_in.failed()) return fail();
    return counted(n, out);
}

bool ComponentReader::listEnd() {
    if (m_failed || m_in.remaining() == 0) return fail();
    // Peek: a zero byte ends the list and is consumed; anything else stays.
    common::ByteReader peek = m_in;
    // Returns false without failing when another item follows, but running out of data is a
    // failure.
    if (peek.uint8() != 0) return false;
    m_in.skip(1);
    return true;
}

bool ComponentReader::value(StreamValue& out) {
    if (m_failed) return false;
    const std::uint8_t t = m_in.uint8();
    if (m_in.failed()) return fail();
    // All output fields are reset so none of them keeps a value from an earlier read.
    out.kind = StreamValue::Kind::Integer;
    out.integer = 0;
    out.boolean = false;
    out.text.clear();
    out.set.clear();
    switch (static_cast<ValueType>(t)) {
        case ValueType::Int8:
            // The byte is read as signed: 0xFF gives −1.
            out.integer = static_cast<std::int8_t>(m_in.uint8());
            break;
        case ValueType::Int16:
            out.integer = m_in.int16();
            break;
        case ValueType::Int32:
            out.integer = m_in.int32();
            break;
        case ValueType::Int64:
            out.integer = m_in.int64();
            break;
        case ValueType::False:
        case ValueType::True:
            out.kind = StreamValue::Kind::Boolean;
            out.boolean = static_cast<ValueType>(t) == ValueType::True;
            // Booleans have no payload after the type byte.
            return true;
        case ValueType::Ident:
            out.kind = StreamValue::Kind::Ident;
            return shortString(out.text);
        case ValueType::String:
            out.kind = StreamValue::Kind::String;
            return shortString(out.text);
        case ValueType::LString:
        case ValueType::Utf8String:
        case ValueType::Binary: {
            const std::int32_t n = m_in.int32();
            // A negative count fails.
            if (m_in.failed() || n < 0) return fail();
            out.kind =
                static_cast<ValueType>(t) == ValueType::Binary ? StreamValue::Kind::Binary : StreamValue::Kind::String;
            if (!counted(static_cast<std::size_t>(n), out.text)) return false;
            if (static_cast<ValueType>(t) == ValueType::Utf8String) out.text = common::Utf8ToCp1253(out.text);
            return true;
        }
        case ValueType::WString: {
            const std::int32_t n = m_in.int32();
            if (m_in.failed() || n < 0) return fail();
            std::string raw;
            // n is compared with half the remaining bytes before it is doubled. Example: n = 10
            // needs 20 bytes.
            if (static_cast<std::size_t>(n) > m_in.remaining() / 2 || !counted(static_cast<std::size_t>(n) * 2, raw))
                return fail();
            out.kind = StreamValue::Kind::String;
            for (std::size_t i = 0; i + 1 < raw.size(); i += 2) {
                // Two bytes, low byte first, make one unit, and each unit is converted to cp1253
                // on its own.
                char32_t unit = static_cast<unsigned char>(raw[i]) | (static_cast<unsigned char>(raw[i + 1]) << 8);
                out.text.push_back(static_cast<char>(common::CodePointToCp1253(unit)));
            }
            return true;
        }
        case ValueType::Set: {
            out.kind = StreamValue::Kind::Set;
            for (;;) {
                std::string name;
                if (!shortString(name)) return false;
                if (name.empty()) return true;
                // A set may hold up to 256 names; reading a 257th fails.
                if (out.set.size() >= kMaxSetElements) return fail();
                out.set.push_back(std::move(name));
            }
        }
        default:
            return fail();
    }
    // The numeric cases end here, so a short read of their payload fails.
    return !m_in.failed() || fail();
}

}  // namespace report

#pragma once
// Little-endian fixed-size records: every binary file of the program goes through
// these two classes. Reading past the end never crashes: the reader is marked
// failed and hands out zeros.
#include <cstdint>
#include <string>
#include <string_view>

namespace common {

class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : m_bytes(bytes) {}

    std::uint8_t uint8() { return fixed<std::uint8_t>(); }
    std::int16_t int16() { return fixed<std::int16_t>(); }
    std::uint16_t uint16() { return fixed<std::uint16_t>(); }
    std::int32_t int32() { return fixed<std::int32_t>(); }
    std::uint32_t uint32() { return fixed<std::uint32_t>(); }
    std::int64_t int64() { return fixed<std::int64_t>(); }
    float float32() { return fixed<float>(); }
    double float64() { return fixed<double>(); }
    long double float80();                 // the 10-byte extended type
    std::string bytes(std::size_t count);  // raw; zeros past the end
    // The next count bytes without copying them; empty past the end (and failed()).
    std::string_view view(std::size_t count);
    // A short text of n: a length byte then n bytes; the text (at most n bytes) undecoded.
    std::string shortText(std::size_t n);
    void skip(std::size_t count);

    bool failed() const { return m_failed; }
    std::size_t position() const { return m_pos; }
    std::size_t remaining() const { return m_bytes.size() - m_pos; }
    bool atEnd() const { return m_pos >= m_bytes.size(); }

private:
    bool take(void* out, std::size_t count);
    // A value as its bytes stand in the record; zero past the end.
    template <typename T>
    T fixed() {
        T value;
        take(&value, sizeof value);
        return value;
    }

    std::string_view m_bytes;
    std::size_t m_pos = 0;
    bool m_failed = false;
};

class ByteWriter {
public:
    void uint8(std::uint8_t v) { fixed(v); }
    void int16(std::int16_t v) { fixed(v); }
    void uint16(std::uint16_t v) { fixed(v); }
    void int32(std::int32_t v) { fixed(v); }
    void uint32(std::uint32_t v) { fixed(v); }
    void int64(std::int64_t v) { fixed(v); }
    void float32(float v) { fixed(v); }
    void float64(double v) { fixed(v); }
    void float80(long double v);
    void bytes(std::string_view raw);
    void zeros(std::size_t count);
    // A short text of n: length byte, the text cut to n bytes, zeros up to n.
    void shortText(std::string_view text, std::size_t n);

    const std::string& data() const { return m_data; }
    std::string take() { return std::move(m_data); }
    std::size_t size() const { return m_data.size(); }

private:
    // A value as its bytes stand in memory, which is the records' order.
    template <typename T>
    void fixed(T value) {
        bytes(std::string_view(reinterpret_cast<const char*>(&value), sizeof value));
    }

    std::string m_data;
};

// Decodes the text of a short-text field image (n + 1 bytes); a length byte over n reads n.
std::string ShortTextOf(std::string_view field);

}  // namespace common

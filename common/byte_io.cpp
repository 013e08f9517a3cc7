/*
 * Reads and writes fixed-size little-endian records. Every read passes one bounds check. When the
 * bytes run short, the reader is marked failed for good, moves to the end and yields zeros or an
 * empty result. The writer only appends bytes to its string.
 */
#include "common/byte_io.h"

#include <bit>
#include <cstring>

// Values are copied byte for byte between memory and the record, so the native byte order must be
// the records' little-endian one.
static_assert(std::endian::native == std::endian::little, "the record layouts are little-endian");
static_assert(sizeof(float) == 4 && sizeof(double) == 8);

namespace common {

bool ByteReader::take(void* out, std::size_t count) {
    // Comparing count against the remaining size avoids the overflow that m_pos + count could
    // reach; once failed, every later read fails too.
    if (m_failed || count > m_bytes.size() - m_pos) {
        m_failed = true;
        m_pos = m_bytes.size();
        std::memset(out, 0, count);
        return false;
    }
    std::memcpy(out, m_bytes.data() + m_pos, count);
    m_pos += count;
    return true;
}

long double ByteReader::float80() {
    unsigned char raw[16] = {};
    take(raw, 10);
    long double v = 0;
    std::memcpy(&v, raw, 10);
    return v;
}

std::string ByteReader::bytes(std::size_t count) {
    if (m_failed || count > m_bytes.size() - m_pos) {
        m_failed = true;
        m_pos = m_bytes.size();
        return std::string(0, '\0');
    }
    std::string out(m_bytes.substr(m_pos, count));
    m_pos += count;
    return out;
}

std::string_view ByteReader::view(std::size_t count) {
    if (m_failed || count > m_bytes.size() - m_pos) {
        m_failed = true;
        m_pos = m_bytes.size();
        return {};
    }
    const std::string_view out = m_bytes.substr(m_pos, count);
    m_pos += count;
    return out;
}

// The field is the length byte plus n bytes; on a short record the text is empty rather than
// partial.
std::string ByteReader::shortText(std::size_t n) {
    const std::string field = bytes(n + 1);
    return m_failed ? std::string() : ShortTextOf(field);
}

void ByteReader::skip(std::size_t count) {
    if (m_failed || count > m_bytes.size() - m_pos) {
        m_failed = true;
        m_pos = m_bytes.size();
        return;
    }
    m_pos += count;
}

std::string ShortTextOf(std::string_view field) {
    if (field.empty()) return {};
    std::size_t len = static_cast<unsigned char>(field[0]);
    // A length byte larger than the field is cut down: a 5-byte field that claims 200 yields 4
    // bytes.
    len = std::min(len, field.size() - 1);
    return std::string(field.substr(1, len));
}

void ByteWriter::float80(long double v) {
    unsigned char raw[16] = {};
    std::memcpy(raw, &v, 10);
    bytes(std::string_view(reinterpret_cast<const char*>(raw), 10));
}

void ByteWriter::bytes(std::string_view raw) {
    m_data.append(raw);
}
void ByteWriter::zeros(std::size_t count) {
    m_data.append(count, '\0');
}

void ByteWriter::shortText(std::string_view text, std::size_t n) {
    // The length must fit in one byte. Zeros then pad the field to n + 1 bytes, so "abc" with n 10
    // writes 3, "abc" and 7 zeros.
    const std::size_t len = std::min(text.size(), std::min<std::size_t>(n, 255));
    uint8(static_cast<std::uint8_t>(len));
    m_data.append(text.substr(0, len));
    zeros(n - len);
}

}  // namespace common

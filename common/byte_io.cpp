#include "common/byte_io.h"

#include <bit>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "the record layouts are little-endian");
static_assert(sizeof(float) == 4 && sizeof(double) == 8);

namespace common {

bool ByteReader::take(void* out, std::size_t count) {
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

std::uint8_t ByteReader::uint8() {
    std::uint8_t v;
    take(&v, 1);
    return v;
}
std::int16_t ByteReader::int16() {
    std::int16_t v;
    take(&v, 2);
    return v;
}
std::uint16_t ByteReader::uint16() {
    std::uint16_t v;
    take(&v, 2);
    return v;
}
std::int32_t ByteReader::int32() {
    std::int32_t v;
    take(&v, 4);
    return v;
}
std::uint32_t ByteReader::uint32() {
    std::uint32_t v;
    take(&v, 4);
    return v;
}
std::int64_t ByteReader::int64() {
    std::int64_t v;
    take(&v, 8);
    return v;
}
float ByteReader::float32() {
    float v;
    take(&v, 4);
    return v;
}
double ByteReader::float64() {
    double v;
    take(&v, 8);
    return v;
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
    len = std::min(len, field.size() - 1);
    return std::string(field.substr(1, len));
}

void ByteWriter::uint8(std::uint8_t v) {
    m_data.push_back(static_cast<char>(v));
}
void ByteWriter::int16(std::int16_t v) {
    bytes(std::string_view(reinterpret_cast<const char*>(&v), 2));
}
void ByteWriter::uint16(std::uint16_t v) {
    bytes(std::string_view(reinterpret_cast<const char*>(&v), 2));
}
void ByteWriter::int32(std::int32_t v) {
    bytes(std::string_view(reinterpret_cast<const char*>(&v), 4));
}
void ByteWriter::uint32(std::uint32_t v) {
    bytes(std::string_view(reinterpret_cast<const char*>(&v), 4));
}
void ByteWriter::int64(std::int64_t v) {
    bytes(std::string_view(reinterpret_cast<const char*>(&v), 8));
}
void ByteWriter::float32(float v) {
    bytes(std::string_view(reinterpret_cast<const char*>(&v), 4));
}
void ByteWriter::float64(double v) {
    bytes(std::string_view(reinterpret_cast<const char*>(&v), 8));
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
    const std::size_t len = std::min(text.size(), std::min<std::size_t>(n, 255));
    uint8(static_cast<std::uint8_t>(len));
    m_data.append(text.substr(0, len));
    zeros(n - len);
}

}  // namespace common

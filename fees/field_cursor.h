#pragma once
// Fields of a fixed-size record image, read and written in order. The image is taken
// whole from a ByteReader (which checks that it is there) or handed whole to a
// ByteWriter, so a building block costs one bounds check instead of tens of thousands.
// Reading or writing past the image's end is refused (zeros come back) rather than trusted.
#include <bit>
#include <cstddef>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace fees {

static_assert(std::endian::native == std::endian::little, "record images are little-endian");

class FieldReader {
public:
    explicit FieldReader(std::string_view image) : m_image(image) {}

    template <typename T>
    T get() {
        static_assert(std::is_trivially_copyable_v<T>);
        T value{};
        copyTo(&value, sizeof value);
        return value;
    }
    void copyTo(void* out, std::size_t count) {
        if (count <= m_image.size() - m_pos)
            std::memcpy(out, m_image.data() + m_pos, count);
        else
            std::memset(out, 0, count);
        m_pos += count <= m_image.size() - m_pos ? count : m_image.size() - m_pos;
    }
    std::size_t position() const { return m_pos; }

private:
    std::string_view m_image;
    std::size_t m_pos = 0;
};

class FieldWriter {
public:
    // Writes into the size bytes at buffer.
    FieldWriter(char* buffer, std::size_t size) : m_buffer(buffer), m_size(size) {}

    template <typename T>
    void put(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        copyFrom(&value, sizeof value);
    }
    void copyFrom(const void* in, std::size_t count) {
        if (count > m_size - m_pos) count = m_size - m_pos;
        std::memcpy(m_buffer + m_pos, in, count);
        m_pos += count;
    }
    std::size_t position() const { return m_pos; }

private:
    char* m_buffer;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

}  // namespace fees

#pragma once
// A short text of n as the binary records hold it: a length byte, then n bytes of
// cp1253. The whole field image is kept, so a record read from a file is written
// back byte for byte, whatever the bytes after the text hold.
#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "fees/field_cursor.h"

namespace fees {

template <std::size_t N>
class ShortText {
    static_assert(N >= 1 && N <= 255, "a length byte holds at most 255");

public:
    static constexpr std::size_t kCapacity = N;
    static constexpr std::size_t kFieldSize = N + 1;

    ShortText() = default;
    // cp1253 text; cut to N bytes.
    ShortText(std::string_view cp1253) { set(cp1253); }

    // The text (cp1253); a length byte over N reads N bytes.
    std::string text() const {
        const std::size_t len = std::min<std::size_t>(static_cast<unsigned char>(m_field[0]), N);
        return std::string(m_field.data() + 1, len);
    }
    bool empty() const { return m_field[0] == 0; }

    // Stores the text, cut to N bytes, with zeros after it.
    void set(std::string_view cp1253) {
        m_field.fill('\0');
        const std::size_t len = std::min(cp1253.size(), N);
        m_field[0] = static_cast<char>(len);
        cp1253.copy(m_field.data() + 1, len);
    }

    std::string_view field() const { return std::string_view(m_field.data(), m_field.size()); }
    void read(FieldReader& in) { in.copyTo(m_field.data(), kFieldSize); }
    void write(FieldWriter& out) const { out.copyFrom(m_field.data(), kFieldSize); }

    friend bool operator==(const ShortText&, const ShortText&) = default;

private:
    std::array<char, N + 1> m_field{};
};

}  // namespace fees

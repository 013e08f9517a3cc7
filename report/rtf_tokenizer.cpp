#include "report/rtf_tokenizer.h"

#include <algorithm>

namespace report {
namespace {

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

constexpr long long kMaxParameter = 2147483647LL;
// Digits past these change nothing: the value is already out of range.
constexpr std::size_t kMaxParameterDigits = 10;

}  // namespace

RtfToken RtfTokenizer::next() {
    RtfToken token;
    if (m_pos >= m_rtf.size()) return token;
    const std::size_t start = m_pos;
    const char c = m_rtf[m_pos++];
    if (c == '{') {
        token.kind = RtfToken::Kind::GroupStart;
    } else if (c == '}') {
        token.kind = RtfToken::Kind::GroupEnd;
    } else if (c != '\\') {
        token.kind = RtfToken::Kind::Byte;
        token.byte = static_cast<unsigned char>(c);
    } else if (m_pos >= m_rtf.size()) {
        // A backslash that ends the text: a control symbol without its character.
        token.kind = RtfToken::Kind::ControlSymbol;
    } else if (IsLetter(m_rtf[m_pos])) {
        return controlWord(start);
    } else if (m_rtf[m_pos] == '\'') {
        return hexByte(start);
    } else {
        token.kind = RtfToken::Kind::ControlSymbol;
        token.symbol = m_rtf[m_pos++];
    }
    token.text = m_rtf.substr(start, m_pos - start);
    return token;
}

RtfToken RtfTokenizer::controlWord(std::size_t start) {
    RtfToken token;
    token.kind = RtfToken::Kind::ControlWord;
    const std::size_t letters = m_pos;
    while (m_pos < m_rtf.size() && m_pos - letters < kMaxWordLetters && IsLetter(m_rtf[m_pos])) ++m_pos;
    token.word = m_rtf.substr(letters, m_pos - letters);

    // A minus sign belongs to the word even when no digit follows it.
    bool negative = false;
    if (m_pos < m_rtf.size() && m_rtf[m_pos] == '-') {
        negative = true;
        ++m_pos;
    }
    long long value = 0;
    std::size_t digits = 0;
    for (; m_pos < m_rtf.size() && IsDigit(m_rtf[m_pos]); ++m_pos, ++digits) {
        if (digits < kMaxParameterDigits) value = value * 10 + (m_rtf[m_pos] - '0');
    }
    token.hasParameter = digits > 0;
    value = std::clamp(negative ? -value : value, -kMaxParameter, kMaxParameter);
    token.parameter = static_cast<int>(value);
    if (m_pos < m_rtf.size() && m_rtf[m_pos] == ' ') ++m_pos;  // the blank that ends a word is part of it

    if (token.word == "bin") {
        // Binary data of the given length: its bytes may look like anything, braces included.
        token.kind = RtfToken::Kind::Binary;
        const std::size_t length = token.parameter > 0 ? static_cast<std::size_t>(token.parameter) : 0;
        const std::size_t dataStart = m_pos;
        m_pos = dataStart + std::min(length, m_rtf.size() - dataStart);
        token.data = m_rtf.substr(dataStart, m_pos - dataStart);
    }
    token.text = m_rtf.substr(start, m_pos - start);
    return token;
}

RtfToken RtfTokenizer::hexByte(std::size_t start) {
    ++m_pos;  // the apostrophe
    int value = 0;
    std::size_t used = 0;
    while (used < 2 && m_pos < m_rtf.size()) {
        const int digit = HexDigit(m_rtf[m_pos]);
        if (digit < 0) break;
        value = value * 16 + digit;
        ++used;
        ++m_pos;
    }
    RtfToken token;
    if (used > 0) {
        token.kind = RtfToken::Kind::HexByte;
        token.byte = static_cast<unsigned char>(value);
    } else {
        // "\'" without a digit: a broken escape, passed on as the bare symbol.
        token.kind = RtfToken::Kind::ControlSymbol;
        token.symbol = '\'';
    }
    token.text = m_rtf.substr(start, m_pos - start);
    return token;
}

}  // namespace report

#pragma once
// Splits RTF text into its tokens: group braces, control words with their
// parameters, control symbols, "\'xx" bytes, "\bin" data and plain text bytes. It
// knows the syntax only; what a word means is for the reader to decide. Any text
// splits into tokens, however broken: the tokenizer never fails.
#include <cstddef>
#include <string_view>

namespace report {

struct RtfToken {
    enum class Kind {
        End,            // the text is used up
        GroupStart,     // "{"
        GroupEnd,       // "}"
        ControlWord,    // "\fs19", "\par", "\u-3913": letters, then an optional number
        ControlSymbol,  // "\" and one character that is no letter: "\~", "\*", "\{", "\\"
        HexByte,        // "\'e1": one or two hexadecimal digits
        Binary,         // "\binN" and the N bytes of data that follow it
        Byte,           // any other byte, line breaks included
    };
    Kind kind = Kind::End;
    std::string_view text;      // the token as it stands in the RTF, delimiting blank included
    std::string_view word;      // ControlWord: its letters
    bool hasParameter = false;  // ControlWord: a number followed the letters
    int parameter = 0;          // ControlWord: the number, held within ±2147483647
    char symbol = 0;            // ControlSymbol: the character after the backslash (0 when the text ends there)
    unsigned char byte = 0;     // HexByte and Byte: the byte
    std::string_view data;      // Binary: the data bytes
};

class RtfTokenizer {
public:
    explicit RtfTokenizer(std::string_view rtf) : m_rtf(rtf) {}

    // The next token; End from the end of the text on.
    RtfToken next();
    // How far the text has been read.
    std::size_t position() const { return m_pos; }

    // A control word's letters end after this many, whatever follows.
    static constexpr std::size_t kMaxWordLetters = 32;

private:
    RtfToken controlWord(std::size_t start);
    RtfToken hexByte(std::size_t start);

    std::string_view m_rtf;
    std::size_t m_pos = 0;
};

}  // namespace report

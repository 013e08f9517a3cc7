/*
 * Checks the RTF tokenizer, which cuts a text into group marks, control words with an optional
 * signed number, control symbols, hex escapes, binary runs and single bytes, each token keeping
 * its own slice of the source text. A helper turns the tokens into short strings, so that each
 * syntax case compares as a list. One test joins the token slices back into the input. The last
 * test checks RtfWithFontSize, which rewrites the number of every \fs word.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/rtf_font_size.h"
#include "report/rtf_tokenizer.h"

using namespace report;

namespace {

// Every token of the text in a short written form: "{", "}", "\fs-4" (a word and
// its number), "\b" (a word without one), "sym ~", "hex e1", "bin 3:abc", "byte x".
std::vector<std::string> Tokens(std::string_view rtf) {
    std::vector<std::string> out;
    RtfTokenizer tokens(rtf);
    for (RtfToken t = tokens.next(); t.kind != RtfToken::Kind::End; t = tokens.next()) {
        // Two hex digits and the terminator fit here with room to spare.
        char hex[8];
        switch (t.kind) {
            case RtfToken::Kind::GroupStart:
                out.push_back("{");
                break;
            case RtfToken::Kind::GroupEnd:
                out.push_back("}");
                break;
            case RtfToken::Kind::ControlWord:
                out.push_back("\\" + std::string(t.word) + (t.hasParameter ? std::to_string(t.parameter) : ""));
                break;
            case RtfToken::Kind::ControlSymbol:
                // A backslash at the very end of the text gives a symbol of zero, which is shown
                // as sym none.
                out.push_back(t.symbol ? "sym " + std::string(1, t.symbol) : std::string("sym none"));
                break;
            case RtfToken::Kind::HexByte:
                std::snprintf(hex, sizeof hex, "%02x", t.byte);
                out.push_back(std::string("hex ") + hex);
                break;
            case RtfToken::Kind::Binary:
                out.push_back("bin " + std::to_string(t.data.size()) + ":" + std::string(t.data));
                break;
            case RtfToken::Kind::Byte:
                out.push_back("byte " + std::string(1, static_cast<char>(t.byte)));
                break;
            case RtfToken::Kind::End:
                break;
        }
    }
    return out;
}

}  // namespace

TEST(RtfTokenizer, TokensOfTheSyntax) {
    struct Case {
        const char* name;
        std::string rtf;
        std::vector<std::string> tokens;
    };
    // Numbers are clamped to ±2147483647, so the negative limit is one above INT_MIN. Only ten
    // digits count, and a word stops at 32 letters. An escape takes one or two hex digits. \bin
    // takes its count of bytes whatever they hold, fewer if the text ends first, and none if the
    // count is negative or missing. A single blank after a word belongs to the word.
    const Case cases[] = {
        {"groups, a word and text", "{\\rtf1 a}", {"{", "\\rtf1", "byte a", "}"}},
        {"the blank after a word is the word's", "\\b x\\b0  y", {"\\b", "byte x", "\\b0", "byte  ", "byte y"}},
        {"negative numbers", "\\fs-4 \\u-3913?", {"\\fs-4", "\\u-3913", "byte ?"}},
        {"a minus sign without digits", "\\fs- x", {"\\fs", "byte x"}},
        {"numbers out of range", "\\u99999999999\\u-99999999999", {"\\u2147483647", "\\u-2147483647"}},
        {"digits past the tenth", "\\x12345678901 ", {"\\x1234567890"}},
        {"a word ends after 32 letters",
         "\\" + std::string(34, 'a') + "1",
         {"\\" + std::string(32, 'a'), "byte a", "byte a", "byte 1"}},
        {"symbols", "\\~\\*\\{\\}\\\\\\-\\_", {"sym ~", "sym *", "sym {", "sym }", "sym \\", "sym -", "sym _"}},
        {"escaped bytes", "\\'e1\\'C1\\'4}", {"hex e1", "hex c1", "hex 04", "}"}},
        {"a broken escape", "\\'zq", {"sym '", "byte z", "byte q"}},
        {"binary data may hold braces", "\\bin3 }}}b", {"bin 3:}}}", "byte b"}},
        {"binary data cut short", "\\bin99 ab", {"bin 2:ab"}},
        {"binary without a length", "\\bin-2 a\\bin b", {"bin 0:", "byte a", "bin 0:", "byte b"}},
        {"line breaks are bytes", "a\r\nb", {"byte a", "byte \r", "byte \n", "byte b"}},
        {"a backslash at the end", "a\\", {"byte a", "sym none"}},
        {"nothing", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Tokens(c.rtf), c.tokens);
    }
}

TEST(RtfTokenizer, TokensCoverTheTextExactly) {
    // One string holds every token kind and ends in a lone backslash, so the joined slices must
    // cover even that last partial token.
    const std::string rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset161 Arial;}}\\f0\\fs-4 \\'e1\\bin2 {}\\~x\r\n}\\";
    RtfTokenizer tokens(rtf);
    std::string joined;
    for (RtfToken t = tokens.next(); t.kind != RtfToken::Kind::End; t = tokens.next()) joined += t.text;
    EXPECT_EQ(joined, rtf);
    EXPECT_EQ(tokens.position(), rtf.size());
    EXPECT_EQ(tokens.next().kind, RtfToken::Kind::End);  // and stays at the end
}

TEST(RtfWithFontSize, SetsEverySizeAndCopiesTheRest) {
    struct Case {
        const char* name;
        std::string rtf;
        std::string rewritten;
    };
    // Only \fs words that carry a number change, negative ones included, while \fsx, a bare \fs
    // and \fsa2 stay as they are. Text reading \fs after an escaped backslash, inside a hex escape
    // or inside binary data is no word at all.
    const Case cases[] = {
        {"sizes", "{\\fs19 a\\fs20\\b x}", "{\\fs24 a\\fs24\\b x}"},
        {"escaped backslash", "\\\\fs19 \\'5cfs19", "\\\\fs19 \\'5cfs19"},
        {"other words", "\\fsx\\fs \\fsa2", "\\fsx\\fs \\fsa2"},
        {"negative", "\\fs-4 ", "\\fs24 "},
        {"binary data", "\\bin5 \\fs19x", "\\bin5 \\fs19x"},
        {"a backslash at the end", "a\\", "a\\"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RtfWithFontSize(c.rtf, 24), c.rewritten);
    }
}

#include "common/json.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "common/cp1253.h"

namespace common {
namespace {

// The top-level value has depth 0 and each nested array or object adds 1, so a value deeper than
// 200 fails; this bounds the recursion.
constexpr int kMaxDepth = 200;
// fail compares this pointer, not its text, so this constant itself must be passed.
constexpr const char* kUnterminated = "ανολοκλήρωτο κείμενο";

class Parser {
public:
    explicit Parser(std::string_view text) : m_text(text) {}

    // A leading UTF-8 mark is skipped. After the value only blanks may follow.
    bool parseDocument(JsonValue& value, std::string& error) {
        if (m_text.substr(0, 3) == "\xEF\xBB\xBF") m_pos = 3;
        skipBlanks();
        if (!parseValue(value, 0)) {
            error = errorText();
            return false;
        }
        skipBlanks();
        if (m_pos != m_text.size()) {
            fail("περιττοί χαρακτήρες μετά το τέλος");
            error = errorText();
            return false;
        }
        return true;
    }

private:
    // Only the first reason is kept, so the failing calls further up the recursion leave it as it
    // is. Returning false lets callers write "return fail(...)". The unterminated-string reason is
    // kept even at the end of the text.
    bool fail(const char* reason) {
        // Whatever was expected, a text that simply stops is the clearer message.
        if (m_reason.empty()) m_reason = atEnd() && reason != kUnterminated ? "απρόσμενο τέλος" : reason;
        return false;
    }

    // Continuation bytes (10xxxxxx) are not counted, so "αβ" advances the column by 2 and not by
    // 4; a tab counts as one column. Some failures first move m_pos back to the start of the item
    // at fault: a repeated key, a number out of range, a bad escape.
    std::string errorText() const {
        // Line and column of the failure, counted in characters from 1.
        int line = 1, column = 1;
        for (std::size_t i = 0; i < m_pos && i < m_text.size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(m_text[i]);
            if (c == '\n') {
                ++line;
                column = 1;
            } else if ((c & 0xC0) != 0x80) {
                ++column;
            }
        }
        return "μη έγκυρο JSON (γραμμή " + std::to_string(line) + ", στήλη " + std::to_string(column) +
               "): " + m_reason;
    }

    bool atEnd() const { return m_pos >= m_text.size(); }
    // At the end of the text this returns '\0', which none of the parse functions accepts, so
    // callers may peek without checking atEnd first.
    char peek() const { return atEnd() ? '\0' : m_text[m_pos]; }

    // Only JSON's four whitespace characters are skipped.
    void skipBlanks() {
        while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r')) ++m_pos;
    }

    // "tru" fails here. In "trueX", true is accepted and the "X" fails later, as a missing
    // separator or as trailing text.
    bool literal(std::string_view word) {
        if (m_text.substr(m_pos, word.size()) != word) return fail("άγνωστη λέξη");
        m_pos += word.size();
        return true;
    }

    bool parseValue(JsonValue& value, int depth) {
        if (depth > kMaxDepth) return fail("πολύ βαθιά εμφώλευση");
        switch (peek()) {
            case '{':
                return parseObject(value, depth);
            case '[':
                return parseArray(value, depth);
            case '"': {
                std::string s;
                if (!parseString(s)) return false;
                value = JsonValue(std::move(s));
                return true;
            }
            case 't':
                if (!literal("true")) return false;
                value = JsonValue(true);
                return true;
            case 'f':
                if (!literal("false")) return false;
                value = JsonValue(false);
                return true;
            case 'n':
                if (!literal("null")) return false;
                value = JsonValue();
                return true;
            default:
                // A leading "+" or "." is no number start and fails as a missing value.
                if (peek() == '-' || (peek() >= '0' && peek() <= '9')) return parseNumber(value);
                return fail(atEnd() ? "απρόσμενο τέλος" : "αναμενόταν τιμή");
        }
    }

    // Members are kept in document order.
    bool parseObject(JsonValue& value, int depth) {
        ++m_pos;  // {
        JsonValue::Object members;
        skipBlanks();
        if (peek() == '}') {
            ++m_pos;
            value = JsonValue(std::move(members));
            return true;
        }
        for (;;) {
            skipBlanks();
            if (peek() != '"') return fail("αναμενόταν όνομα πεδίου σε εισαγωγικά");
            const std::size_t keyPos = m_pos;
            std::string key;
            if (!parseString(key)) return false;
            // Each key is compared with all earlier members, and the error points at the opening
            // quote of the repeated key.
            for (const JsonValue::Member& m : members) {
                if (m.first == key) {
                    m_pos = keyPos;
                    return fail("το πεδίο δίνεται δύο φορές");
                }
            }
            skipBlanks();
            if (peek() != ':') return fail("αναμενόταν ':'");
            ++m_pos;
            skipBlanks();
            JsonValue member;
            if (!parseValue(member, depth + 1)) return false;
            members.emplace_back(std::move(key), std::move(member));
            skipBlanks();
            // After a comma the loop requires a quote, so "{\"a\":1,}" fails as a missing field
            // name.
            if (peek() == ',') {
                ++m_pos;
                continue;
            }
            if (peek() == '}') {
                ++m_pos;
                value = JsonValue(std::move(members));
                return true;
            }
            return fail("αναμενόταν ',' ή '}'");
        }
    }

    bool parseArray(JsonValue& value, int depth) {
        ++m_pos;  // [
        JsonValue::Array items;
        skipBlanks();
        if (peek() == ']') {
            ++m_pos;
            value = JsonValue(std::move(items));
            return true;
        }
        for (;;) {
            skipBlanks();
            JsonValue item;
            // "[1,]" fails here, because "]" is no value.
            if (!parseValue(item, depth + 1)) return false;
            items.push_back(std::move(item));
            skipBlanks();
            if (peek() == ',') {
                ++m_pos;
                continue;
            }
            if (peek() == ']') {
                ++m_pos;
                value = JsonValue(std::move(items));
                return true;
            }
            return fail("αναμενόταν ',' ή ']'");
        }
    }

    // The grammar is an optional minus, then either a single 0 or a run of digits, then an
    // optional fraction and an optional exponent. "-" alone and "1." both fail for lack of digits.
    bool parseNumber(JsonValue& value) {
        const std::size_t start = m_pos;
        auto digits = [this] {
            const std::size_t from = m_pos;
            while (!atEnd() && peek() >= '0' && peek() <= '9') ++m_pos;
            return m_pos > from;
        };
        if (peek() == '-') ++m_pos;
        if (peek() == '0') {
            ++m_pos;
        } else if (!digits()) {
            return fail("μη έγκυρος αριθμός");
        }
        if (peek() == '.') {
            ++m_pos;
            if (!digits()) return fail("μη έγκυρος αριθμός");
        }
        if (peek() == 'e' || peek() == 'E') {
            ++m_pos;
            if (peek() == '+' || peek() == '-') ++m_pos;
            if (!digits()) return fail("μη έγκυρος αριθμός");
        }
        // A digit after a leading zero is rejected, so "01" fails while "0.1" passes.
        if (!atEnd() && peek() >= '0' && peek() <= '9') return fail("μη έγκυρος αριθμός");
        const std::string_view text = m_text.substr(start, m_pos - start);
        double v = 0;
        // The text already follows the grammar; a number from_chars cannot hold, such as 1e400,
        // fails with the position moved back to the number's first character.
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) {
            m_pos = start;
            return fail("αριθμός εκτός ορίων");
        }
        value = JsonValue(v);
        return true;
    }

    // Exactly four hex digits, in either case: "00e9" gives 0xE9. The position moves one digit at
    // a time, so a failure points at the bad digit.
    bool hex4(std::uint32_t& out) {
        out = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = peek();
            int d;
            if (c >= '0' && c <= '9')
                d = c - '0';
            else if (c >= 'a' && c <= 'f')
                d = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                d = c - 'A' + 10;
            else
                return fail("μη έγκυρη διαφυγή \\u");
            out = out * 16 + static_cast<std::uint32_t>(d);
            ++m_pos;
        }
        return true;
    }

    // One UTF-8 sequence, copied as it stands; false for anything malformed.
    bool copyUtf8(std::string& s) {
        std::size_t end = m_pos;
        char32_t cp = 0;
        // The code point is only a check; the bytes NextUtf8CodePoint accepted are copied
        // unchanged.
        if (!NextUtf8CodePoint(m_text, end, cp)) return fail("μη έγκυρο UTF-8");
        s.append(m_text.substr(m_pos, end - m_pos));
        m_pos = end;
        return true;
    }

    // Entered on the opening quote; on success the position is just past the closing quote.
    bool parseString(std::string& s) {
        ++m_pos;  // "
        for (;;) {
            if (atEnd()) return fail(kUnterminated);
            const unsigned char c = static_cast<unsigned char>(peek());
            if (c == '"') {
                ++m_pos;
                return true;
            }
            // Raw control bytes, tab and newline included, must be written as escapes.
            if (c < 0x20) return fail("χαρακτήρας ελέγχου μέσα σε κείμενο");
            if (c >= 0x80) {
                if (!copyUtf8(s)) return false;
                continue;
            }
            if (c != '\\') {
                s += static_cast<char>(c);
                ++m_pos;
                continue;
            }
            ++m_pos;
            // At the end of the text peek gives '\0', which falls to the default case.
            const char e = peek();
            ++m_pos;
            switch (e) {
                case '"':
                    s += '"';
                    break;
                case '\\':
                    s += '\\';
                    break;
                case '/':
                    s += '/';
                    break;
                case 'b':
                    s += '\b';
                    break;
                case 'f':
                    s += '\f';
                    break;
                case 'n':
                    s += '\n';
                    break;
                case 'r':
                    s += '\r';
                    break;
                case 't':
                    s += '\t';
                    break;
                case 'u': {
                    std::uint32_t cp;
                    if (!hex4(cp)) return false;
                    if (cp >= 0xDC00 && cp <= 0xDFFF) return fail("μη έγκυρη διαφυγή \\u");
                    if (cp >= 0xD800 && cp <= 0xDBFF) {
                        std::uint32_t low;
                        if (peek() != '\\' || m_pos + 1 >= m_text.size() || m_text[m_pos + 1] != 'u')
                            return fail("μη έγκυρη διαφυγή \\u");
                        m_pos += 2;
                        if (!hex4(low)) return false;
                        if (low < 0xDC00 || low > 0xDFFF) return fail("μη έγκυρη διαφυγή \\u");
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    }
                    AppendUtf8(s, static_cast<char32_t>(cp));
                    break;
                }
                default:
                    // Steps back so that the position points at the character after the backslash.
                    --m_pos;
                    return fail("μη έγκυρη διαφυγή");
            }
        }
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
    std::string m_reason;
};

void WriteString(std::string& out, const std::string& s) {
    static const char* kHex = "0123456789abcdef";
    out += '"';
    for (const char ch : s) {
        const unsigned char c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out += kHex[c >> 4];
                    out += kHex[c & 15];
                } else {
                    out += ch;
                }
        }
    }
    out += '"';
}

bool IsPlain(const JsonValue& v) {
    return !v.isArray() && !v.isObject();
}

// Indented output puts an array of plain items on one line, as "[1, 2, 3]". An array holding any
// array or object, and every non-empty object, puts each item on its own line, two spaces deeper
// per level. Compact output has no blanks at all. Empty containers come out as "[]" and "{}".
void Write(std::string& out, const JsonValue& v, int indent, bool pretty) {
    const auto newline = [&](int level) {
        if (!pretty) return;
        out += '\n';
        out.append(static_cast<std::size_t>(2 * level), ' ');
    };
    switch (v.type()) {
        case JsonValue::Type::Null:
            out += "null";
            break;
        case JsonValue::Type::Bool:
            out += v.asBool() ? "true" : "false";
            break;
        case JsonValue::Type::Number:
            out += JsonNumberText(v.asNumber(), v.decimals());
            break;
        case JsonValue::Type::String:
            WriteString(out, v.asString());
            break;
        case JsonValue::Type::Array: {
            const JsonValue::Array& a = v.asArray();
            bool allPlain = true;
            for (const JsonValue& item : a) allPlain = allPlain && IsPlain(item);
            const bool broken = pretty && !allPlain;
            out += '[';
            for (std::size_t i = 0; i < a.size(); ++i) {
                if (i) out += broken || !pretty ? "," : ", ";
                if (broken) newline(indent + 1);
                Write(out, a[i], indent + 1, pretty);
            }
            if (broken) newline(indent);
            out += ']';
            break;
        }
        case JsonValue::Type::Object: {
            const JsonValue::Object& o = v.asObject();
            out += '{';
            for (std::size_t i = 0; i < o.size(); ++i) {
                if (i) out += ',';
                newline(indent + 1);
                WriteString(out, o[i].first);
                out += pretty ? ": " : ":";
                Write(out, o[i].second, indent + 1, pretty);
            }
            // The closing brace gets its own line only when there were members, so that an empty
            // object stays "{}".
            if (!o.empty()) newline(indent);
            out += '}';
            break;
        }
    }
}

}  // namespace

// Linear search, and the first matching member counts; null for anything that is no object.
const JsonValue* JsonValue::find(std::string_view key) const {
    if (!isObject()) return nullptr;
    for (const Member& m : asObject())
        if (m.first == key) return &m.second;
    return nullptr;
}

// An existing key keeps its place and gets the new value; a new key is appended at the end.
JsonValue& JsonValue::set(std::string key, JsonValue value) {
    Object& o = asObject();
    for (Member& m : o) {
        if (m.first == key) {
            m.second = std::move(value);
            return m.second;
        }
    }
    o.emplace_back(std::move(key), std::move(value));
    return o.back().second;
}

JsonValue& JsonValue::push(JsonValue value) {
    Array& a = asArray();
    a.push_back(std::move(value));
    return a.back();
}

// Parses into a temporary, so value is left unchanged when parsing fails.
bool ParseJson(std::string_view text, JsonValue& value, std::string& error) {
    Parser parser(text);
    JsonValue parsed;
    if (!parser.parseDocument(parsed, error)) return false;
    value = std::move(parsed);
    return true;
}

std::string WriteJson(const JsonValue& value) {
    std::string out;
    Write(out, value, 0, true);
    return out;
}

std::string WriteJsonCompact(const JsonValue& value) {
    std::string out;
    Write(out, value, 0, false);
    return out;
}

// Non-finite values become "null". A decimals of 0 or more gives fixed notation with that many
// places, so 2.5 with 2 gives "2.50". A negative decimals gives the shortest text that reads back
// as the same double, so 0.1 gives "0.1".
std::string JsonNumberText(double value, int decimals) {
    if (!std::isfinite(value)) return "null";
    char buf[400];  // the largest double with places written out in full
    const auto [end, ec] = decimals >= 0
                               ? std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals)
                               : std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::string("null");
}

}  // namespace common

/*
 * Answers what each line or run code stands for through fixed byte-set and row tables, and turns
 * marked-up text into display text while honouring the literal mark. Each code lookup (style,
 * colour, size, charset, indent, cell codes) tests the code against its tables and falls back to a
 * default. CodeAttributes combines the lookups and then applies the red substitute held in
 * g_redSubstitute. MarkedText splits a text into bytes and per-byte literal flags, so cleaning,
 * splitting and marker removal skip literal bytes, and marked() restores the marks for later
 * readers. The free search functions work on raw positions instead, flagging each mark and the
 * byte after it.
 */
#include "report/markup.h"

#include <algorithm>

namespace report {
namespace {

// Membership of a byte in a fixed set, by table: these tests run for every byte of a report.
class ByteSet {
public:
    // Sets the entry of each byte in the list, cast to unsigned char so that bytes above 127 index
    // the upper half. Every other entry stays false from its initializer, which lets the sets be
    // built at compile time.
    constexpr explicit ByteSet(std::string_view bytes) {
        for (const char c : bytes) m_in[static_cast<unsigned char>(c)] = true;
    }
    constexpr bool contains(char c) const { return m_in[static_cast<unsigned char>(c)]; }

private:
    bool m_in[256] = {};
};

bool In(char code, const ByteSet& set) {
    return set.contains(code);
}

constexpr ByteSet kBoldCodes("%+069K[r{");
constexpr ByteSet kItalicCodes("IJj");
constexpr ByteSet kBoldItalicCodes("i");
constexpr ByteSet kUnderlineCodes("1<=>?EMP_~");
constexpr ByteSet kBoldUnderlineCodes("24578^");
constexpr ByteSet kStrikeOutCodes("-3");

// Codes shown in red unless a substitute is set; "%" and "g" get their colours in CodeFontColor
// directly, and every other code is black.
constexpr ByteSet kRedCodes("!(<RTt");

// A code in neither charset set is Greek.
constexpr ByteSet kWesternCodes("EFR[]efr");
constexpr ByteSet kCyrillicCodes("Kk");

// Levels 1 to 4 for CodeIndentLevel; a code in none of the sets is level 0, which kIndentTable
// maps to 0 mm.
constexpr ByteSet kIndentLevel1(" .0358=");
constexpr ByteSet kIndentLevel2("?_");
constexpr ByteSet kIndentLevel3("!&(*+-69<>CDEIJMNPRYZ^egijry~");
constexpr ByteSet kIndentLevel4("#)");

// Points by size index 0..5: row A for every code, row B for the code "4".
constexpr int kSizeRowA[6] = {7, 8, 9, 10, 12, 10};
// Same index as row A, for code "4" only: at index 3 "4" gets 12 points and any other code 10.
constexpr int kSizeRowB[6] = {8, 10, 10, 12, 14, 10};
// Used for any sizeIndex outside 0..5, giving 9 points, or 10 for "4".
constexpr int kDefaultSizeIndex = 2;

struct CellCodeRow {
    char code;
    CellCodePair cells;
};
// The first four rows are the formula codes, the rest the column codes.
constexpr CellCodeRow kCellCodeRows[] = {
    {'X', {'>', '~'}}, {'Z', {'&', '*'}}, {'x', {'&', '+'}}, {'z', {'(', '!'}},  //
    {'C', {'e', '&'}}, {'J', {'J', 'j'}}, {'K', {'+', 'K'}}, {'L', {'5', '7'}},  //
    {'S', {'+', '9'}}, {'T', {'!', '&'}}, {'U', {'*', '*'}}, {'V', {'~', '~'}},  //
    {'W', {'~', '>'}}, {'Y', {'*', '&'}}, {'k', {'*', 'k'}}, {'l', {'2', '2'}},  //
    {'s', {'+', 'r'}}, {'t', {'!', 'R'}}, {'u', {'*', 'e'}}, {'v', {'~', 'E'}},  //
    {'w', {'~', 'E'}}, {'y', {'*', 'e'}},
};
// IsFormulaCode searches only the first kFormulaRows rows and IsColumnCode only the rest, so the
// four formula rows must stay at the front of the table.
constexpr std::size_t kFormulaRows = 4;

// Starts as red, which ApplyRedSubstitute reads as no substitution.
Color g_redSubstitute = kRed;

// A piece of markup with its literal marks taken out: the bytes, and which of them
// are plain text. Without marks (every report line of the program's own texts) no
// flags are kept and every step is a plain string operation.
class MarkedText {
public:
    MarkedText() = default;
    // Text without any mark is copied whole and left unmarked. Otherwise each mark is dropped and
    // the byte after it kept with its flag set; a mark as the last byte has nothing to guard and
    // stays an ordinary byte. Example, writing the mark as M: "aM@b" becomes bytes "a@b" with
    // flags false, true, false.
    explicit MarkedText(std::string_view text) {
        if (text.find(kLiteralMark) == std::string_view::npos) {
            m_bytes = text;
            return;
        }
        m_marked = true;
        m_bytes.reserve(text.size());
        m_literal.reserve(text.size());
        for (std::size_t i = 0; i < text.size(); ++i) {
            const bool literal = text[i] == kLiteralMark && i + 1 < text.size();
            if (literal) ++i;
            m_bytes += text[i];
            m_literal.push_back(literal);
        }
    }

    std::size_t size() const { return m_bytes.size(); }
    bool empty() const { return m_bytes.empty(); }
    char operator[](std::size_t i) const { return m_bytes[i]; }
    // Unmarked text keeps m_literal empty, so the m_marked test must come before indexing it.
    bool literal(std::size_t i) const { return m_marked && m_literal[i]; }
    // A byte that is a marker: there, and not literal.
    bool is(std::size_t i, char c) const { return i < size() && m_bytes[i] == c && !literal(i); }
    const std::string& bytes() const { return m_bytes; }

    // A hit that has any literal byte is skipped and the search resumes one byte later, so a
    // marker overlapping a skipped hit can still be found.
    std::size_t find(std::string_view what, std::size_t from = 0) const {
        for (std::size_t pos = m_bytes.find(what, from); pos != std::string::npos; pos = m_bytes.find(what, pos + 1)) {
            if (!anyLiteral(pos, what.size())) return pos;
        }
        return std::string::npos;
    }
    std::size_t find(char c, std::size_t from = 0) const { return find(std::string_view(&c, 1), from); }

    void set(std::size_t i, char c) { m_bytes[i] = c; }
    void insert(std::size_t pos, std::string_view text) {
        m_bytes.insert(pos, text);
        if (m_marked) m_literal.insert(m_literal.begin() + static_cast<std::ptrdiff_t>(pos), text.size(), false);
    }
    void erase(std::size_t pos, std::size_t n = 1) {
        m_bytes.erase(pos, n);
        if (m_marked)
            m_literal.erase(m_literal.begin() + static_cast<std::ptrdiff_t>(pos),
                            m_literal.begin() + static_cast<std::ptrdiff_t>(pos + n));
    }
    // Copies up to n bytes of other from pos, which must be at most other.size(); n is clamped to
    // what remains, so npos takes the rest. An unmarked text becomes marked when marked bytes
    // first arrive, its existing bytes getting false flags so that both vectors keep equal length.
    void append(const MarkedText& other, std::size_t pos, std::size_t n) {
        n = std::min(n, other.size() - pos);
        if (other.m_marked && !m_marked) {
            m_marked = true;
            m_literal.assign(m_bytes.size(), false);
        }
        m_bytes.append(other.m_bytes, pos, n);
        if (m_marked) {
            for (std::size_t i = pos; i < pos + n; ++i) m_literal.push_back(other.literal(i));
        }
    }
    // Appended bytes are never literal.
    void append(std::string_view text) {
        m_bytes += text;
        if (m_marked) m_literal.insert(m_literal.end(), text.size(), false);
    }
    // Precondition: the text is not empty.
    void popBack() { erase(size() - 1); }

    // Removes every occurrence of the marker that is not literal.
    void eraseAll(std::string_view marker) {
        // Quick exit: if the marker's bytes occur nowhere, literal or not, there is nothing to
        // remove.
        if (m_bytes.find(marker) == std::string::npos) return;
        MarkedText kept;
        std::size_t pos = 0;
        // Each non-literal hit ends a kept stretch, and the next search starts past the removed
        // marker, so removals never overlap.
        for (std::size_t hit = find(marker); hit != std::string::npos; hit = find(marker, pos)) {
            kept.append(*this, pos, hit - pos);
            pos = hit + marker.size();
        }
        kept.append(*this, pos, std::string::npos);
        *this = std::move(kept);
    }
    // Removes the marker bytes of the set that are not literal.
    template <typename Set>
    void eraseBytes(const Set& set) {
        // Compacts in place and keeps the order: out trails i by the number of removed bytes, and
        // both vectors are cut to out at the end.
        std::size_t out = 0;
        for (std::size_t i = 0; i < size(); ++i) {
            if (set.contains(m_bytes[i]) && !literal(i)) continue;
            m_bytes[out] = m_bytes[i];
            if (m_marked) m_literal[out] = m_literal[i];
            ++out;
        }
        m_bytes.resize(out);
        if (m_marked) m_literal.resize(out);
    }

    // Back to markup, each literal byte with its mark before it.
    std::string marked() const {
        // Round trip: marked() of a MarkedText built from a text gives that text back, since each
        // flagged byte had exactly one mark before it.
        if (!m_marked) return m_bytes;
        std::string out;
        out.reserve(m_bytes.size() + 8);
        for (std::size_t i = 0; i < size(); ++i) {
            if (m_literal[i]) out += kLiteralMark;
            out += m_bytes[i];
        }
        return out;
    }

private:
    // Precondition: pos + n is at most size(), as every hit of find is.
    bool anyLiteral(std::size_t pos, std::size_t n) const {
        if (!m_marked) return false;
        for (std::size_t i = pos; i < pos + n; ++i)
            if (m_literal[i]) return true;
        return false;
    }

    std::string m_bytes;
    bool m_marked = false;        // whether any byte is literal, and m_literal kept
    std::vector<bool> m_literal;  // per byte, when m_marked
};

// Bytes that show as a blank after the first byte of a run, and bytes that never show.
constexpr ByteSet kBlankedBytes("$&@`\xA9\xAB\xAE\xB6\"");
// CleanRunText blanks bytes of the first set from the second byte on, then deletes the remaining
// bytes of this set, so an "&" opening a run vanishes while one further in shows as a blank.
constexpr ByteSet kDeletedBytes("@&\\$|\"");

// For each byte of the markup: whether it is a mark or a literal byte.
std::vector<bool> LiteralFlags(std::string_view text) {
    // Unlike MarkedText this keeps raw positions: both the mark and the byte it guards are
    // flagged, so a marker found on either one counts as literal. A final unpaired mark stays
    // unflagged.
    std::vector<bool> flags(text.size(), false);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != kLiteralMark || i + 1 >= text.size()) continue;
        flags[i] = flags[i + 1] = true;
        ++i;
    }
    return flags;
}

}  // namespace

// Tested set by set; a code in none of the sets has no style.
FontStyles CodeFontStyle(char code) {
    if (In(code, kBoldCodes)) return kBold;
    if (In(code, kItalicCodes)) return kItalic;
    if (In(code, kBoldItalicCodes)) return kBold | kItalic;
    if (In(code, kUnderlineCodes)) return kUnderline;
    if (In(code, kBoldUnderlineCodes)) return kBold | kUnderline;
    if (In(code, kStrikeOutCodes)) return kStrikeOut;
    return kNoStyle;
}

Color CodeFontColor(char code) {
    if (In(code, kRedCodes)) return kRed;
    if (code == '%') return kBlue;
    if (code == 'g') return kGray;
    return kBlack;
}

// Example: code "4" with index 3 gives kSizeRowB[3], 12 points; any other code with index 7 falls
// back to index 2, 9 points.
int CodeFontSize(char code, int sizeIndex) {
    const int index = (sizeIndex >= 0 && sizeIndex <= 5) ? sizeIndex : kDefaultSizeIndex;
    return code == '4' ? kSizeRowB[index] : kSizeRowA[index];
}

std::uint8_t CodeCharset(char code) {
    if (In(code, kWesternCodes)) return kWesternCharset;
    if (In(code, kCyrillicCodes)) return kCyrillicCharset;
    return kGreekCharset;
}

int CodeIndentLevel(char code) {
    if (In(code, kIndentLevel1)) return 1;
    if (In(code, kIndentLevel2)) return 2;
    if (In(code, kIndentLevel3)) return 3;
    if (In(code, kIndentLevel4)) return 4;
    return 0;
}

int CodeIndent(char code) {
    return kIndentTable[CodeIndentLevel(code)];
}

// Each code appears once in the table, so the first match is the only one; codes is left untouched
// when false is returned.
bool CellCodes(char code, CellCodePair& codes) {
    for (const CellCodeRow& row : kCellCodeRows) {
        if (row.code == code) {
            codes = row.cells;
            return true;
        }
    }
    return false;
}

bool IsFormulaCode(char code) {
    return std::any_of(kCellCodeRows, kCellCodeRows + kFormulaRows,
                       [&](const CellCodeRow& r) { return r.code == code; });
}

bool IsColumnCode(char code) {
    return std::any_of(kCellCodeRows + kFormulaRows, std::end(kCellCodeRows),
                       [&](const CellCodeRow& r) { return r.code == code; });
}

Color RedSubstitute() {
    return g_redSubstitute;
}
void SetRedSubstitute(Color color) {
    g_redSubstitute = color;
}

// Nothing changes when the substitute is red itself or the run is not red. Example: code "R" is
// red with no style; under a gray substitute it turns gray and struck out, under blue it only
// turns blue.
void ApplyRedSubstitute(RunAttributes& attributes, Color substitute) {
    if (substitute == kRed || attributes.color != kRed) return;
    attributes.color = substitute;
    if (substitute == kBlack || substitute == kGray || substitute == kSilver) attributes.style |= kStrikeOut;
}

// The four lookups are independent; the substitute comes last because it reads the colour and may
// add strike-out to the style.
RunAttributes CodeAttributes(char code, int sizeIndex, Color substitute) {
    RunAttributes a;
    a.style = CodeFontStyle(code);
    a.color = CodeFontColor(code);
    a.size = CodeFontSize(code, sizeIndex);
    a.charset = CodeCharset(code);
    ApplyRedSubstitute(a, substitute);
    return a;
}

std::size_t FindMarkup(std::string_view text, std::string_view marker, std::size_t from) {
    // With no mark in the text this is a plain find. Otherwise the flags are rebuilt on every call
    // and a hit touching a mark or a literal byte is skipped. Example, mark as M, marker "@": in
    // "xM@y@" the hit at 2 is literal, so 4 is returned.
    if (text.find(kLiteralMark) == std::string_view::npos) return text.find(marker, from);
    const std::vector<bool> flags = LiteralFlags(text);
    for (std::size_t pos = text.find(marker, from); pos != std::string_view::npos; pos = text.find(marker, pos + 1)) {
        if (std::none_of(flags.begin() + static_cast<std::ptrdiff_t>(pos),
                         flags.begin() + static_cast<std::ptrdiff_t>(pos + marker.size()), [](bool f) { return f; }))
            return pos;
    }
    return std::string_view::npos;
}

std::size_t FindFirstMarkupOf(std::string_view text, std::string_view markers, std::size_t from) {
    // Same scheme as FindMarkup, but each marker is one byte, so only the found byte's own flag
    // needs checking.
    if (text.find(kLiteralMark) == std::string_view::npos) return text.find_first_of(markers, from);
    const std::vector<bool> flags = LiteralFlags(text);
    for (std::size_t pos = text.find_first_of(markers, from); pos != std::string_view::npos;
         pos = text.find_first_of(markers, pos + 1)) {
        if (!flags[pos]) return pos;
    }
    return std::string_view::npos;
}

bool IsLiteralAt(std::string_view text, std::size_t pos) {
    if (pos >= text.size() || text.find(kLiteralMark) == std::string_view::npos) return false;
    // Flags pair each mark with the byte after it from left to right, so a prefix is enough. It
    // reaches pos + 1 so that a mark at pos is flagged exactly when a byte follows it, as it would
    // be in the whole text.
    return LiteralFlags(text.substr(0, std::min(text.size(), pos + 2)))[pos];
}

std::string LiteralBytes(std::string_view text) {
    return MarkedText(text).bytes();
}

std::size_t DisplayLength(std::string_view text) {
    // With no mark every byte shows; otherwise each mark counts as nothing and its byte as one.
    if (text.find(kLiteralMark) == std::string_view::npos) return text.size();
    return MarkedText(text).size();
}

std::string WithoutMarker(std::string_view text, std::string_view marker) {
    MarkedText t(text);
    t.eraseAll(marker);
    // marked() keeps the marks, so later cleaning can still tell literal bytes apart.
    return t.marked();
}

std::string CleanRunText(std::string_view text) {
    MarkedText t(text);
    // The quote markers and the two-byte pair are removed first, since the blanking below would
    // otherwise turn their bytes into blanks.
    t.eraseAll(kQuoteMarker);
    t.eraseAll(kBackQuoteMarker);
    t.eraseAll(std::string_view("^\xAB", 2));
    const std::size_t root = t.find(kRootOpen);
    const std::size_t close = t.find(kRootClose);
    // Only a root whose opening mark comes before its closing one is rewritten.
    if (root != std::string::npos && close != std::string::npos && root < close) {
        // The closing mark becomes an exponent sign; the opening mark goes.
        t.insert(close, "^");
        // The insert comes first because it lies after root, so root's index still holds for the
        // erase. Example: open, "x", close becomes open, "x^", close, then "x^", close.
        t.erase(root);
    }
    // Starts at 1: a blanked-set byte that opens the run is left as it is, so if it is also in
    // kDeletedBytes the deletion below removes it. Example: "&12" gives "12", "a&b" gives "a b".
    for (std::size_t i = 1; i < t.size(); ++i) {
        if (kBlankedBytes.contains(t[i]) && !t.literal(i)) t.set(i, ' ');
    }
    t.eraseBytes(kDeletedBytes);
    // bytes() drops the marks: the result is display text, with literal bytes as plain bytes.
    return t.bytes();
}

std::string PlainLineText(std::string_view line) {
    // A one-byte line is its own body, so it is cleaned whole rather than becoming empty.
    if (line.size() <= 1) return CleanRunText(line);
    return CleanRunText(line.substr(1));
}

std::vector<std::string> SplitCells(std::string_view body, char separator) {
    // Because of the leading blank, start runs from 1 and start - 1 is always the place of the
    // separator before the current cell.
    MarkedText b(" ");
    b.append(MarkedText(body), 0, std::string::npos);
    char replacement = ' ';
    // With "\" as separator, each cut point becomes ";" and is removed from the cell later; it
    // becomes "_" instead when the body itself begins with a non-literal ";".
    if (separator == '\\') replacement = b.is(1, ';') ? '_' : ';';

    // The blank in front stands for the separator before the first cell.
    // A quote marker before the first "@(E" keeps its "@" but moves to the cell that
    // begins at that "@(E", so that the group stays in one cell.
    std::size_t quoteCellStart = std::string::npos;
    const std::size_t quote = b.find(kQuoteMarker);
    const std::size_t group = b.find("@(E");
    if (quote != std::string::npos && group != std::string::npos && quote < group) {
        b.erase(quote + 1);
        quoteCellStart = group - 1;  // the separator's place after the erase
    }

    std::vector<std::string> cells;
    std::size_t start = 1;
    // At most kMaxCells cells; text after the last cut is dropped once the limit is reached.
    while (static_cast<int>(cells.size()) < kMaxCells) {
        const std::size_t sep = b.find(separator, start);
        MarkedText cell;
        if (start - 1 == quoteCellStart) cell.append(kQuoteMarker);
        if (sep == std::string::npos) {
            cell.append(b, start, std::string::npos);
        } else {
            // The separator is overwritten and copied as the cell's last byte, then removed below:
            // a blank is popped, the "\" replacement erased. Example, separator "@": body "a@b"
            // leaves b as " a b" and yields "a" and "b".
            b.set(sep, replacement);
            cell.append(b, start, sep - start + 1);
        }
        if (!cell.empty() && cell.is(cell.size() - 1, ' ')) cell.popBack();
        // Erases every non-literal byte in the cell that equals the replacement, not only the last
        // one.
        if (separator == '\\') cell.eraseBytes(ByteSet(std::string_view(&replacement, 1)));
        cells.push_back(cell.marked());
        if (sep == std::string::npos) break;
        start = sep + 1;
    }
    return cells;
}

std::vector<std::string> DollarRuns(std::string_view text) {
    std::vector<std::string> runs;
    // A copy, because used braces are blanked in it.
    std::string rest(text);
    // Every brace before these has been used and blanked, so each search goes on from there.
    std::size_t openFrom = 0;
    std::size_t closeFrom = 0;
    while (true) {
        const std::size_t open = FindMarkup(rest, "{", openFrom);
        const std::size_t close = FindMarkup(rest, "}", closeFrom);
        if (open == std::string::npos || close == std::string::npos) break;
        // closeFrom always advances, so a stray "}" before the next "{" is blanked and passed
        // over. Example: "}{A}" drops the first "}" and yields "A".
        closeFrom = close + 1;
        if (close < open) {
            rest[close] = ' ';
            continue;
        }
        openFrom = open + 1;
        // An empty "{}" is still consumed and its braces blanked; it only adds no run.
        std::string run = rest.substr(open + 1, close - open - 1);
        rest[open] = ' ';
        rest[close] = ' ';
        if (!run.empty()) runs.push_back(std::move(run));
    }
    return runs;
}

}  // namespace report

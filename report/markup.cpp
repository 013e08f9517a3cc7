#include "report/markup.h"

#include <algorithm>

namespace report {
namespace {

// Membership of a byte in a fixed set, by table: these tests run for every byte of a report.
class ByteSet {
public:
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

constexpr ByteSet kRedCodes("!(<RTt");

constexpr ByteSet kWesternCodes("EFR[]efr");
constexpr ByteSet kCyrillicCodes("Kk");

constexpr ByteSet kIndentLevel1(" .0358=");
constexpr ByteSet kIndentLevel2("?_");
constexpr ByteSet kIndentLevel3("!&(*+-69<>CDEIJMNPRYZ^egijry~");
constexpr ByteSet kIndentLevel4("#)");

// Points by size index 0..5: row A for every code, row B for the code "4".
constexpr int kSizeRowA[6] = {7, 8, 9, 10, 12, 10};
constexpr int kSizeRowB[6] = {8, 10, 10, 12, 14, 10};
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
constexpr std::size_t kFormulaRows = 4;

Color g_redSubstitute = kRed;

void DeleteAllOf(std::string& text, std::string_view sub) {
    std::size_t pos = 0;
    std::string out;
    out.reserve(text.size());
    while (true) {
        const std::size_t hit = text.find(sub, pos);
        if (hit == std::string::npos) break;
        out.append(text, pos, hit - pos);
        pos = hit + sub.size();
    }
    if (pos == 0) return;
    out.append(text, pos, std::string::npos);
    text.swap(out);
}

void DeleteBytes(std::string& text, const ByteSet& bytes) {
    text.erase(std::remove_if(text.begin(), text.end(), [&](char c) { return bytes.contains(c); }), text.end());
}

// Bytes that show as a blank after the first byte of a run, and bytes that never show.
constexpr ByteSet kBlankedBytes("$&@`\xA9\xAB\xAE\xB6\"");
constexpr ByteSet kDeletedBytes("@&\\$|\"");

}  // namespace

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

void ApplyRedSubstitute(RunAttributes& attributes, Color substitute) {
    if (substitute == kRed || attributes.color != kRed) return;
    attributes.color = substitute;
    if (substitute == kBlack || substitute == kGray || substitute == kSilver) attributes.style |= kStrikeOut;
}

RunAttributes CodeAttributes(char code, int sizeIndex, Color substitute) {
    RunAttributes a;
    a.style = CodeFontStyle(code);
    a.color = CodeFontColor(code);
    a.size = CodeFontSize(code, sizeIndex);
    a.charset = CodeCharset(code);
    ApplyRedSubstitute(a, substitute);
    return a;
}

std::string CleanRunText(std::string_view text) {
    std::string t(text);
    DeleteAllOf(t, kQuoteMarker);
    DeleteAllOf(t, kBackQuoteMarker);
    DeleteAllOf(t, std::string_view("^\xAB", 2));
    const std::size_t root = t.find(kRootOpen);
    const std::size_t close = t.find(kRootClose);
    if (root != std::string::npos && close != std::string::npos && root < close) {
        // The closing mark becomes an exponent sign; the opening mark goes.
        t.insert(close, 1, '^');
        t.erase(root, 1);
    }
    for (std::size_t i = 1; i < t.size(); ++i) {
        if (kBlankedBytes.contains(t[i])) t[i] = ' ';
    }
    DeleteBytes(t, kDeletedBytes);
    return t;
}

std::string PlainLineText(std::string_view line) {
    if (line.size() <= 1) return CleanRunText(line);
    return CleanRunText(line.substr(1));
}

std::vector<std::string> SplitCells(std::string_view body, char separator) {
    char replacement = ' ';
    if (separator == '\\') replacement = (!body.empty() && body.front() == ';') ? '_' : ';';

    // A blank in front stands for the separator before the first cell.
    std::string b = " ";
    b += body;
    // A quote marker before the first "@(E" keeps its "@" but moves to the cell that
    // begins at that "@(E", so that the group stays in one cell.
    std::size_t quoteCellStart = std::string::npos;
    const std::size_t quote = b.find(kQuoteMarker);
    const std::size_t group = b.find("@(E");
    if (quote != std::string::npos && group != std::string::npos && quote < group) {
        b.erase(quote + 1, 1);
        quoteCellStart = group - 1;  // the separator's place after the erase
    }

    std::vector<std::string> cells;
    std::size_t start = 1;
    while (static_cast<int>(cells.size()) < kMaxCells) {
        const std::size_t sep = b.find(separator, start);
        std::string cell;
        if (start - 1 == quoteCellStart) cell = kQuoteMarker;
        if (sep == std::string::npos) {
            cell.append(b, start, std::string::npos);
        } else {
            b[sep] = replacement;
            cell.append(b, start, sep - start + 1);
        }
        if (!cell.empty() && cell.back() == ' ') cell.pop_back();
        cells.push_back(std::move(cell));
        if (sep == std::string::npos) break;
        start = sep + 1;
    }
    if (separator == '\\') {
        const ByteSet replaced(std::string_view(&replacement, 1));
        for (std::string& cell : cells) DeleteBytes(cell, replaced);
    }
    return cells;
}

}  // namespace report

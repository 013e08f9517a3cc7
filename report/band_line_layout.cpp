/*
 * Turns one report line into labels, and for cube-root lines a picture, appended to a Band. layOut
 * resets the per-line state and lets Segments cut the line into segments that each start with a
 * code byte. Each segment passes through formula, which hands it to root, cutAtSign, exponents or
 * raisedHyphens; every path ends in label, which styles, measures and places one piece. The
 * members m_x, m_y, m_type, m_firstPiece and m_lastHeight carry state between these calls, so
 * layOut must set them before any piece of a line is placed. Each label starts at m_x and leaves
 * m_x at its own right edge, except pieces coded 'O' or 'Q', which print nothing and set m_x back
 * to 0.
 */
#include "report/band_line_layout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/numeric_text.h"
#include "report/program_computation_unit.h"

namespace report {
namespace {

constexpr std::string_view kSymbolFont = "Symbol";
constexpr std::string_view kArialFont = "Arial";

// Bytes of the Symbol font.
constexpr char kRadicalSign = '\xD6';
constexpr char kInfinitySign = '\xA5';
constexpr char kSumSign = '\xE5';

// Opening and closing delimiters of an exponent: exponents() prints what lies between one pair as
// a single raised label.
constexpr std::string_view kExponentOpen("\xAB^", 2);
constexpr std::string_view kExponentClose("^\xAB", 2);
// The exponent an "X" line writes after its second cell; it is removed there because the root
// picture drawn by layOut stands for it.
constexpr std::string_view kCubeRootExponent = "^0.33";

// Loop limits: once one is reached, whatever text is left goes out as a single label.
constexpr int kMaxRaisedHyphens = 11;
constexpr int kMaxExponentsPerRootPiece = 13;
constexpr int kMaxExponents = 1 + 8;  // the first and up to eight further

// Labels sit on a baseline made for 8 points: other sizes move by half the difference,
// counted in millimetres.
constexpr double kBaseLabelPoints = 8;
constexpr double kCellPoints = 8;  // cells after "@" and "&" before their code's overrides
// Exponent labels use this size and are also raised by 0.3 × size, which is 1.8 mm at 6 points.
constexpr double kExponentPoints = 6;
// In a kDenserBand, labels that are plain or underlined only are set to this size, before any
// scaling.
constexpr double kDenserBandPoints = 7;
// Example: with a text width of 180 mm and an amount 30 mm wide, the label's left is 180 − 30 − 2
// = 148 mm.
constexpr double kRightEdgeGapMM = 2;  // a right-aligned amount ends this far inside the text edge
constexpr double kRootGapMM = 0.3;     // between the cube-root sign and the text under it

// Codes whose labels use the Symbol font and never get a code indent.
bool IsSignCode(char code) {
    return code == kRootOpen || code == kInfinityMark || code == kSumMark;
}

// Bytes that a cell label loses when its text starts with one.
bool IsMarkerByte(char c) {
    // Only checked for segments after the first, where the cell's own separator or marker would
    // otherwise print.
    return c == '$' || c == '&' || c == '@' || c == '`' || c == kRootOpen || c == kExponentMark || c == kInfinityMark ||
           c == kSumMark || c == '"';
}

bool IsBold(char code) {
    return CodeFontStyle(code) == kBold;
}

// A code of the Western character set with the style and colour of the line code, for
// cells that print the diameter sign.
char WesternCode(char lineCode) {
    // Styles are compared whole, so bold with underline reaches only 'F'. Colour is looked at only
    // when the style is none of the three.
    const FontStyles style = CodeFontStyle(lineCode);
    if (style == kBold) return 'r';
    if (style == kUnderline) return 'E';
    if (style == (kBold | kUnderline)) return 'F';
    if (CodeFontColor(lineCode) == kRed) return 'R';
    return 'e';
}

// A cell of a "\" line with its code: the line code, or the one its leading sub-codes choose.
std::string SubCodeCell(char lineCode, std::string cell) {
    // Example: the cell "*&x" loses '*' and then '&' and becomes "&x". The cell "&*x" becomes
    // "&*x" with the '*' kept as text, because '*' is tested before '&'.
    char code = lineCode;
    // Strips a sub-code only when text follows it, so a lone "$" or "[" stays as the printed text.
    // Each sub-code is tried once, in the order below, and the last one taken decides the code.
    const auto take = [&cell](char lead) {
        if (cell.size() < 2 || cell.front() != lead) return false;
        cell.erase(0, 1);
        return true;
    };
    const bool bold = IsBold(lineCode);
    // The byte searched for here is the one the function comment ties to the diameter sign.
    // Without it, the cell keeps the line code.
    if (take('$')) code = cell.find('\xD8') != std::string::npos ? WesternCode(lineCode) : lineCode;
    if (take('*')) code = '*';
    if (take('&')) code = '&';
    if (take('|')) code = 'e';
    if (take('{')) code = bold ? '}' : '{';
    if (take('[')) code = bold ? '9' : '&';
    if (take(']')) code = bold ? '+' : '*';
    if (take('!')) code = '!';
    cell.insert(cell.begin(), code);
    return cell;
}

// A further cell of a formula or column line: a cell holding a quoted "(" group keeps
// it with its own at-sign as code.
std::string FurtherCell(char code, const std::string& cell) {
    // A cell that already has an at-sign before its quoted "(" keeps that sign as its code byte.
    // One without it gets "@" prefixed, so label later starts it at the quote marker. Any other
    // cell gets the given code.
    if (FindMarkup(cell, "@\"(") != std::string::npos || FindMarkup(cell, "@`(") != std::string::npos) return cell;
    if (FindMarkup(cell, "\"(") != std::string::npos || FindMarkup(cell, "`(") != std::string::npos) return "@" + cell;
    return code + cell;
}

// texts and types are parallel vectors: add is the only place that grows them, and it grows both,
// so one index reads both.
struct LineSegments {
    bool cubeRoot = false;  // an "X" formula: the root sign goes before its second cell
    std::vector<std::string> texts;
    std::vector<BandLineLayout::SegmentType> types;

    void add(std::string text, BandLineLayout::SegmentType type) {
        texts.push_back(std::move(text));
        types.push_back(type);
    }
};

// The line cut into segments, each with its code as first byte.
LineSegments Segments(std::string_view line) {
    LineSegments out;
    const char code = line.front();
    // A one-byte line keeps its code as its body, so body is never empty and the searches below
    // have something to scan.
    const std::string_view body = line.size() == 1 ? line : line.substr(1);

    // These codes print as one segment: the first "@" markup is removed and the code byte becomes
    // '~' for P, '>' for M, and '*' for D and N.
    if (code == 'D' || code == 'M' || code == 'N' || code == 'P') {
        std::string text(line);
        const std::size_t at = FindMarkup(text, "@");
        if (at != std::string::npos) text.erase(at, 1);
        text[0] = code == 'P' ? '~' : code == 'M' ? '>' : '*';
        out.add(std::move(text), BandLineLayout::kFirstSegment);
        return out;
    }

    CellCodePair codes;
    // Lines whose code has cell codes split only at "@", with separate codes for the first and
    // further cells.
    if (CellCodes(code, codes)) {
        if (FindMarkup(body, "@") == std::string_view::npos) {
            // Without a separator the line prints as it stands (and draws no root sign).
            out.add(std::string(line), BandLineLayout::kFirstSegment);
            return out;
        }
        out.cubeRoot = code == 'X';
        const std::vector<std::string> cells = SplitCells(body, '@');
        for (std::size_t i = 0; i < cells.size(); ++i) {
            // A cube-root formula writes all its cells as plain text.
            const char first = code == 'X' ? '*' : codes.first;
            const char further = code == 'X' ? '*' : codes.further;
            // The first cell gets the first code prefixed. Further cells go through FurtherCell so
            // that quoted "(" groups keep their own code.
            std::string text = i == 0 ? first + cells[i] : FurtherCell(further, cells[i]);
            // The two blanks after the code byte hold the place where layOut later puts the root
            // picture, at the x where this cell starts.
            if (out.cubeRoot && i == 1) {
                // Room for the root sign; its exponent is the sign itself.
                text = WithoutMarker(text, kCubeRootExponent);
                text.insert(1, "  ");
            }
            out.add(std::move(text), BandLineLayout::kFirstSegment);
        }
        return out;
    }

    // The last separator present decides, in the order "@", "&", "\".
    char separator = 0;
    if (FindMarkup(body, "\\") != std::string_view::npos) {
        separator = '\\';
    } else if (FindMarkup(body, "&") != std::string_view::npos) {
        separator = '&';
    } else if (FindMarkup(body, "@") != std::string_view::npos) {
        separator = '@';
    }
    if (separator != 0) {
        // Example: for "*a&b", if SplitCells gives "a" and "b", the texts are "*a" as the first
        // segment and "&b" as a cell. A "\" line gives its code to every cell through SubCodeCell
        // instead.
        const std::vector<std::string> cells = SplitCells(body, separator);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (separator == '\\') {
                out.add(SubCodeCell(code, cells[i]),
                        i == 0 ? BandLineLayout::kFirstSegment : BandLineLayout::kSubCodeSegment);
            } else {
                out.add((i == 0 ? code : separator) + cells[i],
                        i == 0 ? BandLineLayout::kFirstSegment : BandLineLayout::kCellSegment);
            }
        }
        return out;
    }

    // Reached only when no separator markup was found: the whole line is one segment.
    std::string text(line);
    if (code == '!' && text.size() > 1) {
        // An error line prints none of the markup bytes.
        std::string body = text.substr(1);
        // Only the markers are removed; the code byte is cut off first and put back, so it is
        // never lost.
        for (const std::string_view marker : {"@", "&", "\\", "$", "|"}) body = WithoutMarker(body, marker);
        text.resize(1);
        text += body;
    }
    out.add(std::move(text), BandLineLayout::kFirstSegment);
    return out;
}

// The position of a formula sign from the third byte to the one before the last.
std::size_t SignAt(const std::string& text, char sign) {
    // The search starts at index 2, past the code byte and one text byte, and the last byte is
    // rejected. Example: in a 4-byte text a sign at index 2 counts but one at index 3 does not.
    // Texts under 4 bytes never have a sign.
    if (text.size() < 4) return std::string::npos;
    const std::size_t at = FindMarkup(text, std::string_view(&sign, 1), 2);
    return at <= text.size() - 2 ? at : std::string::npos;
}

bool NamesTheMaker(const std::string& text) {
    // Lowercases ASCII letters only. A true result turns root marks into plain text for the whole
    // segment (see formula).
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower.find("kelta") != std::string::npos;
}

}  // namespace

// The text width starts as the composer's page width, replacing the 180 mm default, until
// setTextWidth changes it.
BandLineLayout::BandLineLayout(const TProgramComputationUnit& composer, const LabelFont& bandFont, int sizeIndex,
                               TextMeasure& measure, Color redSubstitute)
    : m_composer(composer),
      m_bandFont(bandFont),
      m_sizeIndex(sizeIndex),
      m_measure(measure),
      m_redSubstitute(redSubstitute),
      m_textWidth(composer.QReportpageWidthMM) {}

void BandLineLayout::layOut(std::string_view line, int lineIndex, double y, Band& band) {
    // An empty line adds nothing and leaves the previous line's state in place.
    if (line.empty()) return;
    m_band = &band;
    m_lineIndex = lineIndex;
    m_lineCode = line.front();
    m_y = y;
    m_x = 0;
    m_lastHeight = 0;

    const LineSegments segments = Segments(line);
    double secondCellX = 0;
    // Defaults to the label count, so if the second cell prints no label the shift loop below
    // moves nothing.
    std::size_t secondCellLabel = band.labels.size();
    for (std::size_t i = 0; i < segments.texts.size(); ++i) {
        if (i == 1) {
            secondCellX = m_x;
            secondCellLabel = band.labels.size();
        }
        m_type = segments.types[i];
        // Reset per segment: only the first label of a kFirstSegment gets its code indent.
        m_firstPiece = true;
        formula(segments.texts[i]);
    }
    // The sign is sized from the last label that printed text. Example: m_lastHeight 4 mm gives a
    // 6 × 6 mm sign whose top is 1.2 mm above the line's y.
    if (segments.cubeRoot && segments.texts.size() > 1 && m_lastHeight > 0) {
        BandPicture sign;
        sign.left = secondCellX;
        sign.top = m_y - 0.3 * m_lastHeight;
        sign.width = 1.5 * m_lastHeight;
        sign.height = 1.5 * m_lastHeight;
        sign.name = std::string(kCubeRootPicture);
        sign.line = m_lineIndex;
        // The blanks left for the sign are narrower than the sign at some sizes and in
        // some fonts: the text under it moves right until the sign stands clear of it.
        if (secondCellLabel < band.labels.size()) {
            const BandLabel& first = band.labels[secondCellLabel];
            // Example: the sign at left 20 mm and 6 mm wide ends at 26.3 mm with the gap. If the
            // label's leading blanks measure 2 mm, its ink starts at 22 mm, so every label from
            // the second cell on moves 4.3 mm right.
            const std::size_t ink = first.text.find_first_not_of(' ');
            const double inkLeft =
                first.left +
                (ink == std::string::npos ? first.width : m_measure.textWidth(first.text.substr(0, ink), first.font));
            const double shift = sign.left + sign.width + kRootGapMM - inkLeft;
            if (shift > 0)
                for (std::size_t k = secondCellLabel; k < band.labels.size(); ++k) band.labels[k].left += shift;
        }
        band.pictures.push_back(std::move(sign));
    }
}

void BandLineLayout::formula(std::string text) {
    // A text whose code is "$" followed by "$" is cut by DollarRuns, and each run goes only
    // through raisedHyphens: no roots, exponents, infinity or sums.
    if (text.size() >= 2 && text[0] == '$' && text[1] == '$') {
        for (const std::string& run : DollarRuns(std::string_view(text).substr(2))) raisedHyphens(run);
        return;
    }
    // Kept in a member because exponents() checks it again after each exponent.
    m_rootsInSegment = !NamesTheMaker(text);
    const std::size_t rootAt = m_rootsInSegment ? SignAt(text, kRootOpen) : std::string::npos;
    const std::size_t exponentAt = SignAt(text, kExponentMark);
    // A root wins when it comes before the first exponent mark. Infinity and sums are tried only
    // when there is no root sign, exponents after them, and plain text last.
    if (rootAt != std::string::npos && (exponentAt == std::string::npos || rootAt < exponentAt)) {
        root(std::move(text));
    } else if (rootAt == std::string::npos && SignAt(text, kInfinityMark) != std::string::npos) {
        text = WithoutMarker(text, "oo");  // the letters stand for the sign
        cutAtSign(std::move(text), kInfinityMark, kInfinitySign, false);
    } else if (rootAt == std::string::npos && SignAt(text, kSumMark) != std::string::npos) {
        text = WithoutMarker(text, "Sum");
        cutAtSign(std::move(text), kSumMark, kSumSign, false);
    } else if (exponentAt != std::string::npos) {
        exponents(std::move(text), kMaxExponents, m_rootsInSegment);
    } else {
        raisedHyphens(text);
    }
}

void BandLineLayout::root(std::string text) {
    // The radical sign stands before the text; the closing mark has nothing to show.
    text = WithoutMarker(text, std::string_view("^\xBD", 2));
    text = WithoutMarker(text, std::string_view("\xBD", 1));
    cutAtSign(std::move(text), kRootOpen, kRadicalSign, true);
}

void BandLineLayout::cutAtSign(std::string text, char mark, char signByte, bool exponentsInPieces) {
    // Example with mark '#': "*a#b#c" gives "*a", a sign, "*b", a sign, "*c". Each later piece
    // gets the code byte again, and the search starts at 1, so the code byte is never taken as a
    // mark.
    const char code = text.front();
    std::size_t start = 0;
    while (true) {
        const std::size_t at = FindMarkup(text, std::string_view(&mark, 1), start == 0 ? 1 : start);
        std::string piece = text.substr(start, at == std::string::npos ? std::string::npos : at - start);
        if (start != 0) piece.insert(piece.begin(), code);
        if (exponentsInPieces) {
            exponents(std::move(piece), kMaxExponentsPerRootPiece, false);
        } else {
            raisedHyphens(piece);
        }
        if (at == std::string::npos) break;
        // The mark is the code byte, so for root, infinity and sum marks label picks the Symbol
        // font and adds no indent.
        label(std::string{mark, signByte});
        start = at + 1;
    }
}

void BandLineLayout::exponents(std::string text, int limit, bool roots) {
    // Example: "*x" + open + "2" + close + "y" gives the label "*x", an exponent label holding
    // "2", then "*y". Without a closing pair, the exponent takes the rest and only the code byte
    // remains.
    const char code = text.front();
    for (int count = 0; count < limit; ++count) {
        const std::size_t open = FindMarkup(text, kExponentOpen, 1);
        if (open == std::string::npos) break;
        const std::size_t from = open + kExponentOpen.size();
        const std::size_t close = FindMarkup(text, kExponentClose, from);
        raisedHyphens(text.substr(0, open));
        std::string exponent(1, kExponentMark);
        exponent.append(text, from, close == std::string::npos ? std::string::npos : close - from);
        label(std::move(exponent));
        std::string rest(1, code);
        if (close != std::string::npos) rest.append(text, close + kExponentClose.size(), std::string::npos);
        text = std::move(rest);
        // Once a root mark follows an exponent, root() lays out the rest and this loop ends.
        if (roots && FindMarkup(text, std::string_view(&kRootOpen, 1), 1) != std::string::npos) {
            root(std::move(text));
            return;
        }
    }
    raisedHyphens(text);
}

void BandLineLayout::raisedHyphens(const std::string& text) {
    const std::string_view hyphen(&kRaisedHyphen, 1);
    // Texts under 3 bytes, or with no sign from index 2 on, print as one label.
    if (text.size() < 3 || FindMarkup(text, hyphen, 2) == std::string::npos) {
        label(text);
        return;
    }
    const char code = text.front();
    std::string rest = text;
    for (int count = 0; count < kMaxRaisedHyphens; ++count) {
        // The first search skips the code byte and one text byte. Later texts start with the code
        // byte only, so the search starts at 1.
        const std::size_t at = FindMarkup(rest, hyphen, count == 0 ? 2 : 1);
        if (at == std::string::npos) break;
        // Example with H as the sign: "*aHbc" gives "*a", a raised "*-", "*b" as its own
        // transparent label, then "*c".
        label(rest.substr(0, at));
        label(std::string{code, '-'}, true, true);
        // The one character after the sign, with its literal mark when it has one.
        const std::size_t after = rest[at + 1] == kLiteralMark && at + 2 < rest.size() ? 2 : 1;
        if (at + 1 < rest.size()) label(code + rest.substr(at + 1, after), false, true);
        std::string next(1, code);
        if (at + 1 + after < rest.size()) next.append(rest, at + 1 + after, std::string::npos);
        rest = std::move(next);
    }
    label(rest);
}

void BandLineLayout::label(std::string t, bool raisedHyphen, bool transparent) {
    const bool firstPiece = m_firstPiece;
    m_firstPiece = false;
    // 'O' and 'Q' pieces print nothing; they only send the next label back to the left edge. They
    // still use up the segment's first-piece indent.
    if (t.size() >= 2 && (t[0] == 'O' || t[0] == 'Q')) {
        m_x = 0;
        return;
    }
    // The '*' becomes a blank and the label is later forced to italic Arial at 8 points.
    const bool smallItalic = t.size() >= 2 && t[0] == 'I' && t[1] == '*';
    if (smallItalic) t[1] = ' ';

    // A quoted group takes its at-sign as code.
    std::size_t quote = FindMarkup(t, kQuoteMarker, 1);
    if (quote != std::string::npos) t.erase(0, quote);
    quote = FindMarkup(t, kBackQuoteMarker, 1);
    if (quote != std::string::npos) t.erase(0, quote);
    if (t.size() >= 2 && t[0] == '@' && t[1] == '@') t.erase(0, 1);
    // A single blank keeps t[0] valid for the code byte below.
    if (t.empty()) t = " ";
    char second = 0;
    // The second byte is kept before a quote byte is removed: "&" followed by '"' marks a
    // right-aligned amount.
    if (t.size() >= 3) {
        second = t[1];
        if (second == '"' || second == '`') t.erase(1, 1);
    }
    // A text wrapped in hyphens after its code loses both of them: "*-12-" becomes "* 12 ".
    if (t.size() > 2 && t[1] == '-' && t.back() == '-') {
        t[1] = ' ';
        t.back() = ' ';
    }

    const char code = t[0];
    const bool firstOrSubCode = m_type == kFirstSegment || m_type == kSubCodeSegment;
    BandLabel label;
    label.line = m_lineIndex;
    label.font = m_bandFont;
    // Labels in dense and denser bands, raised-hyphen pieces and exponents are always transparent.
    label.transparent = transparent || m_band->kind == TProgramComputationUnit::kDenseBand ||
                        m_band->kind == TProgramComputationUnit::kDenserBand;
    // Exponent labels move on to Arial in the switch below.
    if (IsSignCode(code) || code == kExponentMark) label.font.name = kSymbolFont;

    FontStyles style = firstOrSubCode ? CodeFontStyle(code) : (code == '@' ? kBold : kNoStyle);
    label.color = CodeFontColor(m_lineCode);
    if (firstOrSubCode && code == '!') label.color = kRed;
    // First segments and sub-code cells take their code's size; other cells start at 8 points.
    // Codes handled in the switch may replace it with the plain size.
    double size = firstOrSubCode ? CodeFontSize(code, m_sizeIndex) : kCellPoints;
    std::uint8_t charset = firstOrSubCode ? CodeCharset(code) : kGreekCharset;
    const double plainSize = CodeFontSize('*', m_sizeIndex);
    switch (code) {
        case '&':
            style = kNoStyle;
            charset = kGreekCharset;
            size = plainSize;
            break;
        case '{':
        case '}':
            label.font.name = kSymbolFont;
            style = code == '}' ? kBold : kNoStyle;
            size = plainSize;
            break;
        case '[':
        case ']':
            charset = kGreekCharset;
            if (code == ']') style = kBold;
            size = plainSize;
            break;
        case 'K':
        case 'k':
            charset = kCyrillicCharset;
            if (code == 'K') style = kBold;
            break;
        case kExponentMark:
            label.font.name = kArialFont;
            size = kExponentPoints;
            charset = kGreekCharset;
            label.transparent = true;
            break;
        default:
            break;
    }
    if (smallItalic) {
        label.font.name = kArialFont;
        size = kBaseLabelPoints;
        style = kItalic;
    }
    if (m_band->kind == TProgramComputationUnit::kDenserBand && (style == kNoStyle || style == kUnderline)) {
        size = kDenserBandPoints;
    }
    // Example: 9 points × 0.9 = 8.1, and round(16.2) / 2 = 8.0 points. Sizes never go below 0.5
    // points.
    if (m_scale != 1) size = std::max(0.5, std::round(size * m_scale * 2) / 2);

    // Example: at 10 points the label moves 1 mm up from y, and at 6 points 1 mm down.
    label.top = m_y + (kBaseLabelPoints - size) * 0.5;
    if (code == kExponentMark) label.top -= 0.3 * size;
    if (raisedHyphen) label.top -= 0.2 * size;

    std::string text = t.substr(1);
    // Segments after the first lose their leading separator or marker byte so that it does not
    // print.
    if (m_type != kFirstSegment && !text.empty() && IsMarkerByte(text.front())) text.erase(0, 1);
    // Cells get a leading blank that separates them from the text before them.
    if (!firstOrSubCode) text.insert(text.begin(), ' ');
    // The markup is read: what is left prints as it stands, literal bytes without their marks.
    text = LiteralBytes(text);
    // Bytes below 32 print as blanks.
    for (char& c : text) {
        if (static_cast<unsigned char>(c) < 32) c = ' ';
    }
    const bool rightAligned = code == '&' && second == '"';
    if (rightAligned) charset = CodeCharset('*');

    label.font.size = size;
    label.font.style = style;
    label.font.charset = charset;
    // An empty text measures 0 wide but still has a line height.
    label.width = text.empty() ? 0 : m_measure.textWidth(text, label.font);
    label.height = m_measure.lineHeight(label.font);

    // Exponents and sign pieces follow the text directly; only the first piece of a first segment
    // is indented by its code.
    if (code == kExponentMark) {
        label.left = m_x;
    } else if (m_type == kFirstSegment && firstPiece && !IsSignCode(code)) {
        label.left = m_x + CodeIndent(code);
    } else {
        label.left = m_x;
    }
    if (rightAligned) {
        // The left edge is clamped at 0 when the amount is wider than the text width.
        label.left = std::max(0.0, m_textWidth - label.width - kRightEdgeGapMM);
        label.rightAligned = true;
    }
    // m_x moves even for a label that prints nothing.
    m_x = label.left + label.width;
    if (text.empty()) return;  // prints nothing: the bar that closes a band, a page break
    // Only printed labels set the height that sizes the cube-root sign.
    m_lastHeight = label.height;
    label.text = std::move(text);
    m_composer.LabelPrint(label, m_redSubstitute);
    m_band->labels.push_back(std::move(label));
}

}  // namespace report

/*
 * Converts report lines into one RTF string. Each line is cleaned of control bytes and rewritten
 * for square roots and quote markers, then routed by its first byte (the line code) and its markup
 * to a method that splits it into runs. A line's first run opens a left-aligned paragraph with the
 * margin spaces; later runs continue it with attributes from CodeAttributes, and exponent pieces
 * become superscripts. One Renderer holds the font name, size index and red substitute for the
 * whole call and accumulates everything in one TRichText, read out once at the end.
 */
#include "report/render_report_lines.h"

#include "common/numeric_text.h"
#include "common/report_format.h"

namespace report {
namespace {

// RTF sizes are half-points; the report writes the point size plus 10, which readers
// show half a point larger than the size of the code.
constexpr int kRtfSizeOffset = 10;

// Two bytes that begin an exponent in a line body; their presence sends a body to exponentLine or,
// in a column cell, splits that cell into pieces.
constexpr std::string_view kExponentStart("\xAB^", 2);
// At most five square roots per line are rewritten; any further ones are left as written.
constexpr int kMaxRootsPerLine = 5;

// One Renderer serves one RenderReportLines call; line is its only entry point, and each private
// line method ends by adding runs to m_rtf.
class Renderer {
public:
    Renderer(std::string_view fontName, int sizeIndex, Color substitute)
        : m_fontName(fontName), m_sizeIndex(sizeIndex), m_substitute(substitute) {}

    void line(std::string line);
    void reserve(std::size_t bytes) { m_rtf.reserve(bytes); }
    std::string document() const { return m_rtf.GetDocument(); }

private:
    void runsLine(std::string_view runs);
    void plainLine(char code, std::string_view line);
    void cellLine(const std::string& body, const CellCodePair& codes, bool column);
    void backslashLine(char code, const std::string& body);
    void exponentLine(char code, const std::string& body);
    void laterExponentPieces(char code, const std::vector<std::string>& pieces);

    // Cleaned text; empty writes nothing, so the next runs continue the paragraph before.
    void paragraphText(char code, const std::string& text);
    void runText(char code, const std::string& text);
    void superscriptText(char code, const std::string& text);
    // A cell or piece: an empty one counts as a single space, then it is cleaned.
    void paragraphPiece(char code, std::string_view piece) { paragraphText(code, Cleaned(piece)); }
    void runPiece(char code, std::string_view piece) { runText(code, Cleaned(piece)); }
    void superscriptPiece(char code, std::string_view piece) { superscriptText(code, Cleaned(piece)); }

    static std::string Cleaned(std::string_view piece) {
        return piece.empty() ? std::string(" ") : CleanRunText(piece);
    }
    void runAttributes(const RunAttributes& a);

    TRichText m_rtf;
    std::string m_fontName;
    int m_sizeIndex;
    Color m_substitute;
};

// The font name stays the document's while the character set is the run's own; then style, size
// and colour follow for the next text.
void Renderer::runAttributes(const RunAttributes& a) {
    m_rtf.SetFont(m_fontName, a.charset);
    m_rtf.SetStyle(a.style);
    m_rtf.SetFontSize(a.size + kRtfSizeOffset);
    m_rtf.SetColor(a.color);
}

// An empty text adds neither a paragraph nor a margin. The margin spaces get kGreekCharset, no
// style and the run's size, so they are never bold or underlined but keep the height of the text
// after them.
void Renderer::paragraphText(char code, const std::string& text) {
    if (text.empty()) return;
    const RunAttributes a = CodeAttributes(code, m_sizeIndex, m_substitute);
    m_rtf.NewParagraph(Alignment::Left);
    m_rtf.SetFont(m_fontName, kGreekCharset);
    m_rtf.SetStyle(kNoStyle);
    m_rtf.SetFontSize(a.size + kRtfSizeOffset);
    m_rtf.AddText(kMarginSpaces);
    runAttributes(a);
    m_rtf.AddText(text);
}

void Renderer::runText(char code, const std::string& text) {
    if (text.empty()) return;
    runAttributes(CodeAttributes(code, m_sizeIndex, m_substitute));
    m_rtf.AddText(text);
}

void Renderer::superscriptText(char code, const std::string& text) {
    // An exponent is never underlined.
    if (code == '_') code = '*';
    runAttributes(CodeAttributes(code, m_sizeIndex, m_substitute));
    m_rtf.AddSuperscript(text);
}

// The line is taken by value because it is edited in place: the byte after a "|^" band mark
// becomes a space, then every byte below 32 does, before any other test.
void Renderer::line(std::string line) {
    const std::size_t band = FindMarkup(line, "|^");
    if (band != std::string::npos) line[band + 1] = ' ';
    for (char& c : line) {
        if (static_cast<unsigned char>(c) < 32) c = ' ';
    }

    // A line starting "$$" is a list of coded runs; it escapes the length limit and the ',' test
    // below.
    if (line.size() > 1 && line.compare(0, 2, "$$") == 0) {
        runsLine(std::string_view(line).substr(2));
        return;
    }
    // Literal marks are not shown, so they do not count.
    if (line.empty() || DisplayLength(line) > kMaxRichTextLine) return;
    const char code = line.front();
    if (code == ',') return;

    // The body is the line without its code, except that a one-byte line keeps that byte as its
    // body.
    std::string body = line.size() == 1 ? line : line.substr(1);
    for (int i = 0; i < kMaxRootsPerLine; ++i) {
        const std::size_t root = FindMarkup(body, std::string_view(&kRootOpen, 1));
        const std::size_t close = FindMarkup(body, std::string_view(&kRootClose, 1));
        if (root == std::string::npos || close == std::string::npos || root > close) break;
        // The square root is written as the power one half.
        const bool caret = close > 0 && body[close - 1] == '^' && !IsLiteralAt(body, close - 1);
        const std::size_t from = caret ? close - 1 : close;
        // The close mark, together with an unescaped caret just before it, becomes an exponent
        // piece for 0.50. The open mark is erased afterwards, and its index is still valid because
        // it lies before the close.
        body.replace(from, close + 1 - from, common::Format("\xAB^%.2f^\xAB", {0.5}));
        body.erase(root, 1);
    }
    // Only the first occurrence of each marker turns into a space.
    for (const std::string_view marker : {kQuoteMarker, kBackQuoteMarker}) {
        const std::size_t at = FindMarkup(body, marker);
        if (at != std::string::npos) body.replace(at, marker.size(), " ");
    }

    CellCodePair codes;
    const bool hasCells = CellCodes(code, codes);
    const bool hasSeparator = FindMarkup(body, "@") != std::string::npos;
    // Lines coded D, M, N or P are always plain, whatever markup they hold; plainLine gets the
    // whole line, code included.
    if (code == 'D' || code == 'M' || code == 'N' || code == 'P') {
        plainLine(code, line);
    } else if (hasCells) {
        // A code with cell codes splits into cells only when the body holds an '@'; otherwise the
        // line is plain.
        if (hasSeparator) {
            cellLine(body, codes, IsColumnCode(code));
        } else {
            plainLine(code, line);
        }
    } else if (FindMarkup(body, "\\", 1) != std::string::npos) {
        backslashLine(code, body);
    } else if (FindMarkup(body, kExponentStart) != std::string::npos) {
        exponentLine(code, body);
    } else {
        plainLine(code, line);
    }
}

void Renderer::runsLine(std::string_view runs) {
    bool first = true;
    // The first run opens the paragraph with its code and the rest continue it; an empty run text
    // becomes a single space through Cleaned.
    for (const std::string& run : DollarRuns(runs)) {
        const char code = run.front();
        const std::string_view text = std::string_view(run).substr(1);
        if (first) {
            paragraphPiece(code, text);
        } else {
            runPiece(code, text);
        }
        first = false;
    }
}

void Renderer::plainLine(char code, std::string_view line) {
    paragraphText(code, PlainLineText(line));
}

// The first cell opens the paragraph with codes.first and every later cell is a run with
// codes.further. Only in column lines is a later cell with an exponent split further.
void Renderer::cellLine(const std::string& body, const CellCodePair& codes, bool column) {
    const std::vector<std::string> cells = SplitCells(body, '@');
    paragraphPiece(codes.first, cells.front());
    for (std::size_t i = 1; i < cells.size(); ++i) {
        const std::string& cell = cells[i];
        if (column && FindMarkup(cell, kExponentStart) != std::string::npos) {
            const std::vector<std::string> pieces = SplitCells(cell, kExponentMark);
            runPiece(codes.further, pieces.front());
            laterExponentPieces(codes.further, pieces);
        } else {
            runPiece(codes.further, cell);
        }
    }
}

// Starts at the second piece, which each caller leaves to this method. A piece "^2^" loses its
// unescaped trailing caret and, starting with a caret, becomes the superscript "2"; a piece "cm"
// stays an ordinary run.
void Renderer::laterExponentPieces(char code, const std::vector<std::string>& pieces) {
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        std::string_view piece = pieces[i];
        if (!piece.empty() && piece.back() == '^' && !IsLiteralAt(piece, piece.size() - 1)) piece.remove_suffix(1);
        if (!piece.empty() && piece.front() == '^') {
            superscriptPiece(code, piece.substr(1));
        } else {
            runPiece(code, piece);
        }
    }
}

// Take a cell of two bytes or more whose first byte is one of the prefixes below: that cell takes
// the run code the prefix chooses and loses the prefix. In a bold line the prefix picks the bold
// counterparts. A one-byte cell is kept as it is.
void Renderer::backslashLine(char code, const std::string& body) {
    const bool bold = (CodeFontStyle(code) & kBold) != 0;
    const std::vector<std::string> cells = SplitCells(body, '\\');
    for (std::size_t i = 0; i < cells.size(); ++i) {
        std::string text = cells[i];
        char runCode = code;
        if (text.size() >= 2) {
            bool sub = true;
            switch (text.front()) {
                // '$' keeps the line's own code but still removes the prefix.
                case '$':
                    runCode = code;
                    break;
                case '&':
                    runCode = '&';
                    break;
                case '*':
                    runCode = '*';
                    break;
                case '[':
                    runCode = bold ? '9' : '&';
                    break;
                case ']':
                    runCode = bold ? '+' : '*';
                    break;
                case '|':
                    runCode = bold ? 'r' : 'e';
                    break;
                case '{': {
                    runCode = bold ? 'r' : 'e';
                    // The Western character set of these codes shows 0xD8 as the diameter sign.
                    for (int n = 0; n < 6; ++n) {
                        // At most six bytes are replaced per cell; any further ones stay.
                        const std::size_t z = text.find('\xC6');
                        if (z == std::string::npos) break;
                        text[z] = '\xD8';
                    }
                    break;
                }
                default:
                    sub = false;
                    break;
            }
            if (sub) text.erase(0, 1);
        }
        if (i == 0) {
            paragraphPiece(runCode, text);
        } else {
            runPiece(runCode, text);
        }
    }
}

void Renderer::exponentLine(char code, const std::string& body) {
    const std::vector<std::string> pieces = SplitCells(body, kExponentMark);
    paragraphPiece(code, pieces.front());
    laterExponentPieces(code, pieces);
}

}  // namespace

std::string RenderReportLines(std::span<const std::string> lines, std::string_view fontName, int sizeIndex,
                              int extraIndent, Color redSubstitute) {
    // The extra indent only decides that a plain line opens a paragraph, which every
    // plain line does; the rich text shows no indent.
    (void)extraIndent;
    Renderer renderer(fontName, sizeIndex, redSubstitute);
    // Every text byte is written as four, and a paragraph's attributes take about 120.
    std::size_t estimate = 0;
    // Reserves once for the whole document: a 50-byte line counts 4 × 50 + 160 = 360 bytes.
    for (const std::string& line : lines) estimate += 4 * line.size() + 160;
    renderer.reserve(estimate);
    for (const std::string& line : lines) renderer.line(line);
    return renderer.document();
}

}  // namespace report

#include "report/qt/rtf_reader.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <functional>
#include <unordered_map>
#include <vector>

#include "common/code_pages.h"
#include "report/rtf_tokenizer.h"

namespace report {
namespace {

using common::CodePageTable;
using TokenKind = RtfToken::Kind;

// Equality over every field makes this the key of the format cache. halfPoints 24 is 12 points,
// the size text has before any \fs and after \plain.
struct CharState {
    int font = -1;  // table number; -1 the default font
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int color = -1;    // table number; -1 automatic
    int vertical = 0;  // 1 superscript, -1 subscript
    bool operator==(const CharState&) const = default;
};

// Folds each field into the hash in turn, with the four flags packed into one int (bold 1, italic
// 2, underline 4, strike-out 8).
struct CharStateHash {
    std::size_t operator()(const CharState& s) const noexcept {
        std::size_t h = std::hash<int>{}(s.font);
        const auto mix = [&h](int value) {
            h ^= std::hash<int>{}(value) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
        };
        mix(s.halfPoints);
        mix(s.color);
        mix(s.vertical);
        mix((s.bold ? 1 : 0) | (s.italic ? 2 : 0) | (s.underline ? 4 : 0) | (s.strikeOut ? 8 : 0));
        return h;
    }
};

// Equality of two states that counts how often it was asked.
struct CountingEqual {
    // Points at m_counts.formatComparisons, so the counts show how many equality checks the cache
    // lookups cost as well as how many formats were made.
    std::size_t* comparisons;
    bool operator()(const CharState& a, const CharState& b) const {
        ++*comparisons;
        return a == b;
    }
};

// Text is shown, FontTable and ColorTable feed the tables, and Skip drops every word and byte
// until its group closes.
enum class Destination { Text, FontTable, ColorTable, Skip };

struct Group {
    CharState chars;
    Qt::Alignment alignment = Qt::AlignLeft;
    Destination destination = Destination::Text;
    int unicodeSkip = 1;  // characters that stand in for each "\u"
};

struct FontEntry {
    QString family;
    int charset = 1;
    // 0 means no code page of its own; currentTable and the font names then use the document's
    // page.
    int codePage = 0;
};

// Groups nested deeper than this are read as if they were not groups, so that a
// hostile file cannot make the reader's state stack grow without bound.
constexpr std::size_t kMaxDepth = 2000;

// A toggle such as "\b" is on without a number or with any number but 0.
bool IsOn(const RtfToken& word) {
    return !word.hasParameter || word.parameter != 0;
}

class Reader {
public:
    Reader(std::string_view rtf, QTextDocument& document) : m_tokens(rtf), m_cursor(&document) {}
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
    void run();
    const RtfReadCounts& counts() const { return m_counts; }

private:
    // What a control word of the document's text does.
    struct TextWord {
        // A null handle only ends the header, as for \sectd.
        void (*handle)(Reader& reader, Group& group, const RtfToken& word) = nullptr;
        bool endsHeader = false;  // a word that starts the text: blanks from now on are text
    };
    static const std::unordered_map<std::string_view, Destination>& destinationWords();
    static const std::unordered_map<std::string_view, TextWord>& textWords();
    template <Qt::AlignmentFlag A>
    static void align(Reader&, Group& group, const RtfToken&) {
        group.alignment = A;
    }
    template <char16_t C>
    static void insert(Reader& reader, Group&, const RtfToken&) {
        reader.character(C);
    }

    void controlWord(const RtfToken& word);
    void fontTableWord(const RtfToken& word);
    void colorTableWord(const RtfToken& word);
    void controlSymbol(char symbol);
    void openGroup();
    void closeGroup();
    void byte(unsigned char b);
    void character(char16_t c);
    void fontTableText(char16_t c);
    void flush();
    void paragraph();
    void finishDocument();
    void setAlignment();
    QTextCharFormat charFormat(const CharState& s) const;
    const CodePageTable& currentTable();
    void forgetFormats();

    Group& top() { return m_groups.back(); }
    const Group& top() const { return m_groups.back(); }

    RtfTokenizer m_tokens;
    QTextCursor m_cursor;
    std::vector<Group> m_groups;
    std::size_t m_flatDepth = 0;  // groups past kMaxDepth
    // Lets \* act only on the group it opens: {\*\foo ...} is skipped, while a \* later in a group
    // changes nothing.
    bool m_groupStart = false;    // the last token opened a group
    bool m_ended = false;
    // Before the document's first text or formatting: blanks between the header's
    // groups (the report writes " {\fonttbl" and " {\colortbl") are no text.
    bool m_inHeader = true;

    std::unordered_map<int, FontEntry> m_fonts;
    int m_defaultFont = 0;
    int m_documentCodePage = 1252;
    std::vector<QColor> m_colors;
    // -1 means the component was not given in the current entry. An entry with none of the three
    // becomes an invalid QColor, the automatic colour.
    int m_red = -1, m_green = -1, m_blue = -1;
    int m_fontNumber = -1;  // the font table entry being read
    QString m_fontName;

    // The code table of the last font looked up; the font table's entries can change it.
    int m_tableFont = -2;
    const CodePageTable* m_table = nullptr;
    RtfReadCounts m_counts;
    // Formats already made, by state: a report has a handful, but a document may give
    // every run a colour of its own, so finding one must not mean trying them all.
    std::unordered_map<CharState, QTextCharFormat, CharStateHash, CountingEqual> m_formats{
        16, CharStateHash{}, CountingEqual{&m_counts.formatComparisons}};

    QString m_pending;  // text not yet inserted, all in m_pendingState
    CharState m_pendingState;
    int m_skipChars = 0;  // fallback characters of a "\u" still to pass over
};

// Words that give their group a destination. With Skip, the nested groups are dropped as well,
// because they copy the destination when they open.
const std::unordered_map<std::string_view, Destination>& Reader::destinationWords() {
    static const std::unordered_map<std::string_view, Destination> table = {
        {"fonttbl", Destination::FontTable}, {"colortbl", Destination::ColorTable},
        {"stylesheet", Destination::Skip},   {"info", Destination::Skip},
        {"pict", Destination::Skip},         {"object", Destination::Skip},
        {"header", Destination::Skip},       {"headerl", Destination::Skip},
        {"headerr", Destination::Skip},      {"headerf", Destination::Skip},
        {"footer", Destination::Skip},       {"footerl", Destination::Skip},
        {"footerr", Destination::Skip},      {"footerf", Destination::Skip},
        {"footnote", Destination::Skip},     {"fldinst", Destination::Skip},
        {"listtable", Destination::Skip},    {"listoverridetable", Destination::Skip},
        {"revtbl", Destination::Skip},       {"rsidtbl", Destination::Skip},
        {"filetbl", Destination::Skip},      {"bkmkstart", Destination::Skip},
        {"bkmkend", Destination::Skip},      {"xe", Destination::Skip},
        {"tc", Destination::Skip},           {"txe", Destination::Skip},
        {"rxe", Destination::Skip},          {"template", Destination::Skip},
        {"annotation", Destination::Skip},   {"atnid", Destination::Skip},
        {"atnauthor", Destination::Skip},    {"pn", Destination::Skip},
        {"shp", Destination::Skip},          {"nonshppict", Destination::Skip},
        {"themedata", Destination::Skip},    {"colorschememapping", Destination::Skip},
        {"latentstyles", Destination::Skip}, {"datastore", Destination::Skip},
        {"generator", Destination::Skip},    {"xmlnstbl", Destination::Skip},
        {"mmathPr", Destination::Skip},      {"pgdsctbl", Destination::Skip},
    };
    return table;
}

const std::unordered_map<std::string_view, Reader::TextWord>& Reader::textWords() {
    using Word = const RtfToken&;
    // The lambdas capture nothing, so they convert to TextWord's plain function pointer. The table
    // is built once, on the first call.
    const auto paragraph = [](Reader& r, Group&, Word) { r.paragraph(); };
    const auto underline = [](Reader&, Group& g, Word w) { g.chars.underline = IsOn(w); };
    const auto strikeOut = [](Reader&, Group& g, Word w) { g.chars.strikeOut = IsOn(w); };
    const auto tab = &insert<u'\t'>;
    static const std::unordered_map<std::string_view, TextWord> table = {
        // Table rows, sections and pages end a paragraph too.
        {"par", {paragraph, true}},
        {"row", {paragraph}},
        {"sect", {paragraph}},
        {"page", {paragraph}},
        {"nestrow", {paragraph}},
        {"pard", {&align<Qt::AlignLeft>, true}},
        {"ql", {&align<Qt::AlignLeft>}},
        {"qc", {&align<Qt::AlignHCenter>}},
        {"qr", {&align<Qt::AlignRight>}},
        {"qj", {&align<Qt::AlignJustify>}},
        {"qd", {&align<Qt::AlignJustify>}},
        {"plain", {[](Reader&, Group& g, Word) { g.chars = CharState{}; }, true}},
        {"sectd", {nullptr, true}},

        {"f", {[](Reader&, Group& g, Word w) { g.chars.font = w.parameter; }}},
        {"fs", {[](Reader&, Group& g, Word w) {
             // Only 1 to 3276 half points is taken. \fs0, a negative number or a missing one keeps
             // the size there was.
             if (w.hasParameter && w.parameter > 0 && w.parameter <= 3276) g.chars.halfPoints = w.parameter;
         }}},
        {"b", {[](Reader&, Group& g, Word w) { g.chars.bold = IsOn(w); }}},
        {"i", {[](Reader&, Group& g, Word w) { g.chars.italic = IsOn(w); }}},
        {"ul", {underline}},
        {"uld", {underline}},
        {"uldb", {underline}},
        {"ulw", {underline}},
        {"uldash", {underline}},
        {"ulth", {underline}},
        {"ulwave", {underline}},
        {"uldashd", {underline}},
        {"uldashdd", {underline}},
        {"ulnone", {[](Reader&, Group& g, Word) { g.chars.underline = false; }}},
        {"strike", {strikeOut}},
        {"striked", {strikeOut}},
        {"cf", {[](Reader&, Group& g, Word w) { g.chars.color = w.parameter; }}},
        {"super", {[](Reader&, Group& g, Word w) { g.chars.vertical = IsOn(w) ? 1 : 0; }}},
        {"sub", {[](Reader&, Group& g, Word w) { g.chars.vertical = IsOn(w) ? -1 : 0; }}},
        {"nosupersub", {[](Reader&, Group& g, Word) { g.chars.vertical = 0; }}},

        {"deff", {[](Reader& r, Group&, Word w) {
             // The default font decides what font -1 means, so formats and the cached table built
             // with the old one are dropped.
             r.m_defaultFont = w.parameter;
             r.forgetFormats();
         }}},
        {"ansicpg", {[](Reader& r, Group&, Word w) {
             if (common::IsKnownCodePage(w.parameter)) r.m_documentCodePage = w.parameter;
             r.m_tableFont = -2;
         }}},
        {"uc", {[](Reader&, Group& g, Word w) { g.unicodeSkip = std::max(0, w.parameter); }}},
        {"u",
         {[](Reader& r, Group& g, Word w) {
              const int code = w.parameter < 0 ? w.parameter + 65536 : w.parameter;
              r.character(static_cast<char16_t>(code));
              r.m_skipChars = g.unicodeSkip;  // the fallback follows
          },
          true}},

        {"tab", {tab, true}},
        {"cell", {tab}},
        {"nestcell", {tab}},
        {"line", {&insert<u'\u2028'>, true}},  // QChar::LineSeparator
        {"emdash", {&insert<u'\u2014'>}},
        {"endash", {&insert<u'\u2013'>}},
        {"emspace", {&insert<u'\u2003'>}},
        {"enspace", {&insert<u'\u2002'>}},
        {"bullet", {&insert<u'\u2022'>}},
        {"lquote", {&insert<u'\u2018'>}},
        {"rquote", {&insert<u'\u2019'>}},
        {"ldblquote", {&insert<u'\u201C'>}},
        {"rdblquote", {&insert<u'\u201D'>}},
    };
    return table;
}

void Reader::run() {
    m_cursor.beginEditBlock();
    m_groups.push_back(Group{});
    top().destination = Destination::Skip;  // nothing counts before the first group
    // A GroupStart continues past the reset below, so m_groupStart holds for exactly the one token
    // after a brace. The loop also stops once closeGroup has ended the document.
    for (RtfToken t = m_tokens.next(); t.kind != TokenKind::End && !m_ended; t = m_tokens.next()) {
        switch (t.kind) {
            case TokenKind::GroupStart:
                openGroup();
                m_groupStart = true;
                continue;
            case TokenKind::GroupEnd:
                closeGroup();
                break;
            case TokenKind::ControlWord:
                controlWord(t);
                break;
            case TokenKind::ControlSymbol:
                controlSymbol(t.symbol);
                break;
            case TokenKind::HexByte:
                byte(t.byte);
                break;
            case TokenKind::Binary:
                break;  // pictures and objects: nothing this reader shows
            case TokenKind::Byte:
                if (t.byte != '\r' && t.byte != '\n') byte(t.byte);  // raw line breaks are layout
                break;
            case TokenKind::End:
                break;
        }
        m_groupStart = false;
    }
    if (!m_ended) finishDocument();  // a document cut short keeps what it had
    m_cursor.endEditBlock();
}

void Reader::openGroup() {
    // Past kMaxDepth, a brace only counts in m_flatDepth. Its closing brace is then matched
    // without popping a real group, and the formatting inside stays the outer group's.
    if (m_groups.size() >= kMaxDepth) {
        ++m_flatDepth;
        return;
    }
    m_skipChars = 0;
    // The new group starts as a copy of the one around it, so formatting, alignment and
    // destination are inherited and come back on the matching close.
    Group g = top();
    if (m_groups.size() == 1) g.destination = Destination::Text;  // the document's own group
    if (g.destination == Destination::FontTable) {
        // A font entry in braces: its name ends with the group.
        m_fontName.clear();
    }
    m_groups.push_back(g);
}

void Reader::closeGroup() {
    if (m_flatDepth > 0) {
        --m_flatDepth;
        return;
    }
    m_skipChars = 0;
    // A font entry in its own braces, such as {\f1\fswiss Arial;}, usually has its name stored
    // already at the ';', which clears m_fontName; this keeps the name of an entry that has no
    // ';'.
    if (top().destination == Destination::FontTable && m_groups.size() > 1 &&
        m_groups[m_groups.size() - 2].destination == Destination::FontTable && m_fontNumber >= 0 &&
        !m_fontName.trimmed().isEmpty()) {
        m_fonts[m_fontNumber].family = m_fontName.trimmed();
        m_fontName.clear();
    }
    // At most the base group and the document's group remain, so m_ended stops run's loop and
    // drops whatever follows.
    if (m_groups.size() <= 2) {
        // The document's own group is closed: whatever follows is not part of it.
        finishDocument();
        m_ended = true;
        return;
    }
    m_groups.pop_back();
}

void Reader::finishDocument() {
    flush();
    setAlignment();
}

void Reader::controlSymbol(char symbol) {
    switch (symbol) {
        case '\\':
        case '{':
        case '}':
            // Escaped braces and backslashes go through byte, so they follow the same destination,
            // fallback and code page rules as any other byte.
            byte(static_cast<unsigned char>(symbol));
            break;
        case '~':
            character(0x00A0);
            break;
        case '_':
            character(0x2011);
            break;
        case '-':
            break;  // an optional hyphen
        case '*':
            // A destination this reader does not know unless its word is listed.
            if (m_groupStart) top().destination = Destination::Skip;
            break;
        case '\r':
        // A backslash before a raw line break is a paragraph break in RTF.
        case '\n':
            paragraph();
            break;
        case '\t':
            character(u'\t');
            break;
        default:
            break;
    }
}

void Reader::controlWord(const RtfToken& word) {
    Group& g = top();
    // Checked before the destination words, so even a destination word inside a skipped group
    // changes nothing.
    if (g.destination == Destination::Skip) return;

    // Destinations first: they decide what the rest of the group is.
    const auto dest = destinationWords().find(word.word);
    if (dest != destinationWords().end()) {
        flush();
        g.destination = dest->second;
        if (g.destination == Destination::FontTable) {
            m_fontNumber = -1;
            m_fontName.clear();
        }
        if (g.destination == Destination::ColorTable) m_red = m_green = m_blue = -1;
        return;
    }
    // Inside the tables, words go to their own readers and never to textWords; there \f defines a
    // font instead of selecting one.
    if (g.destination == Destination::FontTable) return fontTableWord(word);
    if (g.destination == Destination::ColorTable) return colorTableWord(word);

    m_skipChars = 0;  // a control word ends the fallback of a "\u" ("\u" itself starts one)
    const auto known = textWords().find(word.word);
    if (known == textWords().end()) return;  // every other word changes nothing this reader shows
    // After the first such word a blank is text; before it, byte drops the spaces between the
    // header's groups.
    if (known->second.endsHeader) m_inHeader = false;
    if (known->second.handle) known->second.handle(*this, g, word);
}

void Reader::fontTableWord(const RtfToken& word) {
    // Any word here may change a font that formats and the code table were made from.
    m_tableFont = -2;
    m_formats.clear();
    const int p = word.parameter;
    // \f starts a new entry. The previous entry's name, if one is pending, is saved, and
    // operator[] creates the new entry with defaults, so a font without \fcharset still exists.
    // \cpg overrides the page \fcharset gave; \fcharset sets a page only while none is set.
    if (word.word == "f") {
        if (m_fontNumber >= 0 && !m_fontName.trimmed().isEmpty()) m_fonts[m_fontNumber].family = m_fontName.trimmed();
        m_fontNumber = p;
        m_fontName.clear();
        m_fonts[m_fontNumber];
    } else if (word.word == "fcharset" && m_fontNumber >= 0) {
        FontEntry& font = m_fonts[m_fontNumber];
        font.charset = p;
        if (font.codePage == 0) font.codePage = common::CodePageOfCharset(p);
    } else if (word.word == "cpg" && m_fontNumber >= 0) {
        if (common::IsKnownCodePage(p)) m_fonts[m_fontNumber].codePage = p;
    }
}

void Reader::colorTableWord(const RtfToken& word) {
    if (word.word == "red")
        m_red = word.parameter;
    else if (word.word == "green")
        m_green = word.parameter;
    else if (word.word == "blue")
        m_blue = word.parameter;
}

void Reader::forgetFormats() {
    m_tableFont = -2;
    m_formats.clear();
}

const CodePageTable& Reader::currentTable() {
    const int font = top().chars.font >= 0 ? top().chars.font : m_defaultFont;
    // The lookup runs only when the resolved font has changed or the cache was reset. A font
    // missing from the table, or with code page 0, uses the document's page: 1252 unless \ansicpg
    // named a known one.
    if (font != m_tableFont || !m_table) {
        const auto it = m_fonts.find(font);
        int codePage = it != m_fonts.end() ? it->second.codePage : 0;
        if (codePage == 0) codePage = m_documentCodePage;
        m_table = &common::CodePageTableOf(codePage);
        m_tableFont = font;
    }
    return *m_table;
}

void Reader::byte(unsigned char b) {
    const Destination d = top().destination;
    if (d == Destination::Skip) return;
    if (m_skipChars > 0) {
        --m_skipChars;
        return;
    }
    if (d == Destination::ColorTable) {
        // Each ';' closes one colour entry, so \cf's index counts semicolons: a table that starts
        // with ';' makes entry 0 automatic. Components are clamped to 0..255.
        if (b == ';') {
            m_colors.push_back(
                m_red < 0 && m_green < 0 && m_blue < 0
                    ? QColor()
                    : QColor(std::clamp(m_red, 0, 255), std::clamp(m_green, 0, 255), std::clamp(m_blue, 0, 255)));
            m_red = m_green = m_blue = -1;
        }
        return;
    }
    if (d == Destination::FontTable) {
        // A font's name is in its own character set when the entry gave one.
        const auto font = m_fonts.find(m_fontNumber);
        const int codePage =
            font != m_fonts.end() && font->second.codePage ? font->second.codePage : m_documentCodePage;
        fontTableText(common::CodePageTableOf(codePage)[b]);
        return;
    }
    if (b == '\t') {
        character(u'\t');
        return;
    }
    // Other control bytes show nothing; the tab was kept just above.
    if (b < 0x20) return;
    if (m_inHeader && b == ' ') return;
    m_inHeader = false;
    character(currentTable()[b]);
}

void Reader::fontTableText(char16_t c) {
    // A change to a font's name changes the family of the formats made from it.
    m_formats.clear();
    if (c == u';') {
        if (m_fontNumber >= 0 && !m_fontName.trimmed().isEmpty()) m_fonts[m_fontNumber].family = m_fontName.trimmed();
        m_fontName.clear();
        return;
    }
    m_fontName += QChar(c);
}

void Reader::character(char16_t c) {
    if (top().destination != Destination::Text) return;
    const CharState& s = top().chars;
    // A change of state closes the run so far, so each inserted run has a single format; bytes in
    // the same state only append to m_pending.
    if (!(s == m_pendingState)) {
        flush();
        m_pendingState = s;
    }
    m_pending += QChar(c);
}

QTextCharFormat Reader::charFormat(const CharState& s) const {
    QTextCharFormat f;
    // The family is set only for a table font that has a name; otherwise the document's default
    // family shows. halfPoints 21 gives 10.5 pt. A \cf index past the table, or one naming an
    // automatic entry, sets no colour.
    const int font = s.font >= 0 ? s.font : m_defaultFont;
    const auto it = m_fonts.find(font);
    if (it != m_fonts.end() && !it->second.family.isEmpty()) f.setFontFamilies(QStringList{it->second.family});
    f.setFontPointSize(s.halfPoints / 2.0);
    f.setFontWeight(s.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(s.italic);
    f.setFontUnderline(s.underline);
    f.setFontStrikeOut(s.strikeOut);
    if (s.color >= 0 && static_cast<std::size_t>(s.color) < m_colors.size() && m_colors[s.color].isValid()) {
        f.setForeground(m_colors[s.color]);
    }
    if (s.vertical > 0) f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    if (s.vertical < 0) f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    return f;
}

void Reader::flush() {
    if (m_pending.isEmpty()) return;
    // One QTextCharFormat is built per distinct state. m_counts.formats counts these, and
    // m_counts.runs counts the insertText calls.
    auto format = m_formats.find(m_pendingState);
    if (format == m_formats.end()) {
        format = m_formats.emplace(m_pendingState, charFormat(m_pendingState)).first;
        ++m_counts.formats;
    }
    m_cursor.insertText(m_pending, format->second);
    ++m_counts.runs;
    m_pending.clear();
}

void Reader::paragraph() {
    // The alignment goes on the block just finished, before insertBlock starts the next one with
    // empty formats. The next block gets its own alignment when its paragraph ends, or in
    // finishDocument.
    if (top().destination != Destination::Text) return;
    flush();
    setAlignment();
    m_cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
}

void Reader::setAlignment() {
    // New blocks are left-aligned already; most paragraphs need no change.
    const Qt::Alignment alignment = top().alignment;
    if (alignment == Qt::AlignLeft && m_cursor.block().blockFormat().alignment() == Qt::AlignLeft) return;
    QTextBlockFormat block = m_cursor.blockFormat();
    block.setAlignment(alignment);
    m_cursor.setBlockFormat(block);
}

}  // namespace

bool ReadRtf(std::string_view rtf, QTextDocument& document, QString* error, RtfReadCounts* counts) {
    // kMaxRtfBytes >> 20 gives the limit in MB for the message.
    if (rtf.size() > kMaxRtfBytes) {
        if (error) *error = QString::fromUtf8("Το έγγραφο RTF είναι μεγαλύτερο από %1 MB.").arg(kMaxRtfBytes >> 20);
        return false;
    }
    std::size_t start = 0;
    // Blanks and line breaks are allowed before {\rtf; the reader starts at the brace.
    while (start < rtf.size() &&
           (rtf[start] == ' ' || rtf[start] == '\r' || rtf[start] == '\n' || rtf[start] == '\t')) {
        ++start;
    }
    if (rtf.substr(start, 5) != "{\\rtf") {
        if (error) *error = QString::fromUtf8("Το κείμενο δεν είναι έγγραφο RTF.");
        return false;
    }
    // The document is cleared only after both checks pass, so a rejected text leaves it as it was.
    // Undo is off while reading, so no undo steps are recorded, and the setting is restored
    // afterwards.
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    document.clear();
    {
        Reader reader(rtf.substr(start), document);
        reader.run();
        if (counts) *counts = reader.counts();
    }
    document.setUndoRedoEnabled(undo);
    return true;
}

}  // namespace report

#include "report/qt/rtf_reader.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <array>
#include <charconv>
#include <unordered_map>
#include <vector>

#include "common/code_pages.h"
#include "common/cp1253.h"

namespace report {
namespace {

using CodeTable = std::array<char16_t, 256>;

CodeTable TableOf(char32_t (*codePoint)(unsigned char)) {
    CodeTable t{};
    for (int b = 0; b < 256; ++b) t[b] = static_cast<char16_t>(codePoint(static_cast<unsigned char>(b)));
    return t;
}

const CodeTable& Cp1252Table() {
    static const CodeTable table = TableOf(common::Cp1252ToCodePoint);
    return table;
}

const CodeTable& Cp1251Table() {
    static const CodeTable table = TableOf(common::Cp1251ToCodePoint);
    return table;
}

const CodeTable& Cp1253Table() {
    static const CodeTable table = TableOf(common::Cp1253ToCodePoint);
    return table;
}

const CodeTable& TableOfCodePage(int codePage) {
    switch (codePage) {
        case 1251: return Cp1251Table();
        case 1253: return Cp1253Table();
        default: return Cp1252Table();
    }
}

// The code page of a font character set; 0 means the document's own.
int CodePageOfCharset(int charset) {
    switch (charset) {
        case 0: return 1252;
        case 161: return 1253;
        case 204: return 1251;
        default: return 0;
    }
}

struct CharState {
    int font = -1;  // table number; -1 the default font
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int color = -1;     // table number; -1 automatic
    int vertical = 0;   // 1 superscript, -1 subscript
    bool operator==(const CharState&) const = default;
};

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
    int codePage = 0;
};

// Groups nested deeper than this are read as if they were not groups, so that a
// hostile file cannot make the reader's state stack grow without bound.
constexpr std::size_t kMaxDepth = 2000;

class Reader {
public:
    Reader(std::string_view rtf, QTextDocument& document) : m_rtf(rtf), m_cursor(&document) {}
    void run();

private:
    void controlWord(std::string_view word, bool hasParameter, int parameter);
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
    const CodeTable& currentTable();

    Group& top() { return m_groups.back(); }
    const Group& top() const { return m_groups.back(); }

    std::string_view m_rtf;
    std::size_t m_pos = 0;
    QTextCursor m_cursor;
    std::vector<Group> m_groups;
    std::size_t m_flatDepth = 0;  // groups past kMaxDepth
    bool m_groupStart = false;    // the last token opened a group
    bool m_ended = false;
    // Before the document's first text or formatting: blanks between the header's
    // groups (the report writes " {\fonttbl" and " {\colortbl") are no text.
    bool m_inHeader = true;

    std::unordered_map<int, FontEntry> m_fonts;
    int m_defaultFont = 0;
    int m_documentCodePage = 1252;
    std::vector<QColor> m_colors;
    int m_red = -1, m_green = -1, m_blue = -1;
    int m_fontNumber = -1;     // the font table entry being read
    QString m_fontName;

    // The code table of the last font looked up; the font table's entries can change it.
    int m_tableFont = -2;
    const CodeTable* m_table = nullptr;
    // Formats already made: a report has only a handful of distinct runs.
    std::vector<std::pair<CharState, QTextCharFormat>> m_formats;

    QString m_pending;         // text not yet inserted, all in m_pendingState
    CharState m_pendingState;
    int m_skipChars = 0;       // fallback characters of a "\u" still to pass over
};

void Reader::run() {
    m_cursor.beginEditBlock();
    m_groups.push_back(Group{});
    top().destination = Destination::Skip;  // nothing counts before the first group
    while (m_pos < m_rtf.size() && !m_ended) {
        const char c = m_rtf[m_pos];
        if (c == '{') {
            ++m_pos;
            openGroup();
            m_groupStart = true;
            continue;
        }
        if (c == '}') {
            ++m_pos;
            closeGroup();
            m_groupStart = false;
            continue;
        }
        if (c == '\\') {
            ++m_pos;
            if (m_pos >= m_rtf.size()) break;
            const char n = m_rtf[m_pos];
            const bool letter = (n >= 'a' && n <= 'z') || (n >= 'A' && n <= 'Z');
            if (!letter) {
                ++m_pos;
                controlSymbol(n);
                m_groupStart = false;
                continue;
            }
            const std::size_t start = m_pos;
            while (m_pos < m_rtf.size() && m_pos - start < 32 &&
                   ((m_rtf[m_pos] >= 'a' && m_rtf[m_pos] <= 'z') || (m_rtf[m_pos] >= 'A' && m_rtf[m_pos] <= 'Z'))) {
                ++m_pos;
            }
            const std::string_view word = m_rtf.substr(start, m_pos - start);
            bool hasParameter = false;
            long long parameter = 0;
            bool negative = false;
            if (m_pos < m_rtf.size() && m_rtf[m_pos] == '-') {
                negative = true;
                ++m_pos;
            }
            std::size_t digits = 0;
            while (m_pos < m_rtf.size() && m_rtf[m_pos] >= '0' && m_rtf[m_pos] <= '9') {
                if (digits < 10) parameter = parameter * 10 + (m_rtf[m_pos] - '0');
                ++digits;
                ++m_pos;
            }
            hasParameter = digits > 0;
            if (negative) parameter = -parameter;
            if (parameter > 2147483647LL) parameter = 2147483647LL;
            if (parameter < -2147483647LL) parameter = -2147483647LL;
            if (m_pos < m_rtf.size() && m_rtf[m_pos] == ' ') ++m_pos;
            controlWord(word, hasParameter, static_cast<int>(parameter));
            m_groupStart = false;
            continue;
        }
        ++m_pos;
        m_groupStart = false;
        if (c == '\r' || c == '\n') continue;
        byte(static_cast<unsigned char>(c));
    }
    if (!m_ended) finishDocument();  // a document cut short keeps what it had
    m_cursor.endEditBlock();
}

void Reader::openGroup() {
    if (m_groups.size() >= kMaxDepth) {
        ++m_flatDepth;
        return;
    }
    m_skipChars = 0;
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
    if (top().destination == Destination::FontTable && m_groups.size() > 1 &&
        m_groups[m_groups.size() - 2].destination == Destination::FontTable && m_fontNumber >= 0 &&
        !m_fontName.trimmed().isEmpty()) {
        m_fonts[m_fontNumber].family = m_fontName.trimmed();
        m_fontName.clear();
    }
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
        case '\'': {
            // Two hexadecimal digits; a broken escape is passed over.
            int value = 0;
            std::size_t used = 0;
            while (used < 2 && m_pos < m_rtf.size()) {
                const char h = m_rtf[m_pos];
                int d = -1;
                if (h >= '0' && h <= '9') d = h - '0';
                else if (h >= 'a' && h <= 'f') d = h - 'a' + 10;
                else if (h >= 'A' && h <= 'F') d = h - 'A' + 10;
                if (d < 0) break;
                value = value * 16 + d;
                ++used;
                ++m_pos;
            }
            if (used > 0) byte(static_cast<unsigned char>(value));
            break;
        }
        case '\\':
        case '{':
        case '}': byte(static_cast<unsigned char>(symbol)); break;
        case '~': character(0x00A0); break;
        case '_': character(0x2011); break;
        case '-': break;  // an optional hyphen
        case '*':
            // A destination this reader does not know unless it is listed below.
            if (m_groupStart) top().destination = Destination::Skip;
            break;
        case '\r':
        case '\n': paragraph(); break;
        case '\t': character(u'\t'); break;
        default: break;
    }
}

void Reader::controlWord(std::string_view word, bool hasParameter, int parameter) {
    Group& g = top();
    CharState& s = g.chars;
    const bool on = !hasParameter || parameter != 0;
    const Destination d = g.destination;

    // Destinations first: they decide what the rest of the group is.
    static const std::unordered_map<std::string_view, Destination> kDestinations = {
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
    if (word == "bin") {
        // Binary data of the given length, passed over whole even in a skipped group:
        // its bytes may look like braces.
        const std::size_t n = hasParameter && parameter > 0 ? static_cast<std::size_t>(parameter) : 0;
        m_pos = std::min(m_rtf.size(), m_pos + n);
        return;
    }
    if (d == Destination::Skip) return;
    const auto dest = kDestinations.find(word);
    if (dest != kDestinations.end()) {
        flush();
        g.destination = dest->second;
        if (g.destination == Destination::FontTable) {
            m_fontNumber = -1;
            m_fontName.clear();
        }
        if (g.destination == Destination::ColorTable) m_red = m_green = m_blue = -1;
        return;
    }

    if (d == Destination::FontTable) {
        m_tableFont = -2;
        m_formats.clear();
        if (word == "f") {
            if (m_fontNumber >= 0 && !m_fontName.trimmed().isEmpty()) m_fonts[m_fontNumber].family = m_fontName.trimmed();
            m_fontNumber = parameter;
            m_fontName.clear();
            m_fonts[m_fontNumber];
        } else if (word == "fcharset" && m_fontNumber >= 0) {
            m_fonts[m_fontNumber].charset = parameter;
            if (m_fonts[m_fontNumber].codePage == 0) m_fonts[m_fontNumber].codePage = CodePageOfCharset(parameter);
        } else if (word == "cpg" && m_fontNumber >= 0) {
            if (parameter == 1251 || parameter == 1252 || parameter == 1253) m_fonts[m_fontNumber].codePage = parameter;
        }
        return;
    }
    if (d == Destination::ColorTable) {
        if (word == "red") m_red = parameter;
        else if (word == "green") m_green = parameter;
        else if (word == "blue") m_blue = parameter;
        return;
    }

    if (word == "par" || word == "pard" || word == "plain" || word == "sectd" || word == "u" || word == "tab" ||
        word == "line") {
        m_inHeader = false;
    }
    if (word == "par" || word == "row" || word == "sect" || word == "page" || word == "nestrow") {
        paragraph();
    } else if (word == "pard") {
        g.alignment = Qt::AlignLeft;
    } else if (word == "plain") {
        s = CharState{};
    } else if (word == "ql") {
        g.alignment = Qt::AlignLeft;
    } else if (word == "qc") {
        g.alignment = Qt::AlignHCenter;
    } else if (word == "qr") {
        g.alignment = Qt::AlignRight;
    } else if (word == "qj" || word == "qd") {
        g.alignment = Qt::AlignJustify;
    } else if (word == "f") {
        s.font = parameter;
    } else if (word == "fs") {
        if (hasParameter && parameter > 0 && parameter <= 3276) s.halfPoints = parameter;
    } else if (word == "b") {
        s.bold = on;
    } else if (word == "i") {
        s.italic = on;
    } else if (word == "ul" || word == "uld" || word == "uldb" || word == "ulw" || word == "uldash" ||
               word == "ulth" || word == "ulwave" || word == "uldashd" || word == "uldashdd") {
        s.underline = on;
    } else if (word == "ulnone") {
        s.underline = false;
    } else if (word == "strike" || word == "striked") {
        s.strikeOut = on;
    } else if (word == "cf") {
        s.color = parameter;
    } else if (word == "super") {
        s.vertical = on ? 1 : 0;
    } else if (word == "sub") {
        s.vertical = on ? -1 : 0;
    } else if (word == "nosupersub") {
        s.vertical = 0;
    } else if (word == "deff") {
        m_defaultFont = parameter;
        m_tableFont = -2;
        m_formats.clear();
    } else if (word == "ansicpg") {
        if (parameter == 1251 || parameter == 1252 || parameter == 1253) m_documentCodePage = parameter;
        m_tableFont = -2;
    } else if (word == "uc") {
        g.unicodeSkip = std::max(0, parameter);
    } else if (word == "u") {
        int code = parameter;
        if (code < 0) code += 65536;
        character(static_cast<char16_t>(code));
        m_skipChars = g.unicodeSkip;
        return;  // the fallback follows
    } else if (word == "tab" || word == "cell" || word == "nestcell") {
        character(u'\t');
    } else if (word == "line") {
        character(QChar::LineSeparator);
    } else if (word == "emdash") {
        character(0x2014);
    } else if (word == "endash") {
        character(0x2013);
    } else if (word == "emspace") {
        character(0x2003);
    } else if (word == "enspace") {
        character(0x2002);
    } else if (word == "bullet") {
        character(0x2022);
    } else if (word == "lquote") {
        character(0x2018);
    } else if (word == "rquote") {
        character(0x2019);
    } else if (word == "ldblquote") {
        character(0x201C);
    } else if (word == "rdblquote") {
        character(0x201D);
    }
    // Every other control word changes nothing that this reader shows.
    m_skipChars = 0;
}

const CodeTable& Reader::currentTable() {
    const int font = top().chars.font >= 0 ? top().chars.font : m_defaultFont;
    if (font != m_tableFont || !m_table) {
        const auto it = m_fonts.find(font);
        int codePage = it != m_fonts.end() ? it->second.codePage : 0;
        if (codePage == 0) codePage = m_documentCodePage;
        m_table = &TableOfCodePage(codePage);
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
        if (b == ';') {
            m_colors.push_back(m_red < 0 && m_green < 0 && m_blue < 0
                                   ? QColor()
                                   : QColor(std::clamp(m_red, 0, 255), std::clamp(m_green, 0, 255),
                                            std::clamp(m_blue, 0, 255)));
            m_red = m_green = m_blue = -1;
        }
        return;
    }
    if (d == Destination::FontTable) {
        // A font's name is in its own character set when the entry gave one.
        const auto font = m_fonts.find(m_fontNumber);
        const int codePage = font != m_fonts.end() && font->second.codePage ? font->second.codePage : m_documentCodePage;
        fontTableText(TableOfCodePage(codePage)[b]);
        return;
    }
    if (b == '\t') {
        character(u'\t');
        return;
    }
    if (b < 0x20) return;
    if (m_inHeader && b == ' ') return;
    m_inHeader = false;
    character(currentTable()[b]);
}

void Reader::fontTableText(char16_t c) {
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
    if (!(s == m_pendingState)) {
        flush();
        m_pendingState = s;
    }
    m_pending += QChar(c);
}

QTextCharFormat Reader::charFormat(const CharState& s) const {
    QTextCharFormat f;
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
    const QTextCharFormat* format = nullptr;
    for (const auto& [state, made] : m_formats) {
        if (state == m_pendingState) {
            format = &made;
            break;
        }
    }
    if (!format) {
        m_formats.emplace_back(m_pendingState, charFormat(m_pendingState));
        format = &m_formats.back().second;
    }
    m_cursor.insertText(m_pending, *format);
    m_pending.clear();
}

void Reader::paragraph() {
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

bool ReadRtf(std::string_view rtf, QTextDocument& document, QString* error) {
    if (rtf.size() > kMaxRtfBytes) {
        if (error) *error = QString::fromUtf8("Το έγγραφο RTF είναι μεγαλύτερο από %1 MB.").arg(kMaxRtfBytes >> 20);
        return false;
    }
    std::size_t start = 0;
    while (start < rtf.size() && (rtf[start] == ' ' || rtf[start] == '\r' || rtf[start] == '\n' || rtf[start] == '\t')) {
        ++start;
    }
    if (rtf.substr(start, 5) != "{\\rtf") {
        if (error) *error = QString::fromUtf8("Το κείμενο δεν είναι έγγραφο RTF.");
        return false;
    }
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    document.clear();
    {
        Reader reader(rtf.substr(start), document);
        reader.run();
    }
    document.setUndoRedoEnabled(undo);
    return true;
}

std::string RtfWithFontSize(std::string_view rtf, int halfPoints) {
    std::string out;
    out.reserve(rtf.size());
    std::size_t pos = 0;
    const std::string size = std::to_string(halfPoints);
    while (pos < rtf.size()) {
        const char c = rtf[pos];
        if (c != '\\' || pos + 1 >= rtf.size()) {
            out += c;
            ++pos;
            continue;
        }
        const char n = rtf[pos + 1];
        if (!((n >= 'a' && n <= 'z') || (n >= 'A' && n <= 'Z'))) {
            // A control symbol: "\'xx", "\\", "\{" and the like are copied whole.
            out.append(rtf, pos, 2);
            pos += 2;
            continue;
        }
        std::size_t end = pos + 1;
        while (end < rtf.size() && ((rtf[end] >= 'a' && rtf[end] <= 'z') || (rtf[end] >= 'A' && rtf[end] <= 'Z'))) {
            ++end;
        }
        const std::string_view word = rtf.substr(pos + 1, end - pos - 1);
        std::size_t digits = end;
        if (digits < rtf.size() && rtf[digits] == '-') ++digits;
        while (digits < rtf.size() && rtf[digits] >= '0' && rtf[digits] <= '9') ++digits;
        if (word == "fs" && digits > end) {
            out += "\\fs";
            out += size;
        } else {
            out.append(rtf, pos, digits - pos);
        }
        pos = digits;
    }
    return out;
}

}  // namespace report

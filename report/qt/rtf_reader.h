#pragma once
// Reads RTF into a QTextDocument: the report's own RTF, and what common word
// processors write (unknown control words and groups are passed over). Fonts by
// table entry, their character sets for "\'xx" text, sizes, bold, italic,
// underline, strikeout, colours, superscripts and subscripts, paragraphs and their
// alignment, tabs, line breaks and Unicode characters.
#include <cstddef>
#include <string_view>

class QString;
class QTextDocument;

namespace report {

// The largest report is a few megabytes of RTF; a text document far larger than
// that would take the box minutes and gigabytes, so it is refused.
inline constexpr std::size_t kMaxRtfBytes = 64u * 1024u * 1024u;

// What one read did: the runs of text it inserted, the distinct character formats
// it made for them, and how many times it compared two formats on the way. Tests
// use it to keep the cost of a load in proportion to the text.
struct RtfReadCounts {
    std::size_t runs = 0;
    std::size_t formats = 0;
    std::size_t formatComparisons = 0;
};

// Replaces the document's content. False, with a Greek message, when the text is not
// RTF or is larger than kMaxRtfBytes; the document is then left as it was.
bool ReadRtf(std::string_view rtf, QTextDocument& document, QString* error = nullptr, RtfReadCounts* counts = nullptr);

}  // namespace report

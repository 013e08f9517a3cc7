#pragma once
// Reads RTF into a QTextDocument: the report's own RTF, and what common word
// processors write (unknown control words and groups are passed over). Fonts by
// table entry, their character sets for "\'xx" text, sizes, bold, italic,
// underline, strikeout, colours, superscripts and subscripts, paragraphs and their
// alignment, tabs, line breaks and Unicode characters.
#include <string_view>

class QString;
class QTextDocument;

namespace report {

// Replaces the document's content. False, with a Greek message, when the text is not
// RTF; the document is then left as it was.
bool ReadRtf(std::string_view rtf, QTextDocument& document, QString* error = nullptr);

}  // namespace report

#include "report/qt/rich_text_view.h"

#include <QTextCursor>

#include "common/files.h"
#include "report/qt/rtf_reader.h"
#include "report/render_report_lines.h"
#include "report/rtf_font_size.h"

namespace report {

RichTextView::RichTextView(QWidget* parent) : QTextEdit(parent) {
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setLineWrapMode(QTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

bool RichTextView::loadRtf(std::string rtf, QString* error) {
    // One edit block around the whole load, the cursor move included: the box then
    // lays the text out once, when it is all there, instead of after every piece
    // (a fraction of a second instead of seconds for the largest report).
    QTextCursor batch(document());
    batch.beginEditBlock();
    const bool loaded = ReadRtf(rtf, *document(), error);
    if (loaded) {
        m_rtf = std::move(rtf);
        moveCursor(QTextCursor::Start);
    }
    batch.endEditBlock();
    return loaded;
}

bool RichTextView::saveRtf(const std::filesystem::path& path, std::string* error) const {
    if (m_rtf.empty()) return common::WriteFileAtomically(path, TRichText().GetDocument(), error);
    return common::WriteFileAtomically(path, m_rtf, error);
}

void RichTextView::clearContent() {
    document()->clear();
    m_rtf.clear();
}

void RichTextView::setWholeTextPointSize(int points) {
    if (points <= 0) return;
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    QTextCharFormat size;
    size.setFontPointSize(points);
    cursor.mergeCharFormat(size);
    if (!m_rtf.empty()) m_rtf = RtfWithFontSize(m_rtf, 2 * points);
}

bool RenderReportLines(RichTextView& box, std::span<const std::string> lines, std::string_view fontName, int sizeIndex,
                       int extraIndent, QString* error) {
    return box.loadRtf(RenderReportLines(lines, fontName, sizeIndex, extraIndent), error);
}

}  // namespace report

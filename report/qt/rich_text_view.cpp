/*
 * Shows an RTF report in a read-only QTextEdit and zooms it by rewriting every font size in the
 * QTextDocument, not by a view transform. loadRtf parses the text with ReadRtf into the document
 * and keeps the RTF string in m_rtf. saveRtf writes m_rtf back, and setWholeTextPointSize edits it
 * along with the shown sizes. setZoom scales by the ratio of the new zoom to m_zoom, so the shown
 * sizes stay, up to rounding, the loaded sizes times m_zoom; unzoomedCopy divides m_zoom out of a
 * clone. Ctrl with the wheel collects deltas in m_wheelRest and moves through kZoomSteps.
 */
#include "report/qt/rich_text_view.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <vector>

#include "common/files.h"
#include "report/qt/rtf_reader.h"
#include "report/render_report_lines.h"
#include "report/rtf_font_size.h"

namespace report {
namespace {

// The sizes the zoom steps through, as factors of the sizes the text came with.
constexpr std::array<qreal, 13> kZoomSteps = {0.5, 0.67, 0.8, 0.9, 1.0, 1.1, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 4.0};

// fontPointSize() is 0 when a format sets no size. Such text draws at the document's default font,
// so that size is the one scaled and then written into the format explicitly.
qreal SizeOf(const QTextCharFormat& format, const QTextDocument& document) {
    const qreal size = format.fontPointSize();
    return size > 0 ? size : document.defaultFont().pointSizeF();
}

}  // namespace

// Gathers every fragment and every block's own character format from first up to last, then writes
// each size times factor over it. If last is never met, the walk goes on to the document's end.
// Example: factor 1.25 turns a 12 pt fragment into 15 pt.
void ScaleFontSizes(QTextDocument& document, qreal factor, const QTextBlock& first, const QTextBlock& last) {
    if (factor <= 0 || factor == 1 || !first.isValid()) return;
    // The pieces are gathered first: changing a format may join or split them.
    struct Piece {
        int position;
        int length;
        qreal size;
    };
    std::vector<Piece> pieces;
    std::vector<std::pair<int, qreal>> blockMarks;  // the size of each block's own mark
    for (QTextBlock block = first; block.isValid(); block = block.next()) {
        // The block's char format sizes its mark, the height an empty line gets, so empty lines
        // grow and shrink with the text.
        blockMarks.emplace_back(block.position(), SizeOf(block.charFormat(), document));
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid())
                pieces.push_back({fragment.position(), fragment.length(), SizeOf(fragment.charFormat(), document)});
        }
        if (block == last) break;
    }
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (const Piece& piece : pieces) {
        cursor.setPosition(piece.position);
        cursor.setPosition(piece.position + piece.length, QTextCursor::KeepAnchor);
        QTextCharFormat size;
        size.setFontPointSize(piece.size * factor);
        // Merging sets only the size; family, weight and colour stay as they were.
        cursor.mergeCharFormat(size);
    }
    for (const auto& [position, markSize] : blockMarks) {
        cursor.setPosition(position);
        QTextCharFormat size;
        size.setFontPointSize(markSize * factor);
        cursor.mergeBlockCharFormat(size);
    }
    cursor.endEditBlock();
}

void ScaleFontSizes(QTextDocument& document, qreal factor) {
    if (factor <= 0 || factor == 1) return;
    // The blocks go first, while the default font still has the old size that SizeOf falls back
    // to; scaling the default first would apply the factor twice to unsized text. A default font
    // given in pixels has pointSizeF -1 and is left alone.
    ScaleFontSizes(document, factor, document.begin(), document.lastBlock());
    QFont font = document.defaultFont();
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * factor);
        document.setDefaultFont(font);
    }
}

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
    // ReadRtf returns before clearing the document when the text is too large or not RTF, so on
    // failure the box, m_rtf and m_zoom stay as they were. On success the sizes are as given, so
    // the zoom is back to 1.
    const bool loaded = ReadRtf(rtf, *document(), error);
    if (loaded) {
        m_rtf = std::move(rtf);
        m_zoom = 1;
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
    m_zoom = 1;
}

// Scales by the ratio of the clamped zoom to the current one: going from 1.5 to 2.0 multiplies
// every size by 1.333. The position at the viewport's top-left is taken before scaling; after it,
// cursorRect gives that position's new top in viewport coordinates, and adding that to the scroll
// value brings it back to the top.
void RichTextView::setZoom(qreal zoom) {
    zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    if (qFuzzyCompare(zoom, m_zoom)) return;
    // Where the reader was stays in view.
    const int anchor = cursorForPosition(QPoint(0, 0)).position();
    ScaleFontSizes(*document(), zoom / m_zoom);
    m_zoom = zoom;
    QTextCursor top(document());
    top.setPosition(anchor);
    const QRect place = cursorRect(top);
    verticalScrollBar()->setValue(verticalScrollBar()->value() + place.top());
}

void RichTextView::zoomInStep() {
    // Takes the first step strictly above the current zoom; the 1e-6 margin keeps a zoom already
    // on a step from choosing that step again. A zoom of 1.2 goes to 1.25, and at 4.0 nothing
    // changes.
    for (const qreal step : kZoomSteps) {
        if (step > m_zoom + 1e-6) {
            setZoom(step);
            return;
        }
    }
}

void RichTextView::zoomOutStep() {
    for (auto it = kZoomSteps.rbegin(); it != kZoomSteps.rend(); ++it) {
        if (*it < m_zoom - 1e-6) {
            setZoom(*it);
            return;
        }
    }
}

std::unique_ptr<QTextDocument> RichTextView::unzoomedCopy() const {
    std::unique_ptr<QTextDocument> copy(document()->clone());
    ScaleFontSizes(*copy, 1 / m_zoom);
    return copy;
}

void RichTextView::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QTextEdit::wheelEvent(event);
        return;
    }
    // Ctrl and the wheel: one zoom step for every notch (120 units; touch pads send less).
    m_wheelRest += event->angleDelta().y();
    while (m_wheelRest >= 120) {
        zoomInStep();
        m_wheelRest -= 120;
    }
    while (m_wheelRest <= -120) {
        zoomOutStep();
        m_wheelRest += 120;
    }
    event->accept();
}

void RichTextView::setWholeTextPointSize(int points) {
    if (points <= 0) return;
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    QTextCharFormat size;
    // The size shown is points times the zoom, so the text stays at the current zoom while
    // unzoomedCopy gives points. RTF's \fs counts half points, hence 2 * points for the kept text.
    size.setFontPointSize(points * m_zoom);
    cursor.mergeCharFormat(size);
    if (!m_rtf.empty()) m_rtf = RtfWithFontSize(m_rtf, 2 * points);
}

bool RenderReportLines(RichTextView& box, std::span<const std::string> lines, std::string_view fontName, int sizeIndex,
                       int extraIndent, QString* error) {
    return box.loadRtf(RenderReportLines(lines, fontName, sizeIndex, extraIndent), error);
}

}  // namespace report

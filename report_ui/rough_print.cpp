#include "report_ui/rough_print.h"

#include <QAbstractTextDocumentLayout>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <algorithm>
#include <vector>

#include "report/qt/rich_text_view.h"

namespace report_ui {
namespace {

constexpr double kMarginInches = 2 / 2.54;  // the margin QTextDocument::print leaves around the text
constexpr double kFitReserve = 0.98;        // a line made to fit stays a little inside the edge
constexpr double kPageReserve = 0.97;       // a page is filled a little short of its height

// The margins print gives a printer that has none.
void UsePrintMargins(QPrinter& printer) {
    const QMarginsF m = printer.pageLayout().margins(QPageLayout::Millimeter);
    if (m.left() == 0 && m.right() == 0 && m.top() == 0 && m.bottom() == 0)
        printer.setPageMargins(QMarginsF(2, 2, 2, 2), QPageLayout::Millimeter);
}

// The width and height the text of each block takes laid out on the printer without
// breaks, and the room there is on a page, all in printer pixels.
struct Widths {
    std::vector<qreal> blocks;
    std::vector<qreal> heights;
    qreal room = 0;
    qreal pageHeight = 0;
};

Widths MeasureOnPrinter(const QTextDocument& text, QPrinter& printer) {
    std::unique_ptr<QTextDocument> probe(text.clone());
    QTextOption unbroken = probe->defaultTextOption();
    unbroken.setWrapMode(QTextOption::NoWrap);
    probe->setDefaultTextOption(unbroken);
    // Laid out in the printer's pixels and fonts, from the frame's left edge.
    probe->documentLayout()->setPaintDevice(&printer);
    QTextFrameFormat frame = probe->rootFrame()->frameFormat();
    frame.setMargin(0);
    probe->rootFrame()->setFrameFormat(frame);
    probe->setPageSize(QSizeF(printer.width(), printer.height()));

    Widths widths;
    widths.room = printer.width() - 2 * kMarginInches * printer.logicalDpiX();
    widths.pageHeight = printer.height() - 2 * kMarginInches * printer.logicalDpiY();
    for (QTextBlock block = probe->begin(); block.isValid(); block = block.next()) {
        // Asked first: the layout lays a block out only when its place is asked for.
        const QRectF place = probe->documentLayout()->blockBoundingRect(block);
        const QTextLayout* layout = block.layout();
        qreal right = 0;
        for (int i = 0; layout && i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            right = std::max(right, line.x() + line.naturalTextWidth());
        }
        widths.blocks.push_back(place.left() + right);
        widths.heights.push_back(place.height());
    }
    return widths;
}

}  // namespace

std::unique_ptr<QTextDocument> RoughPrintDocument(const QTextDocument& text, QPrinter& printer) {
    UsePrintMargins(printer);
    std::unique_ptr<QTextDocument> paper(text.clone());
    QTextOption unbroken = paper->defaultTextOption();
    unbroken.setWrapMode(QTextOption::NoWrap);
    paper->setDefaultTextOption(unbroken);

    // Pages are filled in order; a page takes one size, the one at which its widest
    // line fits, so a block made smaller also takes less height and the page may
    // take more blocks. Each page then starts with a page break, so that the printed
    // pages are the pages measured here.
    const Widths widths = MeasureOnPrinter(text, printer);
    const qreal room = widths.pageHeight * kPageReserve;
    std::vector<QTextBlock> blocks;
    for (QTextBlock block = paper->begin(); block.isValid(); block = block.next()) blocks.push_back(block);
    const std::size_t count = std::min(blocks.size(), widths.blocks.size());
    const auto fit = [&widths](std::size_t i) {
        const qreal width = widths.blocks[i];
        if (width <= widths.room || width <= 0) return 1.0;
        return std::max(kSmallestLineScale, kFitReserve * widths.room / width);
    };
    for (std::size_t first = 0; first < count;) {
        qreal scale = 1;
        qreal height = 0;
        std::size_t end = first;
        while (end < count) {
            const qreal next = std::min(scale, fit(end));
            if (end > first && (height + widths.heights[end]) * next > room) break;
            scale = next;
            height += widths.heights[end];
            ++end;
        }
        if (scale < 1) report::ScaleFontSizes(*paper, scale, blocks[first], blocks[end - 1]);
        if (first > 0) {
            QTextCursor cursor(blocks[first]);
            QTextBlockFormat format = blocks[first].blockFormat();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            cursor.setBlockFormat(format);
        }
        first = end;
    }
    return paper;
}

}  // namespace report_ui

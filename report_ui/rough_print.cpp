#include "report_ui/rough_print.h"

#include <QAbstractTextDocumentLayout>
#include <QPrinter>
#include <QTextBlock>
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

// The margins print gives a printer that has none.
void UsePrintMargins(QPrinter& printer) {
    const QMarginsF m = printer.pageLayout().margins(QPageLayout::Millimeter);
    if (m.left() == 0 && m.right() == 0 && m.top() == 0 && m.bottom() == 0)
        printer.setPageMargins(QMarginsF(2, 2, 2, 2), QPageLayout::Millimeter);
}

// The width the text of each block takes laid out on the printer without breaks,
// and the width there is, both in printer pixels.
struct Widths {
    std::vector<qreal> blocks;
    qreal room = 0;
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
    for (QTextBlock block = probe->begin(); block.isValid(); block = block.next()) {
        // Asked first: the layout lays a block out only when its place is asked for.
        const qreal left = probe->documentLayout()->blockBoundingRect(block).left();
        const QTextLayout* layout = block.layout();
        qreal right = 0;
        for (int i = 0; layout && i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            right = std::max(right, line.x() + line.naturalTextWidth());
        }
        widths.blocks.push_back(left + right);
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

    const Widths widths = MeasureOnPrinter(text, printer);
    int index = 0;
    for (QTextBlock block = paper->begin(); block.isValid(); block = block.next(), ++index) {
        if (index >= static_cast<int>(widths.blocks.size())) break;
        const qreal width = widths.blocks[index];
        if (width <= widths.room || width <= 0) continue;
        const qreal scale = std::max(kSmallestLineScale, kFitReserve * widths.room / width);
        report::ScaleFontSizes(*paper, scale, block, block);
    }
    return paper;
}

}  // namespace report_ui

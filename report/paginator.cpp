#include "report/paginator.h"

#include <algorithm>
#include <cmath>

#include "report/page_band_fit.h"
#include "report/printed_text.h"

namespace report {
namespace {

// Lengths closer than this count as equal (millimetres), so that a band that fits
// exactly is not pushed to the next page by rounding.
constexpr double kSlack = 1e-6;

double NonNegative(double value) {
    return std::isfinite(value) && value > 0 ? value : 0;
}

// A label that leaves no mark: blanks without underline or strike-out.
bool LeavesNoMark(const BandLabel& label) {
    if (label.font.style & (kUnderline | kStrikeOut)) return false;
    return label.text.find_first_not_of(' ') == std::string::npos;
}

bool PrintsSomething(const Band& band) {
    return !band.pictures.empty() ||
           std::any_of(band.labels.begin(), band.labels.end(), [](const BandLabel& l) { return !LeavesNoMark(l); });
}

// How far down the band's contents reach, from the band's top: at least its height,
// and the height its lines need where the band's own height was cut.
double BandExtent(const Band& band) {
    double extent = std::max(NonNegative(band.height), NonNegative(band.contentHeight));
    for (const BandLabel& label : band.labels)
        if (!LeavesNoMark(label)) extent = std::max(extent, label.top + NonNegative(label.height));
    for (const BandPicture& picture : band.pictures)
        extent = std::max(extent, picture.top + NonNegative(picture.height));
    return std::isfinite(extent) ? extent : 0;
}

PageItem LabelItem(const BandLabel& label, double x, double y) {
    PageItem item;
    item.kind = PageItemKind::Text;
    item.x = x + label.left;
    item.y = y + label.top;
    item.w = NonNegative(label.width);
    item.h = NonNegative(label.height);
    item.text = PrintedTextUtf8(label.text, label.font);
    item.font = label.font;
    item.color = label.color;
    return item;
}

PageItem PictureItem(const BandPicture& picture, double x, double y) {
    PageItem item;
    item.kind = PageItemKind::Picture;
    item.x = x + picture.left;
    item.y = y + picture.top;
    item.w = NonNegative(picture.width);
    item.h = NonNegative(picture.height);
    item.picture = picture.name;
    return item;
}

// What a header or footer element shows on the page whose counter reads `counter`.
std::string FieldText(const BandElement& element, const std::string& counter, const PrintDateTime& printedAt) {
    switch (element.field) {
        case PageField::None:
            return element.text;
        case PageField::PageNumberWithPrefix:
            return counter.empty() || counter.front() == '-' || counter == "0" ? std::string()
                                                                               : element.text + " " + counter;
        case PageField::PageNumber:
            return counter;
        case PageField::PrintDate:
            return element.text + FormatPrintDateTime(printedAt);
    }
    return element.text;
}

// The page counter of the most digits a report may print, in the widest digit of the
// element's font: what the header and footer make room for.
std::string WidestCounter(const BandElement& element, int pageCounterStart, TextMeasure& measure) {
    constexpr std::size_t kLeastDigits = 4;
    char widest = '0';
    for (char digit = '1'; digit <= '9'; ++digit)
        if (measure.textWidth(std::string(1, digit), element.font) >
            measure.textWidth(std::string(1, widest), element.font))
            widest = digit;
    const std::size_t digits = std::max(kLeastDigits, std::to_string(pageCounterStart).size() + 1);
    return std::string(digits, widest);
}

// The frame with the header and footer as tall as their texts need, and the bands
// as every page prints them.
struct FittedPage {
    PageFrame frame;
    FittedBand header;
    FittedBand footer;
};

FittedPage FitBands(const PaginationInput& input, TextMeasure& measure) {
    const auto text = [&input, &measure](const BandElement& element) {
        return FieldText(element, WidestCounter(element, input.pageCounterStart, measure), input.printedAt);
    };
    const bool roomBefore = CheckPageFrame(input.frame).empty();
    FittedPage page;
    for (const BandFit fit : {BandFit::MoreRows, BandFit::SmallerText}) {
        page.frame = input.frame;
        page.header = page.footer = FittedBand{};
        const double width = input.frame.contentWidth();
        if (input.frame.headerOn) {
            page.header = FitPageBand(input.header, width, text, measure, fit);
            page.frame.headerHeight = std::max(NonNegative(input.frame.headerHeight), page.header.height);
        }
        if (input.frame.footerOn) {
            page.footer = FitPageBand(input.footer, width, text, measure, fit);
            page.frame.footerHeight = std::max(NonNegative(input.frame.footerHeight), page.footer.height);
        }
        // Rows first; smaller text where the rows would leave the report no room.
        if (!roomBefore || CheckPageFrame(page.frame).empty()) break;
    }
    return page;
}

// The pages being filled, with the cursor where the next band goes.
class PageFlow {
public:
    PageFlow(const PaginationInput& input, const FittedPage& fitted, TextMeasure& measure)
        : m_input(input), m_page(fitted), m_measure(measure) {
        newPage();
    }

    double roomLeft() const { return m_page.frame.contentBottom() - m_y; }
    double pageRoom() const { return m_page.frame.contentBottom() - m_page.frame.contentTop(); }
    // Something printed on this page: a page break after nothing would leave it blank.
    bool hasMarks() const { return m_hasMarks; }
    // Nothing, not even blank space, on this page yet: a new page would give no more room.
    bool atTop() const { return m_y <= m_page.frame.contentTop() + kSlack; }

    void newPage() {
        Page page;
        page.number = m_input.pageCounterStart + static_cast<int>(m_pages.size()) + 1;
        if (m_page.frame.headerOn) addBand(page, m_page.header, m_page.frame.topMargin, page.number);
        m_pages.push_back(std::move(page));
        m_y = m_page.frame.contentTop();
        m_hasMarks = false;
    }

    // The whole band at the cursor.
    void place(const Band& band, double extent) {
        const double x = m_page.frame.contentLeft();
        Page& page = m_pages.back();
        const std::size_t before = page.items.size();
        for (const BandLabel& label : band.labels)
            if (!LeavesNoMark(label)) page.items.push_back(LabelItem(label, x, m_y));
        for (const BandPicture& picture : band.pictures) page.items.push_back(PictureItem(picture, x, m_y));
        m_y += extent;
        if (page.items.size() > before) m_hasMarks = true;
    }

    // The band cut between its lines, as much as fits on each page, starting here.
    void placeSplit(const Band& band, double extent) {
        // A line's labels and pictures move together.
        struct Row {
            int line;
            double top, bottom;
            std::vector<const BandLabel*> labels;
            std::vector<const BandPicture*> pictures;
        };
        std::vector<Row> rows;
        const auto rowOf = [&rows](int line, double top, double bottom) -> Row& {
            for (Row& row : rows) {
                if (row.line == line) {
                    row.top = std::min(row.top, top);
                    row.bottom = std::max(row.bottom, bottom);
                    return row;
                }
            }
            rows.push_back({line, top, bottom, {}, {}});
            return rows.back();
        };
        for (const BandLabel& label : band.labels)
            if (!LeavesNoMark(label))
                rowOf(label.line, label.top, label.top + NonNegative(label.height)).labels.push_back(&label);
        for (const BandPicture& picture : band.pictures)
            rowOf(picture.line, picture.top, picture.top + NonNegative(picture.height)).pictures.push_back(&picture);
        std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.top < b.top; });

        const double x = m_page.frame.contentLeft();
        // The band coordinate that lands on the cursor.
        double start = rows.empty() ? 0 : std::min(0.0, rows.front().top);
        std::size_t next = 0;
        while (next < rows.size()) {
            // Cut where the room ends, but never through a line: one that crosses the
            // cut goes to the next page with everything below its top.
            double cut = start + roomLeft();
            for (bool moved = true; moved;) {
                moved = false;
                for (std::size_t j = next; j < rows.size() && rows[j].top < cut; ++j) {
                    if (rows[j].bottom > cut + kSlack) {
                        cut = rows[j].top;
                        moved = true;
                    }
                }
            }
            std::size_t end = next;
            while (end < rows.size() && rows[end].top < cut) ++end;
            if (end == next) {
                if (!atTop()) {
                    newPage();
                    continue;
                }
                // Not even one line fits an empty page: it prints alone, so that the
                // flow always moves on.
                end = next + 1;
            }
            Page& page = m_pages.back();
            const double y = m_y - start;
            for (std::size_t j = next; j < end; ++j) {
                for (const BandLabel* label : rows[j].labels) page.items.push_back(LabelItem(*label, x, y));
                for (const BandPicture* picture : rows[j].pictures) page.items.push_back(PictureItem(*picture, x, y));
            }
            m_hasMarks = true;
            next = end;
            if (next < rows.size()) {
                newPage();
                start = rows[next].top;
            }
        }
        m_y += std::max(0.0, extent - start);
    }

    std::vector<Page> finish() {
        if (m_page.frame.footerOn) {
            for (Page& page : m_pages) addBand(page, m_page.footer, m_page.frame.footerTop(), page.number);
        }
        return std::move(m_pages);
    }

private:
    void addBand(Page& page, const FittedBand& band, double top, int pageCounter) {
        const double left = m_page.frame.contentLeft();
        for (const FittedElement& fitted : band.elements) {
            const BandElement& element = fitted.element;
            if (element.kind != PageItemKind::Text) {
                PageItem item;
                item.kind = element.kind;
                item.x = left + element.x;
                item.y = top + element.y;
                item.w = element.w;
                item.h = element.h;
                item.color = element.color;
                item.pen = element.pen;
                item.picture = element.picture;
                page.items.push_back(std::move(item));
                continue;
            }
            const std::string text =
                fitted.fixedText ? std::string() : FieldText(element, std::to_string(pageCounter), m_input.printedAt);
            if (!fitted.fixedText && text.find_first_not_of(' ') == std::string::npos) continue;
            for (const PlacedRow& row : PlaceRows(fitted, text, m_measure)) {
                PageItem item;
                item.kind = PageItemKind::Text;
                item.x = left + row.x;
                item.y = top + row.y;
                item.w = row.w;
                item.h = m_measure.lineHeight(row.font);
                item.text = PrintedTextUtf8(row.text, row.font);
                item.font = row.font;
                item.color = element.color;
                page.items.push_back(std::move(item));
            }
        }
    }

    const PaginationInput& m_input;
    const FittedPage& m_page;
    TextMeasure& m_measure;
    std::vector<Page> m_pages;
    double m_y = 0;  // millimetres from the paper's top
    bool m_hasMarks = false;
};

}  // namespace

PageFrame FittedFrame(const PaginationInput& input, TextMeasure& measure) {
    return FitBands(input, measure).frame;
}

std::vector<Page> Paginate(const std::vector<Band>& bands, const PaginationInput& input, TextMeasure& measure) {
    // How much a band needs on one page with the bands linked after it.
    std::vector<double> extents(bands.size());
    std::vector<double> chains(bands.size());
    for (std::size_t k = bands.size(); k-- > 0;) {
        extents[k] = BandExtent(bands[k]);
        chains[k] = extents[k] + (bands[k].linkedToNext && k + 1 < bands.size() ? chains[k + 1] : 0);
    }

    const FittedPage fitted = FitBands(input, measure);
    PageFlow flow(input, fitted, measure);
    // A page break waits for the next band that prints something, so that a break
    // before blank bands at the end of the report leaves no blank page.
    bool breakPending = false;
    for (std::size_t k = 0; k < bands.size(); ++k) {
        const Band& band = bands[k];
        const double extent = extents[k];
        if ((band.newPageBefore || band.forceNewPage) && flow.hasMarks()) breakPending = true;
        if (breakPending) {
            if (!PrintsSomething(band)) continue;
            flow.newPage();
            breakPending = false;
        }
        if (band.linkedToNext && !flow.atTop() && chains[k] > flow.roomLeft() + kSlack &&
            chains[k] <= flow.pageRoom() + kSlack)
            flow.newPage();
        if (extent <= flow.roomLeft() + kSlack) {
            flow.place(band, extent);
            continue;
        }
        if (!flow.atTop() && !band.mayBreak) flow.newPage();
        if (extent <= flow.roomLeft() + kSlack)
            flow.place(band, extent);
        else
            flow.placeSplit(band, extent);
    }
    return flow.finish();
}

}  // namespace report

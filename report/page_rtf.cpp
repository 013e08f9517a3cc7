#include "report/page_rtf.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "common/cp1253.h"
#include "report/page_text_lines.h"
#include "report/printed_text.h"
#include "report/rich_text.h"

namespace report {
namespace {

constexpr double kTwipsPerMM = 1440 / 25.4;
constexpr double kHalfPointsPerMM = 2 * 72 / 25.4;
// Room a frame leaves after its text, for a word processor whose font runs a little wider.
constexpr double kFrameSlackMM = 2;
// The height of a frame that draws a line with its border (millimetres).
constexpr double kLineFrameMM = 0.4;
// Lines and gaps closer than this are the same (millimetres).
constexpr double kTouchingMM = 0.3;
// Where the baseline lies in a line of text, as a share of its height.
constexpr double kBaselineShare = 0.79;
// Space kept below the last line and beside the widest of the flowing layout (millimetres).
constexpr double kFlowSpareMM = 2;
// Hexadecimal digits of a picture per line of the document.
constexpr std::size_t kHexPerLine = 128;

long Twips(double mm) {
    return std::lround(std::max(mm, 0.0) * kTwipsPerMM);
}

std::string Number(long value) {
    return std::to_string(value);
}

// UTF-8 text as RTF: the Greek code page's characters as escaped bytes, the others
// as Unicode with a "?" for readers that know no Unicode.
void AppendText(std::string& out, std::string_view utf8) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::size_t pos = 0;
    char32_t cp = 0;
    while (pos < utf8.size()) {
        if (!common::NextUtf8CodePoint(utf8, pos, cp)) cp = U'?';
        if (cp < 0x80) {
            if (cp == U'\\' || cp == U'{' || cp == U'}') out += '\\';
            if (cp == U'\t') {
                out += "\\tab ";
            } else if (cp >= 0x20) {
                out += static_cast<char>(cp);
            }
            continue;
        }
        const unsigned char byte = common::CodePointToCp1253(cp);
        if (byte != '?') {
            out += "\\'";
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
            continue;
        }
        const auto unit = [&](unsigned value) {
            out += "\\u" + std::to_string(static_cast<int>(static_cast<std::int16_t>(value))) + "?";
        };
        if (cp > 0xFFFF) {
            unit(0xD800 + ((cp - 0x10000) >> 10));
            unit(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            unit(cp);
        }
    }
}

class PageRtfWriter {
public:
    PageRtfWriter(const PageSet& pages, const PageRtfOptions& options) : m_pages(pages), m_options(options) {}

    std::optional<std::string> write(const std::vector<int>& numbers) {
        std::vector<const Page*> chosen;
        if (numbers.empty()) {
            for (const Page& page : m_pages.pages) chosen.push_back(&page);
        } else {
            for (const int n : numbers)
                if (n >= 1 && n <= static_cast<int>(m_pages.pages.size()))
                    chosen.push_back(&m_pages.pages[static_cast<std::size_t>(n) - 1]);
        }
        info();
        if (m_options.layout == PageRtfLayout::Edit) flowFrame(chosen);
        for (std::size_t i = 0; i < chosen.size(); ++i) {
            if (m_options.layout == PageRtfLayout::Blocks) {
                blockPage(*chosen[i], i == 0);
            } else {
                flowPage(*chosen[i], i == 0);
            }
            if (m_options.progress && !m_options.progress(static_cast<int>(i) + 1, static_cast<int>(chosen.size())))
                return std::nullopt;
        }
        return m_doc.GetDocument();
    }

private:
    void info() {
        std::string group = "{\\info{\\title ";
        AppendText(group, m_options.info.title);
        group += "}{\\author ";
        AppendText(group, m_options.info.author);
        group += "}{\\subject ";
        AppendText(group, m_options.info.subject);
        group += "}{\\keywords ";
        AppendText(group, m_options.info.keywords);
        group += "}{\\doccomm ";
        AppendText(group, m_options.info.creator);
        group += "}}{\\*\\generator ";
        AppendText(group, m_options.info.creator);
        group += ";}\r\n";
        m_doc.AddRaw(group);
    }

    // Paper of the document; the pages all have the set's paper.
    std::string paperWords(bool section) const {
        const PaperSize& paper = m_pages.paper;
        std::string words = section
                                ? "\\pgwsxn" + Number(Twips(paper.width)) + "\\pghsxn" + Number(Twips(paper.height))
                                : "\\paperw" + Number(Twips(paper.width)) + "\\paperh" + Number(Twips(paper.height));
        if (paper.width > paper.height) words += section ? "\\lndscpsxn" : "\\landscape";
        return words;
    }

    // One run of text in its font, size, style and colour, raised when it is an exponent.
    void run(const PageItem& item, double raiseMM) {
        const std::string name = IsSymbolFont(item.font.name) ? std::string("Times New Roman") : item.font.name;
        m_doc.SetFont(name, kGreekCharset);
        m_doc.SetFontSize(std::max(1, static_cast<int>(std::lround(item.font.size * 2))));
        m_doc.SetStyle(item.font.style);
        m_doc.SetColor(item.color);
        if (raiseMM > kTouchingMM) m_doc.AddRaw("\\up" + Number(std::lround(raiseMM * kHalfPointsPerMM)) + " ");
        std::string text;
        AppendText(text, item.text);
        m_doc.AddRaw(text);
    }

    void picture(const PageItem& item) {
        if (!m_options.pictures) return;
        const auto key = std::make_tuple(item.picture, std::lround(item.w * 100), std::lround(item.h * 100));
        auto cached = m_pictures.find(key);
        if (cached == m_pictures.end()) {
            std::string group;
            if (const std::optional<RtfPicture> image = m_options.pictures(m_pages, item)) {
                static constexpr char kHex[] = "0123456789abcdef";
                group = "{\\pict\\jpegblip\\picw" + Number(image->widthPixels) + "\\pich" +
                        Number(image->heightPixels) + "\\picwgoal" + Number(Twips(item.w)) + "\\pichgoal" +
                        Number(Twips(item.h)) + "\r\n";
                for (std::size_t i = 0; i < image->jpeg.size(); ++i) {
                    const auto byte = static_cast<unsigned char>(image->jpeg[i]);
                    group += kHex[byte >> 4];
                    group += kHex[byte & 15];
                    if ((i + 1) % (kHexPerLine / 2) == 0) group += "\r\n";
                }
                group += "}";
            }
            cached = m_pictures.emplace(key, std::move(group)).first;
        }
        m_doc.AddRaw(cached->second);
    }

    // The runs of a line: a tab before an item that stands apart from the one before;
    // the tab stops go where the items start, counted from `left`.
    std::string tabStops(const Page& page, const PageTextLine& line, double left) const {
        std::string stops;
        double end = 0;
        for (std::size_t k = 0; k < line.items.size(); ++k) {
            const PageItem& item = page.items[line.items[k]];
            if (k > 0 && item.x > end + kTouchingMM) stops += "\\tx" + Number(Twips(item.x - left));
            end = std::max(end, item.x + item.w);
        }
        return stops;
    }

    void runs(const Page& page, const PageTextLine& line) {
        // Exponents are raised above the baseline of the line's largest text.
        const PageItem* main = nullptr;
        for (const std::size_t i : line.items) {
            const PageItem& item = page.items[i];
            if (item.kind == PageItemKind::Text && (!main || item.font.size > main->font.size)) main = &item;
        }
        const double baseline = main ? main->y + kBaselineShare * main->h : 0;
        double end = 0;
        for (std::size_t k = 0; k < line.items.size(); ++k) {
            const PageItem& item = page.items[line.items[k]];
            if (k > 0 && item.x > end + kTouchingMM) m_doc.AddRaw("\\tab ");
            end = std::max(end, item.x + item.w);
            if (item.kind == PageItemKind::Picture) {
                picture(item);
            } else {
                run(item, main ? baseline - (item.y + kBaselineShare * item.h) : 0);
            }
        }
    }

    void blockPage(const Page& page, bool first) {
        if (!first) m_doc.AddRaw("\\sect");
        m_doc.AddRaw("\\sectd\\sbkpage" + paperWords(true) + "\\marglsxn0\\margrsxn0\\margtsxn0\\margbsxn0\r\n");
        // A word processor takes a frame that opens the document for a paragraph of the
        // text flow: LibreOffice cuts it to half its height and moves it right. A tiny
        // empty paragraph opens the document instead.
        if (first) m_doc.AddRaw("\\pard\\plain\\fs2 \\par\r\n");
        for (const PageTextLine& line : PageTextLines(page)) {
            const double left = page.items[line.items.front()].x;
            double right = left;
            for (const std::size_t i : line.items) right = std::max(right, page.items[i].x + page.items[i].w);
            const double width = std::min(right - left + kFrameSlackMM, m_pages.paper.width - left);
            m_doc.AddRaw(frame(left, line.top, width, line.bottom - line.top) + tabStops(page, line, left) + " ");
            runs(page, line);
            m_doc.AddRaw("\\par\r\n");
        }
        for (const PageItem& item : page.items) {
            if (item.kind == PageItemKind::Picture) {
                m_doc.AddRaw(frame(item.x, item.y, item.w, item.h) + " ");
                picture(item);
                m_doc.AddRaw("\\par\r\n");
            } else if (item.kind == PageItemKind::Line || item.kind == PageItemKind::Rect) {
                drawn(item);
            }
        }
        // The frames hang on this paragraph, which keeps them on this page.
        m_doc.AddRaw("\\pard\\plain \\par\r\n");
    }

    static std::string frame(double x, double y, double w, double h) {
        return "\\pard\\plain\\pvpg\\phpg\\posx" + Number(Twips(x)) + "\\posy" + Number(Twips(y)) + "\\absw" +
               Number(std::max(Twips(w), 1L)) + "\\absh-" + Number(std::max(Twips(h), 1L));
    }

    // A line or a box, drawn as the border of an empty frame.
    void drawn(const PageItem& item) {
        TRTFColorInfo colour{static_cast<std::uint8_t>(item.color & 0xFF),
                             static_cast<std::uint8_t>((item.color >> 8) & 0xFF),
                             static_cast<std::uint8_t>((item.color >> 16) & 0xFF)};
        const std::string border = "\\brdrs\\brdrw" + Number(std::clamp(Twips(item.pen), 2L, 75L)) + "\\brdrcf" +
                                   Number(m_doc.header().colors().find(colour));
        const double x = std::min(item.x, item.x + item.w);
        const double y = std::min(item.y, item.y + item.h);
        const double w = std::fabs(item.w);
        const double h = std::fabs(item.h);
        if (item.kind == PageItemKind::Rect) {
            m_doc.AddRaw(frame(x, y, w, h) + "\\box" + border + " \\par\r\n");
        } else if (h < kTouchingMM) {
            m_doc.AddRaw(frame(x, y - kLineFrameMM, w, kLineFrameMM) + "\\brdrb" + border + " \\par\r\n");
        } else {
            m_doc.AddRaw(frame(x, y, std::max(w, kLineFrameMM), h) + "\\brdrl" + border + " \\par\r\n");
        }
    }

    // A line of the flowing layout: its room above (the gap to the line before) and
    // its exact height (with any picture in it).
    struct FlowLine {
        PageTextLine line;
        double before = 0;
        double height = 0;
    };

    std::vector<FlowLine> flow(const Page& page, double& end) const {
        std::vector<FlowLine> out;
        double cursor = m_flowTop;  // where the next paragraph starts
        for (PageTextLine& line : PageTextLines(page, true)) {
            double top = line.top, bottom = line.bottom;
            for (const std::size_t i : line.items) {
                const PageItem& item = page.items[i];
                if (item.kind != PageItemKind::Picture) continue;
                top = std::min(top, item.y);
                bottom = std::max(bottom, item.y + item.h);
            }
            FlowLine entry{std::move(line), std::max(top - cursor, 0.0), std::max(bottom - top, kLineFrameMM)};
            cursor += entry.before + entry.height;
            out.push_back(std::move(entry));
        }
        end = cursor;
        return out;
    }

    // The margins of the flowing layout: the text keeps its distance from the paper's
    // left and top edges, and every page's lines fit between top and bottom.
    void flowFrame(const std::vector<const Page*>& chosen) {
        double left = m_pages.paper.width, right = 0, top = m_pages.paper.height;
        for (const Page* page : chosen) {
            for (const PageTextLine& line : PageTextLines(*page, true)) {
                top = std::min(top, line.top);
                for (const std::size_t i : line.items) {
                    left = std::min(left, page->items[i].x);
                    right = std::max(right, page->items[i].x + page->items[i].w);
                }
            }
        }
        if (right <= left) left = right = top = 0;
        m_flowLeft = std::max(left, 0.0);
        m_flowTop = std::max(top, 0.0);
        double bottom = m_flowTop;
        for (const Page* page : chosen) {
            double end = 0;
            flow(*page, end);
            bottom = std::max(bottom, end);
        }
        const double marginRight = std::max(m_pages.paper.width - right - kFlowSpareMM, 0.0);
        const double marginBottom = std::max(m_pages.paper.height - bottom - kFlowSpareMM, 0.0);
        m_doc.AddRaw(paperWords(false) + "\\margl" + Number(Twips(m_flowLeft)) + "\\margr" +
                     Number(Twips(marginRight)) + "\\margt" + Number(Twips(m_flowTop)) + "\\margb" +
                     Number(Twips(marginBottom)) + "\r\n");
    }

    void flowPage(const Page& page, bool first) {
        bool pageStart = !first;
        double end = 0;
        for (const FlowLine& entry : flow(page, end)) {
            const double indent = page.items[entry.line.items.front()].x - m_flowLeft;
            std::string paragraph = "\\pard\\plain";
            if (pageStart) paragraph += "\\pagebb";
            pageStart = false;
            paragraph += "\\sl-" + Number(Twips(entry.height)) + "\\slmult0\\sb" + Number(Twips(entry.before)) +
                         "\\li" + Number(Twips(indent)) + tabStops(page, entry.line, m_flowLeft) + " ";
            m_doc.AddRaw(paragraph);
            runs(page, entry.line);
            m_doc.AddRaw("\\par\r\n");
        }
        // A page without text still takes its page.
        if (pageStart) m_doc.AddRaw("\\pard\\plain\\pagebb \\par\r\n");
    }

    const PageSet& m_pages;
    const PageRtfOptions& m_options;
    TRichText m_doc;
    std::map<std::tuple<std::string, long, long>, std::string> m_pictures;
    double m_flowLeft = 0;
    double m_flowTop = 0;
};

}  // namespace

std::optional<std::string> PageRtf(const PageSet& pages, const std::vector<int>& pageNumbers,
                                   const PageRtfOptions& options) {
    return PageRtfWriter(pages, options).write(pageNumbers);
}

}  // namespace report

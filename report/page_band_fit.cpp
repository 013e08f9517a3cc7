#include "report/page_band_fit.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "report/line_fit.h"

namespace report {
namespace {

// Lengths closer than this count as equal (millimetres).
constexpr double kSlack = 1e-6;
// Between a text and an element to its right (millimetres).
constexpr double kGapMM = 1;
// Guards against a layout that would not settle; a band holds a dozen elements.
constexpr int kMaxPasses = 64;

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(' ') == std::string::npos;
}

std::string WithoutTrailingBlanks(const std::string& text) {
    const std::size_t end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

bool IsPathSeparator(char c) {
    return c == '/' || c == '\\';
}

bool Overlap(double a0, double a1, double b0, double b1) {
    return a0 < b1 - kSlack && b0 < a1 - kSlack;
}

double WidestRow(const std::vector<std::string>& rows, const LabelFont& font, TextMeasure& measure) {
    double widest = 0;
    for (const std::string& row : rows) widest = std::max(widest, measure.textWidth(row, font));
    return widest;
}

// Where an element reaches on the band.
struct Box {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;

    double right() const { return x + w; }
    double bottom() const { return y + h; }
    bool crosses(const Box& other) const {
        return Overlap(x, right(), other.x, other.right()) && Overlap(y, bottom(), other.y, other.bottom());
    }
};

struct Work {
    FittedElement fitted;
    std::string text;  // a text's bytes on the widest page
    Box box;
    double natural = 0;     // a text's width on one row in its own font
    double widestWord = 0;  // and its widest word
    bool laid = false;      // its rows are settled
    bool isText() const { return fitted.element.kind == PageItemKind::Text; }
};

class BandFitter {
public:
    BandFitter(double width, TextMeasure& measure, BandFit fit) : m_width(width), m_measure(measure), m_fit(fit) {}

    FittedBand fit(const PageBand& band, const std::function<std::string(const BandElement&)>& text) {
        collect(band, text);
        if (m_work.empty()) return {std::max(0.0, band.height), {}};
        double top = 0, bottomBefore = 0;
        for (const Work& w : m_work) {
            top = std::min(top, w.box.y);
            bottomBefore = std::max(bottomBefore, w.box.bottom());
        }
        // Nothing above the band's top: the band is what the page frame holds.
        for (Work& w : m_work) w.box.y -= top;
        placePastTheEdge();
        layOutTexts();
        pushApart();

        FittedBand fitted;
        double bottomAfter = 0;
        for (Work& w : m_work) {
            bottomAfter = std::max(bottomAfter, w.box.bottom());
            w.fitted.element.x = w.box.x;
            w.fitted.element.y = w.box.y;
            if (!w.isText()) {
                w.fitted.element.w = w.box.w;
                w.fitted.element.h = w.fitted.element.kind == PageItemKind::Line ? w.fitted.element.h : w.box.h;
            }
            fitted.elements.push_back(std::move(w.fitted));
        }
        // What the band's contents grew by, the band grows by; and it holds them all.
        const double height = std::max(0.0, band.height);
        fitted.height = std::max(height + std::max(0.0, bottomAfter - bottomBefore), bottomAfter);
        return fitted;
    }

private:
    void collect(const PageBand& band, const std::function<std::string(const BandElement&)>& text) {
        for (const BandElement& element : band.elements) {
            Work w;
            w.fitted.element = element;
            Box& b = w.box;
            b.x = std::isfinite(element.x) ? std::max(0.0, element.x) : 0;
            b.y = std::isfinite(element.y) ? element.y : 0;
            switch (element.kind) {
                case PageItemKind::Text: {
                    w.text = text(element);
                    if (IsBlank(w.text)) continue;
                    w.fitted.fixedText = element.field == PageField::None;
                    w.natural = m_measure.textWidth(w.text, element.font);
                    w.widestWord = WidestRow(WordRows(w.text, element.font, 0, m_measure), element.font, m_measure);
                    w.fitted.rowHeight = m_measure.lineHeight(element.font);
                    w.fitted.rows = {w.text};
                    w.fitted.room = w.natural;
                    b.w = w.natural;
                    b.h = w.fitted.rowHeight;
                    break;
                }
                case PageItemKind::Line:
                    b.w = std::min(std::max(0.0, element.w), m_width);
                    b.h = std::max(0.0, element.pen);
                    break;
                case PageItemKind::Picture:
                case PageItemKind::Rect: {
                    b.w = std::max(0.0, element.w);
                    b.h = std::max(0.0, element.h);
                    // A picture wider than the band is drawn smaller, in proportion.
                    if (b.w > m_width && b.w > 0) {
                        b.h *= m_width / b.w;
                        b.w = m_width;
                    }
                    break;
                }
            }
            if (!w.isText() && b.right() > m_width) b.x = std::max(0.0, m_width - b.w);
            m_work.push_back(std::move(w));
        }
    }

    // A text that passes the band's right edge comes back inside it when it then fits
    // on one row without covering a text to its left that fits where it stands; a
    // longer one stays where it starts, as long as its widest word has room there.
    void placePastTheEdge() {
        std::vector<Box> natural;
        for (const Work& w : m_work) natural.push_back(w.box);
        for (std::size_t i = 0; i < m_work.size(); ++i) {
            Work& w = m_work[i];
            if (!w.isText() || natural[i].right() <= m_width + kSlack) continue;
            double leftBound = 0;
            for (std::size_t k = 0; k < m_work.size(); ++k) {
                const Box& other = natural[k];
                if (k == i || other.x >= natural[i].x - kSlack || other.right() > m_width + kSlack) continue;
                if (!Overlap(natural[i].y, natural[i].bottom(), other.y, other.bottom())) continue;
                leftBound = std::max(leftBound, other.right() + (m_work[k].isText() ? kGapMM : 0));
            }
            const double target = std::max(m_width - w.natural, leftBound);
            if (target <= w.box.x && target + w.natural <= m_width + kSlack) {
                w.box.x = target;
                w.fitted.endsAtEdge = true;
            } else {
                w.box.x = std::min(w.box.x, std::max(leftBound, m_width - w.widestWord));
            }
            w.box.x = std::clamp(w.box.x, 0.0, std::max(0.0, m_width - kGapMM));
        }
    }

    // Each text takes the room up to the nearest element to its right beside its rows
    // (or the band's edge), and as many rows as its words need there. Texts further
    // right are laid out first, so that the room of each is known.
    void layOutTexts() {
        std::vector<std::size_t> order(m_work.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
                         [this](std::size_t a, std::size_t b) { return m_work[a].box.x > m_work[b].box.x; });
        for (const std::size_t i : order) {
            Work& w = m_work[i];
            if (!w.isText()) continue;
            double bottom = w.box.bottom();
            for (int pass = 0; pass < kMaxPasses; ++pass) {
                double limit = m_width;
                for (std::size_t j = 0; j < m_work.size(); ++j) {
                    const Box& other = m_work[j].box;
                    if (j == i || other.x <= w.box.x + kSlack || (m_work[j].isText() && !m_work[j].laid)) continue;
                    if (m_work[j].fitted.element.kind == PageItemKind::Line) continue;
                    if (Overlap(w.box.y, bottom, other.y, other.bottom())) limit = std::min(limit, other.x - kGapMM);
                }
                double room = limit - w.box.x;
                // Too narrow beside its neighbours for a word even at the tightest size:
                // the text takes the row to the edge and goes below them.
                const double tightest = TightestPoints(w.fitted.element.font.size);
                if (room * w.fitted.element.font.size < w.widestWord * tightest - kSlack) room = m_width - w.box.x;
                setRows(w, room);
                const double now = w.box.bottom();
                if (std::abs(now - bottom) <= kSlack) break;
                bottom = now;
            }
            w.laid = true;
        }
    }

    // The text's rows in the room: in its own size while every word fits, else (or
    // first, when asked) in the size at which its widest word fits, not below the
    // tightest; a word that does not fit even then is set smaller still.
    void setRows(Work& w, double room) {
        const LabelFont& own = w.fitted.element.font;
        LabelFont font = own;
        std::vector<std::string> rows = WordRows(w.text, font, room, m_measure);
        const double tightest = TightestPoints(own.size);
        if (m_fit == BandFit::SmallerText) {
            font.size = tightest;
            rows = WordRows(w.text, font, room, m_measure);
        } else if (WidestRow(rows, font, m_measure) > room + kSlack) {
            for (double points = own.size - kTighterStepPoints; points >= tightest - kSlack;
                 points -= kTighterStepPoints) {
                font.size = points;
                rows = WordRows(w.text, font, room, m_measure);
                if (WidestRow(rows, font, m_measure) <= room + kSlack) break;
            }
        }
        for (int pass = 0; pass < kMaxPasses; ++pass) {
            const double widest = WidestRow(rows, font, m_measure);
            if (widest <= room + kSlack || widest <= 0 || room <= 0) break;
            font.size *= room / widest * (1 - 1e-9);
            rows = WordRows(w.text, font, room, m_measure);
        }
        w.fitted.element.font = font;
        w.fitted.rows = rows;
        w.fitted.rowCount = static_cast<int>(rows.size());
        w.fitted.room = room;
        w.fitted.rowHeight = m_measure.lineHeight(font);
        w.box.w = std::min(WidestRow(rows, font, m_measure), room);
        w.box.h = w.fitted.rowHeight * static_cast<double>(rows.size());
    }

    // Elements that still cross (a text grown over what was below it, parts placed
    // over one another in the settings) move down below the one above them.
    void pushApart() {
        std::vector<std::size_t> order(m_work.size());
        std::iota(order.begin(), order.end(), 0);
        for (int pass = 0; pass < kMaxPasses; ++pass) {
            std::stable_sort(order.begin(), order.end(),
                             [this](std::size_t a, std::size_t b) { return m_work[a].box.y < m_work[b].box.y; });
            bool moved = false;
            for (std::size_t a = 1; a < order.size(); ++a) {
                Box& lower = m_work[order[a]].box;
                for (std::size_t b = 0; b < a; ++b) {
                    const Box& upper = m_work[order[b]].box;
                    if (upper.w <= 0 || lower.w <= 0 || !lower.crosses(upper)) continue;
                    lower.y = upper.bottom();
                    moved = true;
                }
            }
            if (!moved) break;
        }
    }

    double m_width;
    TextMeasure& m_measure;
    BandFit m_fit;
    std::vector<Work> m_work;
};

}  // namespace

std::vector<std::string> WordRows(const std::string& text, const LabelFont& font, double room, TextMeasure& measure) {
    std::vector<std::string> rows;
    std::string rest = text;
    while (!rest.empty() && measure.textWidth(rest, font) > room + kSlack) {
        // The longest head of whole words that fits; a first word wider than the room
        // makes a row of its own.
        std::size_t cut = 0;
        for (std::size_t at = 1; at < rest.size(); ++at) {
            const char before = rest[at - 1], c = rest[at];
            const bool afterBlanks = before == ' ' && c != ' ';
            const bool afterSeparator = IsPathSeparator(before) && c != ' ' && !IsPathSeparator(c);
            if (!afterBlanks && !afterSeparator) continue;
            const std::string head = WithoutTrailingBlanks(rest.substr(0, at));
            if (head.empty()) continue;
            if (measure.textWidth(head, font) > room + kSlack) {
                if (cut == 0) cut = at;
                break;
            }
            cut = at;
        }
        if (cut == 0) break;
        rows.push_back(WithoutTrailingBlanks(rest.substr(0, cut)));
        rest.erase(0, cut);
    }
    if (!rest.empty() || rows.empty()) rows.push_back(rest);
    return rows;
}

FittedBand FitPageBand(const PageBand& band, double width, const std::function<std::string(const BandElement&)>& text,
                       TextMeasure& measure, BandFit fit) {
    return BandFitter(std::max(0.0, width), measure, fit).fit(band, text);
}

std::vector<PlacedRow> PlaceRows(const FittedElement& fitted, const std::string& pageText, TextMeasure& measure) {
    const BandElement& element = fitted.element;
    LabelFont font = element.font;
    std::vector<std::string> rows = fitted.fixedText ? fitted.rows : WordRows(pageText, font, fitted.room, measure);
    double rowHeight = fitted.fixedText ? fitted.rowHeight : measure.lineHeight(font);
    if (!fitted.fixedText) {
        // A page's text wider than the widest page's: one row, as small as the room asks.
        const double widest = WidestRow(rows, font, measure);
        if (static_cast<int>(rows.size()) > fitted.rowCount || widest > fitted.room + kSlack) {
            rows = {pageText};
            const double whole = measure.textWidth(pageText, font);
            if (whole > fitted.room && whole > 0) font.size *= fitted.room / whole * (1 - 1e-9);
            rowHeight = measure.lineHeight(font);
        }
    }
    std::vector<PlacedRow> placed;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        PlacedRow row;
        row.w = measure.textWidth(rows[r], font);
        row.x = element.x + (fitted.endsAtEdge ? std::max(0.0, fitted.room - row.w) : 0);
        row.y = element.y + static_cast<double>(r) * rowHeight;
        row.font = font;
        row.text = rows[r];
        placed.push_back(std::move(row));
    }
    return placed;
}

}  // namespace report

#include "report/line_fit.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace report {
namespace {

constexpr double kSlack = 1e-6;
constexpr char kEuroByte = '\x80';  // "€" in cp1253
// No line of the report needs more rows than this; a guard against a loop that
// would not move on.
constexpr int kMaxRows = 200;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A byte that belongs to an amount or a measure: "2 340.00", "1,5".
bool InNumber(char c) {
    return IsDigit(c) || c == '.' || c == ',';
}

double Right(const BandLabel& label) {
    return label.left + label.width;
}

double Right(const BandPicture& picture) {
    return picture.left + picture.width;
}

std::string WithoutTrailingBlanks(const std::string& text) {
    const std::size_t end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

// Where a row may be broken: the first row ends at `from` (its blanks stay behind),
// the next starts at `to`.
struct RowChar {
    std::size_t label = 0;
    std::size_t at = 0;
    char c = ' ';
};

struct Break {
    RowChar from;
    RowChar to;
    double fromX = 0;  // millimetres
    double toX = 0;
};

class RowWrapper {
public:
    RowWrapper(std::vector<BandLabel>& labels, std::vector<BandPicture>& pictures, TextMeasure& measure)
        : m_labels(labels), m_pictures(pictures), m_measure(measure) {}

    int wrap(double width, double rowDistance) {
        m_labelRow.assign(m_labels.size(), 0);
        m_pictureRow.assign(m_pictures.size(), 0);
        if (m_labels.empty()) return 0;
        // Continuations start a little right of where the line starts (a right-aligned
        // amount is no start), and well inside the width.
        double lineLeft = width;
        for (const BandLabel& label : m_labels)
            if (!label.rightAligned) lineLeft = std::min(lineLeft, label.left);
        const double indent = std::min(lineLeft + kContinuationIndentMM, width / 3);
        for (int row = 0;; ++row) {
            const std::vector<std::size_t> order = rowLabels(row);
            if (order.empty()) return row > 0 ? row - 1 : 0;
            if (rowExtent(row, order) <= width + kSlack) return row;
            Break chosen;
            if (row >= kMaxRows || !choose(order, row, width, indent, chosen)) {
                shrinkRow(row, order, width);
                return row;
            }
            moveOn(row, order, chosen, indent, rowDistance);
            // A break past the width (nothing better was there) leaves a row to set smaller.
            const std::vector<std::size_t> left = rowLabels(row);
            if (!left.empty() && rowExtent(row, left) > width + kSlack) shrinkRow(row, left, width);
        }
    }

private:
    std::vector<std::size_t> rowLabels(int row) const {
        std::vector<std::size_t> order;
        for (std::size_t i = 0; i < m_labels.size(); ++i)
            if (m_labelRow[i] == row) order.push_back(i);
        std::stable_sort(order.begin(), order.end(),
                         [this](std::size_t a, std::size_t b) { return m_labels[a].left < m_labels[b].left; });
        return order;
    }

    double rowExtent(int row, const std::vector<std::size_t>& order) const {
        double extent = 0;
        for (const std::size_t i : order) extent = std::max(extent, Right(m_labels[i]));
        for (std::size_t i = 0; i < m_pictures.size(); ++i)
            if (m_pictureRow[i] == row) extent = std::max(extent, Right(m_pictures[i]));
        return extent;
    }

    double xOf(const RowChar& c) const {
        const BandLabel& label = m_labels[c.label];
        return label.left + (c.at == 0 ? 0 : m_measure.textWidth(label.text.substr(0, c.at), label.font));
    }

    // The best break of the row: the rightmost at a blank or before a term whose row
    // ends inside the width; else the rightmost between two letters; else the first
    // there is (the row is set smaller afterwards).
    bool choose(const std::vector<std::size_t>& order, int row, double width, double indent, Break& chosen) const {
        std::vector<RowChar> chars;
        for (const std::size_t i : order) {
            const std::string& text = m_labels[i].text;
            for (std::size_t at = 0; at < text.size(); ++at) chars.push_back({i, at, text[at]});
        }
        std::vector<Break> preferred, letters;
        bool ink = false;
        for (std::size_t k = 0; k < chars.size(); ++k) {
            const char c = chars[k].c;
            const char before = k > 0 ? chars[k - 1].c : ' ';
            if (!ink) {
                ink = c != ' ';
                continue;
            }
            if (c == ' ' && before != ' ') {
                std::size_t end = k;
                while (end < chars.size() && chars[end].c == ' ') ++end;
                if (end == chars.size()) break;
                const char after = chars[end].c;
                // The blanks inside an amount ("2 340.00") and before its currency stay,
                // and so do those between a label's "=" and its amount.
                if (InNumber(before) && (InNumber(after) || after == kEuroByte)) continue;
                if (before == '=') continue;
                add(preferred, chars, k, end, row);
                continue;
            }
            if (c == ' ' || before == ' ') continue;
            const bool sameLabel = chars[k].label == chars[k - 1].label;
            // A label stays with its "=" and the "=" with what follows: the row breaks
            // before the label.
            if (c == '=' || before == '=') continue;
            const bool term =
                c == '+' || (c == 'x' && (IsDigit(before) || before == ')' || before == ']' || before == '}'));
            if (term) {
                add(preferred, chars, k, k, row);
            } else if (!(InNumber(before) && InNumber(c)) && (sameLabel || apart(chars[k - 1], chars[k]))) {
                add(letters, chars, k, k, row);
            }
        }
        for (const std::vector<Break>* list : {&preferred, &letters}) {
            for (auto it = list->rbegin(); it != list->rend(); ++it) {
                if (it->toX <= indent + kSlack) continue;  // the next row would gain nothing
                if (stayingExtent(row, *it) <= width + kSlack) {
                    chosen = *it;
                    return true;
                }
            }
        }
        for (const std::vector<Break>* list : {&preferred, &letters}) {
            for (const Break& b : *list) {
                if (b.toX > indent + kSlack) {
                    chosen = b;
                    return true;
                }
            }
        }
        return false;
    }

    // Two labels that may go to different rows: neither a sign nor an exponent
    // (raised) between them, so that a sign and an exponent stay with their term.
    bool apart(const RowChar& before, const RowChar& next) const {
        const BandLabel& a = m_labels[before.label];
        const BandLabel& b = m_labels[next.label];
        const bool sign = a.font.name == "Symbol" || b.font.name == "Symbol";
        return !sign && b.top >= a.top - kSlack && a.top >= b.top - kSlack;
    }

    void add(std::vector<Break>& list, const std::vector<RowChar>& chars, std::size_t from, std::size_t to,
             int row) const {
        const Break b{chars[from], chars[to], xOf(chars[from]), xOf(chars[to])};
        // The blanks under a cube-root sign are the sign's room: no break there.
        for (std::size_t i = 0; i < m_pictures.size(); ++i) {
            if (m_pictureRow[i] != row) continue;
            if (m_pictures[i].left < b.toX - kSlack && Right(m_pictures[i]) > b.fromX + kSlack) return;
        }
        list.push_back(b);
    }

    // How far the row reaches when it ends at the break.
    double stayingExtent(int row, const Break& b) const {
        double extent = b.fromX;
        for (std::size_t i = 0; i < m_pictures.size(); ++i)
            if (m_pictureRow[i] == row && m_pictures[i].left < b.toX - kSlack)
                extent = std::max(extent, Right(m_pictures[i]));
        return extent;
    }

    void moveOn(int row, const std::vector<std::size_t>& order, const Break& b, double indent, double rowDistance) {
        const double dx = indent - b.toX;
        // The label where the next row starts: split unless the row starts with it.
        const std::size_t start = b.to.label;
        const std::size_t splitAt = b.to.at;
        const auto position = std::find(order.begin(), order.end(), start) - order.begin();
        const std::vector<std::size_t> moving(order.begin() + position + (splitAt > 0 ? 1 : 0), order.end());
        if (splitAt > 0) {
            BandLabel rest = m_labels[start];
            rest.text = rest.text.substr(splitAt);
            rest.left = indent;
            rest.top += rowDistance;
            rest.width = m_measure.textWidth(rest.text, rest.font);
            m_labels[start].text.resize(splitAt);
            m_labels.push_back(std::move(rest));
            m_labelRow.push_back(row + 1);
        }
        for (const std::size_t i : moving) {
            m_labels[i].left += dx;
            m_labels[i].top += rowDistance;
            m_labelRow[i] = row + 1;
        }
        // What stays ends at its last mark; its blanks are kept, so that the line's
        // text reads as before.
        for (std::size_t i = 0; i < m_labels.size(); ++i) {
            BandLabel& label = m_labels[i];
            if (m_labelRow[i] != row || Right(label) <= b.fromX + kSlack) continue;
            label.width = m_measure.textWidth(WithoutTrailingBlanks(label.text), label.font);
            // Blanks between the break and the next row's start stay at the break.
            label.left = std::min(label.left, b.fromX);
        }
        for (std::size_t i = 0; i < m_pictures.size(); ++i) {
            if (m_pictureRow[i] != row || m_pictures[i].left < b.toX - kSlack) continue;
            m_pictures[i].left += dx;
            m_pictures[i].top += rowDistance;
            m_pictureRow[i] = row + 1;
        }
    }

    // The last resort: the whole row smaller, in proportion, until it ends inside the width.
    void shrinkRow(int row, const std::vector<std::size_t>& order, double width) {
        double left = m_labels[order.front()].left;
        for (const std::size_t i : order) left = std::min(left, m_labels[i].left);
        const double extent = rowExtent(row, order);
        if (extent <= left + kSlack || width <= left) return;
        const double scale = (width - left) / (extent - left) * (1 - 1e-9);
        for (const std::size_t i : order) {
            BandLabel& label = m_labels[i];
            const double size = label.font.size * scale;
            label.top += (label.font.size - size) * 0.5;
            label.font.size = size;
            label.left = left + (label.left - left) * scale;
            label.width = std::min(label.width * scale, m_measure.textWidth(label.text, label.font));
            label.height = m_measure.lineHeight(label.font);
        }
        for (std::size_t i = 0; i < m_pictures.size(); ++i) {
            if (m_pictureRow[i] != row) continue;
            BandPicture& picture = m_pictures[i];
            picture.left = left + (picture.left - left) * scale;
            picture.width *= scale;
            picture.height *= scale;
        }
    }

    std::vector<BandLabel>& m_labels;
    std::vector<BandPicture>& m_pictures;
    TextMeasure& m_measure;
    std::vector<int> m_labelRow;
    std::vector<int> m_pictureRow;
};

}  // namespace

double TightestPoints(double points) {
    constexpr double kShare = 0.75;
    constexpr double kLeast = 6;
    const double share = std::ceil(kShare * points / kTighterStepPoints) * kTighterStepPoints;
    return std::min(points, std::max(kLeast, share));
}

double LineExtent(const std::vector<BandLabel>& labels, const std::vector<BandPicture>& pictures) {
    double extent = 0;
    for (const BandLabel& label : labels) extent = std::max(extent, Right(label));
    for (const BandPicture& picture : pictures) extent = std::max(extent, Right(picture));
    return extent;
}

int WrapLine(std::vector<BandLabel>& labels, std::vector<BandPicture>& pictures, double width, double rowDistance,
             TextMeasure& measure) {
    if (LineExtent(labels, pictures) <= width + kSlack) return 0;
    return RowWrapper(labels, pictures, measure).wrap(width, rowDistance);
}

}  // namespace report

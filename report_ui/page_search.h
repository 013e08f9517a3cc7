#pragma once
// Finding a text on the report's pages. The search ignores letter case and accents
// (Greek tonos and dialytika among them) and treats the final sigma as sigma, so
// "αμοιβη" finds "ΑΜΟΙΒΗ" and "Αμοιβή". A text may run over several labels of a line.
// Digits match across the blank between thousands, and a number typed the Greek way
// finds it as printed: "234365" and "234.365,73" find "234 365.73".
#include <QList>
#include <QRectF>
#include <QString>
#include <vector>

#include "report/page.h"

namespace report_ui {

// A text folded for searching, with where each folded character came from.
struct FoldedText {
    QString text;
    std::vector<int> origin;  // index in the original text of each character of `text`
};
FoldedText FoldForSearch(const QString& text);

struct SearchHit {
    int page = 0;         // index into the pages
    QString line;         // the text of the line it was found on
    QList<QRectF> marks;  // what to mark on the page, in millimetres
};

class PageSearch {
public:
    // The pages must outlive the search.
    explicit PageSearch(const report::PageSet& pages) : m_pages(pages) {}

    // Every place the text occurs, in page and line order; at most `limit` of them.
    // A text of blanks only finds nothing.
    std::vector<SearchHit> find(const QString& text, std::size_t limit = kDefaultLimit);

    static constexpr std::size_t kDefaultLimit = 1000;

private:
    struct Line {
        int page = 0;
        QString text;
        FoldedText folded;
        std::vector<std::size_t> items;  // the page's items, left to right
        std::vector<int> starts;         // where each item's text starts in `text`
    };
    void index();
    QList<QRectF> marks(const Line& line, int from, int to) const;

    const report::PageSet& m_pages;
    std::vector<Line> m_lines;
    bool m_indexed = false;
};

}  // namespace report_ui

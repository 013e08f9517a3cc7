#include "report/page_text_lines.h"

#include <algorithm>

namespace report {
namespace {

// An item joins a line when its top lies within this share of the line's first item.
constexpr double kSameLineShare = 0.6;
// Items closer than this (millimetres) touch: no blank between their texts.
constexpr double kTouchingMM = 0.3;

}  // namespace

std::vector<PageTextLine> PageTextLines(const Page& page, bool withPictures) {
    std::vector<std::size_t> texts;
    for (std::size_t i = 0; i < page.items.size(); ++i)
        if (page.items[i].kind == PageItemKind::Text && !page.items[i].text.empty()) texts.push_back(i);
    std::stable_sort(texts.begin(), texts.end(),
                     [&](std::size_t a, std::size_t b) { return page.items[a].y < page.items[b].y; });

    std::vector<PageTextLine> lines;
    double reach = 0;  // the lowest top an item may have to join the current line
    for (const std::size_t i : texts) {
        const PageItem& item = page.items[i];
        if (lines.empty() || item.y > reach) {
            lines.push_back({item.y, item.y + item.h, {}});
            reach = item.y + kSameLineShare * std::max(item.h, 0.0);
        }
        PageTextLine& line = lines.back();
        line.items.push_back(i);
        line.bottom = std::max(line.bottom, item.y + item.h);
    }

    // A picture goes with the line it shares the most height with; one beside no line
    // is a line of its own.
    if (withPictures) {
        const std::size_t textLines = lines.size();
        for (std::size_t i = 0; i < page.items.size(); ++i) {
            const PageItem& item = page.items[i];
            if (item.kind != PageItemKind::Picture) continue;
            double best = 0;
            std::size_t chosen = textLines;
            for (std::size_t l = 0; l < textLines; ++l) {
                const double shared = std::min(lines[l].bottom, item.y + item.h) - std::max(lines[l].top, item.y);
                if (shared > best) {
                    best = shared;
                    chosen = l;
                }
            }
            if (chosen < textLines) {
                lines[chosen].items.push_back(i);
            } else {
                lines.push_back({item.y, item.y + std::max(item.h, 0.0), {i}});
            }
        }
        std::stable_sort(lines.begin(), lines.end(),
                         [](const PageTextLine& a, const PageTextLine& b) { return a.top < b.top; });
    }
    for (PageTextLine& line : lines)
        std::stable_sort(line.items.begin(), line.items.end(),
                         [&](std::size_t a, std::size_t b) { return page.items[a].x < page.items[b].x; });
    return lines;
}

JoinedLine JoinLine(const Page& page, const PageTextLine& line) {
    JoinedLine joined;
    double previousEnd = 0;
    for (std::size_t k = 0; k < line.items.size(); ++k) {
        const PageItem& item = page.items[line.items[k]];
        if (item.kind != PageItemKind::Text) {
            joined.starts.push_back(joined.text.size());
            continue;
        }
        if (k > 0 && item.x > previousEnd + kTouchingMM) joined.text += ' ';
        joined.starts.push_back(joined.text.size());
        joined.text += item.text;
        previousEnd = std::max(previousEnd, item.x + item.w);
    }
    return joined;
}

}  // namespace report

#pragma once
// The text items of laid-out pages (korvane-report --format pages) and what can be
// wrong with them: an item outside the text frame, two items on one place.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/json.h"

namespace clitest {

inline constexpr double kPageSlackMM = 0.01;  // the pages' numbers carry two decimals

struct Box {
    double x, y, w, h;
    std::string text;
};

inline double Number(const common::JsonValue& item, const char* key) {
    return item.find(key)->asNumber();
}

// The text items of every page.
inline std::vector<std::vector<Box>> TextBoxes(const common::JsonValue& pages) {
    std::vector<std::vector<Box>> out;
    for (const common::JsonValue& page : pages.find("pages")->asArray()) {
        std::vector<Box>& boxes = out.emplace_back();
        for (const common::JsonValue& item : page.find("items")->asArray()) {
            if (item.find("kind")->asString() != "text") continue;
            boxes.push_back({Number(item, "x"), Number(item, "y"), Number(item, "w"), Number(item, "h"),
                             item.find("text")->asString()});
        }
    }
    return out;
}

// What is wrong with the pages: an item outside the text frame (left, right, paper)
// or two items on one place; empty when nothing is.
inline std::vector<std::string> Faults(const std::vector<std::vector<Box>>& pages, double frameLeft, double frameRight,
                                       double paperHeight, bool overlaps) {
    std::vector<std::string> faults;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const std::string where = "page " + std::to_string(p + 1) + ": ";
        std::vector<Box> boxes = pages[p];
        for (const Box& b : boxes) {
            if (b.x < frameLeft - kPageSlackMM || b.x + b.w > frameRight + kPageSlackMM || b.y < 0 ||
                b.y + b.h > paperHeight)
                faults.push_back(where + "outside [" + std::to_string(b.x) + " + " + std::to_string(b.w) + "] \"" +
                                 b.text + "\"");
        }
        if (!overlaps) continue;
        std::sort(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) { return a.y < b.y; });
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            for (std::size_t j = i + 1; j < boxes.size() && boxes[j].y < boxes[i].y + boxes[i].h; ++j) {
                const Box& a = boxes[i];
                const Box& b = boxes[j];
                const double shared = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
                const double across = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
                if (shared > 0.5 * std::min(a.h, b.h) && across > 0.05)
                    faults.push_back(where + "\"" + a.text + "\" overlaps \"" + b.text + "\"");
            }
        }
    }
    return faults;
}

}  // namespace clitest

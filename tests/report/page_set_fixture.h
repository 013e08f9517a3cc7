#pragma once
// Small laid-out pages for the tests of the page outputs: on every page a header
// with its line, a numbered line of text, a formula line with a raised exponent
// and the root sign, two columns with an amount, and the footer's picture.
#include <string>

#include "common/cp1253.h"
#include "report/page.h"

namespace report::testing {

inline PageItem TextItem(double x, double y, double w, const std::string& text, double size = 9,
                         const std::string& font = "Courier New") {
    PageItem item;
    item.x = x;
    item.y = y;
    item.w = w;
    item.h = size * 0.35;
    item.text = text;
    item.font.name = font;
    item.font.size = size;
    return item;
}

inline PageItem PictureItem(double x, double y, double w, double h, const std::string& name) {
    PageItem item;
    item.kind = PageItemKind::Picture;
    item.x = x;
    item.y = y;
    item.w = w;
    item.h = h;
    item.picture = name;
    return item;
}

inline PageSet SamplePages(int count) {
    PageSet pages;
    for (int p = 1; p <= count; ++p) {
        Page page;
        page.number = p;
        page.items.push_back(TextItem(15, 10, 60, "ΑΜΟΙΒΕΣ Κτίριο", 8, "Arial"));
        page.items.push_back(TextItem(160, 10, 8, "Σελ. " + std::to_string(p), 8, "Arial"));
        PageItem line;
        line.kind = PageItemKind::Line;
        line.x = 16;
        line.y = 13.5;
        line.w = 180;
        page.items.push_back(line);
        page.items.push_back(TextItem(19, 30, 80, "Αμοιβή μελέτης " + std::to_string(p)));
        // A formula: "E=" with a raised "2", the root sign, then the rest.
        page.items.push_back(TextItem(19, 40, 6, "E="));
        page.items.push_back(TextItem(25, 39, 2, "2", 6));
        page.items.push_back(PictureItem(28, 40, 4, 3.2, "Kvr3root"));
        page.items.push_back(TextItem(32, 40, 20, "{x}"));
        // Two columns: a label and an amount.
        page.items.push_back(TextItem(19, 50, 30, "Σύνολο"));
        page.items.push_back(TextItem(150, 50, 25, std::to_string(1000 + p) + ".50 €"));
        page.items.push_back(PictureItem(15.5, 278.5, 5.3, 5.3, "ProgramImage"));
        page.items.push_back(TextItem(22, 279, 23, "KORVANE", 6, "Arial"));
        pages.pages.push_back(page);
    }
    return pages;
}

}  // namespace report::testing

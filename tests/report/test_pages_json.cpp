// The laid-out pages as JSON: a form that scripts rely on, so it is checked whole.
#include <gtest/gtest.h>

#include "report/pages_json.h"

using namespace report;

// Lengths are printed with at most two decimals and at least one: 20 gives 20.0, 61.2345 gives
// 61.23, 1.006 gives 1.01, and -0.001 gives 0.0 with no sign.
TEST(PagesJson, StableForm) {
    PageSet pages;
    pages.paper = {215.9, 279.4};
    Page page;
    page.number = 3;
    PageItem text;
    text.x = 20;
    text.y = 15.5;
    text.w = 61.2345;
    text.h = 3.9;
    // The quotes must come out escaped, while the Greek letters stay as UTF-8.
    text.text = "Σελ. \"3\"";
    // The style flags come out as four separate booleans.
    text.font = {"Arial", 8, kBold | kUnderline};
    text.color = kBlue;
    PageItem line;
    line.kind = PageItemKind::Line;
    line.x = 21;
    line.y = 24;
    line.w = 180;
    // The colour is written as #RRGGBB in upper-case hex.
    line.color = RgbColor(0x12, 0x34, 0x56);
    PageItem picture;
    picture.kind = PageItemKind::Picture;
    picture.x = -0.001;
    picture.y = 1.006;
    picture.w = 5.3;
    picture.h = 5.3;
    picture.picture = "Kvr3root";
    page.items = {text, line, picture};
    // A page with no items still gets an empty items array. A line carries no text or font, and a
    // picture carries only its name.
    pages.pages = {page, Page{4, {}}};
    EXPECT_EQ(
        PagesJson(pages),
        "{\"paper_mm\": [215.9, 279.4],\n"
        " \"pages\": [\n"
        "  {\"number\": 3,\n"
        "   \"items\": [\n"
        "    {\"kind\": \"text\", \"x\": 20.0, \"y\": 15.5, \"w\": 61.23, \"h\": 3.9, \"text\": \"Σελ. \\\"3\\\"\", "
        "\"font\": \"Arial\", \"size\": 8, \"bold\": true, \"italic\": false, \"underline\": true, "
        "\"strike\": false, \"color\": \"#0000FF\"},\n"
        "    {\"kind\": \"line\", \"x\": 21.0, \"y\": 24.0, \"w\": 180.0, \"h\": 0.0, \"color\": \"#123456\"},\n"
        "    {\"kind\": \"picture\", \"x\": 0.0, \"y\": 1.01, \"w\": 5.3, \"h\": 5.3, \"name\": \"Kvr3root\"}]},\n"
        "  {\"number\": 4,\n"
        "   \"items\": []}]}\n");
}

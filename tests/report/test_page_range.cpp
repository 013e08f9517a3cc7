// Page ranges as the user types them for an export or a print.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/page_range.h"

using report::ParsePageRange;

TEST(PageRange, ChosenPages) {
    struct Case {
        const char* text;
        std::vector<int> pages;  // of a report of 10 pages
    };
    // An empty or blank text chooses every page. Otherwise the pages come back sorted and without
    // duplicates, so "5-7,1,6" gives 1,5,6,7, and blanks may surround numbers and the dash.
    for (const Case& c : {Case{"", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
                          {"   ", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
                          {"1,3,5-7", {1, 3, 5, 6, 7}},
                          {" 1,2,3, 4-7", {1, 2, 3, 4, 5, 6, 7}},
                          {"7-7", {7}},
                          {"10", {10}},
                          {"5-7,1,6", {1, 5, 6, 7}},
                          {" 2 - 3 ", {2, 3}}}) {
        SCOPED_TRACE(c.text);
        std::vector<int> pages;
        std::string error;
        EXPECT_TRUE(ParsePageRange(c.text, 10, pages, error)) << error;
        EXPECT_EQ(pages, c.pages);
        EXPECT_TRUE(error.empty());
    }
}

TEST(PageRange, RefusedWithAGreekMessage) {
    struct Case {
        const char* text;
        const char* says;
    };
    // A page outside 1 to the last page is named in the message, for a range its end (12 in
    // "3-12"). For a number too long to read, only the words are checked. Any fault of form (an
    // empty item, an open or reversed range, another separator, a blank between numbers or a
    // decimal) gets the general message.
    for (const Case& c : {Case{"0", "Η σελίδα 0 δεν υπάρχει"},
                          {"11", "Η σελίδα 11 δεν υπάρχει"},
                          {"3-12", "Η σελίδα 12 δεν υπάρχει"},
                          {"99999999999999999999", "δεν υπάρχει"},
                          {"1,,3", "Λάθος περιοχή σελίδων"},
                          {"1,", "Λάθος περιοχή σελίδων"},
                          {"-3", "Λάθος περιοχή σελίδων"},
                          {"3-", "Λάθος περιοχή σελίδων"},
                          {"7-5", "Λάθος περιοχή σελίδων"},
                          {"1;3", "Λάθος περιοχή σελίδων"},
                          {"a", "Λάθος περιοχή σελίδων"},
                          {"1 2", "Λάθος περιοχή σελίδων"},
                          {"1.5", "Λάθος περιοχή σελίδων"}}) {
        SCOPED_TRACE(c.text);
        // The list starts non-empty so that the last check shows a refused text leaves it cleared.
        std::vector<int> pages{4};
        std::string error;
        EXPECT_FALSE(ParsePageRange(c.text, 10, pages, error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_TRUE(pages.empty());
    }
}

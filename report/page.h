#pragma once
// The laid-out report: pages of positioned items in millimetres from the paper's
// top-left corner, ready for any painter (screen, printer, PDF) or for a script.
// Plain values; texts are UTF-8 as they print, page numbers and dates filled in.
#include <map>
#include <string>
#include <vector>

#include "report/band.h"
#include "report/graphic_values.h"

namespace report {

// Paper size in millimetres, orientation applied.
struct PaperSize {
    double width = 210;
    double height = 297;

    bool operator==(const PaperSize&) const = default;
};

enum class PageItemKind { Text, Line, Rect, Picture };

struct PageItem {
    PageItemKind kind = PageItemKind::Text;
    double x = 0;  // millimetres from the paper's left edge
    double y = 0;  // millimetres from the paper's top edge (the top of a text's line)
    double w = 0;
    double h = 0;
    std::string text;  // UTF-8; for a Symbol-font label the characters it shows
    LabelFont font;    // the font as the settings name it; the painter maps it to a real one
    Color color = kBlack;
    double pen = 0.2;     // line width of a line or rectangle, millimetres
    std::string picture;  // a picture's name: "Kvr3root", "ProgramImage", or a key of PageSet::pictures

    bool operator==(const PageItem&) const = default;
};

struct Page {
    int number = 1;  // the page counter as printed
    std::vector<PageItem> items;

    bool operator==(const Page&) const = default;
};

struct PageSet {
    PaperSize paper;
    std::vector<Page> pages;
    // Pictures that come with the settings (the header picture), by item name.
    std::map<std::string, PictureRecord> pictures;

    bool operator==(const PageSet&) const = default;
};

// The moment a report is printed; given by the caller so that output can be repeated.
struct PrintDateTime {
    int year = 2000;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const PrintDateTime&) const = default;
};

// "dd/MM/yyyy HH:mm:ss", the program's date format with the time.
std::string FormatPrintDateTime(const PrintDateTime& at);

}  // namespace report

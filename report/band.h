#pragma once
// The printed report as the composer hands it to the paginator: a chain of bands,
// each a block of report lines that prints as a unit, holding labels and pictures
// placed in millimetres from the band's top-left corner. Plain values, no drawing.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "report/rich_text.h"

namespace report {

// A font as a label asks for it. The painting layer maps the name to a real font.
struct LabelFont {
    std::string name = "Courier New";  // cp1253: "Courier New", "Arial", "Symbol", ...
    double size = 9;                   // points
    FontStyles style = kNoStyle;
    std::uint8_t charset = kGreekCharset;
    bool fixedPitch = false;

    bool operator==(const LabelFont&) const = default;
};

// One text label. Its width and height come from the text measurement the composer
// was given, so that the paginator and the painter agree with the composer.
struct BandLabel {
    double left = 0;  // millimetres from the band's left edge (the left margin)
    double top = 0;   // millimetres from the band's top
    double width = 0;
    double height = 0;
    std::string text;  // bytes as printed: cp1253, or Symbol-font bytes when font.name is "Symbol"
    LabelFont font;
    Color color = kBlack;
    bool transparent = true;
    // Right-aligned at the text edge (the caller has already computed left from it).
    bool rightAligned = false;
    int line = 0;  // the band line it belongs to, 0 for the first

    bool operator==(const BandLabel&) const = default;
};

// The cube-root sign that formula lines draw before their second cell.
inline constexpr std::string_view kCubeRootPicture = "Kvr3root";

// A picture of the shared picture store, by name ("Kvr3root": the cube-root sign).
struct BandPicture {
    double left = 0;  // millimetres
    double top = 0;
    double width = 0;
    double height = 0;
    std::string name;
    bool stretch = true;
    bool transparent = true;
    int line = 0;  // the band line it belongs to

    bool operator==(const BandPicture&) const = default;
};

// No band is taller than this (millimetres); its lines keep their full height in contentHeight.
inline constexpr double kMaxBandHeightMM = 290;

struct Band {
    int kind = 0;       // the bar line that closed it: 0, 5, 6, 7, 9, 10, 17
    double height = 0;  // millimetres
    // The height its lines need, (lines + space above) x lineDistance: unlike height, never
    // cut at kMaxBandHeightMM nor 0 for kind 17. Labels below height are not lost: a band
    // that does not fit a page is broken between lines (line i starts at i x lineDistance).
    double contentHeight = 0;
    double lineDistance = 0;     // millimetres between the tops of two lines of this band
    bool newPageBefore = false;  // a page break before the band ("$" as its first line)
    bool forceNewPage = false;   // starts on a new page (kind 17)
    bool mayBreak = false;       // may be split across pages (kind 17)
    bool linkedToNext = false;   // prints on the same page as the band after it (before a kind 7)
    int tag = 0;                 // the kind for kinds 5 and 6, else 0
    std::vector<BandLabel> labels;
    std::vector<BandPicture> pictures;

    bool operator==(const Band&) const = default;
};

// What the composer needs to know of fonts: label sizes in millimetres.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    // Width of the text (bytes as printed) in the font, in millimetres.
    virtual double textWidth(const std::string& text, const LabelFont& font) = 0;
    // Height of a line of the font (ascent + descent), in millimetres.
    virtual double lineHeight(const LabelFont& font) = 0;
};

}  // namespace report

#pragma once
// The printed report as the composer hands it to the paginator: a chain of bands,
// each a block of report lines that prints as a unit, holding labels and pictures
// placed in millimetres from the band's top-left corner. Plain values, no drawing.
#include <cstdint>
#include <string>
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

    bool operator==(const BandLabel&) const = default;
};

// A picture of the shared picture store, by name ("Kvr3root": the cube-root sign).
struct BandPicture {
    double left = 0;  // millimetres
    double top = 0;
    double width = 0;
    double height = 0;
    std::string name;
    bool stretch = true;
    bool transparent = true;

    bool operator==(const BandPicture&) const = default;
};

struct Band {
    int kind = 0;                // the bar line that closed it: 0, 5, 6, 7, 9, 10, 17
    double height = 0;           // millimetres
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

#pragma once
// The printed layout of one report line: the line is cut into segments (cells, runs
// with sub-codes), each segment into pieces around its formula signs (roots, exponents,
// infinity, sums, raised hyphens), and every piece becomes one label placed after the
// one before it.
#include <string>
#include <string_view>

#include "report/band.h"
#include "report/markup.h"

namespace report {

class TProgramComputationUnit;

class BandLineLayout {
public:
    // bandFont: the font every label starts from; sizeIndex picks the code sizes;
    // the composer gives the text width and decides what red text becomes.
    BandLineLayout(const TProgramComputationUnit& composer, const LabelFont& bandFont, int sizeIndex,
                   TextMeasure& measure, Color redSubstitute);

    // Adds the labels (and the cube-root sign) of one line of the band, whose text
    // starts y millimetres below the band's top.
    void layOut(std::string_view line, int lineIndex, double y, Band& band);

    // Every size of the lines laid out after it times this (a band set tighter to fit
    // the text width), rounded to half points as a word processor keeps them.
    void setScale(double scale) { m_scale = scale; }
    // The text width, millimetres: where a right-aligned amount ends (2 mm inside it).
    void setTextWidth(double width) { m_textWidth = width; }

    // How a segment's labels are made: the first cell or the only text of a line, a
    // cell after "@" or "&", or a cell after "\" with its own sub-code.
    enum SegmentType { kFirstSegment = 0, kCellSegment = 1, kSubCodeSegment = 5 };

private:
    struct Segment {
        std::string text;  // code byte first
        SegmentType type;
    };

    void formula(std::string text);
    void root(std::string text);
    // The text cut at every mark, each cut followed by the sign in the Symbol font.
    void cutAtSign(std::string text, char mark, char signByte, bool exponentsInPieces);
    void exponents(std::string text, int limit, bool roots);
    void raisedHyphens(const std::string& text);
    void label(std::string text, bool raisedHyphen = false, bool transparent = false);

    const TProgramComputationUnit& m_composer;
    LabelFont m_bandFont;
    int m_sizeIndex;
    TextMeasure& m_measure;
    Color m_redSubstitute;
    double m_scale = 1;
    double m_textWidth = 180;

    // The line being laid out.
    Band* m_band = nullptr;
    int m_lineIndex = 0;
    char m_lineCode = 0;
    double m_y = 0;
    double m_x = 0;  // where the next label goes, millimetres from the left text edge
    double m_lastHeight = 0;
    // The segment being laid out.
    SegmentType m_type = kFirstSegment;
    bool m_firstPiece = true;      // its first label is indented by its code
    bool m_rootsInSegment = true;  // "©" is a root sign (not in a text that names the maker)
};

}  // namespace report

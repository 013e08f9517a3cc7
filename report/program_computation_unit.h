#pragma once
// The page composer of the printed report: it groups report lines into bands (blocks
// of lines that print as a unit, closed by bar lines) and lays every line out as
// labels placed in millimetres, ready for the paginator.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "report/band.h"
#include "report/markup.h"
#include "report/stream_component.h"

namespace report {

class TProgramComputationUnit : public TStreamComponent {
public:
    explicit TProgramComputationUnit(common::MessageSink& sink);

    std::string_view className() const override { return "TProgramComputationUnit"; }
    void visitProperties(PropertyVisitor& visitor) override;

    // No bands, no lines.
    void ClearRepStringsforNewStart();
    // Clears everything and opens the first band: with an empty title a band of height 0
    // (kind 10); with a title, the title (code "4") and an empty line as a band of kind 0.
    void StartReport(std::string_view title = {});
    // Appends report lines, closing a band at every bar line and after the last line.
    // A line "][" ends the reading when continueFlag is 0; otherwise it counts as " ".
    // Returns the number of bands before the call.
    int AddReportLines(const std::vector<std::string>& lines, int continueFlag);

    // Every band laid out. reportFont is the page form's font (its size picks the size
    // index of the codes); lineDistanceMM is the page setting, taken within 2..20 mm, the
    // range the setup offers, so that a damaged setting cannot pile lines on one another.
    // Red text follows LabelPrint with the given substitute.
    // Lines are made to fit textWidthMM (QReportpageWidthMM when not given): a band
    // whose lines would pass it is set tighter, in half points down to three quarters
    // of the report font's size (never below 6 points), and a line that still does not
    // fit continues on further rows of the band (see WrapLine).
    std::vector<Band> BuildBands(const LabelFont& reportFont, int lineDistanceMM, TextMeasure& measure,
                                 Color redSubstitute = RedSubstitute()) const;
    std::vector<Band> BuildBands(const LabelFont& reportFont, int lineDistanceMM, TextMeasure& measure,
                                 Color redSubstitute, double textWidthMM) const;

    // The number of band lines; a page form prints only when there are some.
    int LineCount() const { return static_cast<int>(m_bandLines.size()); }
    int NumberofBands() const { return static_cast<int>(m_bandKinds.size()); }

    // What red text becomes when it is printed: the substitute colour (struck out too
    // when that is black, gray or silver), black unless QRLabelRedifRed, and struck out
    // alone when QRLabelStrictedifRed. Labels of any other colour are left alone.
    void LabelPrint(BandLabel& label, Color redSubstitute) const;

    // The band lines and kinds as composed, for inspection.
    const std::vector<std::string>& bandLines() const { return m_bandLines; }
    // Lines of band k (0-based): from bandStart(k) up to bandStart(k + 1).
    int bandStart(int k) const { return m_bandStarts[static_cast<std::size_t>(k)]; }
    int bandKind(int k) const { return m_bandKinds[static_cast<std::size_t>(k)]; }

    bool QRLabelRedifRed = true;            // red text prints red (the page setting PrintErrorRed)
    bool QRLabelStrictedifRed = false;      // red text prints struck out
    std::int32_t QReportpageWidthMM = 180;  // width of the text area, millimetres

    // The kinds of band, chosen by the bar line that closes it.
    static constexpr int kPlainBand = 0;
    static constexpr int kDenseBand = 5;       // "|-": three quarters of the line distance
    static constexpr int kDenserBand = 6;      // "|=": three fifths, small plain runs
    static constexpr int kKeepWithBefore = 7;  // "||": prints on the page of the band before
    static constexpr int kNoSpaceAbove = 9;    // "|^"
    static constexpr int kOpeningBand = 10;    // height 0, opens a report without title
    static constexpr int kNewPageBand = 17;    // "|#": starts a page, may break across pages

private:
    void closeBand(int kind);

    // Band lines, each band ended by a plain bar line; band k holds the lines from
    // m_bandStarts[k] to m_bandStarts[k + 1]. Growing tables: the largest report has
    // some 35 000 lines.
    std::vector<std::string> m_bandLines;
    std::vector<int> m_bandStarts;
    std::vector<std::uint8_t> m_bandKinds;
};

}  // namespace report

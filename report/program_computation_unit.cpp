/*
 * Collects report lines into bands and lays those bands out for pagination. AddReportLines appends
 * raw lines to m_bandLines, and each bar line closes a band: it records the band's kind in
 * m_bandKinds and the index where the next band starts in m_bandStarts. Band k therefore spans
 * m_bandStarts[k] up to m_bandStarts[k+1] and ends with its bar line. BuildBands turns each span
 * into a Band: a line distance from the kind, labels laid out by BandLineLayout, the whole band
 * set tighter when lines overflow, then wrapped rows and a height.
 */
#include "report/program_computation_unit.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "report/band_line_layout.h"
#include "report/line_fit.h"
#include "report/property_visitor.h"

namespace report {
namespace {

constexpr std::string_view kBarLine = "|";
constexpr std::string_view kEndOfReport = "][";
constexpr double kSpaceAboveLines = 0.2;  // of a line distance, added to a band's height
// The line distances the report setup offers, millimetres.
constexpr int kMinLineDistanceMM = 2;
constexpr int kMaxLineDistanceMM = 20;
// Dense bands shrink the line distance to 0.75 of it, never below 3 mm; denser bands shrink it to
// 0.6, never below 2.5 mm. Example: 5 mm gives 3.75 mm and 3 mm.
constexpr double kDenseLineShare = 0.75, kDenseMinMM = 3;
constexpr double kDenserLineShare = 0.6, kDenserMinMM = 2.5;
constexpr double kTildeLineTopMM = 1;  // "~" lines of dense bands, from their slot's top

// Any bar line not listed, such as a lone bar, closes a plain band; "|$" is handled before this is
// called.
int BarLineKind(const std::string& line) {
    if (line == "||") return TProgramComputationUnit::kKeepWithBefore;
    if (line == "|-") return TProgramComputationUnit::kDenseBand;
    if (line == "|=") return TProgramComputationUnit::kDenserBand;
    if (line == "|#") return TProgramComputationUnit::kNewPageBand;
    if (line == "|^") return TProgramComputationUnit::kNoSpaceAbove;
    return TProgramComputationUnit::kPlainBand;
}

// The size index whose plain text has the report font's size; 0 when none has.
int SizeIndexOf(const LabelFont& font) {
    // Sizes 1 to 4 are tried in order, so the lowest matching index wins.
    for (int i = 1; i <= 4; ++i) {
        if (CodeFontSize(' ', i) == font.size) return i;
    }
    return 0;
}

}  // namespace

TProgramComputationUnit::TProgramComputationUnit(common::MessageSink& sink) : TStreamComponent(sink) {
    ClearRepStringsforNewStart();
}

// The three fields are passed to the visitor after the base class's own properties, under their
// member names.
void TProgramComputationUnit::visitProperties(PropertyVisitor& visitor) {
    TStreamComponent::visitProperties(visitor);
    visitor.boolean("QRLabelRedifRed", QRLabelRedifRed);
    visitor.boolean("QRLabelStrictedifRed", QRLabelStrictedifRed);
    visitor.integer("QReportpageWidthMM", QReportpageWidthMM);
}

void TProgramComputationUnit::ClearRepStringsforNewStart() {
    m_bandLines.clear();
    m_bandKinds.clear();
    // The single 0 is where the first band starts. Each closeBand adds the next start, so
    // m_bandStarts always has one more entry than m_bandKinds.
    m_bandStarts.assign(1, 0);
}

void TProgramComputationUnit::StartReport(std::string_view title) {
    ClearRepStringsforNewStart();
    // Without a title, an opening band holding only its bar line is closed. BuildBands gives that
    // kind zero line distance and no space, so the band takes no height.
    if (title.empty()) {
        closeBand(kOpeningBand);
        return;
    }
    // The title line gets the character 4 in front and an empty line after it, so the title band
    // has three lines counting its bar.
    m_bandLines.push_back("4" + std::string(title));
    m_bandLines.emplace_back();
    closeBand(kPlainBand);
}

void TProgramComputationUnit::closeBand(int kind) {
    // The bar line stays in the band as its last line; BuildBands gives it a slot in the height
    // but lays nothing out for it.
    m_bandLines.emplace_back(kBarLine);
    m_bandKinds.push_back(static_cast<std::uint8_t>(kind));
    m_bandStarts.push_back(static_cast<int>(m_bandLines.size()));
}

// Returns the band count before the call, which is the index of the first band these lines
// produce.
int TProgramComputationUnit::AddReportLines(const std::vector<std::string>& lines, int continueFlag) {
    const int before = NumberofBands();
    m_bandLines.reserve(m_bandLines.size() + lines.size() + 1);
    for (const std::string& line : lines) {
        // With continueFlag 0, the end marker stops reading the remaining lines; otherwise the
        // marker is kept as a line holding one blank.
        if (line == kEndOfReport) {
            if (continueFlag == 0) break;
            m_bandLines.emplace_back(" ");
            continue;
        }
        if (line.empty() || line.front() != '|') {
            m_bandLines.push_back(line);
            continue;
        }
        // The page-break mark closes the band before it and opens the next band with a $ line,
        // which BuildBands reads as newPageBefore.
        if (line == "|$") {
            closeBand(kPlainBand);
            m_bandLines.emplace_back("$");  // the next band starts a page
            continue;
        }
        closeBand(BarLineKind(line));
    }
    // A final plain band is always closed, even for empty input or input ending in a bar line, so
    // each call adds at least one band.
    closeBand(kPlainBand);
    return before;
}

std::vector<Band> TProgramComputationUnit::BuildBands(const LabelFont& reportFont, int lineDistanceMM,
                                                      TextMeasure& measure, Color redSubstitute) const {
    return BuildBands(reportFont, lineDistanceMM, measure, redSubstitute, QReportpageWidthMM);
}

namespace {

struct LaidLine {
    std::vector<BandLabel> labels;
    std::vector<BandPicture> pictures;
};

}  // namespace

std::vector<Band> TProgramComputationUnit::BuildBands(const LabelFont& reportFont, int lineDistanceMM,
                                                      TextMeasure& measure, Color redSubstitute,
                                                      double textWidthMM) const {
    LabelFont bandFont = reportFont;
    bandFont.charset = kGreekCharset;
    bandFont.fixedPitch = false;
    BandLineLayout layout(*this, bandFont, SizeIndexOf(reportFont), measure, redSubstitute);
    layout.setTextWidth(textWidthMM);
    // Example: a line distance of 1 is raised to 2 mm, and 25 is lowered to 20 mm.
    const double lineDistance = std::clamp(lineDistanceMM, kMinLineDistanceMM, kMaxLineDistanceMM);
    // A font size of 0 or less is treated as 8 points, so the scale below never divides by zero.
    const double reportPoints = reportFont.size > 0 ? reportFont.size : 8;
    const double tightest = TightestPoints(reportPoints);

    std::vector<Band> bands(m_bandKinds.size());
    std::vector<LaidLine> lines, trial;
    for (std::size_t k = 0; k < bands.size(); ++k) {
        Band& band = bands[k];
        band.kind = m_bandKinds[k];
        double d = lineDistance;
        double space = kSpaceAboveLines;
        switch (band.kind) {
            case kDenseBand:
                d = std::max(kDenseMinMM, kDenseLineShare * d);
                break;
            case kDenserBand:
                d = std::max(kDenserMinMM, kDenserLineShare * d);
                break;
            case kNoSpaceAbove:
                space = 0;
                break;
            case kOpeningBand:
                d = 0;
                space = 0;
                break;
            default:
                break;
        }
        const int first = m_bandStarts[k];
        const int count = m_bandStarts[k + 1] - first;
        band.lineDistance = d;
        // A || band marks the band before it as linked to itself, so the two print on one page
        // when together they fit.
        if (band.kind == kKeepWithBefore && k > 0) bands[k - 1].linkedToNext = true;
        if (band.kind == kDenseBand || band.kind == kDenserBand) band.tag = band.kind;
        const std::string& firstLine = m_bandLines[static_cast<std::size_t>(first)];
        // A first line starting with $ marks a page break before the band, as the handling of |$
        // arranges.
        band.newPageBefore = !firstLine.empty() && firstLine.front() == '$';

        // The closing bar line takes its place in the height but prints nothing.
        const auto layOutAt = [&](double points, std::vector<LaidLine>& out) {
            layout.setScale(points / reportPoints);
            out.assign(static_cast<std::size_t>(std::max(0, count - 1)), LaidLine{});
            for (int i = 0; i + 1 < count; ++i) {
                const std::string& line = m_bandLines[static_cast<std::size_t>(first + i)];
                const bool dense = band.kind == kDenseBand || band.kind == kDenserBand;
                const double y =
                    (dense && !line.empty() && line.front() == '~') ? kTildeLineTopMM + i * d : 0.5 * d + i * d;
                // A scratch band carries the kind into the layout and is emptied into the laid
                // line.
                Band scratch;
                scratch.kind = band.kind;
                layout.layOut(line, i, y, scratch);
                out[static_cast<std::size_t>(i)] = {std::move(scratch.labels), std::move(scratch.pictures)};
            }
        };
        const auto fits = [textWidthMM](const LaidLine& line) {
            return LineExtent(line.labels, line.pictures) <= textWidthMM + 1e-6;
        };
        layOutAt(reportPoints, lines);
        if (!std::all_of(lines.begin(), lines.end(), fits)) {
            // The band is set tighter, all its lines alike so that its columns stay
            // aligned, until every line fits that can fit at the tightest size.
            layOutAt(tightest, trial);
            // A line that overflows even at the tightest size is marked to wrap, so it does not
            // hold the whole band back from a size at which the other lines fit.
            std::vector<bool> wraps(lines.size());
            for (std::size_t i = 0; i < lines.size(); ++i) wraps[i] = !fits(trial[i]);
            const auto allFit = [&](const std::vector<LaidLine>& laid) {
                for (std::size_t i = 0; i < laid.size(); ++i)
                    if (!wraps[i] && !fits(laid[i])) return false;
                return true;
            };
            if (!allFit(lines)) {
                // Sizes step down from the report size, and the first size at which every
                // non-wrapping line fits is kept. Otherwise trial stays at the tightest layout.
                for (double points = reportPoints - kTighterStepPoints; points > tightest + 1e-9;
                     points -= kTighterStepPoints) {
                    std::vector<LaidLine> tighter;
                    layOutAt(points, tighter);
                    if (allFit(tighter)) {
                        trial = std::move(tighter);
                        break;
                    }
                }
                lines = std::move(trial);
            }
        }
        int added = 0;
        for (LaidLine& line : lines) {
            // WrapLine returns the extra rows it added. Each later line is pushed down by that
            // many line distances, so wrapped rows do not overlap the next line.
            const int rows = WrapLine(line.labels, line.pictures, textWidthMM, d, measure);
            for (BandLabel& label : line.labels) label.top += added * d;
            for (BandPicture& picture : line.pictures) picture.top += added * d;
            added += rows;
            std::move(line.labels.begin(), line.labels.end(), std::back_inserter(band.labels));
            std::move(line.pictures.begin(), line.pictures.end(), std::back_inserter(band.pictures));
        }
        // The height counts every line including the bar, the wrapped rows and the space above.
        // Example: three lines with the bar, one wrapped row, space 0.2 and d 4 give (3+1+0.2)*4 =
        // 16.8 mm. The height is then capped at kMaxBandHeightMM, while contentHeight keeps the
        // full value.
        band.contentHeight = (count + added + space) * d;
        band.height = std::min(band.contentHeight, kMaxBandHeightMM);
        // A |# band takes no height of its own; it only forces a new page and may break.
        if (band.kind == kNewPageBand) {
            band.forceNewPage = true;
            band.mayBreak = true;
            band.height = 0;
        }
    }
    layout.setScale(1);
    return bands;
}

void TProgramComputationUnit::LabelPrint(BandLabel& label, Color redSubstitute) const {
    // Only red labels change. QRLabelRedifRed keeps the substitute's colour instead of black, and
    // QRLabelStrictedifRed forces strike-out in place of the substitute's style.
    if (label.color != kRed) return;
    RunAttributes attributes;
    attributes.color = label.color;
    attributes.style = label.font.style;
    ApplyRedSubstitute(attributes, redSubstitute);
    label.color = QRLabelRedifRed ? attributes.color : kBlack;
    label.font.style = QRLabelStrictedifRed ? kStrikeOut : attributes.style;
}

}  // namespace report

/*
 * Turns a page size and margins in millimetres into RTF twip control words, and inserts them at
 * top level before the document's first paragraph or plain-format word; any other input is
 * returned unchanged.
 */
#include "report/rtf_page_setup.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>

#include "report/page_frame.h"
#include "report/report_page.h"

namespace report {
namespace {

// This is 1440 twips per inch over 25.4 mm per inch; A4's 210 mm becomes lround(11905.5) = 11906,
// and negative values clamp to 0.
constexpr double kTwipsPerMM = 1440 / 25.4;

std::string Twips(double mm) {
    return std::to_string(std::lround(std::max(0.0, mm) * kTwipsPerMM));
}

// A word matches only when no letter follows it, so "par" fails on "\pard" and "pard" needs its
// own check.
bool StartsWord(std::string_view rtf, std::size_t at, std::string_view word) {
    if (rtf.compare(at, word.size(), word) != 0) return false;
    const std::size_t end = at + word.size();
    return end == rtf.size() || !std::isalpha(static_cast<unsigned char>(rtf[end]));
}

}  // namespace

std::string RtfPageSetUpWords(const PaperSize& paper, double leftMM, double rightMM, double topMM, double bottomMM) {
    std::string words = "\\paperw" + Twips(paper.width) + "\\paperh" + Twips(paper.height) + "\\margl" + Twips(leftMM) +
                        "\\margr" + Twips(rightMM) + "\\margt" + Twips(topMM) + "\\margb" + Twips(bottomMM);
    if (paper.width > paper.height) words += "\\landscape";
    return words;
}

std::string RtfPageSetUpWords(const TReportPage& page, PaperSize printerPaper) {
    return RtfPageSetUpWords(PaperOf(page.Paper, page.Orientation, printerPaper), page.LeftMarginMM, page.RightMarginMM,
                             page.TopMarginMM, page.BottomMarginMM);
}

std::string WithRtfPageSetUp(const std::string& rtf, const std::string& words) {
    if (rtf.rfind("{\\rtf", 0) != 0 || words.empty()) return rtf;
    int depth = 0;
    for (std::size_t at = 0; at < rtf.size(); ++at) {
        const char c = rtf[at];
        if (c == '\\') {
            // Depth 1 is the outer group alone, so the same words inside the font or colour tables
            // are passed over.
            if (depth == 1 && (StartsWord(rtf, at + 1, "par") || StartsWord(rtf, at + 1, "pard") ||
                               StartsWord(rtf, at + 1, "sectd") || StartsWord(rtf, at + 1, "plain")))
                return rtf.substr(0, at) + words + "\r\n" + rtf.substr(at);
            // Skipping the next byte keeps "\\", "\{" and "\}" from counting as a control start or
            // a brace.
            ++at;  // an escaped byte or the first letter of a word
        } else if (c == '{') {
            ++depth;
        } else if (c == '}') {
            if (--depth <= 0) break;
        }
    }
    return rtf;
}

}  // namespace report

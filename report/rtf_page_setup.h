#pragma once
// The printed report's page set-up carried into an RTF document for a word processor:
// paper, orientation and margins, so that its lines are laid on the report's page and
// not on the word processor's own default one.
#include <string>

#include "report/page.h"

namespace report {

class TReportPage;

// Document words of the page: "\paperw..\paperh..\margl..\margr..\margt..\margb.."
// (twips), and "\landscape" for a paper wider than high.
std::string RtfPageSetUpWords(const PaperSize& paper, double leftMM, double rightMM, double topMM, double bottomMM);
// The words of the page settings: their paper and orientation (the printer's default,
// given, for the papers that print on it) and their four margins (none below 0).
std::string RtfPageSetUpWords(const TReportPage& page, PaperSize printerPaper);

// The document with the words where its text begins: before the first paragraph
// word of the outer group, after the font, colour and information tables. A text
// that is no RTF document comes back as it was.
std::string WithRtfPageSetUp(const std::string& rtf, const std::string& words);

}  // namespace report

#pragma once
// The export option word RepInt2 of the page settings: how the report setup
// dialog keeps the choices of its export tab in one 32-bit integer read as
// decimal digits. No output applies the word; it is stored and shown again.
//
//   RepInt2 mod 100      compression code: 0 maximum, 1 none, 2 normal
//   hundreds digit       embedded fonts: 0 partial, 1 full, 2 all (extra fonts)
//   thousands digit      1: the exported file is not opened afterwards
//   ten-thousands digit  1: the PDF export writes PDF/A-1b, for archiving (0 in older files)
//   RepInt2 div 100000   text mode of the word-processor export: 9 edit mode, 0 blocks
#include <cstdint>

namespace report {

std::int32_t EncodeExportOptions(int compressionCode, int fontChoice, int viewerFlag, int textMode, int archival = 0);

// The word's digits with truncating division; E is the rest below 100.
struct ExportOptionDigits {
    std::int32_t A = 0;  // text mode
    std::int32_t B = 0;  // PDF/A flag
    std::int32_t C = 0;  // viewer flag
    std::int32_t D = 0;  // font choice
    std::int32_t E = 0;  // compression code
    bool operator==(const ExportOptionDigits&) const = default;
};
ExportOptionDigits SplitExportOptions(std::int32_t word);

// The export tab's controls. Items are listed in the order the dialog shows them:
// compression "no", "normal", "maximum"; fonts "partial", "full", "all";
// text export "blocks", "edit mode"; PDF/A.
struct ExportTabChoice {
    int compressionItem = 2;  // -1: none selected
    int fontItem = 0;
    bool openViewer = true;  // both viewer boxes (PDF and Word) ticked
    int textItem = 0;
    bool archivalPdf = false;  // the PDF export writes PDF/A-1b
    bool operator==(const ExportTabChoice&) const = default;
};

inline constexpr int kCompressionNone = 0;
inline constexpr int kCompressionNormal = 1;
inline constexpr int kCompressionMaximum = 2;
inline constexpr int kFontsPartial = 0;
inline constexpr int kFontsFull = 1;
inline constexpr int kFontsAll = 2;
inline constexpr int kTextBlocks = 0;
inline constexpr int kTextEditMode = 1;

ExportTabChoice ExportTabFromWord(std::int32_t word);
std::int32_t ExportWordFromTab(const ExportTabChoice& choice);

}  // namespace report

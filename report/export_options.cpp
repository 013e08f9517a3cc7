/*
 * Packs the export tab's choices into the decimal digits of one integer and unpacks them again.
 */
#include "report/export_options.h"

namespace report {

std::int32_t EncodeExportOptions(int compressionCode, int fontChoice, int viewerFlag, int textMode, int archival) {
    // Compression code 2, fonts 1, no viewer, edit mode and PDF/A give 2 + 100 + 1000 + 10000 +
    // 900000 = 911102.
    return compressionCode + 100 * fontChoice + 1000 * viewerFlag + 10000 * archival + 100000 * textMode;
}

ExportOptionDigits SplitExportOptions(std::int32_t word) {
    ExportOptionDigits d;
    // 64 bits, so that words near the 32-bit limits leave no overflow in the subtractions.
    std::int64_t rest = word;
    // 911102 splits into A 9, B 1, C 1, D 1 and E 2. A negative word truncates towards zero, so -5
    // gives E -5 and zeros elsewhere.
    d.A = static_cast<std::int32_t>(rest / 100000);
    rest -= 100000LL * d.A;
    d.B = static_cast<std::int32_t>(rest / 10000);
    rest -= 10000LL * d.B;
    d.C = static_cast<std::int32_t>(rest / 1000);
    rest -= 1000LL * d.C;
    d.D = static_cast<std::int32_t>(rest / 100);
    rest -= 100LL * d.D;
    d.E = static_cast<std::int32_t>(rest);
    return d;
}

ExportTabChoice ExportTabFromWord(std::int32_t word) {
    const ExportOptionDigits d = SplitExportOptions(word);
    ExportTabChoice c;
    // Codes other than 1 and 2 read as maximum and a font digit outside 0..2 reads as partial, so
    // any word yields valid items.
    c.compressionItem = d.E == 1 ? kCompressionNone : d.E == 2 ? kCompressionNormal : kCompressionMaximum;
    c.fontItem = d.D >= 0 && d.D <= 2 ? d.D : kFontsPartial;
    c.openViewer = d.C != 1;
    c.textItem = d.A == 9 ? kTextEditMode : kTextBlocks;
    c.archivalPdf = d.B == 1;
    return c;
}

std::int32_t ExportWordFromTab(const ExportTabChoice& choice) {
    // No selection (-1) is stored as code 0, which reads back as maximum.
    const int compression = choice.compressionItem == kCompressionNone     ? 1
                            : choice.compressionItem == kCompressionNormal ? 2
                                                                           : 0;
    const int font = choice.fontItem >= 0 && choice.fontItem <= 2 ? choice.fontItem : 0;
    return EncodeExportOptions(compression, font, choice.openViewer ? 0 : 1, choice.textItem == kTextEditMode ? 9 : 0,
                               choice.archivalPdf ? 1 : 0);
}

}  // namespace report

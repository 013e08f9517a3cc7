/*
 * Rewrites an RTF text token by token, replacing the number of every "\fs" word that has one and
 * copying every other token's text unchanged.
 */
#include "report/rtf_font_size.h"

#include "report/rtf_tokenizer.h"

namespace report {

std::string RtfWithFontSize(std::string_view rtf, int halfPoints) {
    std::string out;
    out.reserve(rtf.size());
    const std::string size = "\\fs" + std::to_string(halfPoints);
    RtfTokenizer tokens(rtf);
    for (RtfToken t = tokens.next(); t.kind != RtfToken::Kind::End; t = tokens.next()) {
        if (t.kind == RtfToken::Kind::ControlWord && t.word == "fs" && t.hasParameter) {
            out += size;
            // Keeps the delimiting space the token carried, so the following text stays separate
            // from the new control word.
            if (t.text.back() == ' ') out += ' ';
        } else {
            out += t.text;
        }
    }
    return out;
}

}  // namespace report

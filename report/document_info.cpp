/*
 * Builds a fee report's document properties from the project's title and office lines, trimming
 * blanks and converting the cp1253 texts to UTF-8.
 */
#include "report/document_info.h"

#include "common/cp1253.h"
#include "fees/project.h"

namespace report {
namespace {

// Name lines 4-6 of a project are its office's.
constexpr std::size_t kFirstOfficeLine = 3;
constexpr std::size_t kOfficeLines = 3;

// Only spaces are trimmed, and an all-blank text becomes empty.
std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string OfficeText(const fees::TkvrPROJECT& project) {
    std::string office;
    // Lines that are only blanks are skipped: "Office A", "  ", "Athens" give "Office A, Athens".
    for (std::size_t i = kFirstOfficeLine; i < kFirstOfficeLine + kOfficeLines; ++i) {
        const std::string line = Trimmed(project.NameTexts[i].text());
        if (line.empty()) continue;
        if (!office.empty()) office += ", ";
        office += line;
    }
    return office;
}

DocumentInfo FeeReportDocumentInfo(const fees::TkvrPROJECT& project) {
    DocumentInfo info;
    info.title = common::Cp1253ToUtf8(Trimmed(project.Title.text()));
    info.author = common::Cp1253ToUtf8(OfficeText(project));
    return info;
}

}  // namespace report

#pragma once
// What a written document says of itself, in the properties a PDF viewer or a word
// processor shows: the project's title, the office that made it, what it is and the
// program that wrote it. The office text is also what the page footer prints by
// default.
#include <string>

#include "common/version.h"

namespace fees {
class TkvrPROJECT;
}

namespace report {

// The subject of every fee report document (UTF-8).
inline constexpr const char* kFeeReportSubject = "Τεύχος προεκτιμώμενων αμοιβών";

struct DocumentInfo {  // UTF-8
    std::string title;
    std::string author;
    std::string subject = kFeeReportSubject;
    std::string creator = std::string("korvane ") + common::kVersionText;
    std::string keywords = "korvane";
};

// The project's office lines that are filled in, joined by ", " (cp1253); empty
// when there are none.
std::string OfficeText(const fees::TkvrPROJECT& project);

// The document of a project's fee report: its title, its office as the author.
DocumentInfo FeeReportDocumentInfo(const fees::TkvrPROJECT& project);

}  // namespace report

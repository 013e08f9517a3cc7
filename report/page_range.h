#pragma once
// A page range as the user types it: page numbers and ranges separated by commas,
// "1,3,5-7"; blanks are allowed, an empty text means every page.
#include <string>
#include <string_view>
#include <vector>

namespace report {

// The chosen pages (1-based, ascending, each once). False with a Greek message
// (UTF-8) when the text is not a page range or names a page outside 1..pageCount.
bool ParsePageRange(std::string_view text, int pageCount, std::vector<int>& pages, std::string& error);

// Whether the text is a page range at all, whatever pages the report has; false
// with the message of ParsePageRange for a malformed text.
bool PageRangeWellFormed(std::string_view text, std::string& error);

}  // namespace report

#pragma once
// Changing every font size of an RTF text in the text itself, so that what is saved
// or handed on matches what the box shows.
#include <string>
#include <string_view>

namespace report {

// The RTF text with every font size ("\fs" with a number) set to the given
// half-points, for a document whose whole text was given one size. Everything
// else, escapes and binary data included, is copied byte for byte.
std::string RtfWithFontSize(std::string_view rtf, int halfPoints);

}  // namespace report

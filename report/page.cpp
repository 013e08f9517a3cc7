/*
 * Formats a print moment as day-first date and time text, each field zero-padded to its width.
 */
#include "report/page.h"

#include <cstdio>

namespace report {

std::string FormatPrintDateTime(const PrintDateTime& at) {
    char text[64];
    // A value wider than its field, such as a five-digit year, prints in full rather than being
    // cut.
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", at.day, at.month, at.year, at.hour, at.minute,
                  at.second);
    return text;
}

}  // namespace report

/*
 * Copies every field the entry declares from another entry, sharing the composer pointer rather
 * than owning it.
 */
#include "report/report_attr.h"

namespace report {

void TReportAttr::Assign(const TReportAttr& other) {
    pageFormClass = other.pageFormClass;
    composerClass = other.composerClass;
    composer = other.composer;
    entryName = other.entryName;
    flag1 = other.flag1;
    flag2 = other.flag2;
    spare = other.spare;
}

}  // namespace report

#pragma once
// The rules of the page header and footer setup: the band heights that the five
// parts of each band ask for, and where a part stands in the dialogs' small
// live layout of the band (millimetres to pixels).
#include <array>
#include <cstdint>

#include "report/report_page.h"

namespace report {

inline constexpr int kHeaderFooterParts = 5;

// The five parts of each band, in the order the setup dialogs show them as rows.
using PartMember = TReportPart ReportPageProperties::*;
inline constexpr std::array<PartMember, kHeaderFooterParts> kHeaderParts{
    &ReportPageProperties::TopImg, &ReportPageProperties::TopLine, &ReportPageProperties::TopProject,
    &ReportPageProperties::TopTitle, &ReportPageProperties::TopPage};
inline constexpr std::array<PartMember, kHeaderFooterParts> kFooterParts{
    &ReportPageProperties::BottomLine, &ReportPageProperties::BottomLogo, &ReportPageProperties::Bottomfile,
    &ReportPageProperties::Bottomdate, &ReportPageProperties::Bottomtitle};

// Header: the largest distance from the band's bottom, plus 1 mm. Every part
// counts, visible or not, so hiding a part never makes the band shrink under it.
std::int32_t HeaderBandMM(const std::array<std::int32_t, kHeaderFooterParts>& fromBottomMM);
// Footer: the largest distance from the band's top plus 3 mm, at least 9 mm.
std::int32_t FooterBandMM(const std::array<std::int32_t, kHeaderFooterParts>& fromTopMM);
// The same rules on the parts of a page: BottomMM of the header parts, TopMM of the footer parts.
std::int32_t HeaderBandMM(const ReportPageProperties& page);
std::int32_t FooterBandMM(const ReportPageProperties& page);
// Copies the five parts of the band from one page to another.
void CopyParts(const std::array<PartMember, kHeaderFooterParts>& band, const ReportPageProperties& from,
               ReportPageProperties& to);

// The ranges of the dialogs' number boxes, in millimetres (thickness in pen units).
inline constexpr int kDistanceMin = 0;
inline constexpr int kDistanceMax = 500;
// Footer elements stay at least this far from the left of the printable width.
inline constexpr int kFooterLeftMin = 50;
inline constexpr int kLineThicknessMin = 1;
inline constexpr int kLineThicknessMax = 8;

// Millimetres of a band to pixels of its live layout.
class BandPreviewScale {
public:
    enum class Edge { Bottom, Top };  // header distances count from the bottom, footer ones from the top

    // widthMM: the printable width (taken as at least 100 mm); bandMM: the band's
    // height (at least 5 mm for the header, 9 mm for the footer).
    BandPreviewScale(Edge edge, int previewWidth, int previewHeight, int widthMM, int bandMM);

    int x(int mm) const;
    int y(int mm) const;
    double sx() const { return m_sx; }
    double sy() const { return m_sy; }

    // Leave 5 pixels at each side.
    static constexpr int kMargin = 5;

private:
    Edge m_edge;
    int m_previewHeight;
    double m_sx;
    double m_sy;
};

}  // namespace report

/*
 * Computes header and footer band heights from the distances of each band's five parts, and maps
 * band millimetres to preview pixels. The page overloads only collect the distances and pass them
 * to the array forms.
 */
#include "report/header_footer_rules.h"

#include <algorithm>
#include <cmath>

namespace report {
namespace {

// Halves go to the even neighbour, as every rounding of the layout does.
int RoundEven(double v) {
    return static_cast<int>(std::nearbyint(v));
}

}  // namespace

std::int32_t HeaderBandMM(const std::array<std::int32_t, kHeaderFooterParts>& fromBottomMM) {
    const std::int32_t largest = *std::max_element(fromBottomMM.begin(), fromBottomMM.end());
    // A negative distance counts as 0, so {3, 12, 0, -2, 7} gives 12 + 1 = 13.
    return std::max<std::int32_t>(0, largest) + 1;
}

std::int32_t FooterBandMM(const std::array<std::int32_t, kHeaderFooterParts>& fromTopMM) {
    const std::int32_t largest = *std::max_element(fromTopMM.begin(), fromTopMM.end());
    // {2, 4, 0, 0, 1} gives 4 + 3 = 7, which is raised to 9; a largest distance of 20 gives 23.
    return std::max<std::int32_t>(9, std::max<std::int32_t>(0, largest) + 3);
}

std::int32_t HeaderBandMM(const ReportPageProperties& page) {
    std::array<std::int32_t, kHeaderFooterParts> fromBottom{};
    for (std::size_t i = 0; i < kHeaderParts.size(); ++i) fromBottom[i] = (page.*kHeaderParts[i]).BottomMM;
    return HeaderBandMM(fromBottom);
}

std::int32_t FooterBandMM(const ReportPageProperties& page) {
    std::array<std::int32_t, kHeaderFooterParts> fromTop{};
    for (std::size_t i = 0; i < kFooterParts.size(); ++i) fromTop[i] = (page.*kFooterParts[i]).TopMM;
    return FooterBandMM(fromTop);
}

void CopyParts(const std::array<PartMember, kHeaderFooterParts>& band, const ReportPageProperties& from,
               ReportPageProperties& to) {
    for (const PartMember part : band) (to.*part).Assign(from.*part);
}

BandPreviewScale::BandPreviewScale(Edge edge, int previewWidth, int previewHeight, int widthMM, int bandMM)
    : m_edge(edge), m_previewHeight(previewHeight) {
    const int width = std::max(widthMM, 100);
    const int band = std::max(bandMM, edge == Edge::Bottom ? 5 : 9);
    m_sx = static_cast<double>(previewWidth) / width;
    m_sy = static_cast<double>(previewHeight) / band;
}

int BandPreviewScale::x(int mm) const {
    return RoundEven(mm * m_sx) + kMargin;
}

int BandPreviewScale::y(int mm) const {
    // Bottom-edge distances count upward from the preview's last row. A height of 60 pixels over a
    // 10 mm band gives 6 pixels per millimetre, so 2 mm lands at 60 - 12 - 1 = 47.
    if (m_edge == Edge::Bottom) return m_previewHeight - RoundEven(mm * m_sy) - 1;
    return RoundEven(mm * m_sy) + 1;
}

}  // namespace report

#pragma once
// The page settings of the printed report: paper, margins, bands, the report
// font, the seventeen header, footer and cover parts and the report options.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "report/graphic_values.h"
#include "report/report_part.h"
#include "report/stream_component.h"

namespace common {
class IniStore;
}

namespace report {

// The footer's office text as the page settings come (UTF-8): a placeholder that
// the project's office takes the place of when its lines are filled in.
inline constexpr std::string_view kDefaultOfficeText = "Τεχνικό Γραφείο ..........";

enum class TPrinterOrientation : std::uint8_t { poPortrait, poLandscape };
enum class TPaperType : std::uint8_t { rpDefault, rpA4, rpA3, rpLetter, rpLegal };
// rpKelta: the program's own page preview; rpQR: the page-rendering preview.
enum class TPreviewType : std::uint8_t { rpKelta, rpQR };

// The stored properties, with the values a new page has.
struct ReportPageProperties {
    explicit ReportPageProperties(const FontRecord& printerFont);

    std::int32_t PageWidthMM = 210;
    std::int32_t LeftMarginMM = 20;
    std::int32_t RightMarginMM = 5;
    std::int32_t TopMarginMM = 10;
    std::int32_t BottomMarginMM = 10;
    std::int32_t TopBandMM = 5;      // header band height
    std::int32_t BottomBandMM = 10;  // footer band height
    TPrinterOrientation Orientation = TPrinterOrientation::poPortrait;
    TPaperType Paper = TPaperType::rpA4;
    TPreviewType PreviewType = TPreviewType::rpQR;
    TReportPart TopImg, TopProject, TopTitle, TopPage, TopLine, BottomImg, BottomLine, BottomKelta1, BottomKelta2,
        BottomLogo, Bottomfile, Bottomdate, Bottomtitle, CoverPerigramma, CoverText1, CoverText2, CoverPicture;
    std::uint8_t LineDistanceMM = 4;  // between report lines
    std::uint8_t ThickLine1 = 2;
    std::uint8_t ThickLine2 = 4;
    std::uint8_t FontSize123 = 1;  // size index of the report font
    std::uint8_t GraphFontSize = 0;
    std::uint8_t Duplex = 0;
    bool GraphGridYesNO = false;
    bool CADgraphsYesNO = false;
    bool ParagraphYesNo = false;
    bool PrintErrorRed = true;  // error text prints red
    bool PrintNewPage = false;
    std::int32_t RepInt1 = 0, RepInt2 = 0, RepInt3 = 0, RepInt4 = 0, RepInt5 = 0;
    std::uint8_t Paragr0 = 0, Paragr1 = 2, Paragr2 = 3, Paragr3 = 4, Paragr4 = 5, Paragr5 = 0;
    FontRecord Font;  // the report font

    static constexpr std::size_t kPartCount = 17;
    // The parts in stream order, with their names.
    std::array<TReportPart*, kPartCount> parts();
    std::array<const TReportPart*, kPartCount> parts() const;
    static const std::array<std::string_view, kPartCount>& partNames();

    bool operator==(const ReportPageProperties&) const = default;
};

class TReportPage : public TStreamComponent, public ReportPageProperties {
public:
    // ini: the program's settings file, which keeps the contents flag.
    TReportPage(common::MessageSink& sink, const common::IniStore& ini,
                const FontRecord& printerFont = DefaultPrinterFont());

    std::string_view className() const override { return "TReportPage"; }
    void visitProperties(PropertyVisitor& visitor) override;

    // The page settings a program starts from when there is no settings file.
    void ResetToDefaults();
    // Copies the stored properties, the parts and the page-number offset.
    virtual void Assign(const TReportPage& other);

    // Reads the file when it exists, else takes the standard defaults; then the
    // report font takes the size of FontSize123 and the contents flag is read.
    void LoadSettings(const std::filesystem::path& fileName);
    // Writes the file when its folder exists; the contents flag is written in any case.
    void SaveSettings(const std::filesystem::path& fileName) const;

    // Added to the page numbers by the page forms; 0 before every output.
    std::int32_t pageNumberOffset() const { return m_pageNumberOffset; }
    void setPageNumberOffset(std::int32_t offset) { m_pageNumberOffset = offset; }
    // kContentsWanted or kContentsNotWanted; kept in the program's settings file.
    std::uint8_t contentsFlag() const { return m_contentsFlag; }
    void setContentsFlag(std::uint8_t flag) { m_contentsFlag = flag; }
    static constexpr std::uint8_t kContentsWanted = 0;
    static constexpr std::uint8_t kContentsNotWanted = 7;

    const common::IniStore& ini() const { return m_ini; }

private:
    const common::IniStore& m_ini;
    std::int32_t m_pageNumberOffset = 0;
    std::uint8_t m_contentsFlag = kContentsWanted;
};

// True when the file name is not empty and its folder exists.
bool SettingsFileUsable(const std::filesystem::path& fileName);

// The report font's size in points for a size index.
int ReportFontPoints(int sizeIndex);

}  // namespace report

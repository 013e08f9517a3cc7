/*
 * Holds the printed report's page settings and their seventeen header, footer and cover parts, and
 * exposes them to a property visitor for streaming. ReportPageProperties keeps the plain values
 * and the parts. TReportPage adds the streaming base, a page-number offset and a contents flag
 * that lives in the program's ini store rather than in the settings file. LoadSettings either
 * reads the file or calls ResetToDefaults, then always resizes the report font from FontSize123.
 * kPartNames, kPartDefaults and parts() share one order, which the visitor and the reset loop both
 * index by position.
 */
#include "report/report_page.h"

#include <system_error>

#include "common/cp1253.h"
#include "common/ini_store.h"
#include "report/property_visitor.h"

namespace report {
namespace {

// Each list follows its enum's declaration order, so position i names the value i.
constexpr std::array<std::string_view, 2> kOrientationNames{"poPortrait", "poLandscape"};
constexpr std::array<std::string_view, 5> kPaperNames{"rpDefault", "rpA4", "rpA3", "rpLetter", "rpLegal"};
constexpr std::array<std::string_view, 2> kPreviewNames{"rpKelta", "rpQR"};

// These are the part keys the visitor sees; adding a part means extending this list,
// kPartDefaults, parts(), the member list and kPartCount together.
constexpr std::array<std::string_view, ReportPageProperties::kPartCount> kPartNames{
    "TopImg",      "TopProject",      "TopTitle",     "TopPage",    "TopLine",     "BottomImg",
    "BottomLine",  "BottomKelta1",    "BottomKelta2", "BottomLogo", "Bottomfile",  "Bottomdate",
    "Bottomtitle", "CoverPerigramma", "CoverText1",   "CoverText2", "CoverPicture"};

// The standard layout of the parts, in the order of kPartNames.
struct PartDefault {
    std::int32_t topMM, bottomMM, leftMM, rightMM;
    int points;
    bool bold;
    bool visible;
    std::string_view text;  // UTF-8
};

// ResetToDefaults reads this table row by row, so row i must describe the part at parts()[i].
constexpr std::array<PartDefault, ReportPageProperties::kPartCount> kPartDefaults{{
    {0, 5, 0, 0, 8, false, false, ""},                 // TopImg
    {0, 5, 0, 0, 8, true, true, ""},                   // TopProject
    {0, 5, 80, 0, 8, true, true, ""},                  // TopTitle
    {0, 5, 145, 0, 8, false, true, "Σελ."},            // TopPage: the page number's prefix
    {0, 1, 0, 0, 8, false, true, ""},                  // TopLine
    {4, 0, 0, 0, 8, false, true, ""},                  // BottomImg
    {0, 0, 0, 0, 8, false, true, ""},                  // BottomLine
    {0, 0, 0, 0, 6, false, true, ""},                  // BottomKelta1
    {4, 0, 10, 0, 6, false, true, ""},                 // BottomKelta2
    {1, 0, 40, 0, 8, true, true, kDefaultOfficeText},  // BottomLogo
    {5, 0, 40, 0, 6, false, false, ""},                // Bottomfile
    {5, 0, 130, 0, 6, false, true, ""},                // Bottomdate
    {1, 0, 130, 0, 6, false, true, ""},                // Bottomtitle
    {10, 10, 10, 10, 0, true, true, ""},               // CoverPerigramma
    {30, 0, 40, 140, 14, true, true, ""},              // CoverText1
    {200, 0, 40, 140, 14, true, true, ""},             // CoverText2
    {70, 170, 40, 140, 0, true, true, ""},             // CoverPicture
}};

// Every field is set here (black, default charset and pitch), so nothing is kept from the font it
// replaces.
FontRecord StandardFont(std::string name, int points, std::uint8_t style) {
    FontRecord f;
    f.name = std::move(name);
    f.setSize(points);
    f.style = style;
    f.color = clBlack;
    f.charset = DEFAULT_CHARSET;
    f.pitch = TFontPitch::fpDefault;
    return f;
}

}  // namespace

// Every part and the report font start as copies of the printer font; their other fields keep the
// class initialisers until ResetToDefaults overwrites them.
ReportPageProperties::ReportPageProperties(const FontRecord& printerFont)
    : TopImg(printerFont),
      TopProject(printerFont),
      TopTitle(printerFont),
      TopPage(printerFont),
      TopLine(printerFont),
      BottomImg(printerFont),
      BottomLine(printerFont),
      BottomKelta1(printerFont),
      BottomKelta2(printerFont),
      BottomLogo(printerFont),
      Bottomfile(printerFont),
      Bottomdate(printerFont),
      Bottomtitle(printerFont),
      CoverPerigramma(printerFont),
      CoverText1(printerFont),
      CoverText2(printerFont),
      CoverPicture(printerFont),
      Font(printerFont) {}

std::array<TReportPart*, ReportPageProperties::kPartCount> ReportPageProperties::parts() {
    return {&TopImg,      &TopProject,      &TopTitle,     &TopPage,    &TopLine,     &BottomImg,
            &BottomLine,  &BottomKelta1,    &BottomKelta2, &BottomLogo, &Bottomfile,  &Bottomdate,
            &Bottomtitle, &CoverPerigramma, &CoverText1,   &CoverText2, &CoverPicture};
}

std::array<const TReportPart*, ReportPageProperties::kPartCount> ReportPageProperties::parts() const {
    // Reuses the non-const list so there is a single ordering; nothing is written through the cast
    // pointers.
    const auto all = const_cast<ReportPageProperties*>(this)->parts();
    std::array<const TReportPart*, kPartCount> out{};
    for (std::size_t i = 0; i < all.size(); ++i) out[i] = all[i];
    return out;
}

const std::array<std::string_view, ReportPageProperties::kPartCount>& ReportPageProperties::partNames() {
    return kPartNames;
}

TReportPage::TReportPage(common::MessageSink& sink, const common::IniStore& ini, const FontRecord& printerFont)
    : TStreamComponent(sink), ReportPageProperties(printerFont), m_ini(ini) {}

void TReportPage::visitProperties(PropertyVisitor& v) {
    TStreamComponent::visitProperties(v);
    v.integer("PageWidthMM", PageWidthMM);
    v.integer("LeftMarginMM", LeftMarginMM);
    v.integer("RightMarginMM", RightMarginMM);
    v.integer("TopMarginMM", TopMarginMM);
    v.integer("BottomMarginMM", BottomMarginMM);
    v.integer("TopBandMM", TopBandMM);
    v.integer("BottomBandMM", BottomBandMM);
    v.enumeration("Orientation", Orientation, kOrientationNames);
    v.enumeration("Paper", Paper, kPaperNames);
    v.enumeration("PreviewType", PreviewType, kPreviewNames);
    // Each part is visited as a nested object under its kPartNames key, and its own
    // visitProperties supplies the inner keys.
    const auto all = parts();
    for (std::size_t i = 0; i < all.size(); ++i)
        v.object(kPartNames[i], [part = all[i]](PropertyVisitor& pv) { part->visitProperties(pv); });
    v.byte("LineDistanceMM", LineDistanceMM);
    v.byte("ThickLine1", ThickLine1);
    v.byte("ThickLine2", ThickLine2);
    v.byte("FontSize123", FontSize123);
    v.byte("GraphFontSize", GraphFontSize);
    v.byte("Duplex", Duplex);
    v.boolean("GraphGridYesNO", GraphGridYesNO);
    v.boolean("CADgraphsYesNO", CADgraphsYesNO);
    v.boolean("ParagraphYesNo", ParagraphYesNo);
    v.boolean("PrintErrorRed", PrintErrorRed);
    v.boolean("PrintNewPage", PrintNewPage);
    v.integer("RepInt1", RepInt1);
    v.integer("RepInt2", RepInt2);
    v.integer("RepInt3", RepInt3);
    v.integer("RepInt4", RepInt4);
    v.integer("RepInt5", RepInt5);
    v.byte("Paragr0", Paragr0);
    v.byte("Paragr1", Paragr1);
    v.byte("Paragr2", Paragr2);
    v.byte("Paragr3", Paragr3);
    v.byte("Paragr4", Paragr4);
    v.byte("Paragr5", Paragr5);
    v.font("Font", Font);
}

// Some values differ from the class initialisers: RightMarginMM becomes 3 (not 5), BottomBandMM 9
// (not 10), GraphFontSize 12 (not 0), and CADgraphsYesNO and ParagraphYesNo true, so a freshly
// constructed page never compares equal to a reset one.
void TReportPage::ResetToDefaults() {
    PageWidthMM = 210;
    LeftMarginMM = 20;
    RightMarginMM = 3;
    TopMarginMM = 10;
    BottomMarginMM = 10;
    TopBandMM = 5;
    BottomBandMM = 9;
    Orientation = TPrinterOrientation::poPortrait;
    Paper = TPaperType::rpA4;
    PreviewType = TPreviewType::rpQR;
    LineDistanceMM = 4;
    ThickLine1 = 2;
    ThickLine2 = 4;
    FontSize123 = 1;
    GraphFontSize = 12;
    Duplex = 0;
    GraphGridYesNO = false;
    CADgraphsYesNO = true;
    ParagraphYesNo = true;
    PrintErrorRed = true;
    PrintNewPage = false;
    RepInt1 = RepInt2 = RepInt3 = RepInt4 = RepInt5 = 0;
    // The indents of the report markup, level 0 to 4, and a spare.
    Paragr0 = 0;
    Paragr1 = 2;
    Paragr2 = 3;
    Paragr3 = 4;
    Paragr4 = 5;
    Paragr5 = 0;
    // Size 8 matches ReportFontPoints(1) for FontSize123 = 1, so LoadSettings leaves it unchanged
    // after a reset.
    Font = StandardFont("Courier New", 8, 0);
    m_pageNumberOffset = 0;

    const auto all = parts();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const PartDefault& d = kPartDefaults[i];
        TReportPart& p = *all[i];
        p.visible = d.visible;
        p.TopMM = d.topMM;
        p.BottomMM = d.bottomMM;
        p.leftMM = d.leftMM;
        p.RightMM = d.rightMM;
        p.LineThickness = 1;
        p.font = StandardFont("Arial", d.points, d.bold ? fsBold : 0);
        p.Picture.clear();
        // The rows hold UTF-8 while a part's text is kept in cp1253, hence the conversion through
        // common::Cp.
        p.text = common::Cp(d.text);
        p.color = clBlack;
    }
}

void TReportPage::Assign(const TReportPage& other) {
    if (&other == this) return;
    // Only the ReportPageProperties base is assigned, so the streaming base, m_ini and
    // m_contentsFlag stay as they were; the offset is copied separately.
    static_cast<ReportPageProperties&>(*this) = other;
    m_pageNumberOffset = other.m_pageNumberOffset;
}

void TReportPage::LoadSettings(const std::filesystem::path& fileName) {
    std::error_code ec;
    // An empty name, a missing file or a failed existence check all lead to the defaults; the
    // error code keeps the check from throwing.
    if (!fileName.empty() && std::filesystem::exists(fileName, ec))
        ReadFromFile(fileName);
    else
        ResetToDefaults();
    // This runs on both paths, so any font size read from the file is replaced: FontSize123 = 3
    // gives 10 points whatever the file held.
    Font.setSize(ReportFontPoints(FontSize123));
    m_contentsFlag = static_cast<std::uint8_t>(m_ini.ReadIniInteger("", "REPORTSET", "CONTENTSYES", kContentsWanted));
}

void TReportPage::SaveSettings(const std::filesystem::path& fileName) const {
    if (SettingsFileUsable(fileName)) WriteToFile(fileName);
    m_ini.WriteIniInteger("", "REPORTSET", "CONTENTSYES", m_contentsFlag);
}

bool SettingsFileUsable(const std::filesystem::path& fileName) {
    // A path ending in a separator, such as "out/", has no file name and is rejected.
    if (fileName.empty() || !fileName.has_filename()) return false;
    std::error_code ec;
    // A relative name is resolved against the current directory before its parent is taken; an
    // error from absolute or is_directory yields false.
    const std::filesystem::path folder = std::filesystem::absolute(fileName, ec).parent_path();
    return !ec && std::filesystem::is_directory(folder, ec);
}

int ReportFontPoints(int sizeIndex) {
    // The plain report line's sizes, in points.
    constexpr std::array<int, 6> kPoints{7, 8, 9, 10, 12, 10};
    // Out-of-range indices fall back to index 2, so -1 or 9 gives 9 points; index 5 repeats 10
    // points.
    if (sizeIndex < 0 || sizeIndex > 5) sizeIndex = 2;
    return kPoints[static_cast<std::size_t>(sizeIndex)];
}

}  // namespace report

#include "report/report.h"

namespace report {

TReport::TReport(common::MessageSink& sink, const common::IniStore& ini, const FontRecord& printerFont)
    : TReportPage(sink, ini, printerFont) {}

TReport::~TReport() = default;

void TReport::Assign(const TReportPage& other) {
    if (&other == this) return;
    TReportPage::Assign(other);
    const auto* source = dynamic_cast<const TReport*>(&other);
    if (!source) return;
    m_reportFileName = source->m_reportFileName;
    m_entries.clear();
    for (const auto& entry : source->m_entries) {
        auto copy = std::make_unique<TReportAttr>(messageSink());
        copy->Assign(*entry);
        m_entries.push_back(std::move(copy));
    }
}

int TReport::AddEntry(std::string_view name, std::string_view pageFormClass, std::uint8_t flag1, std::uint8_t flag2,
                      TProgramComputationUnit* composer, std::string_view composerClass) {
    auto entry = std::make_unique<TReportAttr>(messageSink());
    entry->entryName = std::string(name.substr(0, TReportAttr::kMaxNameBytes));
    entry->pageFormClass = pageFormClass;
    entry->flag1 = flag1;
    entry->flag2 = flag2;
    entry->composer = composer;
    entry->composerClass = composerClass;
    m_entries.push_back(std::move(entry));
    return static_cast<int>(m_entries.size()) - 1;
}

int TReport::FindEntry(std::string_view name) const {
    // Names are kept cut to 64 bytes, so a longer name finds the entry it made.
    name = name.substr(0, TReportAttr::kMaxNameBytes);
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i]->entryName == name) return static_cast<int>(i);
    return -1;
}

void TReport::SetReportFileName(std::string name) {
    Bottomfile.text = name.substr(0, TReportPart::kMaxTextBytes);
    m_reportFileName = std::move(name);
}

}  // namespace report

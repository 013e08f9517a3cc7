#pragma once
// The report: the page settings, the report entries and the project file the
// report belongs to. This is its settings side; the outputs build on it.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "report/report_attr.h"
#include "report/report_page.h"

namespace report {

class TReport : public TReportPage {
public:
    TReport(common::MessageSink& sink, const common::IniStore& ini,
            const FontRecord& printerFont = DefaultPrinterFont());
    ~TReport() override;

    std::string_view className() const override { return "TReport"; }

    // A report also copies the report file name and its entries (into new entries).
    void Assign(const TReportPage& other) override;

    // The index of the new entry. The name is cut to 64 bytes.
    int AddEntry(std::string_view name, std::string_view pageFormClass, std::uint8_t flag1, std::uint8_t flag2,
                 TProgramComputationUnit* composer, std::string_view composerClass);
    // The first entry with exactly this name, or -1.
    int FindEntry(std::string_view name) const;
    void ClearEntries() { m_entries.clear(); }
    const std::vector<std::unique_ptr<TReportAttr>>& entries() const { return m_entries; }

    // Keeps the whole name; the part Bottomfile shows its first 120 bytes.
    void SetReportFileName(std::string name);
    const std::string& reportFileName() const { return m_reportFileName; }

private:
    std::vector<std::unique_ptr<TReportAttr>> m_entries;
    std::string m_reportFileName;  // cp1253
};

}  // namespace report

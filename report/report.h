#pragma once
// The report: the page settings, the report entries and the project file the
// report belongs to. This is its settings side; the outputs build on it.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "report/page.h"
#include "report/report_attr.h"
#include "report/report_output.h"
#include "report/report_page.h"

namespace report {

class TReportStandard;
struct PageFormEnvironment;

// Where a report's outputs go; none of them owned, each must outlive its use.
struct ReportOutputs {
    ReportOutputEnvironment* environment = nullptr;
    PrinterOutput* printer = nullptr;
    PreviewPresenter* preview = nullptr;
};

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

    // The document the report's exports describe; its author, the project's office,
    // takes the place of the footer's office text while that is the default one.
    void setDocument(DocumentInfo document) { m_document = std::move(document); }
    const DocumentInfo& document() const { return m_document; }

    // The outputs: modes of RunEntry.
    static constexpr int kPrintMode = 0;
    static constexpr int kPreviewMode = 1;
    static constexpr int kPrintWithWaitMode = 2;
    // The preview code that offers the PDF and Word exports in the preview.
    static constexpr int kExportPreviewCode = 5;

    void setOutputs(ReportOutputs outputs) { m_outputs = outputs; }
    const ReportOutputs& outputs() const { return m_outputs; }
    // The preview size a form gets when the one asked for is 50 pixels or less.
    void setDefaultPreviewSize(int width, int height) {
        m_defaultPreviewWidth = width;
        m_defaultPreviewHeight = height;
    }

    // Previews (mode 1) or prints (modes 0 and 2; 2 with the wait window) the entry.
    // previewWidth and previewHeight: in, the preview size to open at; out, the size the
    // preview closed at. A failure is shown as the printer-problem warning (a page that
    // leaves no room for the text, with its own message) and the previous state is kept;
    // false then.
    bool RunEntry(std::string_view name, int mode, int previewCode, int& previewWidth, int& previewHeight);

    // Copies the page settings into a created page form.
    void ApplyPageSettings(TReportStandard& form) const;

    // The laid-out pages of an entry, without preview or printing: the page form is
    // created with the settings, given the page settings and prepared. False with a
    // Greek text (UTF-8) when the entry is unknown or the page leaves no room for text.
    // lastPageCounter: the page counter on the last page.
    bool prepareEntry(int index, const PageFormEnvironment& environment, PageSet& pages, std::string& error,
                      int* lastPageCounter = nullptr);

    // The entry last run.
    int currentEntry() const { return m_currentEntry; }

private:
    std::unique_ptr<TReportStandard> createEntryForm(int index, const PageFormEnvironment& environment,
                                                     int previewWidth, int previewHeight);

    std::vector<std::unique_ptr<TReportAttr>> m_entries;
    std::string m_reportFileName;  // cp1253
    DocumentInfo m_document;
    ReportOutputs m_outputs;
    int m_currentEntry = -1;
    int m_defaultPreviewWidth = 0;  // pixels
    int m_defaultPreviewHeight = 0;
};

// The colour that replaces red in report text for a value of RepInt3: above 1000 the
// value less 1000 is the colour; otherwise none (red stays red).
Color RedSubstituteFor(std::int32_t repInt3);

}  // namespace report

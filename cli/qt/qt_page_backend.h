#pragma once
// The fonts and the PDF writer of the report's page formats. Works without a
// display: the first use starts Qt's GUI layer on the offscreen platform unless the
// environment names another one.
#include <memory>

#include "cli/page_backend.h"

namespace report {
class QtOutputDevices;
class QtTextMeasure;
}  // namespace report

namespace cli {

class QtPageBackend : public PageBackend {
public:
    QtPageBackend();
    ~QtPageBackend() override;

    report::TextMeasure& measure() override;
    report::PaperSize defaultPaper() override;
    bool pdf(const report::PageSet& pages, const std::vector<int>& numbers, const report::PdfRequest& request,
             const report::PageProgress& progress, std::string& bytes, std::string& error) override;
    std::optional<report::RtfPicture> picture(const report::PageSet& pages, const report::PageItem& item) override;

private:
    std::unique_ptr<report::QtTextMeasure> m_measure;
    std::unique_ptr<report::QtOutputDevices> m_devices;
};

// Starts a QGuiApplication when the process has none yet.
void EnsureGuiApplication();

}  // namespace cli

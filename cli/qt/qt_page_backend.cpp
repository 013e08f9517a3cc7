#include "cli/qt/qt_page_backend.h"

#include <QGuiApplication>
#include <cstdio>

#include "common/platform.h"
#include "report/qt/page_image.h"
#include "report/qt/pdf_writer.h"
#include "report/qt/qt_printer_output.h"
#include "report/qt/qt_text_measure.h"

namespace cli {

namespace {

// Qt's notes about the environment (no runtime folder, no printer system) are not
// the tool's business; its own errors are written in Greek. Serious ones still show.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace

void EnsureGuiApplication() {
    if (QCoreApplication::instance()) return;
    qInstallMessageHandler(QuietMessages);
    const std::string platform = common::platform::PreferredQtPlatform(true);
    if (!platform.empty() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", platform.c_str());
    static int argc = 1;
    static char name[] = "korvane-report";
    static char* argv[] = {name, nullptr};
    // Lives until the process ends: Qt's GUI layer must not be torn down while static
    // objects that hold fonts are still being destroyed.
    new QGuiApplication(argc, argv);
}

QtPageBackend::QtPageBackend() = default;
QtPageBackend::~QtPageBackend() = default;

report::TextMeasure& QtPageBackend::measure() {
    EnsureGuiApplication();
    if (!m_measure) m_measure = std::make_unique<report::QtTextMeasure>();
    return *m_measure;
}

report::PaperSize QtPageBackend::defaultPaper() {
    EnsureGuiApplication();
    return report::DefaultPrinterPaper();
}

bool QtPageBackend::pdf(const report::PageSet& pages, const std::vector<int>& numbers,
                        const report::PdfRequest& request, const report::PageProgress& progress, std::string& bytes,
                        std::string& error) {
    EnsureGuiApplication();
    if (!m_devices) m_devices = std::make_unique<report::QtOutputDevices>();
    return m_devices->pdf(pages, numbers, request, progress, bytes, error);
}

std::optional<report::RtfPicture> QtPageBackend::picture(const report::PageSet& pages, const report::PageItem& item) {
    EnsureGuiApplication();
    return report::PictureJpeg(pages, item);
}

}  // namespace cli

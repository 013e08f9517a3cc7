/*
 * Sets up the page-header dialog on the shared header/footer base, which gets a Design with the
 * measuring edge, the distance control and the five header rows. Each row links a member of
 * ReportPageProperties to its kind and to the object names of its controls. A second list gives
 * each row a preview colour and sample text. The class itself sets the page-number text, lets the
 * user pick a picture for a row, and prints or previews a sample header built from the working
 * properties.
 */
#include "report_ui/treport_top_setup.h"

#include <QFileInfo>

#include "report/setup_sample_pages.h"
#include "report_ui/hf_settings.h"
#include "report_ui/picture_files.h"
#include "report_ui/sample_output.h"
#include "report_ui/setup_services.h"
#include "report_ui/setup_widgets.h"
#include "ui_common/dialog_shared.h"

namespace report_ui {
namespace {

using report::ReportPageProperties;
using Kind = HeaderFooterSetup::RowKind;

}  // namespace

// The two inner lists run in the same order: picture, line, project title, chapter title, page
// number. The picture and line rows take no preview text, so their entries pair white with
// nullptr.
TReportTopSetup::TReportTopSetup(QWidget* owner, const SetupEnvironment& environment)
    : HeaderFooterSetup(owner, environment,
                        Design{report::BandPreviewScale::Edge::Bottom,
                               report::kDistanceMin,
                               4,
                               false,
                               "Απόσταση από Κάτω (mm)",
                               "SpinEdit2",
                               {{{"Εικόνα", &ReportPageProperties::TopImg, Kind::Picture, "SpinEdit1", "SpinEdit6",
                                  "Image1", nullptr, "Panel27"},
                                 {"Οριζόντια Γραμμή", &ReportPageProperties::TopLine, Kind::Line, nullptr, "SpinEdit7",
                                  "Image2", nullptr, "Panel28"},
                                 {"Τίτλος Έργου ", &ReportPageProperties::TopProject, Kind::Text, "SpinEdit3",
                                  "SpinEdit8", "Label2", "Τίτλος Έργου \nΓραμματοσειρά", "Panel29"},
                                 {"Τίτλος Κεφαλαίου", &ReportPageProperties::TopTitle, Kind::Text, "SpinEdit4",
                                  "SpinEdit9", "Label3", "Τίτλος Κεφαλαίου\nΓραμματοσειρά", "Panel30"},
                                 {"Αριθμός Σελίδας", &ReportPageProperties::TopPage, Kind::Text, "SpinEdit5",
                                  "SpinEdit10", "Label4", "Αριθμός Σελίδας\nΓραμματοσειρά", "Panel31"}}},
                               {{{Qt::white, nullptr},
                                 {Qt::white, nullptr},
                                 {Qt::lightGray, "Τίτλος Έργου "},
                                 {Qt::magenta, "Τίτλος Κεφαλαίου"},
                                 {Qt::cyan, "σελίδα#"}}}}) {
    setObjectName(QStringLiteral("ReportTopSetup"));
}

void TReportTopSetup::FormCreate() {
    // m_Edit1 belongs to the base, so the base's FormCreate runs before this method sets its text,
    // name and tooltip.
    HeaderFooterSetup::FormCreate();
    // The default matches the preview text of the page-number row, "σελίδα#".
    m_Edit1->setText(QStringLiteral("σελίδα#"));
    NameAfter(m_Edit1, QStringLiteral("Κείμενο αριθμού σελίδας"));
    m_Edit1->setToolTip(QStringLiteral("κείμενο πριν από τον αριθμό σελίδας"));
    setHelpTopic(QStringLiteral("Report_Top_Page"));
}

void TReportTopSetup::SetCaptions() {
    setWindowTitle(QStringLiteral("Ρύθμιση Επικεφαλίδας"));
    setAccessibleName(windowTitle());
}

int TReportTopSetup::BandHeight() {
    // The height is worked out from WorkingProperties on every call and never stored, so it tracks
    // edits the user has not yet accepted.
    return report::HeaderBandMM(WorkingProperties());
}

void TReportTopSetup::ChoosePicture(int row) {
    const auto file = m_environment.services->choosePicture(this, m_pictureFolder, QString());
    // If the services return no file, both the row's picture and the remembered folder stay as
    // they were.
    if (!file) return;
    // A file that cannot be read as a picture leaves the picture as it was, without a word.
    if (const auto picture = PictureRecordFromFile(*file)) part(row).Picture = *picture;
    // The folder is remembered even when the file was not a picture, so the next dialog opens in
    // that same folder.
    m_pictureFolder = QFileInfo(*file).absolutePath();
    FormShow();
}

bool TReportTopSetup::OutputSample(bool print) {
    // The lambda captures this local by reference. That is sound only because OutputSamplePages
    // calls the lambda before this function returns.
    const report::ReportPageProperties parts = WorkingProperties();
    return OutputSamplePages(
        this, m_environment,
        [&parts](const report::PageFormEnvironment& environment, report::PageSet& pages, std::string& error) {
            return report::HeaderSamplePage(parts, environment, pages, error);
        },
        QStringLiteral("Δείγμα Επικεφαλίδας"), print);
}

}  // namespace report_ui

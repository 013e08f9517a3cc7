/*
 * Sets up the report's footer: the constructor hands HeaderFooterSetup a Design for the band,
 * measured from its top edge, with kFooterLeftMin, the distance spin box and five rows. Each row
 * binds a ReportPageProperties member to its kind, control names and font caption, and the second
 * list gives each row its sample colour. The overrides add what is the footer's own: the logo
 * label, the title, the band height and the sample page.
 */
#include "report_ui/treport_bottom_setup.h"

#include "report/setup_sample_pages.h"
#include "report_ui/sample_output.h"
#include "report_ui/setup_widgets.h"
#include "ui_common/dialog_shared.h"

namespace report_ui {
namespace {

using report::ReportPageProperties;
using Kind = HeaderFooterSetup::RowKind;

}  // namespace

// The colour list runs parallel to the rows: the line row has no caption and each text row repeats
// its row's caption.
TReportBottomSetup::TReportBottomSetup(QWidget* owner, const SetupEnvironment& environment)
    : HeaderFooterSetup(owner, environment,
                        Design{report::BandPreviewScale::Edge::Top,
                               report::kFooterLeftMin,
                               1,
                               true,
                               "Απόσταση από Πάνω (mm)",
                               "SpinEdit5",
                               {{{"Οριζόντια Γραμμή", &ReportPageProperties::BottomLine, Kind::Line, nullptr,
                                  "SpinEdit6", "Image1", nullptr, "Panel27"},
                                 {"Λογότυπο Γραφείου", &ReportPageProperties::BottomLogo, Kind::Text, "SpinEdit1",
                                  "SpinEdit7", "Label1", "Λογότυπο Γραφείου\nΓραμματοσειρά", "Panel28"},
                                 {"Όνομα Αρχείου", &ReportPageProperties::Bottomfile, Kind::Text, "SpinEdit2",
                                  "SpinEdit8", "Label2", "Όνομα Αρχείου\nΓραμματοσειρά", "Panel29"},
                                 {"Ημερομηνία Τεύχους", &ReportPageProperties::Bottomdate, Kind::Text, "SpinEdit3",
                                  "SpinEdit9", "Label3", "Ημερομηνία Τεύχους\nΓραμματοσειρά", "Panel30"},
                                 {"Υπότιτλος Τεύχους", &ReportPageProperties::Bottomtitle, Kind::Text, "SpinEdit4",
                                  "SpinEdit10", "Label4", "Υπότιτλος Τεύχους\nΓραμματοσειρά", "Panel31"}}},
                               {{{Qt::lightGray, nullptr},
                                 {Qt::magenta, "Λογότυπο Γραφείου"},
                                 {Qt::lightGray, "Όνομα Αρχείου"},
                                 {Qt::cyan, "Ημερομηνία Τεύχους"},
                                 {Qt::yellow, "Υπότιτλος Τεύχους"}}}}) {
    setObjectName(QStringLiteral("ReportBottomSetup"));
}

void TReportBottomSetup::FormCreate() {
    HeaderFooterSetup::FormCreate();
    m_Label13->setText(QStringLiteral("Λογότυπο Τεχνικού Γραφείου"));
    // With the buddy set, the label's shortcut moves the focus to m_Edit1.
    m_Label13->setBuddy(m_Edit1);
    NameAfter(m_Edit1, m_Label13->text());
    setHelpTopic(QStringLiteral("Report_Bottom_Page"));
}

void TReportBottomSetup::SetCaptions() {
    setWindowTitle(QStringLiteral("Ρύθμιση Υποσελίδας"));
    setAccessibleName(windowTitle());
}

int TReportBottomSetup::BandHeight() {
    // The height is worked out on each call from WorkingProperties, so it follows every edit made
    // before the call.
    return report::FooterBandMM(WorkingProperties());
}

bool TReportBottomSetup::OutputSample(bool print) {
    // The properties are copied once. The lambda holds that copy by reference, so it may only run
    // while this call is active.
    const report::ReportPageProperties parts = WorkingProperties();
    return OutputSamplePages(
        this, m_environment,
        [&parts](const report::PageFormEnvironment& environment, report::PageSet& pages, std::string& error) {
            return report::FooterSamplePage(parts, environment, pages, error);
        },
        QStringLiteral("Δείγμα Υποσελίδας"), print);
}

}  // namespace report_ui

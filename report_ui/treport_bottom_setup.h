#pragma once
// TReportBottomSetup: the page footer's line, office line, file name, date and
// page number, placed in millimetres from the left (at least 50) and from the
// band's top; the office line's text above the table.
#include "report_ui/header_footer_setup.h"

namespace report_ui {

class TReportBottomSetup : public HeaderFooterSetup {
    Q_OBJECT
public:
    TReportBottomSetup(QWidget* owner, const SetupEnvironment& environment);

    QLabel* Label13() const { return m_Label13; }

    // The largest distance from the top plus 3 mm, at least 9 mm.
    int BandHeight() override;

protected:
    void FormCreate() override;
    void SetCaptions() override;
    bool OutputSample(bool print) override;
};

}  // namespace report_ui

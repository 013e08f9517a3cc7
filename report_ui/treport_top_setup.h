#pragma once
// TReportTopSetup: the page header's picture, line, project title, chapter title
// and page number, placed in millimetres from the left and from the band's bottom.
#include "report_ui/header_footer_setup.h"

namespace report_ui {

class TReportTopSetup : public HeaderFooterSetup {
    Q_OBJECT
public:
    TReportTopSetup(QWidget* owner, const SetupEnvironment& environment);

    // The first folder of the picture dialog.
    void SetSettingsFolder(const QString& folder) { m_pictureFolder = folder; }
    const QString& PictureFolder() const { return m_pictureFolder; }

    // The largest distance from the bottom plus 1 mm.
    int BandHeight() override;

protected:
    void FormCreate() override;
    void SetCaptions() override;
    void ChoosePicture(int row) override;
    bool OutputSample(bool print) override;

private:
    QString m_pictureFolder;
};

}  // namespace report_ui

#pragma once
// TReportMainSetup: the report's four margins and its font with a size index
// (7, 8, 9 or 10 points). The report setup dialog hands the values over, runs the
// dialog and takes them back only after OK.
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

#include "report/graphic_values.h"
#include "report_ui/setup_environment.h"
#include "ui_common/form_ok_cancel_help.h"

namespace report_ui {

class TReportMainSetup : public ui_common::TFormOKCancelHelp {
    Q_OBJECT
public:
    TReportMainSetup(QWidget* owner, const SetupEnvironment& environment);

    void SetMargins(int left, int right, int top, int bottom);
    // The working font becomes a copy; the list selects its name (or nothing).
    void SetReportFont(const report::FontRecord& font);
    // The track bar moves there and the working font takes its point size.
    void SetSizeIndex(int sizeIndex);

    int LeftMargin() const { return m_SpinEdit1->value(); }
    int RightMargin() const { return m_SpinEdit2->value(); }
    int TopMargin() const { return m_SpinEdit3->value(); }
    int BottomMargin() const { return m_SpinEdit4->value(); }
    const report::FontRecord& ReportFont() const { return m_workingFont; }
    int SizeIndex() const { return m_sizeIndex; }

    QListWidget* ReportFontLBx() const { return m_ReportFontLBx; }
    QSlider* TrackBar1() const { return m_TrackBar1; }
    QLabel* Label2() const { return m_Label2; }
    QLabel* Label3() const { return m_Label3; }
    // The size the slider stands for, in points, beside it.
    QLabel* SizePoints() const { return m_SizePoints; }
    QPushButton* FixeFontsBtn() const { return m_FixeFontsBtn; }
    QSpinBox* SpinEdit1() const { return m_SpinEdit1; }
    QSpinBox* SpinEdit2() const { return m_SpinEdit2; }
    QSpinBox* SpinEdit3() const { return m_SpinEdit3; }
    QSpinBox* SpinEdit4() const { return m_SpinEdit4; }

    void ReportFontLBxDblClick();
    void ShowSizePoints();
    void TrackBar1Change(int position);
    void FixeFontsBtnClick();

protected:
    void FormCreate() override;
    void SetCaptions() override;
    void layoutPanels() override;

private:
    void UpdateSample();
    void SelectFontName();

    SetupEnvironment m_environment;
    report::FontRecord m_workingFont;
    int m_sizeIndex = 0;

    QLabel* m_Label1 = nullptr;
    QListWidget* m_ReportFontLBx = nullptr;
    QFrame* m_Panel8 = nullptr;
    QLabel* m_Label2 = nullptr;
    QLabel* m_Label3 = nullptr;
    QLabel* m_Label9 = nullptr;
    QLabel* m_SizePoints = nullptr;
    QSlider* m_TrackBar1 = nullptr;
    QLabel* m_Label4 = nullptr;
    QPushButton* m_FixeFontsBtn = nullptr;
    QLabel* m_Label5 = nullptr;
    QLabel* m_Label6 = nullptr;
    QLabel* m_Label7 = nullptr;
    QLabel* m_Label8 = nullptr;
    QSpinBox* m_SpinEdit1 = nullptr;
    QSpinBox* m_SpinEdit2 = nullptr;
    QSpinBox* m_SpinEdit3 = nullptr;
    QSpinBox* m_SpinEdit4 = nullptr;
};

}  // namespace report_ui

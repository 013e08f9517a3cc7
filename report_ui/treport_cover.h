#pragma once
// TReportCover: the report's cover page, a frame, two texts and a picture placed in
// millimetres, with a miniature of the page. The report setup dialog hands over
// copies of the four cover parts and always takes them back when it closes.
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <array>

#include "report/report_page.h"
#include "report_ui/setup_environment.h"
#include "report_ui/setup_services.h"
#include "ui_common/form_close_help.h"

namespace report_ui {

class ColorShape;

class TReportCover : public ui_common::TFormCloseHelp {
    Q_OBJECT
public:
    TReportCover(QWidget* owner, const SetupEnvironment& environment);

    // Copies the four cover parts into the working parts and the rows.
    void SetParts(const report::ReportPageProperties& page);
    // Reads the rows back into the working parts (a number that is no whole number
    // is reported and keeps the part's value).
    void ReadBack();
    // ReadBack, then the four parts into the page.
    void TakeBack(report::ReportPageProperties& page);

    const report::TReportPart& Frame() const { return m_frame; }
    const report::TReportPart& Text1() const { return m_text1; }
    const report::TReportPart& Text2() const { return m_text2; }
    const report::TReportPart& Picture() const { return m_picture; }

    QCheckBox* CheckBox1() const { return m_CheckBox1; }
    QCheckBox* CheckBox2() const { return m_CheckBox2; }
    QCheckBox* CheckBox3() const { return m_CheckBox3; }
    QCheckBox* CheckBox4() const { return m_CheckBox4; }
    QLineEdit* EditW() const { return m_EditW; }
    QSpinBox* SpinEdit1() const { return m_SpinEdit1; }
    QLineEdit* EditDX1() const { return m_EditDX1; }
    QLineEdit* EditDY1() const { return m_EditDY1; }
    QLineEdit* EditX1() const { return m_EditX1; }
    QLineEdit* Edity1() const { return m_Edity1; }
    QLineEdit* EditT1() const { return m_EditT1; }
    QLineEdit* EditX2() const { return m_EditX2; }
    QLineEdit* EditY2() const { return m_EditY2; }
    QLineEdit* EditW2() const { return m_EditW2; }
    QLineEdit* EditT2() const { return m_EditT2; }
    QLineEdit* EditX3() const { return m_EditX3; }
    QLineEdit* EditY3() const { return m_EditY3; }
    QLineEdit* EditW3() const { return m_EditW3; }
    QPushButton* ColorBtn1() const { return m_ColorBtn1; }
    QPushButton* DrawingBtn() const { return m_DrawingBtn; }
    QPushButton* FontBtn1() const { return m_FontBtn1; }
    QPushButton* FontBtn2() const { return m_FontBtn2; }
    QPushButton* ShowBtn() const { return m_ShowBtn; }
    QPushButton* PrintBtn() const { return m_PrintBtn; }
    ColorShape* Shape1() const { return m_Shape1; }
    QLabel* Image1() const { return m_Image1; }
    QLabel* Label1() const { return m_Label1; }
    QLabel* Label2() const { return m_Label2; }

    void ColorBtn1Click();
    void FontBtnClick(int text);  // 1 or 2
    void DrawingBtnClick();
    // The cover previewed, or printed.
    void ShowBtnClick(bool print);

protected:
    void FormCreate() override;
    void SetCaptions() override;
    void layoutPanels() override;

private:
    QLineEdit* makeNumberField(int row, const char* name, const char* labelName, const char* label);
    void ShowTextFont(QLabel* label, const report::TReportPart& part);
    void LoadMiniaturePicture();

    SetupEnvironment m_environment;
    SetupServicesSink m_sink;
    report::TReportPart m_frame, m_text1, m_text2, m_picture;
    // The page the cover is printed on: paper, orientation and margins of the settings.
    report::ReportPageProperties m_page{report::DefaultPrinterFont()};

    QFrame* m_miniature = nullptr;
    ColorShape* m_Shape1 = nullptr;
    QLabel* m_Image1 = nullptr;
    QLabel* m_Label1 = nullptr;
    QLabel* m_Label2 = nullptr;
    QPushButton* m_ShowBtn = nullptr;
    QPushButton* m_PrintBtn = nullptr;

    QCheckBox* m_CheckBox1 = nullptr;
    QCheckBox* m_CheckBox2 = nullptr;
    QCheckBox* m_CheckBox3 = nullptr;
    QCheckBox* m_CheckBox4 = nullptr;
    std::array<QLabel*, 4> m_rowLabels{};
    QLineEdit* m_EditW = nullptr;
    QSpinBox* m_SpinEdit1 = nullptr;
    QLineEdit* m_EditDX1 = nullptr;
    QLineEdit* m_EditDY1 = nullptr;
    QLineEdit* m_EditX1 = nullptr;
    QLineEdit* m_Edity1 = nullptr;
    QLineEdit* m_EditT1 = nullptr;
    QLineEdit* m_EditX2 = nullptr;
    QLineEdit* m_EditY2 = nullptr;
    QLineEdit* m_EditW2 = nullptr;
    QLineEdit* m_EditT2 = nullptr;
    QLineEdit* m_EditX3 = nullptr;
    QLineEdit* m_EditY3 = nullptr;
    QLineEdit* m_EditW3 = nullptr;
    QLabel* m_Label3 = nullptr;  // "πάχος γραμμής"
    // The number fields of each row with their labels, in the order they are laid out.
    std::array<QList<QPair<QLabel*, QWidget*>>, 4> m_fields;
    QPushButton* m_ColorBtn1 = nullptr;
    QPushButton* m_DrawingBtn = nullptr;
    QPushButton* m_FontBtn1 = nullptr;
    QPushButton* m_FontBtn2 = nullptr;
    std::array<QFrame*, 4> m_rowFrames{};
};

}  // namespace report_ui

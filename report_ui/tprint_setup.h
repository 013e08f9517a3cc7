#pragma once
// TPrintSetUp: the report setup dialog. It edits a copy of the page settings of
// its own (EditedReport) on five tabs, opens the dialogs of the header, the
// margins and font, the footer, the cover and the printer test, and writes the
// settings file when it closes, however it is closed: there is no cancel.
//
// The print utilities run it in this order: UseSettingsFile, LoadSetup,
// ShowSetup, SaveSetup, then the dialog is destroyed.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <filesystem>
#include <memory>

#include "report/report.h"
#include "report_ui/setup_environment.h"
#include "report_ui/setup_services.h"
#include "ui_common/form_close_help.h"

namespace common {
class IniStore;
}

namespace report_ui {

class ClickFrame;
class ColorShape;
class RadioGroup;

class TPrintSetUp : public ui_common::TFormCloseHelp {
    Q_OBJECT
public:
    // ini: the program's settings file, which keeps the contents flag.
    TPrintSetUp(QWidget* owner, const SetupEnvironment& environment, const common::IniStore& ini);
    ~TPrintSetUp() override;

    void UseSettingsFile(const std::filesystem::path& fileName);
    // The folder handed to the header dialog's picture choice.
    void SetSettingsFolder(const std::filesystem::path& folder) { m_SettingsFolder = folder; }
    // The defaults, then the settings file (when it can be used) with the contents flag; then the controls.
    void LoadSetup();
    // The first tab, then the dialog, modally.
    void ShowSetup();
    // The controls into the settings, then the settings file.
    void SaveSetup();
    void SetupToControls();
    void ControlsToSetup();

    report::TReport& EditedReport() { return *m_EditedReport; }
    const std::filesystem::path& SettingsFileName() const { return m_SettingsFileName; }
    const std::filesystem::path& SettingsFolder() const { return m_SettingsFolder; }
    bool SettingsFileValid() const { return m_SettingsFileValid; }

    // The commands of the buttons.
    void BitBtn1Click();  // page header
    void BitBtn2Click();  // margins and font
    void BitBtn3Click();  // page footer
    void CoverBtnClick();
    void PrinterTestBtnClick();
    void PrinterBtnClick();
    void ResetBtnClick();
    void ChooseErrorColor();

    QTabWidget* PageControl1() const { return m_PageControl1; }
    QLabel* Image1() const { return m_Image1; }
    QPushButton* BitBtn1() const { return m_BitBtn1; }
    QPushButton* BitBtn2() const { return m_BitBtn2; }
    QPushButton* BitBtn3() const { return m_BitBtn3; }
    QFrame* ButtonColumn() const { return m_buttonColumn; }
    RadioGroup* RadioGroup1() const { return m_RadioGroup1; }
    RadioGroup* RadioGroup2() const { return m_RadioGroup2; }
    RadioGroup* RadioGroup3() const { return m_RadioGroup3; }
    QCheckBox* CheckBoxDoublex() const { return m_CheckBoxDoublex; }
    QLabel* CheckBoxDoublexLabel() const { return m_CheckBoxDoublexLabel; }
    QSpinBox* printDoublexSpin() const { return m_printDoublexSpin; }
    QPushButton* PrinterBtn() const { return m_PrinterBtn; }
    QPushButton* CoverBtn() const { return m_CoverBtn; }
    QPushButton* PrinterTestBtn() const { return m_PrinterTestBtn; }
    QSpinBox* SpinEdit(int n) const;  // 1..10
    QCheckBox* CheckBox1() const { return m_CheckBox1; }
    QCheckBox* CheckBox2() const { return m_CheckBox2; }
    QCheckBox* CheckBox3() const { return m_CheckBox3; }
    QCheckBox* CheckBox4() const { return m_CheckBox4; }
    QCheckBox* CheckBox5() const { return m_CheckBox5; }
    QCheckBox* CheckBox6() const { return m_CheckBox6; }
    QCheckBox* CheckBox7() const { return m_CheckBox7; }
    QCheckBox* summaryBox() const { return m_summaryBox; }
    QCheckBox* ChkBCont() const { return m_ChkBCont; }
    ColorShape* Shape1() const { return m_Shape1; }
    ClickFrame* PanelClBlind() const { return m_PanelClBlind; }
    QToolButton* SpeedButton1() const { return m_SpeedButton1; }
    RadioGroup* RdPDF01() const { return m_RdPDF01; }
    RadioGroup* RdPDF02() const { return m_RdPDF02; }
    RadioGroup* RDrtf() const { return m_RDrtf; }
    QCheckBox* CheckBoxPDF() const { return m_CheckBoxPDF; }
    QCheckBox* CheckBoxPDFA() const { return m_CheckBoxPDFA; }
    QCheckBox* CheckBoxRTF() const { return m_CheckBoxRTF; }
    QPushButton* ResetBtn() const { return m_ResetBtn; }

protected:
    void FormCreate() override;
    void SetCaptions() override;
    void layoutPanels() override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildPageTab();
    void BuildPaperTab();
    void BuildOptionsTab();
    void BuildGraphicsTab();
    void BuildExportTab();
    void FitPageButtons();
    void LayoutPageTab();
    void ConnectExportCouplings();
    void SetViewerBoxes(bool ticked);
    // The printable width the header and footer dialogs scale their bands to.
    int PrintableWidthMM() const;

    SetupEnvironment m_environment;
    SetupServicesSink m_sink;
    std::unique_ptr<report::TReport> m_EditedReport;
    std::filesystem::path m_SettingsFileName;
    std::filesystem::path m_SettingsFolder;
    bool m_SettingsFileValid = false;
    int m_pageButtonWidth = 0;

    QTabWidget* m_PageControl1 = nullptr;
    QWidget* m_TabSheet[5] = {};
    QLabel* m_Image1 = nullptr;
    QFrame* m_buttonColumn = nullptr;
    QFrame* m_columnPanels[3] = {};
    QPushButton* m_BitBtn1 = nullptr;
    QPushButton* m_BitBtn2 = nullptr;
    QPushButton* m_BitBtn3 = nullptr;

    RadioGroup* m_RadioGroup1 = nullptr;
    RadioGroup* m_RadioGroup2 = nullptr;
    RadioGroup* m_RadioGroup3 = nullptr;
    QCheckBox* m_CheckBoxDoublex = nullptr;
    QLabel* m_CheckBoxDoublexLabel = nullptr;
    QSpinBox* m_printDoublexSpin = nullptr;
    QPushButton* m_PrinterBtn = nullptr;
    QPushButton* m_CoverBtn = nullptr;
    QPushButton* m_PrinterTestBtn = nullptr;

    QSpinBox* m_SpinEdits[10] = {};
    QLabel* m_spinLabels[10] = {};
    QCheckBox* m_CheckBox1 = nullptr;
    QCheckBox* m_CheckBox2 = nullptr;
    QCheckBox* m_CheckBox3 = nullptr;
    QCheckBox* m_CheckBox4 = nullptr;
    QCheckBox* m_CheckBox5 = nullptr;
    QCheckBox* m_CheckBox6 = nullptr;
    QCheckBox* m_CheckBox7 = nullptr;
    QCheckBox* m_summaryBox = nullptr;  // the fee report's closing summary
    QLabel* m_summaryLabel = nullptr;
    QCheckBox* m_ChkBCont = nullptr;
    QList<QLabel*> m_checkLabels;
    ClickFrame* m_PanelClBlind = nullptr;
    ColorShape* m_Shape1 = nullptr;
    QToolButton* m_SpeedButton1 = nullptr;

    QLabel* m_LbPDF01 = nullptr;
    QLabel* m_LbRTF = nullptr;
    QFrame* m_pdfPanel = nullptr;
    QFrame* m_rtfPanel = nullptr;
    RadioGroup* m_RdPDF01 = nullptr;
    RadioGroup* m_RdPDF02 = nullptr;
    RadioGroup* m_RDrtf = nullptr;
    QCheckBox* m_CheckBoxPDF = nullptr;
    QCheckBox* m_CheckBoxPDFA = nullptr;  // PDF/A for archiving
    QCheckBox* m_CheckBoxRTF = nullptr;
    QLabel* m_LbPDF04 = nullptr;
    QLabel* m_LbPDFA = nullptr;
    QLabel* m_LbRTF04 = nullptr;

    QPushButton* m_ResetBtn = nullptr;
};

}  // namespace report_ui

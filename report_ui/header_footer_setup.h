#pragma once
// What the page header dialog (TReportTopSetup) and the page footer dialog
// (TReportBottomSetup) share: five rows, one per part of the band, each with a
// visible box, a distance from the left (not for the line), a distance from the
// band's bottom (header) or top (footer) and a settings column; a live layout of
// the band above or below the rows; and the sample page.
//
// The report setup dialog hands over the printable width, the band height and
// copies of the five parts, runs the dialog, and takes the parts and the new band
// height back only after OK. The caller's parts are never touched.
#include <QCheckBox>
#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <array>
#include <filesystem>
#include <optional>

#include "report/header_footer_rules.h"
#include "report/report_page.h"
#include "report_ui/setup_environment.h"
#include "ui_common/form_ok_cancel_help.h"

namespace report_ui {

class THFSettings;

class HeaderFooterSetup : public ui_common::TFormOKCancelHelp {
    Q_OBJECT
public:
    static constexpr int kRows = report::kHeaderFooterParts;
    using PartMember = report::PartMember;
    enum class RowKind { Picture, Line, Text };

    // The printable width (mm) sets the horizontal scale of the live layout.
    void SetPrintableWidth(int widthMM);
    // The band's height (mm) sets its vertical scale.
    void SetBandHeight(int heightMM);
    // Copies the five parts of the page into the working parts and the rows.
    void SetParts(const report::ReportPageProperties& page);
    // The parts as edited, into the page, and the band height they ask for.
    void TakeBack(report::ReportPageProperties& page);
    // The band height the parts as edited ask for (all five count, visible or not).
    virtual int BandHeight() = 0;

    // The working part of a row, with the rows' values read into it.
    const report::TReportPart& WorkingPart(int row);
    THFSettings* Preview() const { return m_Panel4Preview; }
    QFrame* Panel4() const { return m_Panel4; }
    QCheckBox* VisibleBox(int row) const { return m_rows[static_cast<std::size_t>(row)].visible; }
    QSpinBox* LeftBox(int row) const { return m_rows[static_cast<std::size_t>(row)].left; }
    QSpinBox* DistanceBox(int row) const { return m_rows[static_cast<std::size_t>(row)].distance; }
    QPushButton* RowButton(int row) const { return m_rows[static_cast<std::size_t>(row)].button; }
    QLabel* FontLabel(int row) const { return m_rows[static_cast<std::size_t>(row)].fontLabel; }
    QSpinBox* ThicknessBox() const { return m_thickness; }
    QLabel* SampleLine() const { return m_sampleLine; }
    QLineEdit* Edit1() const { return m_Edit1; }
    QPushButton* ShowBtn() const { return m_ShowBtn; }
    QPushButton* PrintBtn() const { return m_PrintBtn; }

    // The row's settings button: the picture (header), the line's colour or a text's font.
    void RowButtonClick(int row);
    // The sample page previewed, or printed.
    void ShowBtnClick(bool print);
    // Brings the live layout up to date from the working parts, as when the dialog is shown.
    void FormShow();

protected:
    struct RowDesign {
        const char* label;
        PartMember part;
        RowKind kind;
        const char* leftBox;      // the from-left box's name; none for the line
        const char* distanceBox;  // the vertical box's name
        const char* settingName;  // the picture, the sample line or the font sample
        const char* fontText;     // the font sample's caption of a text row
        const char* buttonName;
    };
    // A live layout item of a row: its colour and caption.
    struct ItemDesign {
        QColor color;
        const char* caption;
    };
    struct Design {
        report::BandPreviewScale::Edge edge;
        int leftMinimum;      // millimetres
        int editRow;          // the row whose part's text Edit1 holds
        bool editAboveTable;  // the footer's office line stands above the table
        const char* distanceTitle;
        const char* thicknessBox;
        std::array<RowDesign, kRows> rows;
        std::array<ItemDesign, kRows> items;
    };
    struct Row {
        RowDesign design{};
        QCheckBox* visible = nullptr;
        QLabel* label = nullptr;
        QSpinBox* left = nullptr;  // none for the line
        QSpinBox* distance = nullptr;
        QPushButton* button = nullptr;
        QLabel* fontLabel = nullptr;
        QLabel* picture = nullptr;
    };

    HeaderFooterSetup(QWidget* owner, const SetupEnvironment& environment, const Design& design);

    void FormCreate() override;
    void layoutPanels() override;
    void showEvent(QShowEvent* event) override;

    // The row's boxes into the working part (visible, distances, thickness, text).
    void RowToPart(int row);
    // Page settings whose five parts of this band are the working parts as edited.
    report::ReportPageProperties WorkingProperties();
    virtual void ChoosePicture(int row) { (void)row; }
    // The sample page with the band as set; false when it could not be made.
    virtual bool OutputSample(bool print) = 0;

    void RefreshRowItem(int row);
    void RedrawSampleLine();
    report::TReportPart& part(int row) { return m_parts[static_cast<std::size_t>(row)]; }
    int lineRow() const;
    int previewX(int mm) const;
    int previewY(int mm) const;

    SetupEnvironment m_environment;
    Design m_design;
    std::array<Row, kRows> m_rows;
    std::array<report::TReportPart, kRows> m_parts;
    std::optional<report::BandPreviewScale> m_scale;
    int m_widthMM = 100;
    int m_bandMM = 0;

    QLabel* m_Label5 = nullptr;
    QLabel* m_Label6 = nullptr;
    QLabel* m_Label66 = nullptr;
    QLabel* m_Label7 = nullptr;
    QFrame* m_table = nullptr;
    QFrame* m_Panel4 = nullptr;
    THFSettings* m_Panel4Preview = nullptr;
    QSpinBox* m_thickness = nullptr;
    QLabel* m_sampleLine = nullptr;
    QLineEdit* m_Edit1 = nullptr;
    QLabel* m_Label13 = nullptr;  // the office line's title, above the table
    QPushButton* m_ShowBtn = nullptr;
    QPushButton* m_PrintBtn = nullptr;
};

}  // namespace report_ui

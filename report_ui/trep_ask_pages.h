#pragma once
// TRepAskPages: the page choice before an export or a print. All pages or some:
// for the exports a range of pages ("1,3,5-7") and, for the word processor, the
// text layout; for printing the first and last page, the printer with its button,
// and two lines about the printer's resolution against the report's.
#include <QString>
#include <functional>

#include "report/page_choice_texts.h"
#include "ui_common/form_ok_cancel_help.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace report_ui {

class PreviewPrinter;

class TRepAskPages : public ui_common::TFormOKCancelHelp {
    Q_OBJECT
public:
    // Made with CreateAt(owner, left, top, kind).
    TRepAskPages(QWidget* owner, report::PageChoiceKind kind);

    report::PageChoiceKind kind() const { return m_kind; }

    // The printer of the print kind: its button chooses it and the resolution check
    // sets it. Not owned.
    void setPrinter(PreviewPrinter* printer) { m_printer = printer; }

    // Fills the controls: RB2 when pagesChosen, the layout, the range "first-last"
    // and the two page boxes, the example, and for the print kind the printer's name
    // and the resolution lines (which set the printer to the report's resolution).
    void fill(bool pagesChosen, int layoutIndex, int reportResolution, const QString& printerName, int firstPage,
              int lastPage);

    // What the user chose.
    bool pagesChosen() const;
    int layoutIndex() const;
    QString rangeText() const;
    // The page boxes; the number given at fill where a box holds no number.
    int firstPage() const;
    int lastPage() const;

    void Rb1Click();
    void RB2Click();
    void GetPrnterBtnClick();

    // OK waits while the range of an export is no range of the report's pages: the
    // reason is shown and the text stays for the user to mend.
    void done(int result) override;
    // Replaces the message box of that reason (tests read it themselves).
    using Refusal = std::function<void(QWidget* parent, const QString& text)>;
    void setRefusal(Refusal refusal) { m_refusal = std::move(refusal); }

    QLabel* Lb0() const { return m_Lb0; }
    QGroupBox* Gb1() const { return m_Gb1; }
    QRadioButton* Rb1() const { return m_Rb1; }
    QRadioButton* RB2() const { return m_RB2; }
    QLineEdit* Edit1() const { return m_Edit1; }
    QLabel* Label1() const { return m_Label1; }
    QLineEdit* Edit2() const { return m_Edit2; }
    QLineEdit* Edit3() const { return m_Edit3; }
    QLineEdit* Edit4() const { return m_Edit4; }
    QPushButton* GetPrnterBtn() const { return m_GetPrnterBtn; }
    QGroupBox* RDG1() const { return m_RDG1; }
    QLineEdit* Edit5() const { return m_Edit5; }
    QLineEdit* Edit6() const { return m_Edit6; }

protected:
    void FormCreate() override;
    void SetCaptions() override;

private:
    // The resolution lines for the printer as it is now.
    void checkResolution();
    void enablePageBoxes(bool enabled);
    void arrange();

    report::PageChoiceKind m_kind;
    PreviewPrinter* m_printer = nullptr;
    Refusal m_refusal;
    int m_reportResolution = 0;
    int m_firstPage = 1;
    int m_lastPage = 1;

    QLabel* m_Lb0 = nullptr;
    QGroupBox* m_Gb1 = nullptr;
    QRadioButton* m_Rb1 = nullptr;
    QRadioButton* m_RB2 = nullptr;
    QLineEdit* m_Edit1 = nullptr;
    QLabel* m_Label1 = nullptr;
    QLabel* m_Label2 = nullptr;
    QLineEdit* m_Edit2 = nullptr;
    QLabel* m_Label3 = nullptr;
    QLineEdit* m_Edit3 = nullptr;
    QLabel* m_Label4 = nullptr;
    QLineEdit* m_Edit4 = nullptr;
    QPushButton* m_GetPrnterBtn = nullptr;
    QGroupBox* m_RDG1 = nullptr;
    QButtonGroup* m_layoutGroup = nullptr;
    QLineEdit* m_Edit5 = nullptr;
    QLineEdit* m_Edit6 = nullptr;
};

}  // namespace report_ui

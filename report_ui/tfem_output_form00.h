#pragma once
// TFemOutputForm00: the rich-text output window. The text area OutMemo fills
// the upper panel; a message panel (PnlMsg with its own text box RedMsg) floats
// over it, hidden until asked for; the bottom tool bar holds the rough print,
// the hand-off to the word processor, the pages command and the two buttons of
// the message panel, and the close and help buttons of the dialog base on the
// right. A right click or a double click on the text opens the context menu.
#include <QFrame>
#include <QLabel>
#include <span>
#include <string>

#include "report_ui/report_window_environment.h"
#include "ui_common/form_close_help.h"

class QAction;
class QMenu;
class QPrinter;
class QToolButton;

namespace report {
class RichTextView;
}

namespace report_ui {

// A frame that says when it is double-clicked.
class MessagePanel : public QFrame {
    Q_OBJECT
public:
    using QFrame::QFrame;
signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// A picture that works as a button.
class ClickablePicture : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

class TFemOutputForm00 : public ui_common::TFormCloseHelp {
    Q_OBJECT
public:
    static constexpr int kToolButtonWidth = 41;   // pixels
    static constexpr int kToolButtonHeight = 32;  // pixels
    // The message panel's small print: size index and extra indent of the renderer.
    static constexpr int kMessageSizeIndex = 1;
    static constexpr int kMessageExtraIndent = 1;
    static inline const char* const kScratchFileName = "scratch.rtf";

    TFemOutputForm00(QWidget* owner, const ReportWindowEnvironment& environment);

    report::RichTextView* OutMemo() const { return m_OutMemo; }
    MessagePanel* PnlMsg() const { return m_PnlMsg; }
    report::RichTextView* RedMsg() const { return m_RedMsg; }
    QToolButton* PnlExitBtn() const { return m_PnlExitBtn; }
    QToolButton* PrintBtn() const { return m_PrintBtn; }
    QToolButton* SendToWordBtn() const { return m_SendToWordBtn; }
    ClickablePicture* HandImage() const { return m_HandImage; }
    QToolButton* QRBtn() const { return m_QRBtn; }
    QToolButton* PnlCloseBtn() const { return m_PnlCloseBtn; }
    QToolButton* PnlOpenBtn() const { return m_PnlOpenBtn; }
    QMenu* PopupMenu1() const { return m_PopupMenu1; }
    QAction* UnlockMenu() const { return m_UnlockMenu; }
    QAction* N1() const { return m_N1; }
    QAction* PrintMenu() const { return m_PrintMenu; }
    QAction* DumpToWordMenu() const { return m_DumpToWordMenu; }
    QAction* CopyMenu() const { return m_CopyMenu; }
    QAction* SelectAllMenu() const { return m_SelectAllMenu; }

    const ReportWindowEnvironment& environment() const { return m_environment; }
    // The file the text goes to for the word processor: "scratch.rtf" in the program's folder.
    std::filesystem::path scratchFileName() const;

    // Rough print: the print dialog, then the whole text at the printer font's
    // size on the chosen printer, the window's caption as the job's title. The
    // new size stays in the text shown.
    void PrintBtnClick();
    // Hand-off to the word processor: the text as RTF in scratchFileName (the
    // earlier file replaced), then opened with the desktop's application for RTF.
    void SendToWordBtnClick();

    // Fills the message panel with report lines (small print); the panel stays
    // as it is, shown or hidden. False, with the reason, when they cannot be shown.
    bool setMessageLines(std::span<const std::string> lines, QString* error = nullptr);

    void PnlMsgDblClick();
    void PnlExitBtnClick();
    void PnlCloseBtnClick();
    void PnlOpenBtnClick();

protected:
    void FormCreate() override;
    void layoutPanels() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // A right press or a double click on the text: the context menu at the mouse.
    void OutMemoMouseDown(QMouseEvent* event);
    // Before the print dialog: the program's printer and page; where no printer
    // exists, a PDF file, which the dialog lets the user name.
    void preparePrinter(QPrinter& printer) const;
    // The PDF file a rough print proposes where no printer exists.
    virtual QString roughPrintPdfName() const;
    // The page set-up the word processor's document carries (RTF words); none here.
    virtual std::string wordPageSetUp() const { return {}; }

    ReportWindowServices& services() const { return *m_environment.services; }
    // Renders report lines into a box of the window in the printer's font; false,
    // with the reason, when the box cannot show them.
    bool renderInto(report::RichTextView& box, std::span<const std::string> lines, int sizeIndex, int extraIndent,
                    QString* error) const;

private:
    // Ctrl and +, - and 0 make the text larger, smaller, and as it came.
    void addZoomKeys();
    QToolButton* makeToolButton(QWidget* parent, const char* name, int x, int width, int height);

    ReportWindowEnvironment m_environment;
    report::RichTextView* m_OutMemo = nullptr;
    MessagePanel* m_PnlMsg = nullptr;
    report::RichTextView* m_RedMsg = nullptr;
    QToolButton* m_PnlExitBtn = nullptr;
    QToolButton* m_PrintBtn = nullptr;
    QToolButton* m_SendToWordBtn = nullptr;
    ClickablePicture* m_HandImage = nullptr;
    QToolButton* m_QRBtn = nullptr;
    QToolButton* m_PnlCloseBtn = nullptr;
    QToolButton* m_PnlOpenBtn = nullptr;
    QMenu* m_PopupMenu1 = nullptr;
    QAction* m_UnlockMenu = nullptr;
    QAction* m_N1 = nullptr;
    QAction* m_PrintMenu = nullptr;
    QAction* m_DumpToWordMenu = nullptr;
    QAction* m_CopyMenu = nullptr;
    QAction* m_SelectAllMenu = nullptr;
};

}  // namespace report_ui

/*
 * Builds and runs the rich-text output window: the constructor creates the text box, a message
 * panel with its own text box floating over it, the bottom tool bar's buttons and the context
 * menu, and wires each button and menu entry to a handler below. FormCreate then empties the text,
 * gives it the environment's printer font, makes it read-only and sets every caption, tooltip and
 * accessible name. layoutPanels places the text over the upper panel and the message panel over
 * its lower part. Rough printing goes through the program's printer settings, the services'
 * dialogs and an unzoomed copy of the text; the word processor hand-off writes RTF to a scratch
 * file and asks the services to open it.
 */
#include "report_ui/tfem_output_form00.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPrinter>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <QUrl>
#include <memory>

#include "common/files.h"
#include "report/qt/pdf_writer.h"
#include "report/qt/rich_text_view.h"
#include "report/rtf_page_setup.h"
#include "report_ui/report_glyphs.h"
#include "report_ui/report_window_services.h"
#include "report_ui/rough_print.h"
#include "ui_common/no_printer.h"
#include "ui_common/qt_text.h"

namespace report_ui {
namespace {

using ui_common::PathText;

// Top offset that centres a 32-pixel tool button in the bottom bar: half of the height the bar
// leaves over, with integer division dropping an odd pixel.
constexpr int kToolButtonTop = (ui_common::TFormEmpty::kBottomBarHeight - TFemOutputForm00::kToolButtonHeight) / 2;
constexpr int kSmallButton = 22;  // pixels, the message panel's buttons
constexpr int kPanelBorder = 2;   // pixels

}  // namespace

// The frame's own handling runs first; the signal follows, and the window answers it by hiding the
// panel.
void MessagePanel::mouseDoubleClickEvent(QMouseEvent* event) {
    QFrame::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

// Emits clicked only for a left-button release inside the picture while it is enabled, so dragging
// off the picture before releasing drops the click, as on a push button.
void ClickablePicture::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && isEnabled() && rect().contains(event->position().toPoint()))
        emit clicked();
}

// Only the point size is set to 10; everything else stays the family's default.
QFont StartPrinterFont(const QString& name) {
    QFont font(name);
    font.setPointSize(10);
    return font;
}

TFemOutputForm00::TFemOutputForm00(QWidget* owner, const ReportWindowEnvironment& environment)
    : TFormCloseHelp(owner), m_environment(environment) {
    setObjectName(QStringLiteral("FemOutputForm00"));

    // The main text box is a child of the upper panel; both scroll bars stay on so the text area
    // keeps its width and height as the text grows or shrinks.
    m_OutMemo = new report::RichTextView(Panel1());
    m_OutMemo->setObjectName(QStringLiteral("OutMemo"));
    m_OutMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_OutMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The window opens its own menu on a right press, not the text box's.
    m_OutMemo->installEventFilter(this);
    // Mouse presses arrive at the viewport, not at the text edit itself, so both are filtered.
    m_OutMemo->viewport()->installEventFilter(this);

    // A sibling of the text box created after it, so Qt draws it on top of the text.
    m_PnlMsg = new MessagePanel(Panel1());
    m_PnlMsg->setObjectName(QStringLiteral("PnlMsg"));
    m_PnlMsg->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_PnlMsg->setLineWidth(kPanelBorder);
    m_RedMsg = new report::RichTextView(m_PnlMsg);
    m_RedMsg->setObjectName(QStringLiteral("RedMsg"));
    m_RedMsg->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_RedMsg->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The real position of the exit button is set in layoutPanels; x 0 here is only a start.
    m_PnlExitBtn = makeToolButton(m_PnlMsg, "PnlExitBtn", 0, 16, 16);
    m_PnlExitBtn->setIcon(PanelExitGlyph());
    m_PnlExitBtn->setAutoRaise(true);

    // The bottom bar's controls sit at fixed x positions, left to right: 12, 104, 218, 245, 314
    // and 340.
    m_PrintBtn = makeToolButton(Panel2(), "PrintBtn", 12, kToolButtonWidth, kToolButtonHeight);
    m_PrintBtn->setIcon(PrinterGlyph());
    m_SendToWordBtn = makeToolButton(Panel2(), "SendToWordBtn", 104, kToolButtonWidth, kToolButtonHeight);
    m_SendToWordBtn->setIcon(WordGlyph());
    m_HandImage = new ClickablePicture(Panel2());
    m_HandImage->setObjectName(QStringLiteral("HandImage"));
    m_HandImage->setPixmap(HandPicture());
    m_HandImage->setAttribute(Qt::WA_TranslucentBackground);
    // The hand picture is 24 pixels square and sits 4 pixels below the top of the tool buttons.
    m_HandImage->setGeometry(218, kToolButtonTop + 4, 24, 24);
    m_QRBtn = makeToolButton(Panel2(), "QRBtn", 245, kToolButtonWidth, kToolButtonHeight);
    m_QRBtn->setIcon(ReportBookGlyph());
    // The two small panel buttons are centred by their own 22-pixel height, so the top that
    // makeToolButton gives them is replaced by the move below.
    const int smallTop = (ui_common::TFormEmpty::kBottomBarHeight - kSmallButton) / 2;
    m_PnlCloseBtn = makeToolButton(Panel2(), "PnlCloseBtn", 314, kSmallButton, kSmallButton);
    m_PnlCloseBtn->move(314, smallTop);
    m_PnlCloseBtn->setIcon(PanelCloseGlyph());
    m_PnlOpenBtn = makeToolButton(Panel2(), "PnlOpenBtn", 340, kSmallButton, kSmallButton);
    m_PnlOpenBtn->move(340, smallTop);
    m_PnlOpenBtn->setIcon(PanelOpenGlyph());

    m_PopupMenu1 = new QMenu(this);
    m_PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // Entries are created without text; FormCreate gives them their captions.
    m_UnlockMenu = m_PopupMenu1->addAction(QString());
    m_UnlockMenu->setObjectName(QStringLiteral("UnlockMenu"));
    m_N1 = m_PopupMenu1->addSeparator();
    m_N1->setObjectName(QStringLiteral("N1"));
    m_PrintMenu = m_PopupMenu1->addAction(QString());
    m_PrintMenu->setObjectName(QStringLiteral("PrintMenu"));
    m_DumpToWordMenu = m_PopupMenu1->addAction(QString());
    m_DumpToWordMenu->setObjectName(QStringLiteral("DumpToWordMenu"));
    m_PopupMenu1->addSeparator();
    m_CopyMenu = m_PopupMenu1->addAction(QString());
    m_CopyMenu->setObjectName(QStringLiteral("CopyMenu"));
    m_CopyMenu->setShortcut(QKeySequence::Copy);
    // Copy starts disabled and follows the text box's copyAvailable signal, so it is enabled only
    // while text is selected.
    m_CopyMenu->setEnabled(false);
    m_SelectAllMenu = m_PopupMenu1->addAction(QString());
    m_SelectAllMenu->setObjectName(QStringLiteral("SelectAllMenu"));
    m_SelectAllMenu->setShortcut(QKeySequence::SelectAll);
    connect(m_CopyMenu, &QAction::triggered, m_OutMemo, &QTextEdit::copy);
    connect(m_SelectAllMenu, &QAction::triggered, m_OutMemo, &QTextEdit::selectAll);
    connect(m_OutMemo, &QTextEdit::copyAvailable, m_CopyMenu, &QAction::setEnabled);
    addZoomKeys();

    // The tool button and its menu entry share one handler, as do the word processor button and
    // its entry.
    connect(m_PrintBtn, &QToolButton::clicked, this, [this] { PrintBtnClick(); });
    connect(m_PrintMenu, &QAction::triggered, this, [this] { PrintBtnClick(); });
    connect(m_SendToWordBtn, &QToolButton::clicked, this, [this] { SendToWordBtnClick(); });
    connect(m_DumpToWordMenu, &QAction::triggered, this, [this] { SendToWordBtnClick(); });
    connect(m_PnlMsg, &MessagePanel::doubleClicked, this, [this] { PnlMsgDblClick(); });
    connect(m_PnlExitBtn, &QToolButton::clicked, this, [this] { PnlExitBtnClick(); });
    connect(m_PnlCloseBtn, &QToolButton::clicked, this, [this] { PnlCloseBtnClick(); });
    connect(m_PnlOpenBtn, &QToolButton::clicked, this, [this] { PnlOpenBtnClick(); });

    // The initial size comes first, then the children are placed for it.
    resize(640, 480);
    layoutPanels();
}

// Each key is an action added to the form with a window-wide shortcut context, so the keys work
// wherever the focus is in the window, not only in the text box.
void TFemOutputForm00::addZoomKeys() {
    const auto key = [this](const char* name, const QList<QKeySequence>& keys, auto step) {
        auto* action = new QAction(this);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, step);
        addAction(action);
    };
    // Ctrl and "+" is Ctrl+Shift+= on many keyboards, Ctrl and "=" without the shift.
    key("ZoomInKey", {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
        [this] { m_OutMemo->zoomInStep(); });
    // Ctrl and 0 sets the zoom back to 1, the text at its own sizes.
    key("ZoomOutKey", {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, [this] { m_OutMemo->zoomOutStep(); });
    key("ZoomResetKey", {QKeySequence(Qt::CTRL | Qt::Key_0)}, [this] { m_OutMemo->setZoom(1); });
}

// Every tool button starts at the bar's shared top; the icon is 8 pixels smaller than the shorter
// side, e.g. 41x32 gives a 24x24 icon and 22x22 a 14x14 one.
QToolButton* TFemOutputForm00::makeToolButton(QWidget* parent, const char* name, int x, int width, int height) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(x, kToolButtonTop, width, height);
    button->setIconSize(QSize(qMin(width, height) - 8, qMin(width, height) - 8));
    return button;
}

void TFemOutputForm00::FormCreate() {
    TFormCloseHelp::FormCreate();
    m_OutMemo->clearContent();
    m_OutMemo->setFont(m_environment.printerFont);
    // Read-only keeps the user from editing while selecting, copying and zooming still work.
    m_OutMemo->setReadOnly(true);
    m_PrintBtn->setToolTip(QStringLiteral("πρόχειρη εκτύπωση υπολογισμών"));
    m_SendToWordBtn->setToolTip(QStringLiteral("κείμενο στον επεξεργαστή κειμένου"));
    m_PrintMenu->setText(QStringLiteral("&πρόχειρη εκτύπωση υπολογισμών"));
    m_DumpToWordMenu->setText(QStringLiteral("&κείμενο στον επεξεργαστή κειμένου"));
    m_CopyMenu->setText(QStringLiteral("&Αντιγραφή"));
    m_SelectAllMenu->setText(QStringLiteral("&Επιλογή όλων"));
    // Every button of the tool bar says what it does; a picture-only button's name is that hint.
    m_PnlCloseBtn->setToolTip(QStringLiteral("κλείσιμο του πλαισίου μηνυμάτων"));
    m_PnlOpenBtn->setToolTip(QStringLiteral("άνοιγμα του πλαισίου μηνυμάτων"));
    m_PnlExitBtn->setToolTip(QStringLiteral("κλείσιμο του πλαισίου μηνυμάτων"));
    m_HandImage->setToolTip(QStringLiteral("τεύχη υπολογισμών"));
    // Accessible names are copied from the tooltips, so this loop must follow the tooltip lines
    // above.
    for (QWidget* picture : std::initializer_list<QWidget*>{m_PrintBtn, m_SendToWordBtn, m_HandImage, m_PnlCloseBtn,
                                                            m_PnlOpenBtn, m_PnlExitBtn})
        picture->setAccessibleName(picture->toolTip());
    setHelpTopic(QStringLiteral("Reports"));
}

void TFemOutputForm00::layoutPanels() {
    TFormCloseHelp::layoutPanels();
    // Nothing of this class is placed until the constructor has created the text box.
    if (!m_OutMemo) return;
    const QRect area = Panel1()->contentsRect();
    m_OutMemo->setGeometry(area);
    // The message panel floats over the lower part of the text, clear of its scroll bars.
    const int scroll = m_OutMemo->verticalScrollBar()->sizeHint().width();
    // The panel is the text's width less one scroll bar on each side, but at least 120 pixels;
    // e.g. a 600x400 area with 17-pixel bars gives 566 pixels.
    const int width = qMax(120, area.width() - 2 * scroll);
    // Two fifths of the text's height, at least 60 pixels: 160 for a 400-pixel area, which with
    // 17-pixel bars puts the panel's top at 399 - 17 - 160 = 222.
    const int height = qMax(60, area.height() * 2 / 5);
    m_PnlMsg->setGeometry(area.x() + scroll, area.bottom() - scroll - height, width, height);
    const QRect inside = m_PnlMsg->contentsRect();
    m_RedMsg->setGeometry(inside);
    // The exit button goes in the panel's top right corner, just left of the message box's
    // vertical scroll bar and one pixel down.
    m_PnlExitBtn->move(inside.right() - m_RedMsg->verticalScrollBar()->sizeHint().width() - m_PnlExitBtn->width(),
                       inside.top() + 1);
    // The message box covers the panel's whole inside, so the button must be raised above it to
    // stay visible and clickable.
    m_PnlExitBtn->raise();
}

bool TFemOutputForm00::eventFilter(QObject* watched, QEvent* event) {
    // Presses and double clicks are passed on, not consumed, so the text box still places the
    // cursor and selects as usual.
    if (watched == m_OutMemo->viewport() &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        OutMemoMouseDown(static_cast<QMouseEvent*>(event));
    }
    // Every context menu event is consumed, so the text box's own menu never appears.
    if ((watched == m_OutMemo || watched == m_OutMemo->viewport()) && event->type() == QEvent::ContextMenu) {
        // The mouse opened the menu already; the menu key opens it at the text cursor.
        if (static_cast<QContextMenuEvent*>(event)->reason() != QContextMenuEvent::Mouse)
            m_PopupMenu1->popup(m_OutMemo->viewport()->mapToGlobal(m_OutMemo->cursorRect().bottomLeft()));
        return true;
    }
    return TFormCloseHelp::eventFilter(watched, event);
}

// A double click with any button, or a right press, opens the menu at the mouse, mapped from
// viewport to screen coordinates.
void TFemOutputForm00::OutMemoMouseDown(QMouseEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick || event->button() == Qt::RightButton)
        m_PopupMenu1->popup(m_OutMemo->viewport()->mapToGlobal(event->position().toPoint()));
}

std::filesystem::path TFemOutputForm00::scratchFileName() const {
    return m_environment.programFolder / kScratchFileName;
}

// The Documents folder plus "/scratch.pdf"; virtual so that another window can propose another
// file.
QString TFemOutputForm00::roughPrintPdfName() const {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/scratch.pdf");
}

// With no program printer the printer is left as it is; a program printer's name is taken over
// only when it prints natively, not to a file, while its page layout is always taken over.
void TFemOutputForm00::useProgramPrinter(QPrinter& printer) const {
    if (const QPrinter* program = m_environment.printer) {
        if (program->outputFormat() == QPrinter::NativeFormat) printer.setPrinterName(program->printerName());
        printer.setPageLayout(program->pageLayout());
    }
}

// False when the user cancels the printer-or-PDF step; true at once when a PDF file was named,
// otherwise the result of the printer dialog.
bool TFemOutputForm00::choosePrinterOrPdf(QPrinter& printer) {
    useProgramPrinter(printer);
    QString pdf;
    if (!ui_common::PrinterOrPdf(this, services(), printer, roughPrintPdfName(), &pdf)) return false;
    // The user has just named the file: there is no printer to choose.
    return !pdf.isEmpty() || services().choosePrinter(this, printer);
}

bool TFemOutputForm00::renderInto(report::RichTextView& box, std::span<const std::string> lines, int sizeIndex,
                                  int extraIndent, QString* error) const {
    // The printer font's family goes to the renderer as a std::string through ToCp; the result and
    // the reason come from RenderReportLines.
    const std::string font = ui_common::ToCp(m_environment.printerFont.family());
    return report::RenderReportLines(box, lines, font, sizeIndex, extraIndent, error);
}

bool TFemOutputForm00::setMessageLines(std::span<const std::string> lines, QString* error) {
    // The message box uses the small size index 1 and extra indent 1.
    return renderInto(*m_RedMsg, lines, kMessageSizeIndex, kMessageExtraIndent, error);
}

void TFemOutputForm00::PrintBtnClick() {
    // High resolution, so the rough print is laid out at the printer's full resolution.
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(windowTitle());
    // A cancelled dialog ends the print quietly, before the text's size is changed.
    if (!choosePrinterOrPdf(printer)) return;

    // This changes the size of the text the window shows as well, and it stays so after printing.
    m_OutMemo->setWholeTextPointSize(m_environment.printerFont.pointSize());
    // The wait cursor is restored only after printing and the PDF settings, so the two calls stay
    // paired.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // On paper at the text's own sizes (not the window's zoom), each line whole.
    const std::unique_ptr<QTextDocument> shown = m_OutMemo->unzoomedCopy();
    const std::unique_ptr<QTextDocument> paper = RoughPrintDocument(*shown, printer);
    paper->print(&printer);
    report::AddPdfViewerSettings(printer);
    QApplication::restoreOverrideCursor();
    // The document's printing says nothing when the printer could not start.
    if (printer.printerState() == QPrinter::Error || !printer.isValid()) services().printProblem(this);
}

void TFemOutputForm00::SendToWordBtnClick() {
    const std::filesystem::path file = scratchFileName();
    std::string error;
    // The text as the window shows it, on the report's page.
    const std::string words = wordPageSetUp();
    // When the page set-up is empty or the text box has no RTF, the box saves its RTF itself;
    // otherwise the page set-up is merged into the RTF and the file is written atomically. Here
    // wordPageSetUp is always empty, so only another window's version reaches the second way.
    const bool written =
        words.empty() || m_OutMemo->rtf().empty()
            ? m_OutMemo->saveRtf(file, &error)
            : common::WriteFileAtomically(file, report::WithRtfPageSetUp(m_OutMemo->rtf(), words), &error);
    // A failed write reports the path and the reason, and nothing is opened.
    if (!written) {
        services().message(this, common::MessageKind::Error,
                           QStringLiteral("Λάθος, δεν μπορεί να γράψει αρχείο: %1\n%2")
                               .arg(PathText(file), QString::fromStdString(error)));
        return;
    }
    // The file stays written when no program opens it; the warning tells the user where it is.
    if (!services().openDocument(QUrl::fromLocalFile(PathText(file)))) {
        services().message(this, common::MessageKind::Warning,
                           QStringLiteral("Το κείμενο γράφτηκε στο αρχείο %1,\nαλλά δεν βρέθηκε πρόγραμμα "
                                          "για να το ανοίξει. Ανοίξτε το από τον επεξεργαστή κειμένου.")
                               .arg(PathText(file)));
    }
}

// Double click, exit button and close button all only hide the panel; its text stays for the next
// time it is opened.
void TFemOutputForm00::PnlMsgDblClick() {
    m_PnlMsg->hide();
}

void TFemOutputForm00::PnlExitBtnClick() {
    m_PnlMsg->hide();
}

void TFemOutputForm00::PnlCloseBtnClick() {
    m_PnlMsg->hide();
}

void TFemOutputForm00::PnlOpenBtnClick() {
    // Raised again so the panel is shown over the text box.
    m_PnlMsg->show();
    m_PnlMsg->raise();
}

}  // namespace report_ui

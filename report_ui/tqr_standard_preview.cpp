/*
 * Shows a report's pages in a window with a toolbar, side tabs for page thumbnails and text
 * search, a page view and a status bar. setPages points the search, the thumbnails and the view at
 * one PageSet. The view's pageChanged signal drives pageShown, which updates the page label, the
 * navigation buttons and the current thumbnail. Exports run through renderPages under
 * withProgress, open a temporary copy on the desktop and fall back to a save dialog; printing goes
 * through the services' printer, with a PDF file offered when no printer exists. Save and Load
 * write or read QRP files; a loaded set is owned by m_loaded, while otherwise m_pages points to
 * the caller's set.
 */
#include "report_ui/tqr_standard_preview.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QRandomGenerator>
#include <QShortcut>
#include <QShowEvent>
#include <QSplitter>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <system_error>

#include "common/files.h"
#include "report/export_file_name.h"
#include "report/page_range.h"
#include "report/page_rtf.h"
#include "report/qrp_file.h"
#include "report/qt/page_image.h"
#include "report/qt/page_painter.h"
#include "report/qt/pdf_writer.h"
#include "report/qt/qt_printer_output.h"
#include "report_ui/page_thumbnails.h"
#include "report_ui/preview_glyphs.h"
#include "report_ui/preview_page_view.h"
#include "report_ui/preview_services.h"
#include "report_ui/tinfo_form.h"
#include "report_ui/trep_ask_pages.h"
#include "ui_common/help_system.h"
#include "ui_common/qt_text.h"
#include "ui_common/screen_fit.h"

namespace report_ui {
namespace {

// This size is used when the options give an invalid or empty size.
constexpr int kDesignedWidth = 900;  // pixels, when the report gives no size
constexpr int kDesignedHeight = 700;
// Each edit restarts the single-shot timer, so the search runs only once typing pauses this long.
constexpr int kSearchDelayMs = 300;
// In dots per inch; CopyClick divides by 25.4 mm per inch, so PageImage gets about 5.91 dots per
// millimetre.
constexpr double kCopyDpi = 150;   // the page on the clipboard
constexpr int kStatusMs = 6000;    // how long a status message stays
// dialogPlace subtracts this from the button's left edge and then clamps the result to at least 1.
constexpr int kDialogShift = 100;  // the page-choice dialog opens this far left of its button
// The zoom steps of the first menu, named by their percentage.
constexpr int kZoomNames[] = {50, 60, 70, 80, 90, 100, 125, 150, 200, 300, 400};
// Those of the second, kept in their tags.
constexpr int kZoomTags[] = {50, 100, 200, 300, 400};

// Gives the local date and time as PrintDateTime fields, used for naming temporary exports.
report::PrintDateTime Now() {
    const QDateTime now = QDateTime::currentDateTime();
    return {now.date().year(), now.date().month(),  now.date().day(),
            now.time().hour(), now.time().minute(), now.time().second()};
}

// A row of the search hits wraps at the list's width and is as high as its lines
// (the list's own measure takes the text as one line and clips the rest).
class WrappedRowDelegate : public QStyledItemDelegate {
public:
    explicit WrappedRowDelegate(QListView* list) : QStyledItemDelegate(list), m_list(list) {}
    // Measures with a rectangle as wide as the viewport less the spacing on both sides and with
    // WrapText set, so the base delegate returns the height of the wrapped text. The width is at
    // least 1 so a viewport that is not laid out yet gives no zero or negative width. Example: a
    // viewport of 180 with spacing 0 gives rows 180 wide.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem wrapped = option;
        const int width = std::max(m_list->viewport()->width() - 2 * m_list->spacing(), 1);
        wrapped.rect = QRect(0, 0, width, 1);
        wrapped.features |= QStyleOptionViewItem::WrapText;
        return {width, QStyledItemDelegate::sizeHint(wrapped, index).height()};
    }

private:
    QListView* m_list;
};

// Page numbers are 1-based: AllPages(3) is {1, 2, 3}. A count of zero or less gives an empty list.
std::vector<int> AllPages(int count) {
    std::vector<int> numbers;
    for (int p = 1; p <= count; ++p) numbers.push_back(p);
    return numbers;
}

}  // namespace

// The order matters: buildToolBar creates m_ZoomMenu1, which the page view takes as its context
// menu, and setPages needs the search list, the thumbnails and the view to exist.
TQRStandardPreview::TQRStandardPreview(QWidget* owner, const report::PageSet& pages, PreviewServices& services,
                                       PreviewOptions options)
    : QDialog(owner, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                         Qt::WindowCloseButtonHint),
      m_pages(&pages),
      m_services(services),
      m_options(std::move(options)) {
    setObjectName(QStringLiteral("QRStandardPreview"));
    setWindowTitle(QStringLiteral("Προεπισκόπηση εκτύπωσης"));
    setAccessibleName(windowTitle());
    // This resolution is passed to the export dialog, restored on the printer after setup and
    // saved in QRP files.
    m_resolution = m_options.resolution > 0 ? m_options.resolution : m_services.printer().resolution();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildToolBar();
    layout->addWidget(m_ToolBar1);

    m_Splitter1 = new QSplitter(Qt::Horizontal, this);
    m_Splitter1->setObjectName(QStringLiteral("Splitter1"));
    m_Splitter1->setAccessibleName(QStringLiteral("διαχωριστικό"));
    m_Splitter1->setChildrenCollapsible(false);
    buildSide();
    m_QRPreview = new PreviewPageView(m_Splitter1);
    m_QRPreview->setContextMenu(m_ZoomMenu1);
    m_Splitter1->addWidget(m_Tabs);
    m_Splitter1->addWidget(m_QRPreview);
    m_Splitter1->setStretchFactor(1, 1);
    // The splitter keeps its place: the thumbnails have the width they need.
    m_Splitter1->handle(1)->setEnabled(false);
    layout->addWidget(m_Splitter1, 1);
    m_StatusBar = new QStatusBar(this);
    m_StatusBar->setObjectName(QStringLiteral("StatusBar"));
    m_StatusBar->setAccessibleName(QStringLiteral("μηνύματα"));
    m_StatusBar->setSizeGripEnabled(false);
    layout->addWidget(m_StatusBar);

    m_ProgressBar = new QProgressBar(this);
    m_ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    m_ProgressBar->setAccessibleName(QStringLiteral("πρόοδος"));
    // The progress bar is outside the layout, at a fixed spot in the top-left corner, and
    // withProgress raises it above the toolbar while it is shown.
    m_ProgressBar->setGeometry(2, 2, 100, 10);
    m_ProgressBar->setTextVisible(false);
    m_ProgressBar->hide();

    connect(m_QRPreview, &PreviewPageView::pageChanged, this, [this](int index) { pageShown(index); });
    // A chosen thumbnail goes to the view, whose pageChanged then updates the grid through
    // pageShown.
    connect(m_ThumbGrid, &ThumbnailGrid::pageChosen, this, [this](int page) { m_QRPreview->showPage(page); });
    // F1: the preview's page of the report utilities' help.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [] {
        if (ui_common::HelpSystem* system = ui_common::HelpSystem::installed())
            system->ShowHelpTopic(ui_common::LocateHelpFile(QStringLiteral("KELTA521")), QStringLiteral("Preview"));
    });

    m_Tabs->setVisible(m_options.showThumbnails);
    setPages(m_pages);
    // Uses the options' size only when it is valid and not empty; otherwise 900 by 700.
    resize(m_options.size.isValid() && !m_options.size.isEmpty() ? m_options.size
                                                                 : QSize(kDesignedWidth, kDesignedHeight));
    m_QRPreview->setFocus();
}

TQRStandardPreview::~TQRStandardPreview() = default;

// Registers the button by its object name in m_buttons and keeps the toolbar's action in
// m_buttonActions, because a widget in a QToolBar is shown and hidden through its action. A
// negative glyph gives no icon. A null command leaves the click unconnected, so the caller
// connects it itself or leaves it without effect.
QToolButton* TQRStandardPreview::addButton(const char* name, const QString& hint, int glyph,
                                           void (TQRStandardPreview::*command)()) {
    auto* button = new QToolButton(m_ToolBar1);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    if (glyph >= 0) button->setIcon(PreviewIcon(static_cast<PreviewGlyph>(glyph)));
    button->setAutoRaise(true);
    if (command) connect(button, &QToolButton::clicked, this, [this, command] { (this->*command)(); });
    m_buttons[button->objectName()] = button;
    m_buttonActions[button->objectName()] = m_ToolBar1->addWidget(button);
    return button;
}

QToolButton* TQRStandardPreview::button(const QString& name) const {
    const auto found = m_buttons.find(name);
    return found == m_buttons.end() ? nullptr : found->second;
}

// True only when the name is registered and its action is visible. Names are case-sensitive, so
// "nextPage" does not match "NextPage".
bool TQRStandardPreview::offers(const QString& name) const {
    const auto found = m_buttonActions.find(name);
    return found != m_buttonActions.end() && found->second->isVisible();
}

// Unregistered names are ignored.
void TQRStandardPreview::setButtonShown(const char* name, bool shown) {
    const auto found = m_buttonActions.find(QString::fromLatin1(name));
    if (found != m_buttonActions.end()) found->second->setVisible(shown);
}

void TQRStandardPreview::buildToolBar() {
    m_ToolBar1 = new QToolBar(this);
    m_ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    m_ToolBar1->setAccessibleName(QStringLiteral("εργαλεία προεπισκόπησης"));
    m_ToolBar1->setIconSize(QSize(24, 24));
    using G = PreviewGlyph;
    const auto g = [](G glyph) { return static_cast<int>(glyph); };
    using P = TQRStandardPreview;
    addButton("FirstPage", QStringLiteral("πρώτη σελίδα"), g(G::FirstPage), &P::FirstPageClick);
    addButton("PreviousPage", QStringLiteral("προηγούμενη σελίδα"), g(G::PreviousPage), &P::PrevPageClick);
    // The lowercase "nextPage" is the key pageShown looks up, so renaming it here means renaming
    // it there too.
    addButton("nextPage", QStringLiteral("επόμενη σελίδα"), g(G::NextPage), &P::NextPageClick);
    addButton("LastPage", QStringLiteral("τελευταία σελίδα"), g(G::LastPage), &P::LastPageClick);
    m_PageLabel = new QLabel(m_ToolBar1);
    m_PageLabel->setObjectName(QStringLiteral("PageLabel"));
    m_PageLabel->setMinimumWidth(130);
    m_PageLabel->setAlignment(Qt::AlignCenter);
    m_ToolBar1->addWidget(m_PageLabel);
    m_ToolBar1->addSeparator();
    addButton("ZoomFit", QStringLiteral("προσαρμογή στο παράθυρο"), g(G::ZoomFit), &P::ZoomFitClick);
    addButton("ZoomToWidth", QStringLiteral("προσαρμογή πλάτους"), g(G::ZoomToWidth), &P::ZoomToWidthClick);
    // Kept so the second zoom menu can be attached to this button.
    QToolButton* zoom100 = addButton("Zoom100", QStringLiteral("μεγέθυνση 100%"), g(G::Zoom100), &P::Zoom100Click);

    // The two zoom menus: the first takes the percentage from its items' names (it is
    // also the page's context menu), the second from their tags.
    m_ZoomMenu1 = new QMenu(this);
    m_ZoomMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    m_ZoomMenu1->setAccessibleName(QStringLiteral("μεγέθυνση"));
    for (const int percent : kZoomNames) {
        QAction* item = m_ZoomMenu1->addAction(QStringLiteral("%1 %").arg(percent));
        connect(item, &QAction::triggered, this,
                [this, item] { ZoomTo(item->text().section(QLatin1Char(' '), 0, 0).toInt()); });
    }
    m_ZoomMenu2 = new QMenu(this);
    m_ZoomMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    m_ZoomMenu2->setAccessibleName(QStringLiteral("μεγέθυνση"));
    for (const int percent : kZoomTags) {
        QAction* item = m_ZoomMenu2->addAction(QStringLiteral("μεγέθυνση %1%").arg(percent));
        item->setData(percent);
        connect(item, &QAction::triggered, this, [this, item] { ZoomTo(item->data().toInt()); });
    }
    zoom100->setMenu(m_ZoomMenu2);
    // A click on the button itself zooms to 100%, and its arrow opens the tag menu.
    zoom100->setPopupMode(QToolButton::MenuButtonPopup);
    m_ToolBar1->addSeparator();

    addButton("GotoPageButton", QStringLiteral("πήγαινε σε σελίδα"), g(G::GotoPage), &P::GotoPageClick);
    addButton("PrintSetup", QStringLiteral("ρύθμιση εκτυπωτή"), g(G::PrintSetup), &P::PrintSetupClick);
    addButton("Print", QStringLiteral("εκτύπωση"), g(G::Print), &P::PrintClick);
    m_ToolBar1->addSeparator();
    addButton("SaveReport", QStringLiteral("διάσωσε τεύχος σε αρχείο"), g(G::Save), &P::SaveClick);
    addButton("LoadReport", QStringLiteral("φόρτωσε τεύχος από αρχείο"), g(G::Load), &P::LoadClick);
    addButton("PDFBtn", QStringLiteral("εξαγωγή σε PDF"), g(G::Pdf), &P::PDFBtnClick);
    addButton("WordBtn", QStringLiteral("εξαγωγή για επεξεργαστή κειμένου (RTF)"), g(G::Word), &P::WordBtnClick);
    addButton("PDFold", QStringLiteral("εξαγωγή σε PDF (με επιλογή σελίδων)"), g(G::Pdf), nullptr);
    addButton("WordOLD", QStringLiteral("εξαγωγή για επεξεργαστή κειμένου (με επιλογή σελίδων)"), g(G::Word), nullptr);
    m_ToolBar1->addSeparator();
    addButton("OnOffThumsBtn", QStringLiteral("μικρογραφίες σελίδων"), g(G::Thumbnails), &P::OnOffThumsBtnClick);
    addButton("copybutton", QStringLiteral("αντιγραφή της σελίδας"), g(G::Copy), &P::CopyClick);
    m_ToolBar1->addSeparator();
    QToolButton* exit = addButton("ExitButton", QStringLiteral("κλείσιμο παράθυρου"), g(G::Exit), nullptr);
    exit->setText(QStringLiteral("Έξοδος"));
    exit->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The exit button accepts the dialog, as Escape does.
    connect(exit, &QToolButton::clicked, this, &QDialog::accept);

    // These two buttons have no command; they stay hidden.
    setButtonShown("PDFold", false);
    setButtonShown("WordOLD", false);
    setButtonShown("PDFBtn", m_options.exportButtons);
    setButtonShown("WordBtn", m_options.exportButtons);
    setButtonShown("PrintSetup", m_options.printButtons);
    setButtonShown("Print", m_options.printButtons);
}

// Must run after m_Splitter1 exists, since the tabs are created as its child.
void TQRStandardPreview::buildSide() {
    m_Tabs = new QTabWidget(m_Splitter1);
    m_Tabs->setObjectName(QStringLiteral("Tabs"));
    m_Tabs->setAccessibleName(QStringLiteral("σελίδες και αναζήτηση"));

    m_TabThumbs = new QWidget(m_Tabs);
    m_TabThumbs->setObjectName(QStringLiteral("TabThumbs"));
    auto* thumbs = new QVBoxLayout(m_TabThumbs);
    thumbs->setContentsMargins(2, 2, 2, 2);
    m_ThumbGrid = new ThumbnailGrid(m_TabThumbs);
    thumbs->addWidget(m_ThumbGrid);
    m_Tabs->addTab(m_TabThumbs, QStringLiteral("Σελίδες"));

    m_TabSearch = new QWidget(m_Tabs);
    m_TabSearch->setObjectName(QStringLiteral("TabSearch"));
    auto* search = new QVBoxLayout(m_TabSearch);
    search->setContentsMargins(2, 2, 2, 2);
    m_GroupBox1 = new QGroupBox(QStringLiteral("Κείμενο"), m_TabSearch);
    m_GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* box = new QVBoxLayout(m_GroupBox1);
    m_SearchEdit = new QLineEdit(m_GroupBox1);
    m_SearchEdit->setObjectName(QStringLiteral("SearchEdit"));
    m_SearchEdit->setAccessibleName(QStringLiteral("κείμενο αναζήτησης"));
    m_SearchEdit->setToolTip(QStringLiteral("γράψτε το κείμενο που ζητάτε· πεζά, κεφαλαία και τόνοι δεν μετρούν"));
    m_SearchEdit->setClearButtonEnabled(true);
    m_FindButton = new QToolButton(m_GroupBox1);
    m_FindButton->setObjectName(QStringLiteral("FindButton"));
    m_FindButton->setAccessibleName(QStringLiteral("αναζήτηση"));
    // The find button stays hidden; a search runs from the timer or from Return.
    m_FindButton->hide();
    m_SearchCount = new QLabel(m_GroupBox1);
    m_SearchCount->setObjectName(QStringLiteral("SearchCount"));
    m_SearchCount->setWordWrap(true);
    box->addWidget(m_SearchEdit);
    box->addWidget(m_SearchCount);
    search->addWidget(m_GroupBox1);
    m_SearchResultBox = new QListWidget(m_TabSearch);
    m_SearchResultBox->setObjectName(QStringLiteral("SearchResultBox"));
    m_SearchResultBox->setAccessibleName(QStringLiteral("αποτελέσματα αναζήτησης"));
    m_SearchResultBox->setWordWrap(true);
    m_SearchResultBox->setItemDelegate(new WrappedRowDelegate(m_SearchResultBox));
    // Adjust re-lays the items when the width changes, so the delegate re-measures the wrapped
    // heights. With no horizontal scroll bar, the viewport width stays the wrapping width.
    m_SearchResultBox->setResizeMode(QListView::Adjust);
    m_SearchResultBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    search->addWidget(m_SearchResultBox, 1);
    m_Tabs->addTab(m_TabSearch, QStringLiteral("Αναζήτηση"));
    // The tabs take the thumbnail grid's width at this moment plus 8 pixels on each side.
    m_Tabs->setFixedWidth(m_ThumbGrid->width() + 2 * 8);

    m_searchTimer = new QTimer(this);
    m_searchTimer->setSingleShot(true);
    m_searchTimer->setInterval(kSearchDelayMs);
    connect(m_searchTimer, &QTimer::timeout, this, [this] { FindText(m_SearchEdit->text()); });
    // textEdited fires only for the user's edits, so the setText in FindText does not start a
    // second search.
    connect(m_SearchEdit, &QLineEdit::textEdited, m_searchTimer, qOverload<>(&QTimer::start));
    connect(m_SearchEdit, &QLineEdit::returnPressed, this, [this] {
        // Stopping the pending timer keeps Return from running the same search twice.
        m_searchTimer->stop();
        FindText(m_SearchEdit->text());
    });
    // Both signals lead to ShowHit, so clicking the row that is already current shows its hit
    // again.
    connect(m_SearchResultBox, &QListWidget::currentRowChanged, this, [this](int row) { ShowHit(row); });
    connect(m_SearchResultBox, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ShowHit(m_SearchResultBox->row(item)); });
}

// The set is not owned here. A fresh PageSearch is built over it, old hits and marks are dropped,
// and the zoom goes back to page width. pageShown is called directly so the label and buttons
// match the new set.
void TQRStandardPreview::setPages(const report::PageSet* pages) {
    m_pages = pages;
    m_search = std::make_unique<PageSearch>(*m_pages);
    m_hits.clear();
    m_SearchResultBox->clear();
    m_SearchCount->clear();
    m_ThumbGrid->setPages(m_pages);
    m_QRPreview->setPages(m_pages);
    m_QRPreview->setZoom(PreviewPageView::Zoom::PageWidth);
    pageShown(m_QRPreview->currentPage());
}

int TQRStandardPreview::pageCount() const {
    return static_cast<int>(m_pages->pages.size());
}

int TQRStandardPreview::currentPage() const {
    return m_QRPreview->currentPage();
}

void TQRStandardPreview::pageShown(int index) {
    const int count = pageCount();
    // Example: index 2 of 5 pages labels page 3 of 5 and enables all four buttons, since 2 > 0 and
    // 3 < 5. On the last page (index 4), Next and Last are disabled because 5 < 5 is false.
    m_PageLabel->setText(count ? QStringLiteral("Σελίδα %1 από %2").arg(index + 1).arg(count)
                               : QStringLiteral("Χωρίς σελίδες"));
    m_PageLabel->setAccessibleName(m_PageLabel->text());
    // operator[] adds a null entry for an unknown name, so these keys must match the names given
    // to addButton.
    m_buttons[QStringLiteral("FirstPage")]->setEnabled(index > 0);
    m_buttons[QStringLiteral("PreviousPage")]->setEnabled(index > 0);
    m_buttons[QStringLiteral("nextPage")]->setEnabled(index + 1 < count);
    m_buttons[QStringLiteral("LastPage")]->setEnabled(index + 1 < count);
    if (count) m_ThumbGrid->showCurrent(index);
}

void TQRStandardPreview::FirstPageClick() {
    m_QRPreview->showPage(0);
}

void TQRStandardPreview::PrevPageClick() {
    m_QRPreview->showPage(currentPage() - 1);
}

void TQRStandardPreview::NextPageClick() {
    m_QRPreview->showPage(currentPage() + 1);
}

void TQRStandardPreview::LastPageClick() {
    m_QRPreview->showPage(pageCount() - 1);
}

void TQRStandardPreview::ZoomFitClick() {
    m_QRPreview->setZoom(PreviewPageView::Zoom::WholePage);
}

void TQRStandardPreview::ZoomToWidthClick() {
    m_QRPreview->setZoom(PreviewPageView::Zoom::PageWidth);
}

void TQRStandardPreview::Zoom100Click() {
    ZoomTo(100);
}

void TQRStandardPreview::ZoomTo(int percent) {
    if (percent > 0) m_QRPreview->setZoom(PreviewPageView::Zoom::Percent, percent);
}

void TQRStandardPreview::GotoPageClick() {
    int page = currentPage() + 1;
    // askPageNumber works on the 1-based page it gets and returns; the view is 0-based, so a reply
    // of 4 shows index 3. Nothing is asked when there are no pages.
    if (pageCount() && m_services.askPageNumber(this, page, pageCount(), page)) m_QRPreview->showPage(page - 1);
}

void TQRStandardPreview::OnOffThumsBtnClick() {
    // The splitter handle is disabled, so hiding the tabs gives their space to the page view
    // without leaving a draggable gap.
    m_Tabs->setVisible(!m_Tabs->isVisible());
}

void TQRStandardPreview::CopyClick() {
    if (!pageCount()) return;
    report::PagePainter painter(*m_pages);
    // The image is taken from the page at the current index, and the message gives that page's own
    // number, which need not be the index plus 1.
    const QImage image = report::PageImage(painter, m_pages->paper,
                                           m_pages->pages[static_cast<std::size_t>(currentPage())], kCopyDpi / 25.4);
    QApplication::clipboard()->setImage(image);
    m_StatusBar->showMessage(QStringLiteral("Η σελίδα %1 αντιγράφηκε στο πρόχειρο ως εικόνα.")
                                 .arg(m_pages->pages[static_cast<std::size_t>(currentPage())].number),
                             kStatusMs);
}

void TQRStandardPreview::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, such as a restore; only a show that the
    // program triggers moves the window onto the screen.
    if (!event->spontaneous()) ui_common::KeepOnScreenWhenShown(*this);
}

void TQRStandardPreview::keyPressEvent(QKeyEvent* event) {
    // The thumbnails keep their own keys; the window's keys do not act over them.
    if (m_ThumbGrid->hasFocus()) {
        if (event->key() == Qt::Key_Escape)
            event->accept();
        else
            QDialog::keyPressEvent(event);
        return;
    }
    const bool control = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
        case Qt::Key_Escape:
            accept();
            break;
        case Qt::Key_PageUp:
            // Ctrl+PageUp jumps to the first page, and Ctrl+PageDown to the last.
            m_QRPreview->showPage(control ? 0 : currentPage() - 1);
            break;
        case Qt::Key_PageDown:
            m_QRPreview->showPage(control ? pageCount() - 1 : currentPage() + 1);
            break;
        case Qt::Key_Home:
            m_QRPreview->showPage(0);
            break;
        case Qt::Key_End:
            m_QRPreview->showPage(pageCount() - 1);
            break;
        case Qt::Key_Up:
            m_QRPreview->stepUp();
            break;
        case Qt::Key_Down:
            m_QRPreview->stepDown();
            break;
        default:
            // Unhandled keys return without accepting, so the base dialog's handling stands.
            QDialog::keyPressEvent(event);
            return;
    }
    event->accept();
}

// When called with a text other than the one in the edit, the edit is updated so the box shows
// what was searched. Each hit becomes a row with the page's printed number and its simplified
// line. Old marks are cleared; ShowHit sets new ones. Returns true when there is at least one hit.
bool TQRStandardPreview::FindText(const QString& text) {
    if (m_SearchEdit->text() != text) m_SearchEdit->setText(text);
    m_hits = m_search->find(text);
    m_SearchResultBox->clear();
    for (const SearchHit& hit : m_hits) {
        auto* item = new QListWidgetItem(QStringLiteral("Σελ. %1: %2")
                                             .arg(m_pages->pages[static_cast<std::size_t>(hit.page)].number)
                                             .arg(hit.line.simplified()));
        m_SearchResultBox->addItem(item);
    }
    // Blank text clears the count. A hit count at or above the search's default limit is shown as
    // only the first hits.
    if (text.trimmed().isEmpty()) {
        m_SearchCount->clear();
    } else if (m_hits.empty()) {
        m_SearchCount->setText(QStringLiteral("Δεν βρέθηκε."));
    } else if (m_hits.size() >= PageSearch::kDefaultLimit) {
        m_SearchCount->setText(QStringLiteral("Οι πρώτες %1 θέσεις.").arg(m_hits.size()));
    } else {
        m_SearchCount->setText(QStringLiteral("Θέσεις: %1").arg(m_hits.size()));
    }
    m_QRPreview->clearMarks();
    return !m_hits.empty();
}

void TQRStandardPreview::ShowHit(int index) {
    // currentRowChanged gives -1 when the list is cleared; such rows are ignored.
    if (index < 0 || index >= static_cast<int>(m_hits.size())) return;
    const SearchHit& hit = m_hits[static_cast<std::size_t>(index)];
    m_QRPreview->showPage(hit.page);
    m_QRPreview->setMarks(hit.page, hit.marks);
}

// x is the frame's left plus the button's x in the dialog minus 100, and y is the frame's top plus
// twice the toolbar height, each at least 1. Example: frame at (200, 150), button at x 600 and
// toolbar height 30 give (700, 210). For an unknown button name, x starts from the frame's left.
QPoint TQRStandardPreview::dialogPlace(const char* buttonName) const {
    const QToolButton* pressed = button(QString::fromLatin1(buttonName));
    const QRect frame = frameGeometry();
    const int buttonLeft = pressed ? pressed->mapTo(this, QPoint(0, 0)).x() : 0;
    return {std::max(1, frame.left() + buttonLeft - kDialogShift), std::max(1, frame.top() + 2 * m_ToolBar1->height())};
}

void TQRStandardPreview::showError(const QString& text) {
    m_services.message(this, common::MessageKind::Error, text);
}

// The work gets a callback that moves the bar and returns the info form's answer. The result is
// true only when the work succeeded and the user did not cancel; cancelled is returned apart so
// callers do not report a cancel as a failure.
bool TQRStandardPreview::withProgress(const QString& text, const std::function<bool(const report::PageProgress&)>& work,
                                      bool& cancelled) {
    TInfoForm wait(this);
    wait.start(text, true, true);
    m_ProgressBar->setValue(0);
    m_ProgressBar->show();
    m_ProgressBar->raise();
    const bool done = work([&](int pagesDone, int total) {
        m_ProgressBar->setRange(0, total);
        m_ProgressBar->setValue(pagesDone);
        return wait.progress(pagesDone, total);
    });
    cancelled = wait.cancelled();
    wait.finish();
    m_ProgressBar->hide();
    return done && !cancelled;
}

// The random part lies in 0..99. A path whose existence cannot be checked counts as existing, so
// such a name is never chosen.
std::filesystem::path TQRStandardPreview::nextTemporaryFile(const report::OutputFormat& format) {
    const int random = static_cast<int>(QRandomGenerator::global()->bounded(100));
    m_lastTemporaryFile = report::TemporaryExportName(m_services.temporaryFolder(), Now(), random, format,
                                                      [](const std::filesystem::path& p) {
                                                          std::error_code ec;
                                                          return std::filesystem::exists(p, ec) || ec;
                                                      });
    return m_lastTemporaryFile;
}

// The work lambda stores the output's result so it can be read after the progress window closes.
// Returns nullopt on a cancel from the info form or the writer, and on an error, which is shown
// first.
std::optional<std::string> TQRStandardPreview::renderPages(const report::OutputFormat& format,
                                                           report::PageRtfLayout layout,
                                                           const std::vector<int>& numbers) {
    report::QtOutputDevices devices;
    report::OutputInput input;
    input.pages = m_pages;
    input.pageNumbers = numbers;
    input.options.rtfLayout = layout;
    input.options.document = m_options.document;
    input.devices = &devices;
    report::OutputResult result;
    bool cancelled = false;
    withProgress(
        QStringLiteral("Εξαγωγή τεύχους: %1").arg(QString::fromUtf8(format.label.data(), format.label.size())),
        [&](const report::PageProgress& progress) {
            input.progress = progress;
            result = report::WriteOutput(format, input);
            return result.ok();
        },
        cancelled);
    if (cancelled || result.cancelled) return std::nullopt;
    if (!result.error.empty()) {
        showError(QString::fromStdString(result.error));
        return std::nullopt;
    }
    return std::move(result.bytes);
}

bool TQRStandardPreview::writeFile(const std::filesystem::path& file, const std::string& bytes) {
    std::string reason;
    // The reason, when there is one, is appended to the message on its own line.
    if (common::WriteFileAtomically(file, bytes, &reason)) return true;
    showError(QStringLiteral("Λάθος, δεν μπορεί να γράψει αρχείο: %1").arg(ui_common::PathText(file)) +
              (reason.empty() ? QString() : QStringLiteral("\n") + QString::fromStdString(reason)));
    return false;
}

bool TQRStandardPreview::saveExport(const report::OutputFormat& format, const std::string& bytes,
                                    const QString& title) {
    const std::filesystem::path proposed =
        report::ProposedExportName(m_options.documentFile, m_options.programFolder, format);
    const QString name = m_services.saveFileName(
        this, title, QString::fromUtf8(format.filter.data(), format.filter.size()), ui_common::PathText(proposed));
    if (name.isEmpty()) return false;
    // WithSuffix gives the name the format's suffix, whatever the user typed.
    return writeFile(report::WithSuffix(ui_common::FilePath(name), format), bytes);
}

// The page dialog appears only for more than one page and for a format with a page choice;
// otherwise all pages are exported in the Blocks layout. The dialog starts from the last choices,
// and layout index 1 selects Edit.
void TQRStandardPreview::exportPages(const report::OutputFormat& format) {
    std::vector<int> numbers = AllPages(pageCount());
    int layout = 0;
    if (pageCount() > 1 && format.pageChoice) {
        const QPoint place = dialogPlace(*format.pageChoice == report::PageChoiceKind::Word ? "WordBtn" : "PDFBtn");
        ui_common::FormPtr<TRepAskPages> dialog =
            ui_common::TSaveIniForm::CreateAt<TRepAskPages>(this, place.x(), place.y(), *format.pageChoice);
        dialog->fill(m_exportPagesChosen, m_exportLayout, m_resolution, QString(), 1, pageCount());
        if (m_services.runDialog(*dialog) != QDialog::Accepted) return;
        layout = dialog->layoutIndex();
        // The choices are remembered even if the range then fails to parse.
        m_exportLayout = layout;
        m_exportPagesChosen = dialog->pagesChosen();
        if (dialog->pagesChosen()) {
            std::string error;
            // The range is parsed against the page count into numbers; on an error nothing is
            // exported.
            if (!report::ParsePageRange(dialog->rangeText().toStdString(), pageCount(), numbers, error)) {
                showError(QString::fromStdString(error));
                return;
            }
        }
    }
    const std::optional<std::string> bytes =
        renderPages(format, layout == 1 ? report::PageRtfLayout::Edit : report::PageRtfLayout::Blocks, numbers);
    if (!bytes) return;
    // A copy for the desktop's application, removed when the program closes. The user
    // is never told of it, so no file the user knows of is ever removed.
    const std::filesystem::path copy = nextTemporaryFile(format);
    std::string ignored;
    // If the copy cannot be written or opened, it is removed, its name forgotten, and the user is
    // offered a save instead.
    if (common::WriteFileAtomically(copy, *bytes, &ignored) &&
        m_services.openDocument(QUrl::fromLocalFile(ui_common::PathText(copy))))
        return;
    std::error_code ec;
    std::filesystem::remove(copy, ec);
    m_lastTemporaryFile.clear();
    saveExport(format, *bytes, QStringLiteral("Δεν βρέθηκε πρόγραμμα για να ανοίξει το τεύχος: αποθήκευση σε αρχείο"));
}

void TQRStandardPreview::PDFBtnClick() {
    // The options' archival flag selects PDF/A over plain PDF.
    exportPages(
        report::OutputFormatOf(m_options.archivalPdf ? report::OutputFormatId::PdfA : report::OutputFormatId::Pdf));
}

void TQRStandardPreview::WordBtnClick() {
    exportPages(report::OutputFormatOf(report::OutputFormatId::PageRtf));
}

bool TQRStandardPreview::printPages(const std::vector<int>& numbers) {
    PreviewPrinter& printer = m_services.printer();
    // Duplex is set again before every print from the options.
    printer.setDuplex(m_options.duplex, m_options.extendedDuplex);
    bool cancelled = false;
    const bool printed = withProgress(
        QStringLiteral("Εκτύπωση τεύχους"),
        [&](const report::PageProgress& progress) {
            return printer.print(*m_pages, numbers, m_options.entryName, progress);
        },
        cancelled);
    // A problem is reported only for a failure that is not a cancel.
    if (!printed && !cancelled) m_services.printProblem(this);
    return printed;
}

// Returns true whenever there is no printer, whether or not the user chose a PDF file, so the
// callers stop. With a file, all pages are printed to it.
bool TQRStandardPreview::printWithoutPrinter() {
    PreviewPrinter& printer = m_services.printer();
    if (printer.available()) return false;
    if (const std::optional<QString> file = m_services.offerPdfFile(this, QStringLiteral("τεύχος.pdf"))) {
        printer.printToPdf(*file);
        printPages(AllPages(pageCount()));
    }
    return true;
}

void TQRStandardPreview::PrintClick() {
    PreviewPrinter& printer = m_services.printer();
    if (!pageCount() || printWithoutPrinter()) return;
    const QPoint place = dialogPlace("Print");
    ui_common::FormPtr<TRepAskPages> dialog =
        ui_common::TSaveIniForm::CreateAt<TRepAskPages>(this, place.x(), place.y(), report::PageChoiceKind::Print);
    dialog->setPrinter(&printer);
    dialog->fill(false, 0, m_resolution, printer.name(), 1, pageCount());
    if (m_services.runDialog(*dialog) != QDialog::Accepted) return;
    std::vector<int> numbers = AllPages(pageCount());
    if (dialog->pagesChosen()) {
        // first is clamped to 1..count and last to first..count. Example: with 10 pages, 0 and 15
        // become 1 and 10, and 7 and 3 become 7 and 7.
        const int first = std::clamp(dialog->firstPage(), 1, pageCount());
        const int last = std::clamp(dialog->lastPage(), first, pageCount());
        numbers = report::PrinterPageNumbers(pageCount(), first, last);
    }
    dialog.reset();
    printPages(numbers);
}

void TQRStandardPreview::PrintSetupClick() {
    PreviewPrinter& printer = m_services.printer();
    if (!pageCount() || printWithoutPrinter()) return;
    if (!printer.settings(this)) return;
    const int first = printer.firstPage();
    const int last = printer.lastPage();
    // A range counts as given when either bound is positive; the question shows the printer's name
    // with the range.
    const bool range = first > 0 || last > 0;
    const QString question =
        QString::fromStdString(report::PrintQuestionText(printer.name().toStdString(), range, first, last));
    if (!m_services.askYesNo(this, question)) return;
    // The settings dialog may have changed the printer's resolution, so the preview's own
    // resolution is put back before printing.
    if (printer.resolution() != m_resolution) printer.setResolution(m_resolution);
    printPages(report::PrinterPageNumbers(pageCount(), first, last));
}

void TQRStandardPreview::SaveClick() {
    const QString qrp = QStringLiteral("QRP (*.QRP)");
    const std::string formats = report::DialogFilters(report::kOfferedInPreview);
    QString chosenFilter;
    const QString name =
        m_services.saveFileName(this, QStringLiteral("Αποθήκευση τεύχους σε αρχείο"),
                                qrp + QStringLiteral(";;") + QString::fromStdString(formats), QString(), &chosenFilter);
    if (name.isEmpty()) return;
    // The file's suffix chooses the format; of two that share it (PDF and PDF/A), the filter chosen.
    const std::string fileName = ui_common::FilePath(name).string();
    const report::OutputFormat* format = report::FormatOfFileName(fileName, report::kOfferedInPreview);
    for (const report::OutputFormat& f : report::OutputFormats()) {
        if (format && (f.places & report::kOfferedInPreview) && f.suffix == format->suffix &&
            chosenFilter == QString::fromUtf8(f.filter.data(), static_cast<qsizetype>(f.filter.size())))
            format = &f;
    }
    // A recognised export format writes all pages in the Blocks layout; any other name, such as
    // one ending in ".txt", is saved as QRP.
    if (format) {
        const std::optional<std::string> bytes =
            renderPages(*format, report::PageRtfLayout::Blocks, AllPages(pageCount()));
        if (bytes) writeFile(ui_common::FilePath(name), *bytes);
        return;
    }
    // Only a name with no suffix gets ".QRP" added.
    const QString file = QFileInfo(name).suffix().isEmpty() ? name + QStringLiteral(".QRP") : name;
    report::SavedReport saved;
    saved.pages = *m_pages;
    saved.title = m_options.entryName.toStdString();
    saved.resolution = m_resolution;
    std::string error;
    if (!report::SaveQrpFile(ui_common::FilePath(file), saved, error)) showError(QString::fromStdString(error));
}

void TQRStandardPreview::LoadClick() {
    const QString name = m_services.openFileName(this, QStringLiteral("Άνοιγμα τεύχους από αρχείο"),
                                                 QStringLiteral("QRP (*.QRP *.qrp);;* (*)"));
    if (name.isEmpty()) return;
    report::SavedReport saved;
    std::string error;
    if (!report::LoadQrpFile(ui_common::FilePath(name), saved, error)) {
        showError(QString::fromStdString(error));
        return;
    }
    // The new set goes to setPages before being moved into m_loaded, so the previously loaded set
    // is freed only after nothing points to it.
    auto loaded = std::make_unique<report::PageSet>(std::move(saved.pages));
    // The file's resolution is taken only when positive; otherwise the current one stays.
    if (saved.resolution > 0) m_resolution = saved.resolution;
    setPages(loaded.get());
    m_loaded = std::move(loaded);
}

}  // namespace report_ui

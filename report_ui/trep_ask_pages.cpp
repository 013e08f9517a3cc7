/*
 * Builds the page-choice dialog on the OK/Cancel/Help form. The constructor makes, names and wires
 * the controls, FormCreate gives them their texts and defaults, and fill loads the caller's
 * choice, page bounds, printer and resolution. arrange places everything by kind and resizes the
 * dialog after every fill or printer change: the export kinds show the range line with its
 * example, the print kind shows the page boxes, the printer and the resolution line, only Word
 * shows the layout group, and the red warning shows only when it has text. On OK, done checks an
 * export range and keeps the dialog open while it is bad; the getters then read the choice.
 */
#include "report_ui/trep_ask_pages.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "report/page_range.h"
#include "report_ui/preview_services.h"

namespace report_ui {
namespace {

// The dialog's width in every kind, unless a print dialog's resolution line needs more; all other
// widths in arrange are derived from the width chosen there.
constexpr int kWidth = 420;  // pixels
constexpr int kGroupTop = 34;
constexpr int kGroupHeight = 104;       // the page choice of the exports
constexpr int kPrintGroupHeight = 142;  // with the printer and the resolution line
constexpr int kRegionHeight = 64;       // the text layout, or the red resolution line
constexpr int kGap = 6;

// QString::fromStdString reads the bytes as UTF-8, the form of the report library's texts shown in
// the controls.
QString Utf8(const std::string& text) {
    return QString::fromStdString(text);
}

// Sets the object name and hands the widget back, so creating and naming fit in one expression.
template <class W>
W* Named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A frameless read-only line for text the dialog shows but the user does not type; Edit4 puts its
// frame back after.
QLineEdit* ReadOnlyLine(QWidget* parent, const char* name) {
    auto* edit = Named(new QLineEdit(parent), name);
    edit->setReadOnly(true);
    edit->setFrame(false);
    return edit;
}

}  // namespace

// The controls are children of Panel1 or the group, so Qt deletes them with the dialog; their
// texts stay empty until FormCreate. Edit5 and Edit6 are still empty when arrange runs here, so a
// print dialog starts at kWidth with the warning hidden.
TRepAskPages::TRepAskPages(QWidget* owner, report::PageChoiceKind kind) : TFormOKCancelHelp(owner), m_kind(kind) {
    setObjectName(QStringLiteral("RepAskPages"));
    QWidget* panel = Panel1();
    m_Lb0 = Named(new QLabel(panel), "Lb0");
    QFont heading = m_Lb0->font();
    heading.setBold(true);
    heading.setUnderline(true);
    m_Lb0->setFont(heading);

    m_Gb1 = Named(new QGroupBox(panel), "Gb1");
    m_Rb1 = Named(new QRadioButton(m_Gb1), "Rb1");
    m_RB2 = Named(new QRadioButton(m_Gb1), "RB2");
    m_Edit1 = Named(new QLineEdit(m_Gb1), "Edit1");
    m_Label1 = Named(new QLabel(m_Gb1), "Label1");
    m_Label2 = Named(new QLabel(m_Gb1), "Label2");
    m_Edit2 = Named(new QLineEdit(m_Gb1), "Edit2");
    m_Label3 = Named(new QLabel(m_Gb1), "Label3");
    m_Edit3 = Named(new QLineEdit(m_Gb1), "Edit3");
    m_Label4 = Named(new QLabel(m_Gb1), "Label4");
    m_Edit4 = ReadOnlyLine(m_Gb1, "Edit4");
    m_Edit4->setFrame(true);
    m_GetPrnterBtn = Named(new QPushButton(m_Gb1), "GetPrnterBtn");
    m_Edit6 = ReadOnlyLine(m_Gb1, "Edit6");

    m_RDG1 = Named(new QGroupBox(panel), "RDG1");
    // Ids 0 and 1 are the layout indexes that fill selects and layoutIndex returns.
    m_layoutGroup = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        auto* item = new QRadioButton(m_RDG1);
        item->setObjectName(QStringLiteral("RDG1Item%1").arg(i));
        // The two items stack 22 pixels apart: tops 18 and 40 inside the group.
        item->setGeometry(12, 18 + 22 * i, 300, 22);
        m_layoutGroup->addButton(item, i);
    }
    // The warning sits on the panel, not in Gb1, so it takes the same region below the group that
    // the layout group takes for Word.
    m_Edit5 = ReadOnlyLine(panel, "Edit5");
    QFont warning = m_Edit5->font();
    warning.setBold(true);
    m_Edit5->setFont(warning);
    QPalette red = m_Edit5->palette();
    red.setColor(QPalette::Text, Qt::red);
    m_Edit5->setPalette(red);

    // clicked comes only from the user, not from setChecked, so fill enables the page boxes
    // itself.
    connect(m_Rb1, &QRadioButton::clicked, this, [this] { Rb1Click(); });
    connect(m_RB2, &QRadioButton::clicked, this, [this] { RB2Click(); });
    connect(m_GetPrnterBtn, &QPushButton::clicked, this, [this] { GetPrnterBtnClick(); });
    arrange();
}

void TRepAskPages::FormCreate() {
    TFormOKCancelHelp::FormCreate();
    m_Gb1->setTitle(QStringLiteral("Επιλογή σελίδων"));
    m_Rb1->setText(QStringLiteral("Όλες οι σελίδες"));
    m_RB2->setText(QStringLiteral("Σελίδες"));
    m_Label2->setText(QStringLiteral("από :"));
    m_Label3->setText(QStringLiteral("μέχρι :"));
    m_Label4->setText(QStringLiteral("Εκτ/τής :"));
    m_GetPrnterBtn->setText(QStringLiteral("..."));
    m_GetPrnterBtn->setToolTip(QStringLiteral("επιλογή εκτυπωτή"));
    m_GetPrnterBtn->setAccessibleName(QStringLiteral("επιλογή εκτυπωτή"));
    m_RDG1->setTitle(QStringLiteral("Εξαγωγή κειμένου"));
    m_layoutGroup->button(0)->setText(QStringLiteral("Σε ενότητες"));
    m_layoutGroup->button(1)->setText(QStringLiteral("Εύκολα για επεξεργασία"));
    m_Edit1->setAccessibleName(QStringLiteral("σελίδες"));
    m_Edit2->setAccessibleName(QStringLiteral("από σελίδα"));
    m_Edit3->setAccessibleName(QStringLiteral("μέχρι σελίδα"));
    m_Edit4->setAccessibleName(QStringLiteral("εκτυπωτής"));
    m_Edit5->setAccessibleName(QStringLiteral("προειδοποίηση ανάλυσης"));
    m_Edit6->setAccessibleName(QStringLiteral("ανάλυση"));
    // All pages and the first layout are the defaults, with the page boxes disabled to match,
    // until fill replaces them.
    m_Rb1->setChecked(true);
    m_layoutGroup->button(0)->setChecked(true);
    enablePageBoxes(false);
    setHelpTopic(QStringLiteral("Reports"));
}

void TRepAskPages::SetCaptions() {
    // The same caption serves as the title, the accessible name and the bold heading.
    const QString caption = Utf8(report::PageChoiceCaption(m_kind));
    setWindowTitle(caption);
    setAccessibleName(caption);
    m_Lb0->setText(caption);
}

void TRepAskPages::arrange() {
    // A kind that is neither Print nor Word is treated as a plain export: range line, no layout
    // group, no warning.
    const bool print = m_kind == report::PageChoiceKind::Print;
    const bool word = m_kind == report::PageChoiceKind::Word;
    // The resolution line is read, not scrolled: the dialog widens to show it whole.
    const int width = print ? std::max(kWidth, m_Edit6->fontMetrics().horizontalAdvance(m_Edit6->text()) + 56) : kWidth;
    m_Lb0->setGeometry(12, 8, width - 24, 20);
    const int groupHeight = print ? kPrintGroupHeight : kGroupHeight;
    m_Gb1->setGeometry(8, kGroupTop, width - 16, groupHeight);
    m_Rb1->setGeometry(12, 22, 180, 22);
    m_RB2->setGeometry(12, 50, 84, 22);
    m_Edit1->setGeometry(100, 50, 200, 22);
    m_Label1->setGeometry(100, 74, 240, 18);
    m_Label2->setGeometry(100, 52, 40, 18);
    m_Edit2->setGeometry(142, 50, 60, 22);
    m_Label3->setGeometry(214, 52, 52, 18);
    m_Edit3->setGeometry(268, 50, 60, 22);
    m_Label4->setGeometry(12, 86, 70, 18);
    m_Edit4->setGeometry(84, 84, 256, 22);
    m_GetPrnterBtn->setGeometry(346, 83, 44, 24);
    m_Edit6->setGeometry(12, 114, width - 40, 22);
    // The range line and the page boxes share the row at top 50, so exactly one set is shown for
    // each kind.
    for (QWidget* w : {static_cast<QWidget*>(m_Edit1), static_cast<QWidget*>(m_Label1)}) w->setVisible(!print);
    for (QWidget* w : {static_cast<QWidget*>(m_Label2), static_cast<QWidget*>(m_Edit2), static_cast<QWidget*>(m_Label3),
                       static_cast<QWidget*>(m_Edit3), static_cast<QWidget*>(m_Label4), static_cast<QWidget*>(m_Edit4),
                       static_cast<QWidget*>(m_GetPrnterBtn), static_cast<QWidget*>(m_Edit6)})
        w->setVisible(print);
    // The region under the group: 34 + 142 + 6 = 182 for print, 34 + 104 + 6 = 144 for the
    // exports.
    const int regionTop = kGroupTop + groupHeight + kGap;
    m_RDG1->setGeometry(8, regionTop, width - 16, kRegionHeight);
    m_RDG1->setVisible(word);
    m_Edit5->setGeometry(12, regionTop + 8, width - 24, 24);
    // Only checkResolution fills the warning, so it shows only for print and only when the lines
    // carry one.
    m_Edit5->setVisible(print && !m_Edit5->text().isEmpty());
    // Without the layout choice and the red line the dialog is shorter by their room.
    const bool region = m_RDG1->isVisibleTo(this) || m_Edit5->isVisibleTo(this);
    // A Word export gives 144 + 64 + 6 = 214 plus the bottom bar; a PDF export stops at 144.
    const int panelHeight = regionTop + (region ? kRegionHeight + kGap : 0);
    const QSize size(width, panelHeight + kBottomBarHeight);
    // Once placed the dialog has a fixed size, which a plain resize would not change.
    if (minimumSize() == maximumSize()) {
        setFixedSize(size);
    } else {
        resize(size);
    }
    // A hidden dialog hears of its new size only when shown; its panels follow now.
    layoutPanels();
}

void TRepAskPages::fill(bool pagesChosen, int layoutIndex, int reportResolution, const QString& printerName,
                        int firstPage, int lastPage) {
    // The bounds are the fallbacks of the page boxes and the top page a range is checked against.
    m_firstPage = firstPage;
    m_lastPage = lastPage;
    m_reportResolution = reportResolution;
    (pagesChosen ? m_RB2 : m_Rb1)->setChecked(true);
    enablePageBoxes(pagesChosen);
    // Any index other than 1 picks the first layout; a 5 gives 0.
    if (QAbstractButton* item = m_layoutGroup->button(layoutIndex == 1 ? 1 : 0)) item->setChecked(true);
    // First 1 and last 12 give the range "1-12" and the boxes "  1" and "  12".
    m_Edit1->setText(QStringLiteral("%1-%2").arg(firstPage).arg(lastPage));
    m_Edit2->setText(QStringLiteral("  %1").arg(firstPage));
    m_Edit3->setText(QStringLiteral("  %1").arg(lastPage));
    m_Label1->setText(Utf8(report::PageRangeExample(lastPage)));
    m_Edit4->setText(printerName);
    // The check may set the printer, and its lines may change the width and height, so arrange
    // comes after it.
    if (m_kind == report::PageChoiceKind::Print) checkResolution();
    arrange();
}

void TRepAskPages::checkResolution() {
    // With no printer, before and after are both the report's resolution. Otherwise the printer is
    // set to the report's and read back, so the lines are made from what it actually took.
    const int before = m_printer ? m_printer->resolution() : m_reportResolution;
    if (m_printer && before != m_reportResolution) m_printer->setResolution(m_reportResolution);
    const int after = m_printer ? m_printer->resolution() : before;
    const report::ResolutionLines lines = report::PrintResolutionLines(m_reportResolution, before, after);
    m_Edit6->setText(Utf8(lines.info));
    // A long line then shows from its start.
    m_Edit6->setCursorPosition(0);
    m_Edit5->setText(Utf8(lines.warning));
}

bool TRepAskPages::pagesChosen() const {
    return m_RB2->isChecked();
}

int TRepAskPages::layoutIndex() const {
    return m_layoutGroup->checkedId() == 1 ? 1 : 0;
}

QString TRepAskPages::rangeText() const {
    return m_Edit1->text();
}

int TRepAskPages::firstPage() const {
    // An emptied box gives back the page passed to fill.
    return report::PageNumberOr(m_Edit2->text().toStdString(), m_firstPage);
}

int TRepAskPages::lastPage() const {
    return report::PageNumberOr(m_Edit3->text().toStdString(), m_lastPage);
}

void TRepAskPages::done(int result) {
    // Only an accepted export with chosen pages is checked; the print kind, all pages and cancel
    // pass straight on.
    if (result == QDialog::Accepted && m_kind != report::PageChoiceKind::Print && pagesChosen()) {
        std::vector<int> pages;
        std::string error;
        if (!report::ParsePageRange(rangeText().toStdString(), m_lastPage, pages, error)) {
            // Returning before the base done keeps the dialog open, with the range selected for
            // editing.
            if (m_refusal)
                m_refusal(this, Utf8(error));
            else
                QMessageBox::warning(this, windowTitle(), Utf8(error));
            m_Edit1->setFocus();
            m_Edit1->selectAll();
            return;
        }
    }
    TFormOKCancelHelp::done(result);
}

void TRepAskPages::enablePageBoxes(bool enabled) {
    // All three boxes follow the radio buttons, the hidden ones too, so every kind needs only this
    // call.
    for (QLineEdit* box : {m_Edit1, m_Edit2, m_Edit3}) box->setEnabled(enabled);
}

void TRepAskPages::Rb1Click() {
    enablePageBoxes(false);
}

void TRepAskPages::RB2Click() {
    enablePageBoxes(true);
}

void TRepAskPages::GetPrnterBtnClick() {
    // With no printer set, or when the user cancels the choice, nothing changes; a new printer
    // brings new resolution lines and so a new layout.
    if (!m_printer || !m_printer->choose(this)) return;
    m_Edit4->setText(m_printer->name());
    checkResolution();
    arrange();
}

}  // namespace report_ui

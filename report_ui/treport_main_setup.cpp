/*
 * Builds the dialog for the report's font and page margins: a list of printer fonts, a
 * four-position size slider, a sample panel, a button for a fixed-pitch font chooser and four
 * margin boxes. m_workingFont is the font being edited. The font list, the slider and the
 * fixed-pitch chooser change it, and each change refreshes the sample through UpdateSample. The
 * caller loads values through SetMargins, SetReportFont and SetSizeIndex. FormCreate resets the
 * working font and the size index, so values set before it are lost.
 */
#include "report_ui/treport_main_setup.h"

#include <QSignalBlocker>
#include <algorithm>
#include <climits>
#include <tuple>

#include "report/report_page.h"
#include "report/setup_options.h"
#include "report_ui/setup_services.h"
#include "report_ui/setup_widgets.h"
#include "ui_common/dialog_shared.h"
#include "ui_common/help_system.h"
#include "ui_common/qt_text.h"

namespace report_ui {
namespace {

// Fixed size of the dialog on first show.
constexpr int kDialogWidth = 560;   // pixels
constexpr int kDialogHeight = 470;  // pixels

QLabel* MakeLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QSpinBox* MakeMarginBox(QWidget* parent, const char* name) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    // Any whole number: negative margins are accepted as typed.
    box->setRange(INT_MIN, INT_MAX);
    box->setAlignment(Qt::AlignRight);
    return box;
}

}  // namespace

// Only builds the widgets and wires the handlers; texts, names and the font list come in
// FormCreate.
TReportMainSetup::TReportMainSetup(QWidget* owner, const SetupEnvironment& environment)
    : TFormOKCancelHelp(owner), m_environment(environment) {
    setObjectName(QStringLiteral("ReportMainSetup"));
    QWidget* p = Panel1();
    m_Label1 = MakeLabel(p, "Label1");
    m_Label1->setAlignment(Qt::AlignCenter);
    QFont bold = m_Label1->font();
    bold.setBold(true);
    m_Label1->setFont(bold);
    m_ReportFontLBx = new QListWidget(p);
    m_ReportFontLBx->setObjectName(QStringLiteral("ReportFontLBx"));
    m_Panel8 = new QFrame(p);
    m_Panel8->setObjectName(QStringLiteral("Panel8"));
    m_Panel8->setFrameShape(QFrame::StyledPanel);
    m_Panel8->setAutoFillBackground(true);
    QPalette white = m_Panel8->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_Panel8->setPalette(white);
    m_Label2 = MakeLabel(m_Panel8, "Label2");
    m_Label3 = MakeLabel(m_Panel8, "Label3");
    m_Label2->setAlignment(Qt::AlignCenter);
    m_Label3->setAlignment(Qt::AlignCenter);
    m_Label9 = MakeLabel(p, "Label9");
    m_TrackBar1 = new QSlider(Qt::Horizontal, p);
    m_TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    // Four positions, 0 to 3; report::ReportFontPoints turns a position into points.
    m_TrackBar1->setRange(0, 3);
    m_TrackBar1->setPageStep(1);
    m_TrackBar1->setTickPosition(QSlider::TicksBelow);
    m_TrackBar1->setTickInterval(1);
    m_SizePoints = MakeLabel(p, "SizePoints");
    m_SizePoints->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_Label4 = MakeLabel(p, "Label4");
    m_Label4->setWordWrap(true);
    m_FixeFontsBtn = new QPushButton(p);
    m_FixeFontsBtn->setObjectName(QStringLiteral("FixeFontsBtn"));
    m_Label5 = MakeLabel(p, "Label5");
    m_Label6 = MakeLabel(p, "Label6");
    m_Label7 = MakeLabel(p, "Label7");
    m_Label8 = MakeLabel(p, "Label8");
    m_SpinEdit1 = MakeMarginBox(p, "SpinEdit1");
    m_SpinEdit2 = MakeMarginBox(p, "SpinEdit2");
    m_SpinEdit3 = MakeMarginBox(p, "SpinEdit3");
    m_SpinEdit4 = MakeMarginBox(p, "SpinEdit4");

    // A click or the arrow keys choose the font; a double click does no more.
    connect(m_ReportFontLBx, &QListWidget::itemSelectionChanged, this, [this] { ReportFontLBxDblClick(); });
    connect(m_TrackBar1, &QSlider::valueChanged, this, [this](int position) { TrackBar1Change(position); });
    connect(m_FixeFontsBtn, &QPushButton::clicked, this, [this] { FixeFontsBtnClick(); });

    resize(kDialogWidth, kDialogHeight);
    layoutPanels();
}

// Runs once to set texts, accessible names and the font list, and to reset the size to index 0.
void TReportMainSetup::FormCreate() {
    TFormOKCancelHelp::FormCreate();
    ui_common::ApplyLabelFont(m_Label1);
    ui_common::SwitchHelpFile(QStringLiteral("KELTA521"));
    // Starts from the default printer font, so the sample has something to show before
    // SetReportFont.
    m_workingFont = report::DefaultPrinterFont();
    m_Label1->setText(QStringLiteral("Γραμματοσειρά Τεύχους"));
    m_Label2->setText(QStringLiteral("Επιλεγμένη Γραμματοσειρά"));
    m_Label9->setText(QStringLiteral("Μέγεθος Γραμματοσειράς"));
    m_Label4->setText(QStringLiteral(
        "Για το τεύχος συνιστάται να χρησιμοποιείτε μη αναλογικές γραμματοσειρές π.χ. Courier, Courier New, "
        "Lucida Console, για να βγαίνουν ζυγισμένοι οι πίνακες."));
    m_FixeFontsBtn->setText(FixedPitchFontsTitle());
    m_FixeFontsBtn->setToolTip(QStringLiteral("κλικ για να δείτε και επιλέξετε μη αναλογική γραμματοσειρά"));
    m_Label5->setText(QStringLiteral("Αριστερά Περιθώριο σε (mm)"));
    m_Label6->setText(QStringLiteral("Δεξιά Περιθώριο σε (mm)"));
    m_Label7->setText(QStringLiteral("Πάνω Περιθώριο σε (mm)"));
    m_Label8->setText(QStringLiteral("Κάτω Περιθώριο σε (mm)"));
    const std::pair<QLabel*, QWidget*> buddies[] = {{m_Label5, m_SpinEdit1}, {m_Label6, m_SpinEdit2},
                                                    {m_Label7, m_SpinEdit3}, {m_Label8, m_SpinEdit4},
                                                    {m_Label9, m_TrackBar1}, {m_Label1, m_ReportFontLBx}};
    // Buddies and names are set after the label texts, because NameAfter uses them.
    for (const auto& [label, control] : buddies) {
        label->setBuddy(control);
        NameAfter(control, label->text());
    }
    m_Panel8->setAccessibleName(m_Label2->text());
    // Without services the list stays empty, and any font name set later finds no row to select.
    if (m_environment.services) m_ReportFontLBx->addItems(m_environment.services->printerFonts());
    m_sizeIndex = 0;
    {
        // Blocked, so that TrackBar1Change does not run; the working font keeps the default font's
        // size until SetSizeIndex or the slider sets one.
        const QSignalBlocker block(m_TrackBar1);
        m_TrackBar1->setValue(0);
    }
    ShowSizePoints();
    UpdateSample();
    setHelpTopic(QStringLiteral("RythmishPeriuwriwnGrammatoseiras"));
}

void TReportMainSetup::SetCaptions() {
    setWindowTitle(QStringLiteral("Ρύθμιση Περιθωρίων-Γραμματοσειράς"));
    setAccessibleName(windowTitle());
}

// Two columns of half = (w − 30) / 2 pixels; e.g. w = 540 gives half 255 and a right column from x
// = 275.
void TReportMainSetup::layoutPanels() {
    TFormOKCancelHelp::layoutPanels();
    if (!m_SpinEdit4) return;
    const int w = Panel1()->width();
    const int half = (w - 30) / 2;
    const int right = 20 + half;
    m_Label1->setGeometry(10, 8, half, 20);
    m_Panel8->setGeometry(10, 32, half, 96);
    m_Label2->setGeometry(4, 6, half - 8, 40);
    m_Label3->setGeometry(4, 48, half - 8, 42);
    m_Label9->setGeometry(10, 136, half, 18);
    constexpr int kPointsWidth = 90;  // pixels, "10 στιγμές" and room around it
    m_TrackBar1->setGeometry(10, 156, half - kPointsWidth, 30);
    m_SizePoints->setGeometry(16 + half - kPointsWidth, 156, kPointsWidth - 6, 30);
    m_ReportFontLBx->setGeometry(right, 8, w - right - 10, 180);
    m_Label4->setGeometry(10, 198, w - 20, 50);
    m_FixeFontsBtn->setGeometry(10, 252, std::max(160, m_FixeFontsBtn->sizeHint().width()), 25);
    const int boxWidth = 80;
    const QList<std::tuple<QLabel*, QSpinBox*, int, int>> rows = {{m_Label5, m_SpinEdit1, 10, 300},
                                                                  {m_Label6, m_SpinEdit2, 10, 336},
                                                                  {m_Label7, m_SpinEdit3, right, 300},
                                                                  {m_Label8, m_SpinEdit4, right, 336}};
    for (const auto& [label, box, x, y] : rows) {
        label->setGeometry(x, y + 3, half - boxWidth - 6, 20);
        box->setGeometry(x + half - boxWidth, y, boxWidth, 25);
    }
}

// The boxes accept any int, so every value is shown exactly as given.
void TReportMainSetup::SetMargins(int left, int right, int top, int bottom) {
    m_SpinEdit1->setValue(left);
    m_SpinEdit2->setValue(right);
    m_SpinEdit3->setValue(top);
    m_SpinEdit4->setValue(bottom);
}

// Does not move the slider or change m_sizeIndex; the size shown stays as it was until
// SetSizeIndex is called.
void TReportMainSetup::SetReportFont(const report::FontRecord& font) {
    m_workingFont = font;
    UpdateSample();
    SelectFontName();
}

void TReportMainSetup::SetSizeIndex(int sizeIndex) {
    // Out-of-range indexes are pulled to the nearest end: 7 becomes 3 and −1 becomes 0.
    m_sizeIndex = std::clamp(sizeIndex, 0, 3);
    {
        // Blocked, so TrackBar1Change does not also run; the size is set here instead.
        const QSignalBlocker block(m_TrackBar1);
        m_TrackBar1->setValue(m_sizeIndex);
    }
    m_workingFont.setSize(report::ReportFontPoints(m_sizeIndex));
    ShowSizePoints();
    UpdateSample();
}

void TReportMainSetup::ShowSizePoints() {
    // Reads the slider, which always holds the same value as m_sizeIndex after each setter.
    const QString points = QStringLiteral("%1 στιγμές").arg(report::ReportFontPoints(m_TrackBar1->value()));
    m_SizePoints->setText(points);
    const QString named = QStringLiteral("%1: %2").arg(m_Label9->text(), points);
    m_TrackBar1->setToolTip(named);
    m_TrackBar1->setAccessibleName(named);
    m_SizePoints->setAccessibleName(named);
}

// Bold, italic, underline and strike-out are dropped, so the sample shows only face and size; the
// second label also shows the name.
void TReportMainSetup::UpdateSample() {
    QFont sample = ToQFont(m_workingFont);
    sample.setBold(false);
    sample.setItalic(false);
    sample.setUnderline(false);
    sample.setStrikeOut(false);
    m_Label2->setFont(sample);
    m_Label3->setFont(sample);
    m_Label3->setText(ui_common::FromCp(m_workingFont.name));
}

void TReportMainSetup::SelectFontName() {
    const QString name = ui_common::FromCp(m_workingFont.name);
    // MatchFixedString without MatchCaseSensitive compares whole names case-insensitively.
    const QList<QListWidgetItem*> found = m_ReportFontLBx->findItems(name, Qt::MatchFixedString);
    // Showing the font is no choice of it: the name keeps its own spelling.
    const QSignalBlocker block(m_ReportFontLBx);
    // No matching row: the selection is cleared so that no other font looks chosen.
    if (found.isEmpty()) {
        m_ReportFontLBx->setCurrentRow(-1);
        m_ReportFontLBx->clearSelection();
        return;
    }
    m_ReportFontLBx->setCurrentItem(found.front());
    m_ReportFontLBx->scrollToItem(found.front());
}

// Runs on every change of selection, despite its name.
void TReportMainSetup::ReportFontLBxDblClick() {
    const QListWidgetItem* item = m_ReportFontLBx->currentItem();
    // Returns when the current row is not selected, as after SelectFontName clears the selection,
    // so that case changes nothing.
    if (!item || !item->isSelected()) return;
    // The name is cut to the record's byte limit after conversion to the code page.
    m_workingFont.name = ui_common::ToCp(item->text()).substr(0, report::FontRecord::kMaxNameBytes);
    UpdateSample();
}

// The slider's position is the size index itself, 0 to 3.
void TReportMainSetup::TrackBar1Change(int position) {
    m_sizeIndex = position;
    m_workingFont.setSize(report::ReportFontPoints(m_sizeIndex));
    ShowSizePoints();
    UpdateSample();
}

void TReportMainSetup::FixeFontsBtnClick() {
    // Without services there is no chooser, and the button does nothing.
    if (!m_environment.services) return;
    const auto chosen = m_environment.services->chooseFixedPitchFont(this, QFont(QStringLiteral("Courier New")));
    if (!chosen) return;
    // Name first and size last, so that SetSizeIndex refreshes the sample with both.
    m_workingFont.name = ui_common::ToCp(chosen->family()).substr(0, report::FontRecord::kMaxNameBytes);
    UpdateSample();
    SelectFontName();
    // The size of the report's text is one of four: the nearest index stands for the chosen size.
    SetSizeIndex(report::SizeIndexForPoints(chosen->pointSize()));
}

}  // namespace report_ui

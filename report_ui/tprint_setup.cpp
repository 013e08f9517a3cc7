/*
 * Builds and runs the report set-up dialog: five tabs of controls over one TReport that the dialog
 * owns and edits. The constructor creates every control without text, FormCreate sets the Greek
 * captions, accessible names and tooltips and resets the report to defaults, and layoutPanels
 * places everything at fixed pixel positions. UseSettingsFile must come before LoadSetup and
 * SaveSetup: LoadSetup reads the named file into the report and shows it through SetupToControls,
 * and SaveSetup reads the controls back through ControlsToSetup and writes the file. The header,
 * main text, footer and cover buttons open dialogs that change the edited report only when
 * accepted, or for the cover when not cancelled.
 */
#include "report_ui/tprint_setup.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

#include "report/export_options.h"
#include "report/print_utilities.h"
#include "report/setup_options.h"
#include "report_ui/report_glyphs.h"
#include "report_ui/setup_widgets.h"
#include "report_ui/tprint_test.h"
#include "report_ui/treport_bottom_setup.h"
#include "report_ui/treport_cover.h"
#include "report_ui/treport_main_setup.h"
#include "report_ui/treport_top_setup.h"
#include "ui_common/dialog_shared.h"
#include "ui_common/help_system.h"
#include "ui_common/no_printer.h"
#include "ui_common/qt_text.h"

namespace report_ui {
namespace {

// Starting size of the dialog; FitPageButtons may widen it.
constexpr int kDialogWidth = 620;   // pixels
constexpr int kDialogHeight = 450;  // pixels
// Height of each page-tab button, also part of the padding FitPageButtons adds to the widest
// caption.
constexpr int kPageButtonHeight = 30;

int RoundEven(double v) {
    return static_cast<int>(std::nearbyint(v));
}

// A report page as the first tab pictures it: header, lines of text, footer.
QPixmap PagePicture() {
    // 210 by 297 pixels, the proportions of an A4 sheet; the label scales the picture to its own
    // size.
    QPixmap pixmap(210, 297);
    pixmap.fill(QColor(0xE8, 0xE8, 0xE8));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect sheet(22, 12, 166, 273);
    // A grey copy of the sheet 3 pixels down and right is its shadow.
    painter.fillRect(sheet.translated(3, 3), QColor(0xA0, 0xA0, 0xA0));
    painter.fillRect(sheet, Qt::white);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(sheet);
    painter.fillRect(QRect(34, 22, 142, 16), QColor(0xD8, 0xE4, 0xF4));
    painter.drawLine(34, 40, 176, 40);
    painter.setPen(QPen(QColor(0x60, 0x60, 0x60), 2));
    // Text lines every 8 pixels from 52 to 244; a line starts unindented when y / 8 is a multiple
    // of 5 and ends short at 120 when it is a multiple of 7, e.g. y 80 starts at 38 and y 56 ends
    // at 120.
    for (int y = 52; y < 248; y += 8) {
        const int indent = (y / 8) % 5 == 0 ? 0 : 10;
        const int end = (y / 8) % 7 == 0 ? 120 : 170;
        painter.drawLine(38 + indent, y, end, y);
    }
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(34, 258, 176, 258);
    painter.fillRect(QRect(34, 261, 142, 14), QColor(0xD8, 0xE4, 0xF4));
    return pixmap;
}

QSpinBox* MakeSpin(QWidget* parent, int n, int minimum, int maximum) {
    auto* box = new QSpinBox(parent);
    // Boxes are named SpinEdit1 to SpinEdit10 by the number given.
    box->setObjectName(QStringLiteral("SpinEdit%1").arg(n));
    box->setRange(minimum, maximum);
    box->setAlignment(Qt::AlignRight);
    return box;
}

QCheckBox* MakeCheck(QWidget* parent, const QString& name) {
    auto* box = new QCheckBox(parent);
    box->setObjectName(name);
    return box;
}

QPushButton* MakeButton(QWidget* parent, const char* name) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

// The header or the footer dialog on the band's parts; they come back only after OK.
template <class Dialog, class Prepare>
void RunBandDialog(QWidget* owner, const SetupEnvironment& environment, report::TReport& report, int widthMM,
                   int bandMM, Prepare prepare) {
    // The dialog is created at 0, 0; prepare runs before the widths and the band's parts are
    // handed over.
    auto dialog = ui_common::TSaveIniForm::CreateAt<Dialog>(owner, 0, 0, environment);
    prepare(*dialog);
    dialog->SetPrintableWidth(widthMM);
    dialog->SetBandHeight(bandMM);
    dialog->SetParts(report);
    // The parts go back to the report only when the dialog was accepted and still exists after its
    // modal run.
    if (RunModal(environment, *dialog) == QDialog::Accepted && dialog) dialog->TakeBack(report);
}

}  // namespace

TPrintSetUp::TPrintSetUp(QWidget* owner, const SetupEnvironment& environment, const common::IniStore& ini)
    : TFormCloseHelp(owner),
      m_environment(environment),
      m_sink(*environment.services, this),
      m_EditedReport(std::make_unique<report::TReport>(m_sink, ini)) {
    setObjectName(QStringLiteral("PrintSetUp"));
    m_PageControl1 = new QTabWidget(Panel1());
    m_PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // Five empty tabs; the Build functions fill them by index 0 to 4 and FormCreate names them.
    for (int i = 0; i < 5; ++i) {
        m_TabSheet[i] = new QWidget;
        m_TabSheet[i]->setObjectName(QStringLiteral("TabSheet%1").arg(i + 1));
        m_PageControl1->addTab(m_TabSheet[i], QString());
    }
    BuildPageTab();
    BuildPaperTab();
    BuildOptionsTab();
    BuildGraphicsTab();
    BuildExportTab();
    // The reset button is created last; layoutPanels does nothing until it exists.
    m_ResetBtn = MakeButton(Panel2(), "ResetBtn");
    connect(m_ResetBtn, &QPushButton::clicked, this, [this] { ResetBtnClick(); });
    resize(kDialogWidth, kDialogHeight);
    layoutPanels();
}

TPrintSetUp::~TPrintSetUp() = default;

void TPrintSetUp::BuildPageTab() {
    QWidget* tab = m_TabSheet[0];
    m_Image1 = new QLabel(tab);
    m_Image1->setObjectName(QStringLiteral("Image1"));
    m_Image1->setScaledContents(true);
    m_Image1->setPixmap(PagePicture());
    m_buttonColumn = new QFrame(tab);
    m_buttonColumn->setObjectName(QStringLiteral("Panel4"));
    m_buttonColumn->setFrameShape(QFrame::StyledPanel);
    for (int i = 0; i < 3; ++i) {
        m_columnPanels[i] = new QFrame(m_buttonColumn);
        m_columnPanels[i]->setObjectName(QStringLiteral("Panel%1").arg(5 + i));
    }
    m_BitBtn1 = MakeButton(m_columnPanels[0], "BitBtn1");
    m_BitBtn2 = MakeButton(m_columnPanels[1], "BitBtn2");
    m_BitBtn3 = MakeButton(m_columnPanels[2], "BitBtn3");
    // The buttons start 110 pixels wide; FitPageButtons only ever widens them.
    m_pageButtonWidth = 110;
    connect(m_BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(m_BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(m_BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
}

void TPrintSetUp::BuildPaperTab() {
    QWidget* tab = m_TabSheet[1];
    // Five empty items in one column; FormCreate gives them their texts.
    m_RadioGroup1 = new RadioGroup(QString(), QStringList(5), 1, tab);
    m_RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    m_RadioGroup2 = new RadioGroup(QString(), QStringList(2), 1, tab);
    m_RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    m_RadioGroup3 = new RadioGroup(QString(), QStringList(2), 1, tab);
    m_RadioGroup3->setObjectName(QStringLiteral("RadioGroup3"));
    m_CheckBoxDoublex = MakeCheck(tab, QStringLiteral("CheckBoxDoublex"));
    m_CheckBoxDoublexLabel = new CheckLabel(QString(), m_CheckBoxDoublex, tab);
    m_CheckBoxDoublexLabel->setObjectName(QStringLiteral("CheckBoxDoublexLabel"));
    m_printDoublexSpin = new QSpinBox(tab);
    m_printDoublexSpin->setObjectName(QStringLiteral("printDoublexSpin"));
    // The duplex number runs from 0 to 2.
    m_printDoublexSpin->setRange(0, 2);
    m_PrinterBtn = MakeButton(tab, "PrinterBtn");
    m_CoverBtn = MakeButton(tab, "CoverBtn");
    m_PrinterTestBtn = MakeButton(tab, "PrinterTestBtn");
    connect(m_PrinterBtn, &QPushButton::clicked, this, [this] { PrinterBtnClick(); });
    connect(m_CoverBtn, &QPushButton::clicked, this, [this] { CoverBtnClick(); });
    connect(m_PrinterTestBtn, &QPushButton::clicked, this, [this] { PrinterTestBtnClick(); });
}

void TPrintSetUp::BuildOptionsTab() {
    QWidget* tab = m_TabSheet[2];
    // Label numbers of the number boxes 1 to 9 as the design has them (Label4 is not used).
    const int labelNumbers[] = {1, 2, 3, 5, 6, 7, 8, 9, 10};
    // Range of each box in order: line distance 2 to 20, both line thicknesses 1 to 10, the six
    // paragraph indents 0 to 20.
    const std::pair<int, int> ranges[] = {{2, 20}, {1, 10}, {1, 10}, {0, 20}, {0, 20},
                                          {0, 20}, {0, 20}, {0, 20}, {0, 20}};
    for (int i = 0; i < 9; ++i) {
        m_SpinEdits[i] = MakeSpin(tab, i + 1, ranges[i].first, ranges[i].second);
        m_spinLabels[i] = new QLabel(tab);
        m_spinLabels[i]->setObjectName(QStringLiteral("Label%1").arg(labelNumbers[i]));
        m_spinLabels[i]->setBuddy(m_SpinEdits[i]);
    }
    // This order fixes the indices of m_checkLabels, which FormCreate's texts and layoutPanels'
    // rows follow; the graphics tab's two labels come after as 6 and 7.
    const std::pair<QCheckBox**, const char*> checks[] = {{&m_CheckBox4, "CheckBox4"}, {&m_CheckBox1, "CheckBox1"},
                                                          {&m_CheckBox2, "CheckBox2"}, {&m_ChkBCont, "ChkBCont"},
                                                          {&m_CheckBox6, "CheckBox6"}, {&m_CheckBox7, "CheckBox7"}};
    const char* const labelNames[] = {"LbChk4", "LbChk1", "LbChk2", "LbChkB", "LbChk6", "LbChk7"};
    for (int i = 0; i < 6; ++i) {
        *checks[i].first = MakeCheck(tab, QString::fromLatin1(checks[i].second));
        auto* label = new CheckLabel(QString(), *checks[i].first, tab);
        label->setObjectName(QString::fromLatin1(labelNames[i]));
        m_checkLabels << label;
    }
    // The summary box has its own label, outside m_checkLabels.
    m_summaryBox = MakeCheck(tab, QStringLiteral("summaryBox"));
    m_summaryLabel = new CheckLabel(QString(), m_summaryBox, tab);
    m_summaryLabel->setObjectName(QStringLiteral("summaryLabel"));
    m_PanelClBlind = new ClickFrame(tab);
    m_PanelClBlind->setObjectName(QStringLiteral("PanelClBlind"));
    m_PanelClBlind->setFrameShape(QFrame::StyledPanel);
    m_Shape1 = new ColorShape(ColorShape::Kind::Circle, m_PanelClBlind);
    m_Shape1->setObjectName(QStringLiteral("Shape1"));
    m_SpeedButton1 = new QToolButton(m_PanelClBlind);
    m_SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    m_SpeedButton1->setText(QStringLiteral("..."));
    // A click on the panel, the "..." button or either button on the shape all open the colour
    // chooser.
    connect(m_PanelClBlind, &ClickFrame::clicked, this, [this] { ChooseErrorColor(); });
    connect(m_SpeedButton1, &QToolButton::clicked, this, [this] { ChooseErrorColor(); });
    connect(m_Shape1, &ColorShape::rightClicked, this, [this] { ChooseErrorColor(); });
    // A left click on the shape is a click on its panel.
    connect(m_Shape1, &ColorShape::leftClicked, this, [this] { ChooseErrorColor(); });
}

void TPrintSetUp::BuildGraphicsTab() {
    QWidget* tab = m_TabSheet[3];
    // The graphics font size, SpinEdit10, runs from 8 to 32 in steps of 2.
    m_SpinEdits[9] = MakeSpin(tab, 10, 8, 32);
    m_SpinEdits[9]->setSingleStep(2);
    m_spinLabels[9] = new QLabel(tab);
    m_spinLabels[9]->setObjectName(QStringLiteral("Label11"));
    m_spinLabels[9]->setBuddy(m_SpinEdits[9]);
    m_CheckBox3 = MakeCheck(tab, QStringLiteral("CheckBox3"));
    m_CheckBox5 = MakeCheck(tab, QStringLiteral("CheckBox5"));
    auto* label3 = new CheckLabel(QString(), m_CheckBox3, tab);
    label3->setObjectName(QStringLiteral("LabelCheckBox3"));
    auto* label5 = new CheckLabel(QString(), m_CheckBox5, tab);
    label5->setObjectName(QStringLiteral("LabelCheckBox5"));
    // These two labels become m_checkLabels 6 and 7.
    m_checkLabels << label3 << label5;
}

void TPrintSetUp::BuildExportTab() {
    QWidget* tab = m_TabSheet[4];
    m_pdfPanel = new QFrame(tab);
    m_pdfPanel->setObjectName(QStringLiteral("PanelPDF"));
    m_pdfPanel->setFrameShape(QFrame::StyledPanel);
    m_rtfPanel = new QFrame(tab);
    m_rtfPanel->setObjectName(QStringLiteral("PanelRTF"));
    m_rtfPanel->setFrameShape(QFrame::StyledPanel);
    m_LbPDF01 = new QLabel(m_pdfPanel);
    m_LbPDF01->setObjectName(QStringLiteral("LbPDF01"));
    m_LbRTF = new QLabel(m_rtfPanel);
    m_LbRTF->setObjectName(QStringLiteral("LbRTF"));
    // Both panel titles are bold and underlined.
    for (QLabel* title : {m_LbPDF01, m_LbRTF}) {
        QFont font = title->font();
        font.setUnderline(true);
        font.setBold(true);
        title->setFont(font);
    }
    // Both PDF groups have three items laid out in three columns.
    m_RdPDF01 = new RadioGroup(QString(), QStringList(3), 3, m_pdfPanel);
    m_RdPDF01->setObjectName(QStringLiteral("RdPDF01"));
    m_RdPDF02 = new RadioGroup(QString(), QStringList(3), 3, m_pdfPanel);
    m_RdPDF02->setObjectName(QStringLiteral("RdPDF02"));
    m_CheckBoxPDF = MakeCheck(m_pdfPanel, QStringLiteral("CheckBoxPDF"));
    m_LbPDF04 = new CheckLabel(QString(), m_CheckBoxPDF, m_pdfPanel);
    m_LbPDF04->setObjectName(QStringLiteral("LbPDF04"));
    m_CheckBoxPDFA = MakeCheck(m_pdfPanel, QStringLiteral("CheckBoxPDFA"));
    m_LbPDFA = new CheckLabel(QString(), m_CheckBoxPDFA, m_pdfPanel);
    m_LbPDFA->setObjectName(QStringLiteral("LbPDFA"));
    m_CheckBoxRTF = MakeCheck(m_rtfPanel, QStringLiteral("CheckBoxRTF"));
    m_LbRTF04 = new CheckLabel(QString(), m_CheckBoxRTF, m_rtfPanel);
    m_LbRTF04->setObjectName(QStringLiteral("LbRTF04"));
    m_RDrtf = new RadioGroup(QString(), QStringList(2), 2, m_rtfPanel);
    m_RDrtf->setObjectName(QStringLiteral("RDrtf"));
    ConnectExportCouplings();
}

void TPrintSetUp::ConnectExportCouplings() {
    // Only the user's own changes couple the controls: clicked is not emitted when
    // the settings are shown.
    connect(m_CheckBoxPDF, &QCheckBox::clicked, this, [this](bool on) { m_CheckBoxRTF->setChecked(on); });
    // The two "open after creating" boxes always move together.
    connect(m_CheckBoxRTF, &QCheckBox::clicked, this, [this](bool on) { m_CheckBoxPDF->setChecked(on); });
    // Choosing the font item kFontsAll unticks both viewer boxes and sets no compression; any
    // other font item ticks them and sets maximum compression.
    connect(m_RdPDF02, &RadioGroup::clicked, this, [this](int index) {
        if (index == report::kFontsAll) {
            SetViewerBoxes(false);
            m_RdPDF01->setItemIndex(report::kCompressionNone);
        } else {
            SetViewerBoxes(true);
            m_RdPDF01->setItemIndex(report::kCompressionMaximum);
        }
    });
    // A compression click ticks the viewer boxes again unless the font choice is kFontsAll.
    connect(m_RdPDF01, &RadioGroup::clicked, this, [this] {
        if (m_RdPDF02->itemIndex() != report::kFontsAll) SetViewerBoxes(true);
    });
}

void TPrintSetUp::SetViewerBoxes(bool ticked) {
    m_CheckBoxPDF->setChecked(ticked);
    m_CheckBoxRTF->setChecked(ticked);
}

QSpinBox* TPrintSetUp::SpinEdit(int n) const {
    // One-based: SpinEdit(1) is the line distance, SpinEdit(10) the graphics font size, and any
    // other number gives null.
    return n >= 1 && n <= 10 ? m_SpinEdits[n - 1] : nullptr;
}

void TPrintSetUp::FormCreate() {
    TFormCloseHelp::FormCreate();
    // The help file is switched before any help can be asked for from this dialog.
    ui_common::SwitchHelpFile(QStringLiteral("KELTA521"));
    m_EditedReport->ResetToDefaults();
    // The settings file is forgotten, so LoadSetup and SaveSetup report an error until
    // UseSettingsFile names a usable one.
    m_SettingsFileName.clear();
    m_SettingsFileValid = false;

    const char* const tabs[] = {"Τεύχους", "Σελίδα-Προεπισκ.", "Διάφορα", "Γραφικά κλπ.", "Εξαγωγή αρχείου"};
    // The tab texts are UTF-8 literals, hence fromUtf8.
    for (int i = 0; i < 5; ++i) m_PageControl1->setTabText(i, QString::fromUtf8(tabs[i]));
    m_PageControl1->setAccessibleName(QStringLiteral("Διαμόρφωση τεύχους"));
    m_Image1->setAccessibleName(QStringLiteral("Σελίδα τεύχους"));

    m_BitBtn1->setText(QStringLiteral("Επικεφαλίδα"));
    m_BitBtn2->setText(QStringLiteral("Κύριο Τεύχος"));
    m_BitBtn3->setText(QStringLiteral("Υποσελίδα"));

    m_RadioGroup1->setTitle(QStringLiteral("Μέγεθος Σελίδας"));
    m_RadioGroup1->setItemTexts({QStringLiteral("Του εκτυπωτή"), QStringLiteral("A4 210x297 mm"),
                                 QStringLiteral("A3 297x420 mm"), QStringLiteral("Letter 8.5x11 ίντσες"),
                                 QStringLiteral("Legal 8.5x14 ίντσες")});
    m_RadioGroup2->setTitle(QStringLiteral("Προσανατολισμός Σελίδας"));
    m_RadioGroup2->setItemTexts({QStringLiteral("Κατακόρυφη"), QStringLiteral("Οριζόντια")});
    m_RadioGroup3->setTitle(QStringLiteral("Είδος Προεπισκόπησης"));
    m_RadioGroup3->setItemTexts({QStringLiteral("Απλή"), QStringLiteral("Σύνθετη")});
    m_CheckBoxDoublexLabel->setText(QStringLiteral("Εκτύπωση δυο όψεων   "));
    // NameAfter takes the label's text, so each call must follow its label's setText.
    NameAfter(m_CheckBoxDoublex, m_CheckBoxDoublexLabel->text());
    NameAfter(m_printDoublexSpin, QStringLiteral("Κωδικός εκτύπωσης δυο όψεων"));
    for (QWidget* w : {static_cast<QWidget*>(m_CheckBoxDoublex), static_cast<QWidget*>(m_CheckBoxDoublexLabel),
                       static_cast<QWidget*>(m_printDoublexSpin)})
        w->setToolTip(QStringLiteral("εκτύπωση τεύχους στις δύο όψεις του χαρτιού"));
    m_printDoublexSpin->setMaximum(2);
    m_PrinterBtn->setText(QStringLiteral("Ιδιότητες Εκτυπωτή"));
    m_CoverBtn->setText(QStringLiteral("Εξώφυλλο Τεύχους"));
    m_PrinterTestBtn->setText(QStringLiteral("Τεστ Εκτυπωτή"));

    const char* const spinTexts[] = {
        "Απόσταση Γραμμών Τεύχους (mm)", "Πάχος Εμφανών Γραμμών-1 ", "Πάχος Εμφανών Γραμμών-2 ", "Περιθώριο παραγρ.-1",
        "Περιθώριο παραγρ.-2",           "Περιθώριο παραγρ.-3",      "Περιθώριο παραγρ.-4",      "Περιθώριο παραγρ.-5",
        "Περιθώριο παραγρ.-6",           "Χαρακτήρες γραφικών"};
    // spinTexts follows m_SpinEdits 0 to 9.
    for (int i = 0; i < 10; ++i) {
        m_spinLabels[i]->setText(QString::fromUtf8(spinTexts[i]));
        NameAfter(m_SpinEdits[i], m_spinLabels[i]->text());
    }
    const char* const checkTexts[] = {"Αρίθμηση παραγράφων στο τεύχος",
                                      "Εκτύπωση λαθών με χρώμα",
                                      "Αλλαγή σελίδας σε κάθε κεφάλαιο",
                                      "Περιεχόμενα",
                                      "Αναφορές κανονισμού κανονικό κείμενο",
                                      "Αναφορές κανονισμού δεξιά άκρο",
                                      "Κάνναβος γραφικών",
                                      "Να περιληφθούν CAD γραφικά στο τεύχος"};
    // checkTexts follows m_checkLabels; each label's buddy is its box, which gets the same
    // accessible name.
    for (int i = 0; i < m_checkLabels.size(); ++i) {
        m_checkLabels[i]->setText(QString::fromUtf8(checkTexts[i]));
        NameAfter(m_checkLabels[i]->buddy(), m_checkLabels[i]->text());
    }
    // Label 0 belongs to CheckBox4, label 3 to ChkBCont and label 7 to CheckBox5.
    for (QWidget* w : {static_cast<QWidget*>(m_CheckBox4), static_cast<QWidget*>(m_checkLabels[0])})
        w->setToolTip(QStringLiteral("περίλαβε αυτόματη αρίθμηση παραγράφων στο τεύχος"));
    for (QWidget* w : {static_cast<QWidget*>(m_ChkBCont), static_cast<QWidget*>(m_checkLabels[3])})
        w->setToolTip(QStringLiteral("Περιεχόμενα"));
    for (QWidget* w : {static_cast<QWidget*>(m_CheckBox5), static_cast<QWidget*>(m_checkLabels[7])})
        w->setToolTip(QStringLiteral("Να περιληφθούν CAD γραφικά στο τεύχος"));
    m_summaryLabel->setText(QStringLiteral("Σύνοψη αμοιβών και σύνολο έργου στο τέλος"));
    NameAfter(m_summaryBox, m_summaryLabel->text());
    for (QWidget* w : {static_cast<QWidget*>(m_summaryBox), static_cast<QWidget*>(m_summaryLabel)})
        w->setToolTip(QStringLiteral("το τεύχος κλείνει με τα σύνολα κάθε κτιρίου και το σύνολο του έργου ολογράφως"));
    NameAfter(m_PanelClBlind, QStringLiteral("Χρώμα λαθών"));
    NameAfter(m_Shape1, QStringLiteral("Χρώμα λαθών"));
    m_SpeedButton1->setToolTip(QStringLiteral("επιλογή χρώματος λαθών"));
    NameAfter(m_SpeedButton1, m_SpeedButton1->toolTip());

    m_LbPDF01->setText(QStringLiteral("Εξαγωγή αρχείου σε PDF"));
    m_LbRTF->setText(QStringLiteral("Εξαγωγή αρχείου RTF"));
    ui_common::ApplyLabelFonts({m_LbPDF01, m_LbRTF});
    m_RdPDF01->setTitle(QStringLiteral("Συμπίεση"));
    m_RdPDF01->setItemTexts({QStringLiteral("όχι"), QStringLiteral("κανονική"), QStringLiteral("μέγιστη")});
    m_RdPDF02->setTitle(QStringLiteral("Γραμματοσειρά True type που εισάγεται"));
    m_RdPDF02->setItemTexts({QStringLiteral("μερική"), QStringLiteral("πλήρης"), QStringLiteral("όλες")});
    m_LbPDF04->setText(QStringLiteral("Άνοιγμα στην προβολή PDF μετά τη δημιουργία"));
    m_LbRTF04->setText(QStringLiteral("Άνοιγμα στον επεξεργαστή κειμένου μετά τη δημιουργία"));
    NameAfter(m_CheckBoxPDF, m_LbPDF04->text());
    m_LbPDFA->setText(QStringLiteral("PDF/A-1b για αρχειοθέτηση"));
    NameAfter(m_CheckBoxPDFA, m_LbPDFA->text());
    NameAfter(m_CheckBoxRTF, m_LbRTF04->text());
    m_RDrtf->setTitle(QStringLiteral("Εξαγωγή κειμένου"));
    m_RDrtf->setItemTexts({QStringLiteral("Σε ενότητες"), QStringLiteral("Εύκολα για επεξεργασία")});
    // Accessible names come from the titles, so this loop must follow the setTitle calls.
    for (RadioGroup* group : {m_RadioGroup1, m_RadioGroup2, m_RadioGroup3, m_RdPDF01, m_RdPDF02, m_RDrtf})
        group->setAccessibleName(group->title());

    m_ResetBtn->setText(QStringLiteral("Επαναφορά"));
    m_ResetBtn->setToolTip(QStringLiteral("επαναφορά αρχικών ρυθμίσεων για διαμόρφωση τεύχους"));
    m_PageControl1->setCurrentIndex(0);
    setHelpTopic(QStringLiteral("Print_Parameters"));
    // The buttons are fitted after their captions are set and before the layout that uses their
    // width.
    FitPageButtons();
    layoutPanels();
}

void TPrintSetUp::SetCaptions() {
    setWindowTitle(QStringLiteral("Διαμόρφωση τεύχους "));
    setAccessibleName(windowTitle());
}

void TPrintSetUp::FitPageButtons() {
    // The buttons are as wide as the widest caption needs, the column and the dialog grow with them.
    const QFontMetrics metrics(m_BitBtn1->font());
    int widest = 0;
    for (QPushButton* b : {m_BitBtn1, m_BitBtn2, m_BitBtn3})
        widest = qMax(widest, metrics.horizontalAdvance(b->text()));
    // E.g. a widest caption of 90 pixels: (90 + 60) * 1.25 = 187.5, which rounds to 188, then *
    // 1.1 = 206.8, which rounds to 207.
    const int w = RoundEven(RoundEven((widest + 2 * kPageButtonHeight) * 1.25) * 1.1);
    // Only growth counts: with 207 against 110 the buttons become 207 wide and the dialog 97
    // pixels wider; a narrower result changes nothing.
    if (w > m_pageButtonWidth) {
        const int grow = w - m_pageButtonWidth;
        m_pageButtonWidth = w;
        resize(width() + grow, height());
    }
}

void TPrintSetUp::layoutPanels() {
    TFormCloseHelp::layoutPanels();
    if (!m_ResetBtn) return;
    // The reset button sits in the bottom panel, at least 75 pixels wide.
    m_ResetBtn->setGeometry(10, 9, std::max(75, m_ResetBtn->sizeHint().width()), 25);
    // The tabs fill the upper panel, 4 pixels in from each side.
    m_PageControl1->setGeometry(Panel1()->contentsRect().adjusted(4, 4, -4, -4));
    LayoutPageTab();

    // The paper tab.
    m_RadioGroup1->setGeometry(10, 24, 250, 150);
    m_RadioGroup2->setGeometry(280, 24, 300, 70);
    m_RadioGroup3->setGeometry(280, 114, 300, 70);
    m_printDoublexSpin->setGeometry(210, 200, 50, 24);
    m_CheckBoxDoublexLabel->adjustSize();
    m_CheckBoxDoublexLabel->move(0, 203);
    m_CheckBoxDoublex->setGeometry(0, 203, 18, 18);
    ui_common::ChainLeft({m_CheckBoxDoublex, m_CheckBoxDoublexLabel, m_printDoublexSpin});
    m_PrinterBtn->setGeometry(280, 200, 180, 28);
    m_CoverBtn->setGeometry(280, 236, 180, 28);
    m_PrinterTestBtn->setGeometry(280, 272, 180, 28);

    // The options tab: three number rows, the six indents in three rows of two, the boxes.
    for (int i = 0; i < 3; ++i) {
        // Three rows 30 pixels apart, label at the left and box at x 264.
        m_spinLabels[i]->setGeometry(10, 12 + 30 * i, 250, 20);
        m_SpinEdits[i]->setGeometry(264, 10 + 30 * i, 60, 24);
    }
    for (int i = 0; i < 6; ++i) {
        // The six indents in two columns at x 10 and 300, rows at y 110, 140 and 170; e.g. i 3
        // goes to x 300, y 140.
        const int x = i % 2 == 0 ? 10 : 300;
        const int y = 110 + 30 * (i / 2);
        m_spinLabels[3 + i]->setGeometry(x, y + 2, 150, 20);
        m_SpinEdits[3 + i]->setGeometry(x + 160, y, 60, 24);
    }
    const QList<QCheckBox*> boxes = {m_CheckBox4, m_CheckBox1, m_CheckBox2, m_ChkBCont, m_CheckBox6, m_CheckBox7};
    for (int i = 0; i < boxes.size(); ++i) {
        // The first three boxes go left, the other three right, rows at y 214, 244 and 274.
        const int x = i < 3 ? 10 : 300;
        const int y = 214 + 30 * (i % 3);
        boxes[i]->setGeometry(x, y, 18, 18);
        m_checkLabels[i]->adjustSize();
        ui_common::RowOfCheckBoxes({boxes[i], m_checkLabels[i]});
    }
    m_summaryBox->setGeometry(10, 304, 18, 18);
    m_summaryLabel->adjustSize();
    ui_common::RowOfCheckBoxes({m_summaryBox, m_summaryLabel});
    // The colour panel sits 8 pixels right of the second label's text, the one for printing errors
    // in colour, on its row at y 244.
    m_PanelClBlind->setGeometry(m_checkLabels[1]->geometry().right() + 8, 240, 52, 28);
    m_Shape1->setGeometry(4, 4, 20, 20);
    m_SpeedButton1->setGeometry(28, 4, 20, 20);

    // The graphics tab.
    m_spinLabels[9]->setGeometry(10, 12, 250, 20);
    m_SpinEdits[9]->setGeometry(264, 10, 60, 24);
    m_CheckBox3->setGeometry(10, 54, 18, 18);
    m_CheckBox5->setGeometry(10, 84, 18, 18);
    m_checkLabels[6]->adjustSize();
    m_checkLabels[7]->adjustSize();
    ui_common::RowOfCheckBoxes({m_CheckBox3, m_checkLabels[6]});
    ui_common::RowOfCheckBoxes({m_CheckBox5, m_checkLabels[7]});

    // The export tab.
    const int w = m_PageControl1->width() - 28;
    m_pdfPanel->setGeometry(10, 8, w, 208);
    m_LbPDF01->setGeometry(8, 6, w - 16, 20);
    m_RdPDF01->setGeometry(8, 30, w - 16, 50);
    m_RdPDF02->setGeometry(8, 90, w - 16, 50);
    m_CheckBoxPDF->setGeometry(8, 156, 18, 18);
    m_LbPDF04->adjustSize();
    ui_common::RowOfCheckBoxes({m_CheckBoxPDF, m_LbPDF04});
    m_CheckBoxPDFA->setGeometry(8, 180, 18, 18);
    m_LbPDFA->adjustSize();
    ui_common::RowOfCheckBoxes({m_CheckBoxPDFA, m_LbPDFA});
    m_rtfPanel->setGeometry(10, 224, w, 120);
    m_LbRTF->setGeometry(8, 6, w - 16, 20);
    m_CheckBoxRTF->setGeometry(8, 34, 18, 18);
    m_LbRTF04->adjustSize();
    ui_common::RowOfCheckBoxes({m_CheckBoxRTF, m_LbRTF04});
    m_RDrtf->setGeometry(8, 60, w - 16, 50);
}

void TPrintSetUp::LayoutPageTab() {
    // A tab not yet shown may have an empty rectangle; the tab widget's rectangle less about a tab
    // bar's height at the top stands for it then.
    const QRect area =
        m_TabSheet[0]->rect().isEmpty() ? m_PageControl1->rect().adjusted(4, 30, -8, -8) : m_TabSheet[0]->rect();
    // The column is 30 pixels wider than its buttons and sits at the right, 8 pixels in.
    const int columnWidth = m_pageButtonWidth + 30;
    m_buttonColumn->setGeometry(area.right() - columnWidth - 8, area.top() + 8, columnWidth, area.height() - 16);
    // The picture fills the space left of the column, ending 24 pixels before it.
    m_Image1->setGeometry(area.left() + 8, area.top() + 8, m_buttonColumn->x() - area.left() - 24, area.height() - 16);
    const QRect inner = m_buttonColumn->contentsRect();
    // Top and bottom panels get a fifth each and the middle gets the rest; e.g. an inner height of
    // 300 gives a top panel of 60 at 0, a middle of 180 at 60 and a bottom of 60 at 240.
    const int fifth = inner.height() / 5;
    m_columnPanels[0]->setGeometry(inner.left(), inner.top(), inner.width(), fifth);
    m_columnPanels[2]->setGeometry(inner.left(), inner.bottom() - fifth + 1, inner.width(), fifth);
    m_columnPanels[1]->setGeometry(inner.left(), inner.top() + fifth, inner.width(), inner.height() - 2 * fifth);
    // Each button is centred across the column and down its own panel.
    const int x = (inner.width() - m_pageButtonWidth) / 2;
    for (int i = 0; i < 3; ++i) {
        QPushButton* b = i == 0 ? m_BitBtn1 : i == 1 ? m_BitBtn2 : m_BitBtn3;
        b->setGeometry(x, (m_columnPanels[i]->height() - kPageButtonHeight) / 2, m_pageButtonWidth, kPageButtonHeight);
    }
}

void TPrintSetUp::showEvent(QShowEvent* event) {
    TFormCloseHelp::showEvent(event);
    setWindowIcon(PrinterGlyph());
    // Laid out again once shown, when the tab's own rectangle is known.
    LayoutPageTab();
}

void TPrintSetUp::UseSettingsFile(const std::filesystem::path& fileName) {
    m_SettingsFileName = fileName;
    // Usability is checked once here; LoadSetup and SaveSetup only test the stored flag.
    m_SettingsFileValid = report::SettingsFileUsable(fileName);
}

void TPrintSetUp::LoadSetup() {
    // Starting from defaults, so an unusable file name leaves the defaults shown.
    m_EditedReport->ResetToDefaults();
    if (!m_SettingsFileValid) {
        m_environment.services->message(this, common::MessageKind::Error,
                                        QStringLiteral("Internal error-PrintUtil-001\n"
                                                       "cannot read from file-illegal file name"));
    } else {
        // Also without a file: the contents flag lives in the program's settings file
        // and must be read, or closing would overwrite the user's choice.
        m_EditedReport->LoadSettings(m_SettingsFileName);
    }
    // The margins the pages will use.
    report::ApplyStartMargins(*m_EditedReport);
    SetupToControls();
}

void TPrintSetUp::ShowSetup() {
    // Always opens on the first tab.
    m_PageControl1->setCurrentIndex(0);
    RunModal(m_environment, *this);
}

void TPrintSetUp::SaveSetup() {
    // The controls are written into the report even when the file name is unusable; only saving is
    // skipped.
    ControlsToSetup();
    if (m_SettingsFileValid) {
        m_EditedReport->SaveSettings(m_SettingsFileName);
        report::NoteMarginsSaved(*m_EditedReport);
    } else {
        m_environment.services->message(this, common::MessageKind::Error,
                                        QStringLiteral("Internal error-PrintUtil-002\n"
                                                       "cannot write to file-illegal file name"));
    }
}

void TPrintSetUp::SetupToControls() {
    report::TReport& r = *m_EditedReport;
    // The enum values are the radio items' indices.
    m_RadioGroup1->setItemIndex(static_cast<int>(r.Paper));
    m_RadioGroup2->setItemIndex(static_cast<int>(r.Orientation));
    m_RadioGroup3->setItemIndex(static_cast<int>(r.PreviewType));
    // This order must match the pointer list in ControlsToSetup and the boxes SpinEdit1 to
    // SpinEdit10.
    const std::uint8_t bytes[] = {r.LineDistanceMM, r.ThickLine1, r.ThickLine2, r.Paragr0, r.Paragr1,
                                  r.Paragr2,        r.Paragr3,    r.Paragr4,    r.Paragr5, r.GraphFontSize};
    for (int i = 0; i < 10; ++i) m_SpinEdits[i]->setValue(bytes[i]);
    m_CheckBox4->setChecked(r.ParagraphYesNo);
    m_CheckBox1->setChecked(r.PrintErrorRed);
    m_CheckBox2->setChecked(r.PrintNewPage);
    m_CheckBox3->setChecked(r.GraphGridYesNO);
    m_CheckBox5->setChecked(r.CADgraphsYesNO);

    const report::ErrorColorShown error = report::ErrorColorFromSetting(r.RepInt3);
    // The report keeps the setting the colour lookup returns, matching the colour shown.
    r.RepInt3 = error.setting;
    m_Shape1->setColor(ToQColor(error.color));

    m_ChkBCont->setChecked(report::ContentsTicked(r.contentsFlag()));
    m_CheckBox6->setChecked(report::TickedWhenZero(r.RepInt1));
    m_CheckBox7->setChecked(report::TickedWhenZero(r.RepInt4));
    m_summaryBox->setChecked(report::FeeSummaryWanted(r.RepInt5));

    const report::DuplexControls duplex = report::DuplexToControls(r.Duplex);
    m_CheckBoxDoublex->setChecked(duplex.ticked);
    m_printDoublexSpin->setValue(duplex.number);

    const report::ExportTabChoice exportTab = report::ExportTabFromWord(r.RepInt2);
    m_RdPDF01->setItemIndex(exportTab.compressionItem);
    m_RdPDF02->setItemIndex(exportTab.fontItem);
    // One flag ticks both viewer boxes.
    SetViewerBoxes(exportTab.openViewer);
    m_RDrtf->setItemIndex(exportTab.textItem);
    m_CheckBoxPDFA->setChecked(exportTab.archivalPdf);
}

void TPrintSetUp::ControlsToSetup() {
    report::TReport& r = *m_EditedReport;
    // An index of -1, no item chosen, leaves the field unchanged.
    if (m_RadioGroup1->itemIndex() >= 0) r.Paper = static_cast<report::TPaperType>(m_RadioGroup1->itemIndex());
    if (m_RadioGroup2->itemIndex() >= 0)
        r.Orientation = static_cast<report::TPrinterOrientation>(m_RadioGroup2->itemIndex());
    if (m_RadioGroup3->itemIndex() >= 0) r.PreviewType = static_cast<report::TPreviewType>(m_RadioGroup3->itemIndex());
    std::uint8_t* const bytes[] = {&r.LineDistanceMM, &r.ThickLine1, &r.ThickLine2, &r.Paragr0, &r.Paragr1,
                                   &r.Paragr2,        &r.Paragr3,    &r.Paragr4,    &r.Paragr5, &r.GraphFontSize};
    // Every box's range, at most 32, fits a byte.
    for (int i = 0; i < 10; ++i) *bytes[i] = static_cast<std::uint8_t>(m_SpinEdits[i]->value());
    r.PrintErrorRed = m_CheckBox1->isChecked();
    r.PrintNewPage = m_CheckBox2->isChecked();
    r.ParagraphYesNo = m_CheckBox4->isChecked();
    r.GraphGridYesNO = m_CheckBox3->isChecked();
    r.CADgraphsYesNO = m_CheckBox5->isChecked();

    r.RepInt3 = report::ErrorColorSetting(ToTColor(m_Shape1->color()));

    r.setContentsFlag(report::ContentsFlag(m_ChkBCont->isChecked()));
    // The counterparts of TickedWhenZero in SetupToControls.
    r.RepInt1 = report::ZeroWhenTicked(m_CheckBox6->isChecked(), 1);
    r.RepInt4 = report::ZeroWhenTicked(m_CheckBox7->isChecked(), 1);
    // The current value goes in along with the box's state.
    r.RepInt5 = report::WithFeeSummary(r.RepInt5, m_summaryBox->isChecked());

    r.Duplex = report::DuplexFromControls({m_CheckBoxDoublex->isChecked(), m_printDoublexSpin->value()});

    // The five export choices are packed back into one word, the counterpart of ExportTabFromWord.
    r.RepInt2 = report::ExportWordFromTab({m_RdPDF01->itemIndex(), m_RdPDF02->itemIndex(), m_CheckBoxPDF->isChecked(),
                                           m_RDrtf->itemIndex(), m_CheckBoxPDFA->isChecked()});
}

int TPrintSetUp::PrintableWidthMM() const {
    const report::TReport& r = *m_EditedReport;
    // Page width less both margins, e.g. 210 - 20 - 15 = 175 mm.
    return r.PageWidthMM - r.LeftMarginMM - r.RightMarginMM;
}

void TPrintSetUp::BitBtn1Click() {
    // The header dialog gets the settings folder before the widths and parts.
    RunBandDialog<TReportTopSetup>(
        this, m_environment, *m_EditedReport, PrintableWidthMM(), m_EditedReport->TopBandMM,
        [this](TReportTopSetup& header) { header.SetSettingsFolder(ui_common::PathText(m_SettingsFolder)); });
}

void TPrintSetUp::BitBtn2Click() {
    auto dialog = TSaveIniForm::CreateAt<TReportMainSetup>(this, 0, 0, m_environment);
    report::TReport& r = *m_EditedReport;
    dialog->SetMargins(r.LeftMarginMM, r.RightMarginMM, r.TopMarginMM, r.BottomMarginMM);
    dialog->SetReportFont(r.Font);
    dialog->SetSizeIndex(r.FontSize123);
    // A cancelled run, or a dialog that no longer exists, leaves the report unchanged.
    if (RunModal(m_environment, *dialog) != QDialog::Accepted || !dialog) return;
    r.LeftMarginMM = dialog->LeftMargin();
    r.RightMarginMM = dialog->RightMargin();
    r.TopMarginMM = dialog->TopMargin();
    r.BottomMarginMM = dialog->BottomMargin();
    r.Font = dialog->ReportFont();
    r.FontSize123 = static_cast<std::uint8_t>(dialog->SizeIndex());
    // The font's point size is derived from the size index, whatever size the dialog's font
    // carried.
    r.Font.setSize(report::ReportFontPoints(r.FontSize123));
}

void TPrintSetUp::BitBtn3Click() {
    // The footer dialog needs no preparation.
    RunBandDialog<TReportBottomSetup>(this, m_environment, *m_EditedReport, PrintableWidthMM(),
                                      m_EditedReport->BottomBandMM, [](TReportBottomSetup&) {});
}

void TPrintSetUp::CoverBtnClick() {
    auto dialog = TSaveIniForm::CreateAt<TReportCover>(this, 0, 0, m_environment);
    dialog->SetParts(*m_EditedReport);
    // Άκυρο and Esc leave the cover as it was.
    RunModal(m_environment, *dialog);
    // The cover is taken back only while the dialog still exists and was not cancelled.
    if (dialog && !dialog->Cancelled()) dialog->TakeBack(*m_EditedReport);
}

void TPrintSetUp::PrinterTestBtnClick() {
    auto dialog = TSaveIniForm::CreateAt<TPrintTest>(this, 0, 0, m_environment);
    // The printer test changes nothing in the report.
    RunModal(m_environment, *dialog);
}

void TPrintSetUp::PrinterBtnClick() {
    SetupServices& services = *m_environment.services;
    if (!services.printerInstalled()) {
        services.message(
            this, common::MessageKind::Information,
            ui_common::NoPrinterText() + QStringLiteral("\nΟι ιδιότητες εκτυπωτή δεν μπορούν να εμφανιστούν."));
        return;
    }
    QPrinter local;
    // The program's printer when there is one, so whatever its dialog changes stays on it;
    // otherwise a local printer that is discarded afterwards.
    QPrinter& printer = m_environment.printer ? *m_environment.printer : local;
    // Item 1 of the orientation group is landscape.
    printer.setPageOrientation(m_RadioGroup2->itemIndex() == 1 ? QPageLayout::Landscape : QPageLayout::Portrait);
    // A cancelled printer dialog leaves the orientation choice unchanged.
    if (!services.printerSetup(this, printer)) return;
    // Only the orientation is taken over from the printer's dialog.
    m_RadioGroup2->setItemIndex(printer.pageLayout().orientation() == QPageLayout::Landscape ? 1 : 0);
}

void TPrintSetUp::ResetBtnClick() {
    // Nothing is reset unless the user confirms.
    if (!m_environment.services->confirm(this,
                                         QStringLiteral("Επανέφερε όλες τις ρυθμίσεις εμφάνισης τεύχους στις αρχικές\n"
                                                        "ρυθμίσεις του προγράμματος. Κλικ OK για επαναφορά.")))
        return;
    // The contents box keeps the state it shows, changed or not.
    m_EditedReport->setContentsFlag(report::ContentsFlag(m_ChkBCont->isChecked()));
    // The defaults are written to the settings file and read back through LoadSetup, which also
    // refreshes the controls.
    m_EditedReport->ResetToDefaults();
    m_EditedReport->SaveSettings(m_SettingsFileName);
    LoadSetup();
}

void TPrintSetUp::ChooseErrorColor() {
    // A cancelled colour chooser returns no colour and leaves the shape as it was.
    if (const auto color = m_environment.services->chooseColor(this, m_Shape1->color())) m_Shape1->setColor(*color);
}

}  // namespace report_ui

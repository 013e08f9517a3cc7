/*
 * Builds the cover-page editor: a white miniature of the page on the left and, on the right, four
 * framed rows for the frame, the picture and two texts. Each row has a check box, number fields
 * and one button. SetParts copies the page's cover parts into the working parts m_frame,
 * m_picture, m_text1 and m_text2, and fills the controls from them. ReadBack parses the controls
 * back into those parts and reports bad numbers through m_sink. TakeBack then copies the parts
 * into a page. Check boxes, the colour, font and picture buttons, and the line-width box change
 * the working parts or the miniature at once. The show and print buttons send a copy of m_page
 * carrying the current parts to the sample-page output.
 */
#include "report_ui/treport_cover.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalBlocker>
#include <cstdlib>

#include "report/cover_layout.h"
#include "report/setup_sample_pages.h"
#include "report_ui/picture_files.h"
#include "report_ui/sample_output.h"
#include "report_ui/setup_widgets.h"
#include "ui_common/dialog_shared.h"
#include "ui_common/help_system.h"
#include "ui_common/qt_text.h"

namespace report_ui {
namespace {

// Fixed size of the dialog on first show.
constexpr int kDialogWidth = 760;   // pixels
constexpr int kDialogHeight = 470;  // pixels
// The miniature's size in pixels; these also size the two buttons below it and set where the rows
// begin.
constexpr int kMiniatureWidth = 190;
// 190 × 297 / 210 ≈ 268.7, rounded to 269, so the miniature keeps the A4 side ratio.
constexpr int kMiniatureHeight = 269;  // A4 in proportion
// Width in pixels of each number field; its caption gets the rest of the half-row.
constexpr int kFieldWidth = 56;
constexpr int kRowButtonWidth = 120;
// Height of a row's top line, which holds the check box, the bold label, the text field and the
// button; the number fields start below it.
constexpr int kHeaderLine = 32;  // pixels: the row's box, label, text and button
constexpr int kFieldLine = 28;   // pixels: one line of two number fields

// Formats a millimetre value through the report library's own cover formatter, so the fields show
// numbers the way the report writes them.
QString NumberText(int value) {
    return QString::fromLatin1(report::CoverNumberText(value));
}

// Turns a field's text into the code-page string that the ReadBackCover helpers parse.
std::string FieldText(const QLineEdit* edit) {
    return ui_common::ToCp(edit->text());
}

}  // namespace

// Only builds the widgets and wires their signals; texts and accessible names are set in
// FormCreate, and values arrive through SetParts.
TReportCover::TReportCover(QWidget* owner, const SetupEnvironment& environment)
    : TFormCloseHelp(owner), m_environment(environment), m_sink(*environment.services, this) {
    setObjectName(QStringLiteral("ReportCover"));
    ShowCancelButton();
    QWidget* p = Panel1();
    m_miniature = new QFrame(p);
    m_miniature->setObjectName(QStringLiteral("PanelMiniature"));
    m_miniature->setFrameShape(QFrame::Box);
    m_miniature->setAutoFillBackground(true);
    QPalette white = m_miniature->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_miniature->setPalette(white);
    m_Shape1 = new ColorShape(ColorShape::Kind::Frame, m_miniature);
    m_Shape1->setObjectName(QStringLiteral("Shape1"));
    m_Shape1->setColor(Qt::black);
    m_Image1 = new QLabel(m_miniature);
    m_Image1->setObjectName(QStringLiteral("Image1"));
    m_Image1->setScaledContents(true);
    m_Label1 = new QLabel(m_miniature);
    m_Label1->setObjectName(QStringLiteral("Label1"));
    m_Label2 = new QLabel(m_miniature);
    m_Label2->setObjectName(QStringLiteral("Label2"));
    for (QLabel* l : {m_Label1, m_Label2}) l->setAlignment(Qt::AlignCenter);
    m_ShowBtn = new QPushButton(p);
    m_ShowBtn->setObjectName(QStringLiteral("ShowBtn"));
    m_PrintBtn = new QPushButton(p);
    m_PrintBtn->setObjectName(QStringLiteral("PrintBtn"));

    // The rows are built in the order frame, picture, text 1, text 2; m_rowFrames, m_rowLabels,
    // m_fields and every array indexed by row in layoutPanels and FormCreate follow this order.
    const char* const rowNames[] = {"LbC1", "LbC2", "LbC3", "LbC4"};
    QCheckBox** boxes[] = {&m_CheckBox1, &m_CheckBox2, &m_CheckBox3, &m_CheckBox4};
    for (int r = 0; r < 4; ++r) {
        m_rowFrames[static_cast<std::size_t>(r)] = new QFrame(p);
        QFrame* row = m_rowFrames[static_cast<std::size_t>(r)];
        row->setFrameShape(QFrame::StyledPanel);
        *boxes[r] = new QCheckBox(row);
        (*boxes[r])->setObjectName(QStringLiteral("CheckBox%1").arg(r + 1));
        // FormCreate and layoutPanels reach the row's check box only as this label's buddy, so
        // each label must be built with its box.
        QLabel* label = new CheckLabel(QString(), *boxes[r], row);
        label->setObjectName(QString::fromLatin1(rowNames[r]));
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        m_rowLabels[static_cast<std::size_t>(r)] = label;
    }
    // Field order within a row sets the layout, two per line with the left one first. For example,
    // row 0 holds EditW and then the line-width box on one line, and row 1 puts DX1 and DY1 on the
    // first line and X1 and y1 on the second.
    m_EditW = makeNumberField(0, "EditW", "Label8", "πλάτος (mm)");
    m_SpinEdit1 = new QSpinBox(m_rowFrames[0]);
    m_SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    // Line thickness from 1 to 20; the value goes straight to the shape's pen.
    m_SpinEdit1->setRange(1, 20);
    m_Label3 = new QLabel(QStringLiteral("πάχος γραμμής"), m_rowFrames[0]);
    m_Label3->setObjectName(QStringLiteral("Label3"));
    // Added by hand because the spin box is no QLineEdit, so it cannot come from makeNumberField;
    // it still takes the second place on row 0's single line.
    m_fields[0].append({m_Label3, m_SpinEdit1});
    m_EditDX1 = makeNumberField(1, "EditDX1", "Label6", "πλάτος (mm)");
    m_EditDY1 = makeNumberField(1, "EditDY1", "Label7", "ύψος (mm)");
    m_EditX1 = makeNumberField(1, "EditX1", "Label4", "απόσταση από αριστερά (mm)");
    m_Edity1 = makeNumberField(1, "Edity1", "Label5", "απόσταση από πάνω (mm)");
    m_EditT1 = new QLineEdit(m_rowFrames[2]);
    m_EditT1->setObjectName(QStringLiteral("EditT1"));
    m_EditX2 = makeNumberField(2, "EditX2", "Label10", "απόσταση από αριστερά (mm)");
    m_EditY2 = makeNumberField(2, "EditY2", "Label11", "απόσταση από πάνω (mm)");
    m_EditW2 = makeNumberField(2, "EditW2", "Label9", "πλάτος (mm)");
    m_EditT2 = new QLineEdit(m_rowFrames[3]);
    m_EditT2->setObjectName(QStringLiteral("EditT2"));
    m_EditX3 = makeNumberField(3, "EditX3", "Label12", "απόσταση από αριστερά (mm)");
    m_EditY3 = makeNumberField(3, "EditY3", "Label13", "απόσταση από πάνω (mm)");
    m_EditW3 = makeNumberField(3, "EditW3", "Label14", "πλάτος (mm)");
    // Limits the typed characters to the part's text limit.
    for (QLineEdit* text : {m_EditT1, m_EditT2}) text->setMaxLength(int(report::TReportPart::kMaxTextBytes));

    m_ColorBtn1 = new QPushButton(m_rowFrames[0]);
    m_ColorBtn1->setObjectName(QStringLiteral("ColorBtn1"));
    m_DrawingBtn = new QPushButton(m_rowFrames[1]);
    m_DrawingBtn->setObjectName(QStringLiteral("DrawingBtn"));
    m_FontBtn1 = new QPushButton(m_rowFrames[2]);
    m_FontBtn1->setObjectName(QStringLiteral("FontBtn1"));
    m_FontBtn2 = new QPushButton(m_rowFrames[3]);
    m_FontBtn2->setObjectName(QStringLiteral("FontBtn2"));

    // Only the miniature's frame is toggled here; m_frame.visible is set from this box when
    // ReadBack runs. The other three boxes update their part at once.
    connect(m_CheckBox1, &QCheckBox::toggled, this, [this](bool on) { m_Shape1->setVisible(on); });
    connect(m_CheckBox2, &QCheckBox::toggled, this, [this](bool on) {
        m_picture.visible = on;
        m_Image1->setVisible(on);
    });
    connect(m_CheckBox3, &QCheckBox::toggled, this, [this](bool on) {
        m_text1.visible = on;
        m_Label1->setVisible(on);
    });
    connect(m_CheckBox4, &QCheckBox::toggled, this, [this](bool on) {
        m_text2.visible = on;
        m_Label2->setVisible(on);
    });
    // Fires on every change, including the setValue in SetParts, so the miniature's pen follows
    // the box.
    connect(m_SpinEdit1, &QSpinBox::valueChanged, this, [this](int width) { m_Shape1->setPenWidth(width); });
    connect(m_ColorBtn1, &QPushButton::clicked, this, [this] { ColorBtn1Click(); });
    connect(m_FontBtn1, &QPushButton::clicked, this, [this] { FontBtnClick(1); });
    connect(m_FontBtn2, &QPushButton::clicked, this, [this] { FontBtnClick(2); });
    connect(m_DrawingBtn, &QPushButton::clicked, this, [this] { DrawingBtnClick(); });
    connect(m_ShowBtn, &QPushButton::clicked, this, [this] { ShowBtnClick(false); });
    connect(m_PrintBtn, &QPushButton::clicked, this, [this] { ShowBtnClick(true); });

    resize(kDialogWidth, kDialogHeight);
    layoutPanels();
}

// Creates a right-aligned edit and a caption buddied to it on the given row, and appends the pair
// to m_fields[row]; the append order decides where layoutPanels puts the pair.
QLineEdit* TReportCover::makeNumberField(int row, const char* name, const char* labelName, const char* label) {
    QFrame* parent = m_rowFrames[static_cast<std::size_t>(row)];
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setAlignment(Qt::AlignRight);
    auto* caption = new QLabel(QString::fromUtf8(label), parent);
    caption->setObjectName(QString::fromLatin1(labelName));
    caption->setBuddy(edit);
    m_fields[static_cast<std::size_t>(row)].append({caption, edit});
    return edit;
}

// Sets the visible texts and accessible names; NameAfter uses each label's text, so the labels get
// their text first.
void TReportCover::FormCreate() {
    TFormCloseHelp::FormCreate();
    ui_common::SwitchHelpFile(QStringLiteral("KELTA521"));
    // Every working part's font is given the Greek character set.
    for (report::TReportPart* p : {&m_frame, &m_text1, &m_text2, &m_picture}) p->font.charset = report::GREEK_CHARSET;
    const char* const rowTexts[] = {"Περίγραμμα", "Εικόνα", "Κείμενο-1", "Κείμενο-2"};
    for (int r = 0; r < 4; ++r) {
        QLabel* label = m_rowLabels[static_cast<std::size_t>(r)];
        label->setText(QString::fromUtf8(rowTexts[r]));
        // Names the row's check box after its label; then each number field is named "row:
        // caption", e.g. the picture's width field as its row label, a colon and its caption.
        NameAfter(label->buddy(), label->text());
        for (const auto& [caption, field] : m_fields[static_cast<std::size_t>(r)])
            NameAfter(field, label->text() + QStringLiteral(": ") + caption->text());
    }
    m_ColorBtn1->setText(QStringLiteral("Χρώμα"));
    m_DrawingBtn->setText(QStringLiteral("Επιλογή Εικόνας"));
    m_FontBtn1->setText(QStringLiteral("Γραμματοσειρά"));
    m_FontBtn2->setText(QStringLiteral("Γραμματοσειρά"));
    m_FontBtn1->setToolTip(QStringLiteral("γραμματοσειρά κειμένου"));
    m_FontBtn2->setToolTip(QStringLiteral("γραμματοσειρά κειμένου"));
    NameAfter(m_FontBtn1, QStringLiteral("Κείμενο-1: Γραμματοσειρά"));
    NameAfter(m_FontBtn2, QStringLiteral("Κείμενο-2: Γραμματοσειρά"));
    m_EditT1->setToolTip(QStringLiteral("εισαγωγή ή αλλαγή κειμένου"));
    m_EditT2->setToolTip(QStringLiteral("εισαγωγή ή αλλαγή κειμένου"));
    NameAfter(m_EditT1, QStringLiteral("Κείμενο-1"));
    NameAfter(m_EditT2, QStringLiteral("Κείμενο-2"));
    m_Label1->setText(QStringLiteral("Κείμενο-1"));
    m_Label2->setText(QStringLiteral("Κείμενο-2"));
    m_ShowBtn->setText(QStringLiteral("Προεπ/ση"));
    m_ShowBtn->setToolTip(QStringLiteral("προεπισκόπηση εξώφυλλου"));
    m_PrintBtn->setText(QStringLiteral("Εκτύπωση"));
    m_PrintBtn->setToolTip(QStringLiteral("εκτύπωση εξώφυλλου"));
    NameAfter(m_miniature, QStringLiteral("Μικρογραφία εξώφυλλου"));
    NameAfter(m_Shape1, QStringLiteral("Περίγραμμα"));
    NameAfter(m_Image1, QStringLiteral("Εικόνα"));
    setHelpTopic(QStringLiteral("Report_Cover"));
}

void TReportCover::SetCaptions() {
    setWindowTitle(QStringLiteral("Εξώφυλλο Τεύχους"));
    setAccessibleName(windowTitle());
}

// Absolute placement in pixels, run again whenever the base layout runs.
void TReportCover::layoutPanels() {
    TFormCloseHelp::layoutPanels();
    // m_FontBtn2 is the last widget the constructor creates, so this returns for any call made
    // while the widgets are still being built.
    if (!m_FontBtn2) return;
    const QRect area = Panel1()->contentsRect().adjusted(8, 8, -8, -8);
    m_miniature->setGeometry(area.left(), area.top(), kMiniatureWidth, kMiniatureHeight);
    m_Shape1->setGeometry(m_miniature->contentsRect());
    const int mw = m_miniature->width();
    // Picture in the middle of the miniature; with a width of 190 this is x = 38 and width 114,
    // and y = 269 / 4 = 67 with height 269 × 2 / 5 = 107.
    m_Image1->setGeometry(mw / 5, kMiniatureHeight / 4, mw * 3 / 5, kMiniatureHeight * 2 / 5);
    m_Label1->setGeometry(8, 28, mw - 16, 22);
    // Second text near the bottom: 269 − 58 = 211, 22 pixels high.
    m_Label2->setGeometry(8, kMiniatureHeight - 58, mw - 16, 22);
    const int buttonsTop = area.top() + kMiniatureHeight + 8;
    // Two buttons of (190 − 6) / 2 = 92 pixels each; the second starts at 98, leaving a 6-pixel
    // gap.
    m_ShowBtn->setGeometry(area.left(), buttonsTop, (kMiniatureWidth - 6) / 2, 25);
    m_PrintBtn->setGeometry(area.left() + (kMiniatureWidth + 6) / 2, buttonsTop, (kMiniatureWidth - 6) / 2, 25);

    const int left = area.left() + kMiniatureWidth + 10;
    const int width = area.right() - left + 1;
    int top = area.top();
    QPushButton* const buttons[] = {m_ColorBtn1, m_DrawingBtn, m_FontBtn1, m_FontBtn2};
    QLineEdit* const texts[] = {nullptr, nullptr, m_EditT1, m_EditT2};
    for (int r = 0; r < 4; ++r) {
        const auto& fields = m_fields[static_cast<std::size_t>(r)];
        // Two fields per line, rounded up. For example, 4 fields give 2 lines and a row height of
        // 32 + 2 × 28 + 6 = 94 pixels; 2 fields give 1 line and 66 pixels. Each row starts 6
        // pixels below the last.
        const int lines = static_cast<int>((fields.size() + 1) / 2);
        QFrame* row = m_rowFrames[static_cast<std::size_t>(r)];
        row->setGeometry(left, top, width, kHeaderLine + lines * kFieldLine + 6);
        top += row->height() + 6;
        QCheckBox* box = qobject_cast<QCheckBox*>(m_rowLabels[static_cast<std::size_t>(r)]->buddy());
        box->setGeometry(8, 8, 18, 18);
        QLabel* label = m_rowLabels[static_cast<std::size_t>(r)];
        label->adjustSize();
        ui_common::RowOfCheckBoxes({box, label});
        buttons[r]->setGeometry(width - kRowButtonWidth - 8, 5, kRowButtonWidth, 25);
        // The text field runs from x = 110 to 8 pixels short of the row's button, which starts at
        // width − 128.
        if (QLineEdit* text = texts[r]) text->setGeometry(110, 5, width - kRowButtonWidth - 126, 24);
        // Each line is split into two columns of half the inner width; a field sits at its
        // column's right end, leaving 8 pixels before the next column.
        const int half = (width - 16) / 2;
        for (int i = 0; i < fields.size(); ++i) {
            const auto& [caption, field] = fields[i];
            const int x = 8 + (i % 2) * half;
            const int y = kHeaderLine + (i / 2) * kFieldLine;
            caption->setGeometry(x, y + 3, half - kFieldWidth - 10, 20);
            field->setGeometry(x + half - kFieldWidth - 8, y, kFieldWidth, 24);
        }
    }
}

void TReportCover::ShowTextFont(QLabel* label, const report::TReportPart& part) {
    // Name, colour and style of the text's font at the miniature's own size.
    QFont font = ToQFont(part.font);
    // Fixed at 9 points for every text, whatever its size in the part.
    font.setPointSize(9);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ToQColor(part.font.color));
    label->setPalette(palette);
}

// Keeps whatever the label shows when the path names no file or the image is unreadable; callers
// clear the label first, so an old picture is not left standing.
void TReportCover::LoadMiniaturePicture() {
    const QString path = ui_common::FromCp(m_picture.text);
    if (!QFileInfo::exists(path)) return;
    const QImage image = LoadPicture(path);
    if (!image.isNull()) m_Image1->setPixmap(QPixmap::fromImage(image));
}

void TReportCover::SetParts(const report::ReportPageProperties& page) {
    // The whole page is kept so that ShowBtnClick can print the cover on this page's paper
    // settings.
    m_page = page;
    // The rows and miniature are filled from these copies, never from the page itself.
    m_frame.Assign(page.CoverPerigramma);
    m_text1.Assign(page.CoverText1);
    m_text2.Assign(page.CoverText2);
    m_picture.Assign(page.CoverPicture);

    // setChecked emits toggled only when the state changes, so the miniature's visibility is set
    // directly below as well.
    m_CheckBox1->setChecked(m_frame.visible);
    // The frame row's only number field shows the frame's leftMM.
    m_EditW->setText(NumberText(m_frame.leftMM));
    m_SpinEdit1->setValue(m_frame.LineThickness);
    m_Shape1->setColor(ToQColor(m_frame.color));
    m_Shape1->setPenWidth(m_frame.LineThickness);
    m_Shape1->setVisible(m_frame.visible);

    // Both texts fill the same five controls in the same order: box, text, left, top and width.
    const std::pair<report::TReportPart*, std::array<QWidget*, 5>> texts[] = {
        {&m_text1, {m_CheckBox3, m_EditT1, m_EditX2, m_EditY2, m_EditW2}},
        {&m_text2, {m_CheckBox4, m_EditT2, m_EditX3, m_EditY3, m_EditW3}}};
    for (const auto& [part, controls] : texts) {
        static_cast<QCheckBox*>(controls[0])->setChecked(part->visible);
        static_cast<QLineEdit*>(controls[1])->setText(ui_common::FromCp(part->text));
        static_cast<QLineEdit*>(controls[2])->setText(NumberText(part->leftMM));
        static_cast<QLineEdit*>(controls[3])->setText(NumberText(part->TopMM));
        // Width shown as the distance between the edges whatever their order; e.g. left 120 and
        // right 20 show 100.
        static_cast<QLineEdit*>(controls[4])->setText(NumberText(std::abs(part->RightMM - part->leftMM)));
    }
    ShowTextFont(m_Label1, m_text1);
    ShowTextFont(m_Label2, m_text2);
    m_Label1->setVisible(m_text1.visible);
    m_Label2->setVisible(m_text2.visible);

    m_CheckBox2->setChecked(m_picture.visible);
    m_EditX1->setText(NumberText(m_picture.leftMM));
    m_Edity1->setText(NumberText(m_picture.TopMM));
    m_EditDX1->setText(NumberText(std::abs(m_picture.RightMM - m_picture.leftMM)));
    // Picture height in the same way, from top and bottom.
    m_EditDY1->setText(NumberText(std::abs(m_picture.BottomMM - m_picture.TopMM)));
    // Cleared first so that a missing picture file leaves the miniature empty.
    m_Image1->clear();
    LoadMiniaturePicture();
    m_Image1->setVisible(m_picture.visible);
}

// Parses the current field texts into the working parts, in the order frame, text 1, text 2,
// picture. Each helper reports its problems to m_sink.
void TReportCover::ReadBack() {
    report::ReadBackCoverFrame(
        m_frame, {m_CheckBox1->isChecked(), FieldText(m_EditW), m_SpinEdit1->value(), ToTColor(m_Shape1->color())},
        &m_sink);
    report::ReadBackCoverText(
        m_text1,
        {m_CheckBox3->isChecked(), FieldText(m_EditT1), FieldText(m_EditX2), FieldText(m_EditY2), FieldText(m_EditW2)},
        &m_sink);
    report::ReadBackCoverText(
        m_text2,
        {m_CheckBox4->isChecked(), FieldText(m_EditT2), FieldText(m_EditX3), FieldText(m_EditY3), FieldText(m_EditW3)},
        &m_sink);
    report::ReadBackCoverPicture(m_picture,
                                 {m_CheckBox2->isChecked(), FieldText(m_EditX1), FieldText(m_Edity1),
                                  FieldText(m_EditDX1), FieldText(m_EditDY1)},
                                 &m_sink);
}

// Runs ReadBack first, so numbers typed since the last read are counted before the parts reach the
// page.
void TReportCover::TakeBack(report::ReportPageProperties& page) {
    ReadBack();
    page.CoverPerigramma.Assign(m_frame);
    page.CoverText1.Assign(m_text1);
    page.CoverText2.Assign(m_text2);
    page.CoverPicture.Assign(m_picture);
}

void TReportCover::ColorBtn1Click() {
    // A cancelled choice gives no value and leaves the colour unchanged.
    if (const auto color = m_environment.services->chooseColor(this, m_Shape1->color())) m_Shape1->setColor(*color);
}

void TReportCover::FontBtnClick(int text) {
    // Any number other than 1 edits the second text.
    report::TReportPart& part = text == 1 ? m_text1 : m_text2;
    const auto chosen = m_environment.services->chooseFont(this, {ToQFont(part.font), ToQColor(part.font.color)});
    if (!chosen) return;
    // Font and colour go into the working part at once; ReadBack does not touch them.
    TakeQFont(chosen->font, part.font);
    part.font.color = ToTColor(chosen->color);
    ShowTextFont(text == 1 ? m_Label1 : m_Label2, part);
}

void TReportCover::DrawingBtnClick() {
    const QString current = ui_common::FromCp(m_picture.text);
    QString folder;
    QString name;
    // Starts the chooser at the current picture when it names an existing file; otherwise it
    // starts at the program's Covers folder with a default name.
    if (!current.isEmpty() && QFileInfo(current).isFile()) {
        folder = QFileInfo(current).absolutePath();
        name = QFileInfo(current).fileName();
    } else {
        folder = QDir(ui_common::PathText(m_environment.programFolder)).filePath(QStringLiteral("Covers"));
        name = QStringLiteral("Cover1.bmp");
    }
    const auto chosen = m_environment.services->choosePicture(this, folder, name);
    // A cancel, or a choice that is no file, leaves the picture as it was.
    if (!chosen || !QFileInfo(*chosen).isFile()) return;
    m_picture.text = report::PartText(ui_common::ToCp(*chosen));
    m_Image1->clear();
    LoadMiniaturePicture();
}

void TReportCover::ShowBtnClick(bool print) {
    // Runs ReadBack first, so the sample shows what the fields hold now.
    ReadBack();
    // Works on a copy, so a preview changes neither m_page nor the dialog's result.
    report::ReportPageProperties settings = m_page;
    settings.CoverPerigramma = m_frame;
    settings.CoverText1 = m_text1;
    settings.CoverText2 = m_text2;
    settings.CoverPicture = m_picture;
    // The picture is read afresh each time; a missing or unreadable one prints no picture.
    std::optional<report::PictureRecord> picture;
    const QString path = ui_common::FromCp(m_picture.text);
    if (QFileInfo(path).isFile()) picture = PictureRecordFromFile(path);
    OutputSamplePages(
        this, m_environment,
        [&settings, &picture](const report::PageFormEnvironment& environment, report::PageSet& pages,
                              std::string& error) {
            // Builds the cover pages from the copied settings and the picture, which is absent
            // when the file could not be read.
            return report::CoverPage(settings, picture, environment, pages, error);
        },
        QStringLiteral("Εξώφυλλο Τεύχους"), print);
}

}  // namespace report_ui

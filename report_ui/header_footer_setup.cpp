/*
 * Builds the dialog body shared by a page band's five parts. The constructor makes one row of
 * boxes per RowDesign plus the live layout panel. FormCreate adds captions, accessible names and
 * one preview item per row, and layoutPanels places everything in a table. The parts live in
 * m_parts: SetParts fills them and the boxes from a page, and from then on the boxes hold the
 * edits. RowToPart copies a row's boxes back before WorkingPart, WorkingProperties, TakeBack or
 * the sample page reads them, while font, colour and thickness changes go straight into the parts.
 * Box changes and FormShow move the preview items through m_scale.
 */
#include "report_ui/header_footer_setup.h"

#include <QPainter>
#include <QPixmap>
#include <QShowEvent>

#include "report/cover_layout.h"
#include "report_ui/hf_settings.h"
#include "report_ui/picture_files.h"
#include "report_ui/setup_services.h"
#include "report_ui/setup_widgets.h"
#include "ui_common/dialog_shared.h"
#include "ui_common/help_system.h"
#include "ui_common/qt_text.h"

namespace report_ui {
namespace {

constexpr int kDialogWidth = 760;   // pixels
constexpr int kDialogHeight = 470;  // pixels
constexpr int kBandPreviewHeight = 70;
constexpr int kBoxWidth = 64;
constexpr int kButtonWidth = 136;
constexpr int kLinePen = 2;  // the live layout's line, pixels

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text = {}) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QSpinBox* MakeBox(QWidget* parent, const char* name, int minimum, int maximum) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(minimum, maximum);
    box->setAlignment(Qt::AlignRight);
    return box;
}

// The font of a text part as the dialog draws it: the part's font with the Greek
// character set (which Qt's fonts need not be told).
QFont PartFont(const report::TReportPart& part) {
    return ToQFont(part.font);
}

}  // namespace

HeaderFooterSetup::HeaderFooterSetup(QWidget* owner, const SetupEnvironment& environment, const Design& design)
    : TFormOKCancelHelp(owner), m_environment(environment), m_design(design) {
    // Every widget is a child of Panel1, the table frame or Panel4, so Qt's parent ownership
    // deletes them with the dialog.
    QWidget* p = Panel1();
    m_table = new QFrame(p);
    m_table->setObjectName(QStringLiteral("PanelTable"));
    m_table->setFrameShape(QFrame::StyledPanel);
    m_Label5 = MakeLabel(m_table, QStringLiteral("Label5"));
    m_Label6 = MakeLabel(m_table, QStringLiteral("Label6"));
    m_Label66 = MakeLabel(m_table, QStringLiteral("Label66"));
    m_Label7 = MakeLabel(m_table, QStringLiteral("Label7"));
    for (QLabel* title : {m_Label5, m_Label6, m_Label66, m_Label7}) {
        title->setAlignment(Qt::AlignCenter);
        title->setWordWrap(true);
    }
    m_Panel4 = new QFrame(p);
    m_Panel4->setObjectName(QStringLiteral("Panel4"));
    m_Panel4->setFrameShape(QFrame::StyledPanel);
    m_Panel4Preview = new THFSettings(m_Panel4);
    // With editAboveTable, Edit1 sits in the panel above the table; otherwise it sits inside the
    // table, in editRow's settings cell.
    m_Edit1 = new QLineEdit(design.editAboveTable ? p : m_table);
    m_Edit1->setObjectName(QStringLiteral("Edit1"));
    m_Edit1->setMaxLength(static_cast<int>(report::TReportPart::kMaxTextBytes));
    if (design.editAboveTable) m_Label13 = MakeLabel(p, QStringLiteral("Label13"));

    for (int r = 0; r < kRows; ++r) {
        Row& row = m_rows[static_cast<std::size_t>(r)];
        // Row r takes the design's row r; FormCreate adds the preview items in the same order, so
        // item r belongs to row r.
        row.design = design.rows[static_cast<std::size_t>(r)];
        row.visible = new QCheckBox(m_table);
        row.visible->setObjectName(QStringLiteral("CheckBox%1").arg(r + 1));
        row.label = new CheckLabel(QString::fromUtf8(row.design.label), row.visible, m_table);
        row.label->setObjectName(QStringLiteral("LbC%1").arg(r + 1));
        QFont bold = row.label->font();
        bold.setBold(true);
        row.label->setFont(bold);
        // The line row has no leftBox name, so row.left stays null; every later use checks it.
        if (row.design.leftBox)
            row.left = MakeBox(m_table, row.design.leftBox, design.leftMinimum, report::kDistanceMax);
        row.distance = MakeBox(m_table, row.design.distanceBox, report::kDistanceMin, report::kDistanceMax);
        row.button = new QPushButton(m_table);
        row.button->setObjectName(QString::fromLatin1(row.design.buttonName));
        switch (row.design.kind) {
            case RowKind::Picture:
                row.picture = MakeLabel(m_table, QString::fromLatin1(row.design.settingName));
                row.picture->setScaledContents(true);
                row.picture->setFrameShape(QFrame::Box);
                row.button->setText(QStringLiteral("Επιλογή Εικόνας"));
                break;
            case RowKind::Line:
                // The line row fills the dialog-wide m_sampleLine and m_thickness rather than
                // fields of the row; lineRow finds it as the first Line row.
                m_sampleLine = MakeLabel(m_table, QString::fromLatin1(row.design.settingName));
                m_sampleLine->setFrameShape(QFrame::Box);
                m_thickness =
                    MakeBox(m_table, design.thicknessBox, report::kLineThicknessMin, report::kLineThicknessMax);
                row.button->setText(QStringLiteral("Επιλογή Χρώματος"));
                break;
            case RowKind::Text:
                row.fontLabel = MakeLabel(m_table, QString::fromLatin1(row.design.settingName),
                                          QString::fromUtf8(row.design.fontText));
                row.fontLabel->setAlignment(Qt::AlignCenter);
                row.button->setText(QStringLiteral("Επιλογή Γραμ/σειράς"));
                break;
        }
        // r is captured by value, so each handler refreshes its own row's preview item.
        connect(row.visible, &QCheckBox::toggled, this, [this, r] { RefreshRowItem(r); });
        if (row.left) connect(row.left, &QSpinBox::valueChanged, this, [this, r] { RefreshRowItem(r); });
        connect(row.distance, &QSpinBox::valueChanged, this, [this, r] { RefreshRowItem(r); });
        connect(row.button, &QPushButton::clicked, this, [this, r] { RowButtonClick(r); });
    }
    // m_thickness exists only once a Line row has been built above. A change is written straight
    // into the line part, instead of waiting for RowToPart like the other boxes, so the sample
    // line can be redrawn at once.
    connect(m_thickness, &QSpinBox::valueChanged, this, [this](int value) {
        part(lineRow()).LineThickness = value;
        RedrawSampleLine();
    });

    m_ShowBtn = new QPushButton(Panel2());
    m_ShowBtn->setObjectName(QStringLiteral("ShowBtn"));
    m_PrintBtn = new QPushButton(Panel2());
    m_PrintBtn->setObjectName(QStringLiteral("PrintBtn"));
    connect(m_ShowBtn, &QPushButton::clicked, this, [this] { ShowBtnClick(false); });
    connect(m_PrintBtn, &QPushButton::clicked, this, [this] { ShowBtnClick(true); });

    // The resize comes after every widget exists, so the layoutPanels call can place them all.
    resize(kDialogWidth, kDialogHeight);
    layoutPanels();
}

void HeaderFooterSetup::FormCreate() {
    TFormOKCancelHelp::FormCreate();
    ui_common::SwitchHelpFile(QStringLiteral("KELTA521"));
    m_Label5->setText(QStringLiteral("Ορατό Αντικείμενο"));
    m_Label6->setText(QStringLiteral("Απόσταση από Αριστερά (mm)"));
    m_Label66->setText(QString::fromUtf8(m_design.distanceTitle));
    m_Label7->setText(QStringLiteral("Ρυθμίσεις"));
    m_ShowBtn->setText(QStringLiteral("Προεπ/ση"));
    m_PrintBtn->setText(QStringLiteral("Εκτύπωση"));
    m_ShowBtn->setToolTip(QStringLiteral("προεπισκόπηση δείγματος σελίδας"));
    m_PrintBtn->setToolTip(QStringLiteral("εκτύπωση δείγματος σελίδας"));
    // All parts get the Greek character set; RowButtonClick sets it again after each font choice.
    for (report::TReportPart& p : m_parts) p.font.charset = report::GREEK_CHARSET;

    for (Row& row : m_rows) {
        const QString label = QString::fromUtf8(row.design.label).trimmed();
        // The column titles were set above, so a name joins the trimmed row label and a title. For
        // example, a row labelled X gives its distance box "X: " followed by Label66's text.
        if (row.left) NameAfter(row.left, label + QStringLiteral(": ") + m_Label6->text());
        NameAfter(row.distance, label + QStringLiteral(": ") + m_Label66->text());
        NameAfter(row.button, label + QStringLiteral(": ") + row.button->text());
        if (row.picture) NameAfter(row.picture, label);
        if (row.fontLabel) NameAfter(row.fontLabel, QString::fromUtf8(row.design.fontText));
    }
    NameAfter(m_thickness, QStringLiteral("Πάχος γραμμής"));
    m_thickness->setToolTip(QStringLiteral("πάχος γραμμής"));
    NameAfter(m_sampleLine, QStringLiteral("Δείγμα γραμμής"));
    NameAfter(m_Panel4Preview, QStringLiteral("Διάταξη ζώνης"));

    m_Panel4Preview->setColor(Qt::white);
    m_Panel4Preview->setScale(1.0f);
    m_Panel4Preview->setOffsetX(0.0f);
    m_Panel4Preview->setOffsetY(0.0f);
    QFont captionFont(QStringLiteral("MS Sans Serif"));
    captionFont.setPixelSize(11);
    // Items are added in row order, so m_Panel4Preview->item(r) is row r's item from here on.
    for (int r = 0; r < kRows; ++r) {
        THFItem* item = m_Panel4Preview->addItem();
        const ItemDesign& look = m_design.items[static_cast<std::size_t>(r)];
        item->setColor(look.color);
        item->setFont(captionFont);
        item->setFontColor(palette().color(QPalette::WindowText));
        if (look.caption) item->setCaption(QString::fromUtf8(look.caption));
        if (m_rows[static_cast<std::size_t>(r)].design.kind == RowKind::Line) {
            item->setBorders(hfBottom);
            item->setBorderPen(QPen(Qt::black, kLinePen));
            // The line's item is only its bottom border: with kLinePen at 2 the item is 3 pixels
            // high.
            item->setHeight(kLinePen + 1);
        }
    }
    RedrawSampleLine();
}

void HeaderFooterSetup::layoutPanels() {
    TFormOKCancelHelp::layoutPanels();
    // Calls that come before m_ShowBtn exists place only the base panels; the constructor's final
    // call places the rest.
    if (!m_ShowBtn) return;
    m_ShowBtn->setGeometry(10, 9, 90, 25);
    m_PrintBtn->setGeometry(106, 9, 90, 25);

    const QRect area = Panel1()->contentsRect().adjusted(6, 6, -6, -6);
    int tableTop = area.top();
    int tableBottom = area.bottom();
    // With the Bottom edge, the live layout heads the panel and the table fills the rest.
    // Otherwise the title and Edit1 (25 high) head it, the live layout takes the foot and the
    // table sits between them, 6 pixels from each.
    if (m_design.edge == report::BandPreviewScale::Edge::Bottom) {
        m_Panel4->setGeometry(area.left(), area.top(), area.width(), kBandPreviewHeight);
        tableTop = m_Panel4->geometry().bottom() + 6;
    } else {
        // m_Label13 exists only with editAboveTable, so a design with the other edge must set it.
        m_Label13->setGeometry(area.left(), area.top() + 3, 190, 20);
        m_Edit1->setGeometry(area.left() + 196, area.top(), area.width() - 196, 25);
        tableTop = area.top() + 31;
        m_Panel4->setGeometry(area.left(), area.bottom() - kBandPreviewHeight + 1, area.width(), kBandPreviewHeight);
        tableBottom = m_Panel4->geometry().top() - 6;
    }
    m_Panel4Preview->setGeometry(m_Panel4->contentsRect());
    m_table->setGeometry(area.left(), tableTop, area.width(), tableBottom - tableTop + 1);

    // Columns: a quarter, a sixth, a sixth and the rest; rows a sixth each, the titles the remainder.
    const QRect inner = m_table->contentsRect();
    // For a table 600 wide and 305 high: c0 is 150 and c1 is 100. The settings column starts 350
    // in and runs to right(), one pixel inside the edge, so it is 249 wide. Rows get 305 / 6 = 50
    // each, and the titles get 305 - 5 * 50 = 55.
    const int c0 = inner.width() / 4;
    const int c1 = inner.width() / 6;
    const int x1 = inner.left() + c0;
    const int x2 = x1 + c1;
    const int x3 = x2 + c1;
    const int c3 = inner.right() - x3;
    const int rowHeight = inner.height() / 6;
    const int titleHeight = inner.height() - kRows * rowHeight;
    m_Label5->setGeometry(inner.left(), inner.top(), c0, titleHeight);
    m_Label6->setGeometry(x1, inner.top(), c1, titleHeight);
    m_Label66->setGeometry(x2, inner.top(), c1, titleHeight);
    m_Label7->setGeometry(x3, inner.top(), c3, titleHeight);
    for (int r = 0; r < kRows; ++r) {
        Row& row = m_rows[static_cast<std::size_t>(r)];
        const int top = inner.top() + titleHeight + r * rowHeight;
        // centred places a widget at x and centres it vertically in its row: a 24-high box in a
        // 50-high row gets 13 pixels above it.
        const auto centred = [top, rowHeight](QWidget* w, int x, int width, int height) {
            w->setGeometry(x, top + (rowHeight - height) / 2, width, height);
        };
        centred(row.visible, inner.left() + 6, 18, 18);
        row.label->adjustSize();
        // The label keeps its natural height but is cut to the first column minus 32 pixels,
        // leaving room for the check box.
        row.label->resize(c0 - 32, row.label->height());
        ui_common::RowOfCheckBoxes({row.visible, row.label});
        if (row.left) centred(row.left, x1 + (c1 - kBoxWidth) / 2, kBoxWidth, 24);
        centred(row.distance, x2 + (c1 - kBoxWidth) / 2, kBoxWidth, 24);
        // The button sits 4 pixels from the table's right edge; the settings widgets take the gap
        // between the settings column's start and the button, 4 pixels off each.
        const int buttonX = inner.right() - kButtonWidth - 4;
        centred(row.button, buttonX, kButtonWidth, 25);
        const int settingsLeft = x3 + 4;
        const int settingsWidth = buttonX - settingsLeft - 4;
        switch (row.design.kind) {
            case RowKind::Picture:
                // A picture is at most 80 pixels wide and 6 pixels shorter than the row;
                // setScaledContents stretches the image to fit.
                centred(row.picture, settingsLeft, qMin(settingsWidth, 80), rowHeight - 6);
                break;
            case RowKind::Line:
                // The sample line leaves 54 pixels for the thickness box at its right, but is
                // never narrower than 20.
                centred(m_sampleLine, settingsLeft, qMax(20, settingsWidth - 54), 20);
                centred(m_thickness, buttonX - 52, 46, 24);
                break;
            case RowKind::Text:
                if (r == m_design.editRow && !m_design.editAboveTable) {
                    // Inside the table, Edit1 takes up to 90 pixels or half the column, and the
                    // font label gets the rest. For example, a settings width of 150 gives an edit
                    // width of 75: the edit is 71 wide, and the label starts 75 in and is 75 wide.
                    const int editWidth = qMin(90, settingsWidth / 2);
                    centred(m_Edit1, settingsLeft, editWidth - 4, 24);
                    centred(row.fontLabel, settingsLeft + editWidth, settingsWidth - editWidth, rowHeight - 2);
                } else {
                    centred(row.fontLabel, settingsLeft, settingsWidth, rowHeight - 2);
                }
                break;
        }
    }
    // The sample pixmap is drawn at the label's size, which may have changed; a hidden dialog gets
    // the redraw from FormShow when shown.
    if (m_sampleLine && m_sampleLine->isVisible()) RedrawSampleLine();
}

void HeaderFooterSetup::SetPrintableWidth(int widthMM) {
    m_widthMM = widthMM;
    // Each setter rebuilds the scale from both stored sizes and the preview's pixel size at this
    // moment; until the other setter runs, its default is used (100 mm wide, a 0 mm band).
    m_scale.emplace(m_design.edge, m_Panel4Preview->width(), m_Panel4Preview->height(), m_widthMM, m_bandMM);
}

void HeaderFooterSetup::SetBandHeight(int heightMM) {
    m_bandMM = heightMM;
    m_scale.emplace(m_design.edge, m_Panel4Preview->width(), m_Panel4Preview->height(), m_widthMM, m_bandMM);
}

void HeaderFooterSetup::SetParts(const report::ReportPageProperties& page) {
    for (int r = 0; r < kRows; ++r) {
        Row& row = m_rows[static_cast<std::size_t>(r)];
        report::TReportPart& p = part(r);
        // Assign copies the page part picked by the row's member pointer; the caller's page is
        // only read.
        p.Assign(page.*(row.design.part));
        const bool fromBottom = m_design.edge == report::BandPreviewScale::Edge::Bottom;
        // Handlers stay silent while the boxes are filled, so none refreshes a half-set row or
        // writes the thickness into the part; FormShow below redraws every row once.
        const QSignalBlocker b1(row.visible), b2(row.distance);
        row.visible->setChecked(p.visible);
        // The Bottom edge edits BottomMM, the other edge TopMM; the same pairing holds in
        // RowToPart.
        row.distance->setValue(fromBottom ? p.BottomMM : p.TopMM);
        if (row.left) {
            const QSignalBlocker b3(row.left);
            row.left->setValue(p.leftMM);  // the box's range brings it within reach
        }
        if (row.design.kind == RowKind::Line) {
            const QSignalBlocker b4(m_thickness);
            m_thickness->setValue(p.LineThickness);
        }
        // Only editRow's text goes through Edit1, converted by FromCp.
        if (r == m_design.editRow) m_Edit1->setText(ui_common::FromCp(p.text));
    }
    FormShow();
}

const report::TReportPart& HeaderFooterSetup::WorkingPart(int row) {
    // The row's boxes are read first, so the returned part carries edits not yet taken back.
    RowToPart(row);
    return part(row);
}

void HeaderFooterSetup::RowToPart(int r) {
    const Row& row = m_rows[static_cast<std::size_t>(r)];
    report::TReportPart& p = part(r);
    // Only the visible flag, the distances, the thickness and the edit text come from the boxes;
    // fonts, colours and pictures stay as the buttons set them.
    p.visible = row.visible->isChecked();
    if (row.left) p.leftMM = row.left->value();
    if (m_design.edge == report::BandPreviewScale::Edge::Bottom)
        p.BottomMM = row.distance->value();
    else
        p.TopMM = row.distance->value();
    if (row.design.kind == RowKind::Line) p.LineThickness = m_thickness->value();
    // The edit's text goes back through ToCp and PartText; rows other than editRow keep their
    // text.
    if (r == m_design.editRow) p.text = report::PartText(ui_common::ToCp(m_Edit1->text()));
}

report::ReportPageProperties HeaderFooterSetup::WorkingProperties() {
    // Starts from default page settings with the default printer font, and replaces only this
    // band's parts by plain assignment; everything else stays at its default.
    report::ReportPageProperties properties(report::DefaultPrinterFont());
    for (int r = 0; r < kRows; ++r) (properties.*(m_rows[static_cast<std::size_t>(r)].design.part)) = WorkingPart(r);
    return properties;
}

void HeaderFooterSetup::TakeBack(report::ReportPageProperties& page) {
    const int band = BandHeight();
    for (int r = 0; r < kRows; ++r) (page.*(m_rows[static_cast<std::size_t>(r)].design.part)).Assign(WorkingPart(r));
    // A Bottom-edge dialog stores its band height as TopBandMM, the other as BottomBandMM.
    if (m_design.edge == report::BandPreviewScale::Edge::Bottom)
        page.TopBandMM = band;
    else
        page.BottomBandMM = band;
}

int HeaderFooterSetup::lineRow() const {
    for (int r = 0; r < kRows; ++r)
        if (m_rows[static_cast<std::size_t>(r)].design.kind == RowKind::Line) return r;
    // 0 when the design has no Line row.
    return 0;
}

int HeaderFooterSetup::previewX(int mm) const {
    // Before either setter has built a scale, items sit at the margin horizontally and at the top.
    return m_scale ? m_scale->x(mm) : report::BandPreviewScale::kMargin;
}

int HeaderFooterSetup::previewY(int mm) const {
    return m_scale ? m_scale->y(mm) : 0;
}

void HeaderFooterSetup::RefreshRowItem(int r) {
    const Row& row = m_rows[static_cast<std::size_t>(r)];
    THFItem* item = m_Panel4Preview->item(r);
    // A row whose preview item has not yet been added is skipped.
    if (!item) return;
    item->setVisible(row.visible->isChecked());
    // The line row has no left box, so its item is placed at 0 mm.
    item->setLeft(previewX(row.left ? row.left->value() : 0));
    item->setTop(previewY(row.distance->value()));
}

void HeaderFooterSetup::RedrawSampleLine() {
    if (!m_sampleLine) return;
    // At least 1 by 1 pixel, so a label not yet laid out still yields a drawable pixmap.
    const QSize size = m_sampleLine->contentsRect().size().expandedTo(QSize(1, 1));
    QPixmap pixmap(size);
    pixmap.fill(Qt::white);
    const report::TReportPart& line = part(lineRow());
    QPainter painter(&pixmap);
    // The pen is at least 1 pixel, even for thickness 0, and flat-capped so the line runs exactly
    // from edge to edge.
    painter.setPen(QPen(ToQColor(line.color), qMax(1, line.LineThickness), Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(0, size.height() / 2, size.width(), size.height() / 2);
    painter.end();
    m_sampleLine->setPixmap(pixmap);
    // The live layout shows only the line's colour; its pen stays kLinePen pixels whatever the
    // thickness.
    if (THFItem* item = m_Panel4Preview->item(lineRow())) item->setBorderPen(QPen(ToQColor(line.color), kLinePen));
}

void HeaderFooterSetup::FormShow() {
    for (int r = 0; r < kRows; ++r) {
        const Row& row = m_rows[static_cast<std::size_t>(r)];
        // The item is used unchecked, so FormShow needs FormCreate to have added all items.
        THFItem* item = m_Panel4Preview->item(r);
        const report::TReportPart& p = part(r);
        switch (row.design.kind) {
            case RowKind::Picture: {
                const QImage image = PictureImage(p.Picture);
                item->setPicture(image);
                row.picture->setPixmap(QPixmap::fromImage(image));
                break;
            }
            case RowKind::Line:
                // The line spans the preview less the margin on both sides.
                item->setWidth(m_Panel4Preview->width() - 2 * report::BandPreviewScale::kMargin);
                RedrawSampleLine();
                break;
            case RowKind::Text:
                item->setFont(PartFont(p));
                item->setFontColor(ToQColor(p.font.color));
                row.fontLabel->setFont(PartFont(p));
                {
                    // A QLabel draws its text with the palette's WindowText, so the font colour
                    // goes there.
                    QPalette palette = row.fontLabel->palette();
                    palette.setColor(QPalette::WindowText, ToQColor(p.font.color));
                    row.fontLabel->setPalette(palette);
                }
                break;
        }
        // Position and visibility are applied last, from the boxes.
        RefreshRowItem(r);
    }
}

void HeaderFooterSetup::showEvent(QShowEvent* event) {
    TFormOKCancelHelp::showEvent(event);
    // Every showing rebuilds the live layout from the working parts.
    FormShow();
}

void HeaderFooterSetup::RowButtonClick(int r) {
    SetupServices* services = m_environment.services;
    // Without services there are no picking dialogs, and the buttons do nothing.
    if (!services) return;
    report::TReportPart& p = part(r);
    switch (m_rows[static_cast<std::size_t>(r)].design.kind) {
        case RowKind::Picture:
            // ChoosePicture does nothing unless a derived dialog overrides it.
            ChoosePicture(r);
            break;
        case RowKind::Line:
            // An empty result leaves the colour as it was.
            if (const auto color = services->chooseColor(this, ToQColor(p.color))) {
                p.color = ToTColor(*color);
                RedrawSampleLine();
            }
            break;
        case RowKind::Text:
            if (const auto chosen = services->chooseFont(this, {ToQFont(p.font), ToQColor(p.font.color)})) {
                TakeQFont(chosen->font, p.font);
                p.font.color = ToTColor(chosen->color);
                // The character set is forced back to Greek whatever TakeQFont stored; FormShow
                // then redraws all rows.
                p.font.charset = report::GREEK_CHARSET;
                FormShow();
            }
            break;
    }
}

void HeaderFooterSetup::ShowBtnClick(bool print) {
    // All rows are read into the working parts first, so the sample shows unsaved edits; the
    // caller's page stays untouched until TakeBack.
    for (int r = 0; r < kRows; ++r) RowToPart(r);
    OutputSample(print);
}

}  // namespace report_ui

/*
 * Shows a dialog that lists the screen's or the printer's fonts and prints one sample line for
 * each selected font, all on a single page. The radio group chooses which list the setup services
 * fill in, and the list allows several selections. The print button gathers the selection, sets up
 * a high-resolution printer from the program's printer (or a PDF file) through
 * PrepareSetupPrinter, and hands the painter and the page height to PrintFontSamples. FormCreate
 * sets the texts and fills the list with the screen fonts. layoutPanels places the four widgets
 * inside Panel1.
 */
#include "report_ui/tprint_test.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <cmath>

#include "report/qt/pdf_writer.h"
#include "report_ui/setup_services.h"
#include "report_ui/setup_widgets.h"
#include "ui_common/dialog_shared.h"
#include "ui_common/help_system.h"
#include "ui_common/no_printer.h"

namespace report_ui {
namespace {

// Device units follow the printer's resolution, so these offsets are a smaller distance on paper
// at a higher resolution.
constexpr int kSampleX = 20;       // device units
constexpr int kFirstSampleY = 10;  // device units
// Every sample uses this point size, so any difference between lines comes from the font alone.
constexpr int kSamplePoints = 10;

}  // namespace

QString FontSampleText(const QString& font) {
    return font + QStringLiteral(" ΑΒΨΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ αβγδεζηθικλμνξοπρστυφχψω");
}

// y is the top of the next line. Example: with a metrics height of 50, the first line's top is 10
// and the next top is 10 + nearbyint(60) = 70. The loop stops at the first font that no longer
// fits, so later fonts are skipped even if they are shorter.
std::vector<FontSampleLine> PrintFontSamples(QPainter& painter, const QStringList& fonts, int pageHeight) {
    std::vector<FontSampleLine> lines;
    int y = kFirstSampleY;
    for (const QString& name : fonts) {
        QFont font(name);
        font.setPointSize(kSamplePoints);
        // Metrics are measured against the painter's device, so heights are in the same device
        // units as pageHeight; screen metrics would be far smaller than those of a high-resolution
        // printer.
        const QFontMetrics metrics(font, painter.device());
        const int height = metrics.height();
        // One page only: what does not fit is not printed.
        if (y + height > pageHeight) break;
        painter.setFont(font);
        // drawText takes the baseline, so adding the ascent puts the top of the glyph cell at y.
        painter.drawText(QPoint(kSampleX, y + metrics.ascent()), FontSampleText(name));
        // The recorded y is the line's top, not its baseline.
        lines.push_back({name, y});
        // The height of a text line in that font ("|" reaches from the top to the bottom of the cell).
        y += static_cast<int>(std::nearbyint(1.2 * height));
    }
    return lines;
}

// The printer name is copied only when the program's printer prints to a device (NativeFormat),
// while the page layout is copied in either case. When environment.printer is null, the printer
// keeps its own defaults.
bool PrepareSetupPrinter(QWidget* parent, const SetupEnvironment& environment, QPrinter& printer,
                         const QString& pdfName) {
    // environment.services must be set; PrintBtnClick checks it before calling.
    SetupServices& services = *environment.services;
    if (const QPrinter* program = environment.printer) {
        if (program->outputFormat() == QPrinter::NativeFormat) printer.setPrinterName(program->printerName());
        printer.setPageLayout(program->pageLayout());
    }
    return ui_common::PrinterOrPdf(parent, services, printer, pdfName);
}

// Builds the children of Panel1 with empty texts; FormCreate gives them their texts.
TPrintTest::TPrintTest(QWidget* owner, const SetupEnvironment& environment)
    : TFormCloseHelp(owner), m_environment(environment) {
    setObjectName(QStringLiteral("PrintTest"));
    m_Label1 = new QLabel(Panel1());
    m_Label1->setObjectName(QStringLiteral("Label1"));
    m_Label1->setAlignment(Qt::AlignCenter);
    m_ListBox1 = new QListWidget(Panel1());
    m_ListBox1->setObjectName(QStringLiteral("ListBox1"));
    m_ListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_RadioGroup1 = new RadioGroup(QString(), {QString(), QString()}, 2, Panel1());
    m_RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    m_PrintBtn = new QPushButton(Panel1());
    m_PrintBtn->setObjectName(QStringLiteral("PrintBtn"));
    connect(m_RadioGroup1, &RadioGroup::clicked, this, [this](int index) { RadioGroup1Click(index); });
    connect(m_PrintBtn, &QPushButton::clicked, this, [this] { PrintBtnClick(); });
    resize(440, 420);
    // Called explicitly so the children, which now exist, get their places once.
    layoutPanels();
}

void TPrintTest::FormCreate() {
    TFormCloseHelp::FormCreate();
    ui_common::SwitchHelpFile(QStringLiteral("KELTA521"));
    m_Label1->setText(QStringLiteral("Δείγμα Γραμματοσειράς"));
    m_ListBox1->setToolTip(QStringLiteral("επιλέξτε γραμματοσειρές με το ποντίκι ή με Shift+Enter"));
    NameAfter(m_ListBox1, m_Label1->text());
    m_Label1->setBuddy(m_ListBox1);
    m_RadioGroup1->setItemTexts({QStringLiteral("Γραμματοσειρές οθόνης"), QStringLiteral("Γραμματοσειρές εκτυπωτή")});
    m_RadioGroup1->setAccessibleName(QStringLiteral("Γραμματοσειρές"));
    m_PrintBtn->setText(QStringLiteral("Τεστ Εκτύπωσης"));
    m_PrintBtn->setToolTip(QStringLiteral("εκτύπωση επιλεγμένων γραμματοσειρών"));
    // Fills the list with the screen fonts directly, then marks the matching radio item.
    RadioGroup1Click(0);
    m_RadioGroup1->setItemIndex(0);
    setHelpTopic(QStringLiteral("Printer_Test"));
}

void TPrintTest::SetCaptions() {
    setWindowTitle(QStringLiteral("Τεστ Εκτυπωτή"));
    setAccessibleName(windowTitle());
}

void TPrintTest::layoutPanels() {
    TFormCloseHelp::layoutPanels();
    // layoutPanels can run before the children exist. m_PrintBtn is created last, so once it is
    // set, all four widgets exist.
    if (!m_PrintBtn) return;
    const int w = Panel1()->width();
    const int h = Panel1()->height();
    m_Label1->setGeometry(10, 8, w - 20, 20);
    // The list fills the space between the label and the bottom 100 pixels kept for the radio
    // group and the button. Example: h = 380 gives a list from 30 with height 250, the radio group
    // at 288 and the button at 344.
    m_ListBox1->setGeometry(10, 30, w - 20, h - 30 - 100);
    m_RadioGroup1->setGeometry(10, h - 92, w - 20, 50);
    m_PrintBtn->setGeometry((w - 140) / 2, h - 36, 140, 27);
}

void TPrintTest::RadioGroup1Click(int index) {
    m_ListBox1->clear();
    // Without services the list stays empty, and PrintBtnClick then returns at once.
    if (!m_environment.services) return;
    m_ListBox1->addItems(index == 1 ? m_environment.services->printerFonts() : m_environment.services->screenFonts());
}

QStringList TPrintTest::FontsToPrint() const {
    QStringList fonts;
    for (int i = 0; i < m_ListBox1->count(); ++i) {
        const QListWidgetItem* item = m_ListBox1->item(i);
        // The comparison is on the exact item text, so only a font named exactly "Fences" is
        // dropped.
        if (item->isSelected() && item->text() != QStringLiteral("Fences")) fonts << item->text();
    }
    return fonts;
}

void TPrintTest::PrintBtnClick() {
    if (m_ListBox1->count() == 0 || !m_environment.services) return;
    const QStringList fonts = FontsToPrint();
    // Nothing selected: no print job at all.
    if (fonts.isEmpty()) return;
    // At high resolution the device units match the printer's own resolution, which the sample
    // offsets and metrics use.
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Τεστ Εκτυπωτή"));
    // False means there is nothing to print on; the user has already been told or has cancelled.
    if (!PrepareSetupPrinter(this, m_environment, printer, QStringLiteral("printer_test.pdf"))) return;
    QPainter painter;
    if (!painter.begin(&printer)) {
        // When begin fails, the problem is reported through the services and nothing is drawn.
        m_environment.services->printProblem(this);
        return;
    }
    // The paint rectangle's height in device pixels at the printer's resolution, in the same units
    // as the font metrics.
    const int pageHeight = printer.pageLayout().paintRectPixels(printer.resolution()).height();
    PrintFontSamples(painter, fonts, pageHeight);
    painter.end();
    report::AddPdfViewerSettings(printer);
}

}  // namespace report_ui

/*
 * Builds the calculation report window on the output form. Construction sets the frame and a
 * computation unit that reports to its own message sink. FormCreate adds the save-as button and
 * menu item and routes the report button, the picture and the menu item to the page preview. fill
 * must run first: it sizes the window over the main window, stores the print utilities, file name
 * and project, composes the report and renders its lines into OutMemo. SaveAsClick, the PDF name
 * and the Word page setup then work from what fill stored.
 */
#include "report_ui/tfem2d_output_form02.h"

#include <QAction>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QStyle>
#include <QToolButton>
#include <cmath>
#include <new>
#include <stdexcept>

#include "common/files.h"
#include "fees/project.h"
#include "report/export_file_name.h"
#include "report/output_formats.h"
#include "report/page_frame.h"
#include "report/print_utilities.h"
#include "report/program_computation_unit.h"
#include "report/qt/rich_text_view.h"
#include "report/report.h"
#include "report/rtf_page_setup.h"
#include "report/setup_options.h"
#include "report_ui/report_window_services.h"
#include "ui_common/qt_text.h"

namespace report_ui {
namespace {

// Shown whenever composing or rendering runs out of memory or past a container's length limit.
const QString kTooBigText = QStringLiteral(
    "Το τεύχος του έργου είναι πολύ μεγάλο για να εμφανιστεί: δεν υπάρχει αρκετή μνήμη.\n"
    "Κλείστε άλλα προγράμματα ή χωρίστε το έργο σε μικρότερα και ξαναδοκιμάστε.");

// Rounds to the nearest int, halves away from zero.
int Rounded(double x) {
    return static_cast<int>(std::lround(x));
}

}  // namespace

// m_composerSink is declared before m_ComputationUnit, so the sink is already built when the unit
// takes a reference to it; swapping the members would break that.
TFem2DOutputForm02::TFem2DOutputForm02(QWidget* owner, const ReportWindowEnvironment& environment)
    : TFem2DOutputForm01(owner, environment),
      m_composerSink(std::make_unique<ui_common::ServicesMessageSink>(services(), this)),
      m_ComputationUnit(std::make_unique<report::TProgramComputationUnit>(*m_composerSink)) {
    setObjectName(QStringLiteral("Fem2DOutputForm02"));
    setTag(kTag);
    ui_common::FormFrame frame;
    frame.border = ui_common::FormBorder::Sizeable;
    frame.icons = {true, false, true};
    frame.position = ui_common::FormPosition::OwnerCenter;
    setDesignedFrame(frame);
}

QString TFem2DOutputForm02::makeHeaderTitle(const QString& projectTitle) {
    // Without a title the header stays empty rather than carrying the prefix alone; with one, the
    // prefix counts toward the 108 characters.
    if (projectTitle.isEmpty()) return {};
    return (QStringLiteral("ΑΜΟΙΒΕΣ ") + projectTitle).left(kMaxHeaderTitleLength);
}

QString TFem2DOutputForm02::makeCaption(const QString& mainTitle) {
    return mainTitle.left(kMaxCaptionLength);
}

void TFem2DOutputForm02::FormCreate() {
    TFem2DOutputForm01::FormCreate();
    QRBtn()->setToolTip(QStringLiteral("τεύχη υπολογισμών"));
    QRBtn()->setAccessibleName(QRBtn()->toolTip());
    // The Word button moves to x 58, keeping its vertical position; the save-as button goes at x
    // 104.
    SendToWordBtn()->move(58, SendToWordBtn()->y());
    UnlockMenu()->setText(QStringLiteral("&Τεύχος"));
    connect(QRBtn(), &QToolButton::clicked, this, [this] { QRBtnClick(); });
    connect(HandImage(), &ClickablePicture::clicked, this, [this] { QRBtnClick(); });
    connect(UnlockMenu(), &QAction::triggered, this, [this] { QRBtnClick(); });

    m_SaveAsBtn = makeToolButton(Panel2(), "SaveAsBtn", 104, kToolButtonWidth, kToolButtonHeight);
    m_SaveAsBtn->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    m_SaveAsBtn->setToolTip(QStringLiteral("Αποθήκευση ως: λογιστικό φύλλο των αμοιβών, RTF ή κείμενο"));
    m_SaveAsBtn->setAccessibleName(m_SaveAsBtn->toolTip());
    m_SaveAsMenu = new QAction(QStringLiteral("&Αποθήκευση ως…"), this);
    m_SaveAsMenu->setObjectName(QStringLiteral("SaveAsMenu"));
    m_SaveAsMenu->setShortcut(QKeySequence::SaveAs);
    // Inserted before Copy in the popup menu and also added to the window, so its Save As shortcut
    // works without the menu open.
    PopupMenu1()->insertAction(CopyMenu(), m_SaveAsMenu);
    addAction(m_SaveAsMenu);
    connect(m_SaveAsBtn, &QToolButton::clicked, this, [this] { SaveAsClick(); });
    connect(m_SaveAsMenu, &QAction::triggered, this, [this] { SaveAsClick(); });
    PnlMsg()->hide();
}

void TFem2DOutputForm02::SaveAsClick() {
    // Nothing to export before fill has stored a project.
    if (!m_project) return;
    const auto text = [](std::string_view utf8) {
        return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    };
    // Xlsx is the proposal: its filter is preselected and the proposed name is built for it.
    const report::OutputFormat& first = report::OutputFormatOf(report::OutputFormatId::Xlsx);
    QString chosenFilter = text(first.filter);
    const std::filesystem::path proposed =
        report::ProposedExportName(ui_common::FilePath(m_ProjectFileName), environment().programFolder, first);
    const QString name =
        services().saveFileName(this, QStringLiteral("Αποθήκευση ως"),
                                QString::fromStdString(report::DialogFilters(report::kOfferedInReportWindow)),
                                ui_common::PathText(proposed), &chosenFilter);
    if (name.isEmpty()) return;
    // The file's suffix chooses the format; without one, the filter chosen.
    const report::OutputFormat* format =
        report::FormatOfFileName(ui_common::FilePath(name).string(), report::kOfferedInReportWindow);
    // A name with no known suffix takes the format whose filter text equals the filter the dialog
    // reports as chosen, among those offered in the report window; failing both, Xlsx.
    for (const report::OutputFormat& f : report::OutputFormats())
        if (!format && (f.places & report::kOfferedInReportWindow) && text(f.filter) == chosenFilter) format = &f;
    if (!format) format = &first;
    const std::filesystem::path file = report::WithSuffix(ui_common::FilePath(name), *format);

    report::OutputInput input;
    input.project = m_project;
    // The output is built in memory first, and only a successful result is written.
    const report::OutputResult result = report::WriteOutput(*format, input);
    std::string reason = result.error;
    // reason starts as the output's error, so a composing failure shows that text; otherwise the
    // write may fill it with its own failure.
    if (result.ok() && common::WriteFileAtomically(file, result.bytes, &reason)) return;
    services().message(this, common::MessageKind::Error,
                       QStringLiteral("Λάθος, δεν μπορεί να γράψει αρχείο: %1").arg(ui_common::PathText(file)) +
                           (reason.empty() ? QString() : QStringLiteral("\n") + QString::fromStdString(reason)));
}

bool TFem2DOutputForm02::fill(const ui_common::ReportRequest& request) {
    // The window takes 95% of the main window's width and 90% of its height and is centred on its
    // frame: 1000×800 gives 950×720.
    if (QWidget* main = request.mainWindow) {
        resize(Rounded(0.95 * main->width()), Rounded(0.9 * main->height()));
        const QRect around = main->frameGeometry();
        move(around.x() + (around.width() - frameGeometry().width()) / 2,
             around.y() + (around.height() - frameGeometry().height()) / 2);
    }
    m_PrintUtilities = request.printUtilities;
    if (m_PrintUtilities) m_PrintUtilities->report().TopTitle.visible = false;
    m_ProjectFileName = request.projectFileName;

    ui_common::ServicesMessageSink sink(services(), this);
    // Without a project fill fails with no message, with the print utilities and file name already
    // stored.
    if (!request.project) return false;
    // The fee summary follows RepInt5 of the page settings, as FeeSummaryWanted maps it.
    if (m_PrintUtilities) request.project->FeeSummary = report::FeeSummaryWanted(m_PrintUtilities->report().RepInt5);
    // Running out of memory or past a length limit ends the fill with one message instead of
    // letting the exception escape.
    try {
        if (!request.project->ComposeReport(sink)) return false;
    } catch (const std::bad_alloc&) {
        services().message(this, common::MessageKind::Error, kTooBigText);
        return false;
    } catch (const std::length_error&) {
        services().message(this, common::MessageKind::Error, kTooBigText);
        return false;
    }
    // The compute command explains every fee of 0.00 before the report shows it.
    if (request.mode == 0) {
        QStringList notes;
        for (const std::string& note : request.project->ZeroFeeNotes()) notes << QString::fromStdString(note);
        if (!notes.isEmpty()) services().message(this, common::MessageKind::Information, notes.join(QLatin1Char('\n')));
    }
    // Stored only after composing succeeds, so until then MakeReport and SaveAsClick do nothing.
    m_ReportLines = &request.project->ReportLines;
    m_project = request.project;
    m_HeaderTitle = makeHeaderTitle(request.projectTitle);
    // If rendering fails, fill returns false without setting the caption, though lines and project
    // stay stored.
    if (!render(request)) return false;
    setWindowTitle(makeCaption(request.mainTitle));
    return true;
}

bool TFem2DOutputForm02::render(const ui_common::ReportRequest& request) {
    QString error;
    bool shown = false;
    // Any failure, thrown or returned, ends in one error message.
    try {
        shown = renderInto(*OutMemo(), *m_ReportLines, request.renderBaseSize, request.renderSizeStep, &error);
    } catch (const std::bad_alloc&) {
        error = kTooBigText;
    } catch (const std::length_error&) {
        error = kTooBigText;
    }
    if (!shown) services().message(this, common::MessageKind::Error, error);
    return shown;
}

QString TFem2DOutputForm02::roughPrintPdfName() const {
    // Without a project file the base form's name is used; otherwise the PDF sits beside the
    // project under its complete base name: /work/a.b.fee gives /work/a.b.pdf.
    if (m_ProjectFileName.isEmpty()) return TFem2DOutputForm01::roughPrintPdfName();
    const QFileInfo project(m_ProjectFileName);
    return project.absolutePath() + QLatin1Char('/') + project.completeBaseName() + QStringLiteral(".pdf");
}

std::string TFem2DOutputForm02::wordPageSetUp() const {
    // No page setup before fill has set the print utilities.
    if (!m_PrintUtilities) return {};
    // The papers that print on the printer's default take A4, the program's paper.
    return report::RtfPageSetUpWords(m_PrintUtilities->report(), report::kA4Paper);
}

}  // namespace report_ui

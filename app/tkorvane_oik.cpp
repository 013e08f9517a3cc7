/*
 * The top layer of the main window, and the one Create builds. It names the program and its file
 * type, and binds the three report commands to ComputeReport modes 0, 1 and 2. It keeps a byte
 * image of the project as last opened, started or saved, which it compares against to tell whether
 * an unbound project holds new work. Every path that writes or leaves a project (leaveProject,
 * SaveProject, closeEvent) first copies the window into the project with WindowToProject, and
 * settles unusable number fields through fieldsReadyToSave. finish runs FormDestroy at most once,
 * whether from closeEvent or from the destructor.
 */
#include "app/tkorvane_oik.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <filesystem>

#include "app/building_page.h"
#include "app/number_fields.h"
#include "common/cp1253.h"
#include "common/message_sink.h"
#include "common/report_format.h"
#include "ui_common/qt_text.h"

namespace app {
namespace {

// The first three name texts name the project; the other six the office and its address.
constexpr std::size_t kProjectNameLines = 3;

using ui_common::FilePath;
using ui_common::FromCp;
using ui_common::ToCp;

}  // namespace

std::unique_ptr<TkorvaneOIK> TkorvaneOIK::Create(const common::ProgramFolder& folder, WindowServices& services) {
    std::unique_ptr<TkorvaneOIK> window(new TkorvaneOIK(folder, services));
    // The object is fully constructed here, so the FormCreate chain reaches each layer's
    // overrides.
    window->FormCreate();
    return window;
}

TkorvaneOIK::~TkorvaneOIK() {
    // After a close, finish has already run and this call does nothing. Without a close,
    // FormDestroy runs here, and the lower layer saves the project because m_projectSavedAtClose
    // is still false.
    finish();
}

void TkorvaneOIK::FormCreate() {
    // The lower layers build the menus, buttons, editor and project first; every line below uses
    // them.
    TkorvaneOIK03::FormCreate();
    setObjectName(QStringLiteral("korvaneOIK"));
    m_MainTitle = QStringLiteral("ΑΜΟΙΒΕΣ ΜΕΛΕΤΩΝ ΚΤΙΡΙΑΚΩΝ ΕΡΓΩΝ ΦΕΚ 2519/Β/2017 ");
    setWindowTitle(m_MainTitle);
    // Together with m_FilterTitle, which ends in "(*.", the extension completes the dialog filter.
    m_DataExt = QStringLiteral("OIKKvrData");
    m_FilterTitle = QStringLiteral("Αρχεία OIK Korvane (*.");
    m_MeletesMenu->menuAction()->setVisible(false);
    m_OIKmenu->setEnabled(false);
    m_TOPmenu->setEnabled(false);
    m_ComputeBtn->hide();
    m_FEKmenu->setText(QStringLiteral("&ΦΕΚ 2519/Β/20-7-2017"));
    // Mode 0 computes (menu and button), mode 1 is the τεύχος and mode 2 prints it; each does
    // nothing until setReportHandler gives that mode a handler.
    connect(m_ComputeKvrMenu, &QAction::triggered, this, [this] { ComputeReport(0); });
    connect(m_Teuxosmenu, &QAction::triggered, this, [this] { ComputeReport(1); });
    connect(m_PrintTeyxosMenu, &QAction::triggered, this, [this] { ComputeReport(2); });
    connect(m_ComputeBtn, &QPushButton::clicked, this, [this] { ComputeReport(0); });
    updateReportCommands();
    // The empty starting project becomes the saved image, so closing without typing anything asks
    // nothing.
    rememberProject();
}

void TkorvaneOIK::rememberProject() {
    // The window is copied in first, so the image is built the same way holdsUnsavedWork later
    // builds the one it compares against.
    WindowToProject();
    m_savedImage = m_Project->fileBytes();
}

bool TkorvaneOIK::holdsUnsavedWork() {
    // A project bound to a file never counts here; leaveProject and closeEvent save it to its file
    // without asking.
    if (!m_DataFileName.isEmpty()) return false;
    WindowToProject();
    return m_Project->fileBytes() != m_savedImage;
}

bool TkorvaneOIK::offerToSave() {
    // True means nothing is lost. Ναι returns what saveAs returns, so cancelling the file dialog
    // keeps the project. Όχι returns true, and Άκυρο falls through to false.
    if (!holdsUnsavedWork()) return true;
    switch (m_services.askYesNoCancel(this, QStringLiteral("Το έργο δεν έχει αποθηκευτεί σε αρχείο.\n"
                                                           "Να αποθηκευτεί πριν κλείσει;"))) {
        case Answer::Yes:
            return saveAs();
        case Answer::No:
            return true;
        case Answer::Cancel:
            break;
    }
    return false;
}

bool TkorvaneOIK::fieldsReadyToSave() {
    const QString back = QStringLiteral("Επιστροφή για διόρθωση");
    // Choosing the save button leaves m_Project->Tk at the value it already holds, and that is the
    // number the question shows.
    if (!checkTkField()) {
        const QString previous = QString::fromStdString(common::FormatFixed(m_Project->Tk, 3));
        const QString ask =
            QStringLiteral("Να επιστρέψετε για να το διορθώσετε ή να αποθηκευτεί το έργο με τον τκ=%1;");
        const QString text = CheckTk(m_EdTk->text()).problem + QStringLiteral("\n\n") + ask.arg(previous);
        if (!m_services.askTwoWays(this, text, QStringLiteral("Αποθήκευση με τον προηγούμενο τκ"), back)) {
            m_EdTk->setFocus();
            return false;
        }
    }
    // Area fields are found by object name as edx<page>_<use>_1. A problem whose field is empty or
    // missing is passed over, so an empty area is saved empty without a question.
    for (const AreaProblem& p : m_editor->areaProblems()) {
        QLineEdit* field = findChild<QLineEdit*>(QString::asprintf("edx%d_%d_%d", p.page, p.use, 1));
        const QString typed = field ? field->text().trimmed() : QString();
        if (typed.isEmpty()) continue;
        const QString text =
            QStringLiteral("%1, χρήση %2: %3").arg(BuildingPage::captionOf(p.page), p.useName, p.problem) +
            QStringLiteral("\n\nΝα επιστρέψετε για να το διορθώσετε ή να αποθηκευτεί το έργο με το πεδίο κενό;");
        if (!m_services.askTwoWays(this, text, QStringLiteral("Αποθήκευση με κενό πεδίο"), back)) {
            // Going back switches to the building's tab before focusing the field, because focus
            // cannot reach a widget on a hidden tab.
            m_KtirioTab->setCurrentIndex(p.page);
            if (field) field->setFocus();
            return false;
        }
        if (field) field->clear();
        // Both the field and the editor's text are cleared, so the next WindowToProject writes the
        // area as empty.
        m_editor->setAreaText(p.page, p.use, QString());
    }
    return true;
}

bool TkorvaneOIK::numberFieldsUsable() {
    QStringList problems;
    QWidget* first = nullptr;
    int firstPage = -1;
    // Every problem is gathered into one message rather than stopping at the first. Focus goes to
    // τκ when τκ is wrong, otherwise to the first area field.
    if (!checkTkField()) {
        problems << CheckTk(m_EdTk->text()).problem;
        first = m_EdTk;
    }
    for (const AreaProblem& p : m_editor->areaProblems()) {
        problems << QStringLiteral("%1, %2: %3").arg(BuildingPage::captionOf(p.page), p.useName, p.problem);
        if (!first) {
            first = findChild<QLineEdit*>(QString::asprintf("edx%d_%d_%d", p.page, p.use, 1));
            firstPage = p.page;
        }
    }
    if (problems.isEmpty()) return true;
    m_services.message(this, common::MessageKind::Warning,
                       QStringLiteral("Οι αμοιβές δεν υπολογίστηκαν: τα πεδία που φαίνονται με κόκκινο δεν έχουν "
                                      "αριθμό που να μπορεί να χρησιμοποιηθεί.\n\n") +
                           problems.join(QLatin1Char('\n')));
    // firstPage is set only from an area problem, so a wrong τκ leaves the current tab as it is.
    if (firstPage >= 0) m_KtirioTab->setCurrentIndex(firstPage);
    if (first) first->setFocus();
    return false;
}

bool TkorvaneOIK::leaveProject() {
    // A project without a file is offered for saving. A bound one is saved to its file without a
    // question once its fields are settled.
    if (m_DataFileName.isEmpty()) return offerToSave();
    if (!fieldsReadyToSave()) return false;
    SaveProject();
    return true;
}

void TkorvaneOIK::setReportHandler(int mode, ui_common::ReportHandler handler) {
    // Only modes 0 to 2 are accepted; any other value is ignored.
    if (mode < 0 || mode >= static_cast<int>(m_reportHandlers.size())) return;
    m_reportHandlers[mode] = std::move(handler);
    updateReportCommands();
}

void TkorvaneOIK::updateReportCommands() {
    // Mode 0 drives both the menu and the button. The pages' own buttons follow modes 0 and 1
    // through setReportCommandsEnabled, while printing (mode 2) is only on the menu.
    m_ComputeKvrMenu->setEnabled(static_cast<bool>(m_reportHandlers[0]));
    m_ComputeBtn->setEnabled(static_cast<bool>(m_reportHandlers[0]));
    m_Teuxosmenu->setEnabled(static_cast<bool>(m_reportHandlers[1]));
    m_PrintTeyxosMenu->setEnabled(static_cast<bool>(m_reportHandlers[2]));
    setReportCommandsEnabled(static_cast<bool>(m_reportHandlers[0]), static_cast<bool>(m_reportHandlers[1]));
}

void TkorvaneOIK::WindowToProject() {
    m_editor->windowToProject(m_EdTk->text(), m_EdProject->text(), m_EuroIndex);
}

void TkorvaneOIK::ProjectToWindow() {
    ShowTk(m_Project->Tk);
    m_editor->projectToWindow();
    // With events off, setting the spin box does not reach SpinKtiriaNChange, so the loaded editor
    // pages and active page are not rebuilt. syncView then creates any pages the loaded count
    // needs.
    m_EventsOn = false;
    m_SpinKtiriaN->setValue(m_Project->BuildingCount);
    m_EventsOn = true;
    syncView();
}

void TkorvaneOIK::NewProject() {
    m_EdProject->clear();
    m_Project->Clear();
    // The project's own name lines start empty; the office and address lines
    // belong to the office and carry over.
    for (std::size_t i = 0; i < kProjectNameLines; ++i) m_Project->NameTexts[i].set("");
    // Title copies the now empty first name line.
    m_Project->Title = m_Project->NameTexts[0];
    for (int p = 0; p < m_editor->pageCount(); ++p) {
        m_editor->clearUseRows(p);
        m_editor->clearStudyRows(p);
    }
    syncView();
}

void TkorvaneOIK::OpenProject() {
    common::CollectingSink messages;
    const std::filesystem::path path = FilePath(m_DataFileName);
    if (m_Project->LoadFromFile(path, messages)) {
        ProjectToWindow();
    } else {
        m_Project->Clear();
        SetBuildingCount(1, true);
        // The window must not stay bound to a file it could not read: the next
        // automatic save would write the empty project over it.
        QString text;
        for (const common::CollectingSink::Message& m : messages.messages())
            text += QString::fromStdString(m.text) + QLatin1Char('\n');
        // When the loader reported nothing, the message is the general read error for the path.
        if (text.isEmpty()) text = QString::fromStdString(fees::ReadErrorText(path)) + QLatin1Char('\n');
        // The note that the file was left untouched is added only when the file exists, not when
        // the name pointed nowhere.
        if (QFileInfo::exists(m_DataFileName))
            text += QStringLiteral(
                "Το αρχείο έμεινε όπως ήταν. Το έργο στην οθόνη δεν είναι πια συνδεδεμένο "
                "με αρχείο· για να το φυλάξετε, επιλέξτε «Αποθήκευση Ως ...».");
        m_DataFileName.clear();
        // Every field shows the cleared project, none the one shown before.
        ShowTk(m_Project->Tk);
        m_NewProjectName.clear();
        m_EdProject->clear();
        // The cleared project becomes the saved image, so it is not later offered for saving as
        // new work.
        rememberProject();
        m_services.message(this, common::MessageKind::Error, text.trimmed());
        return;
    }
    // A stored count of zero or less still leaves one building.
    if (m_Project->BuildingCount <= 0) SetBuildingCount(1, true);
    // An empty first name becomes "*", so the project title and the field are never left blank
    // after opening.
    if (m_Project->NameTexts[0].empty()) m_Project->NameTexts[0].set("*");
    m_Project->Title = m_Project->NameTexts[0];
    m_EdProject->setText(FromCp(m_Project->NameTexts[0].text()));
}

bool TkorvaneOIK::SaveProject() {
    // Fields are checked only when a file will be written. The window is still copied into the
    // project without one, and the result is false.
    if (!m_DataFileName.isEmpty() && !fieldsReadyToSave()) return false;
    WindowToProject();
    if (m_DataFileName.isEmpty()) return false;
    const bool saved = m_Project->SaveToFile(FilePath(m_DataFileName), m_sink);
    // The image follows only a write that succeeded, so a failed write still counts as differing
    // from the file.
    if (saved) m_savedImage = m_Project->fileBytes();
    return saved;
}

void TkorvaneOIK::EdProjectChange() {
    // Off while the window itself sets the field (SetProjectNames, ProjectToWindow), so
    // programmatic text is not written back.
    if (!m_EventsOn) return;
    TkorvaneOIK03::EdProjectChange();
    if (!m_Project) return;
    // The first name line takes m_ProjectTitle after the base layer's part has run.
    m_Project->NameTexts[0].set(ToCp(m_ProjectTitle));
    m_Project->Title = m_Project->NameTexts[0];
}

void TkorvaneOIK::ComputeReport(int mode) {
    if (mode < 0 || mode >= static_cast<int>(m_reportHandlers.size()) || !m_reportHandlers[mode]) return;
    // Open Studies or Uses panels are closed before the fields are checked and copied.
    if (m_editor->panel(EditorPanel::Studies).open) CloseMeletesBtnClick();
    if (m_editor->panel(EditorPanel::Uses).open) CloseXriseisBtnClick();
    if (!numberFieldsUsable()) return;
    WindowToProject();
    // The report title is cut to 100 characters. It goes into Title only; the first name line
    // keeps the full text.
    m_ProjectTitle = m_EdProject->text().left(100);
    m_Project->Title.set(ToCp(m_ProjectTitle));

    // The request carries pointers to objects the window owns, for the duration of the handler
    // call.
    ui_common::ReportRequest request;
    request.mainWindow = this;
    request.mode = mode;
    request.project = m_Project.get();
    request.printUtilities = m_PrintUtilities.get();
    request.printer = &printer();
    request.projectFileName = m_DataFileName;
    request.projectTitle = m_ProjectTitle;
    request.mainTitle = m_MainTitle;
    request.renderBaseSize = m_RenderBaseSize;
    request.renderSizeStep = m_RenderSizeStep;
    request.printerFontName = m_printerFontName;
    request.printerFontPoints = m_printerFontPoints;
    request.programFolder = m_folder.dir();
    m_reportHandlers[mode](request);
}

std::array<std::string, 9> TkorvaneOIK::GetProjectNames() {
    std::array<std::string, 9> names;
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = m_Project->NameTexts[i].text();
    return names;
}

void TkorvaneOIK::SetProjectNames(const std::array<std::string, 9>& names) {
    for (std::size_t i = 0; i < names.size(); ++i) m_Project->NameTexts[i].set(names[i]);
    m_EventsOn = false;
    m_EdProject->setText(FromCp(m_Project->NameTexts[0].text()));
    m_Project->Title = m_Project->NameTexts[0];
    m_EventsOn = true;
}

void TkorvaneOIK::closeEvent(QCloseEvent* event) {
    // Once finish has run, a repeated close skips every question.
    if (!m_finished && m_DataFileName.isEmpty() && !offerToSave()) {
        event->ignore();
        return;
    }
    if (!m_finished && !m_DataFileName.isEmpty()) {
        if (!fieldsReadyToSave()) {
            event->ignore();
            return;
        }
        // When the write fails, the user may close anyway; Όχι keeps the window open.
        if (!SaveProject() && !m_services.askYesNo(this, QStringLiteral("Το έργο δεν αποθηκεύτηκε στο αρχείο του.\n"
                                                                        "Να κλείσει το πρόγραμμα χωρίς αποθήκευση;"))) {
            event->ignore();
            return;
        }
        // Tells FormDestroy that the project has already been saved, so it does not save it a
        // second time.
        m_projectSavedAtClose = true;
    }
    finish();
    TkorvaneOIK03::closeEvent(event);
}

void TkorvaneOIK::finish() {
    // The flag is set before FormDestroy so that no call made during teardown can run it again.
    if (m_finished) return;
    m_finished = true;
    FormDestroy();
}

}  // namespace app

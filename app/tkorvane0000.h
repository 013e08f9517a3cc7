#pragma once
// The frame of the main window: the top bar with τκ and the project title, the menus,
// the file commands, the recent files, the settings read at start and written at the
// end. The building editor and the project are added by the layers above it.
//
// Creation and destruction run in layers, the way each window class adds its part:
// FormCreate runs its base's part first, FormDestroy its base's part last. Both are
// called from outside the constructors (TkorvaneOIK::Create, and the final class's
// close or destructor), so that every layer's virtual operations are in force.
#include <QMainWindow>
#include <QString>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/layout_metrics.h"
#include "app/recent_files.h"
#include "app/window_services.h"
#include "common/ini_store.h"
#include "common/program_folder.h"
#include "fees/tables.h"
#include "report/print_utilities.h"
#include "ui_common/report_request.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPrinter;
class QPushButton;
class QToolButton;

namespace app {

class Tkorvane0000 : public QMainWindow {
    Q_OBJECT

public:
    ~Tkorvane0000() override;

    // Read access for the layers above, the tests and the report window.
    const QString& DataFileName() const { return m_DataFileName; }
    const QString& DataDir() const { return m_DataDir; }
    const QString& DataExt() const { return m_DataExt; }
    const QString& MainTitle() const { return m_MainTitle; }
    const QString& NewProjectName() const { return m_NewProjectName; }
    const QString& IniFileName() const { return m_IniFileName; }
    int EuroIndex() const { return m_EuroIndex; }
    bool EventsOn() const { return m_EventsOn; }
    const LayoutMetrics& layoutMetrics() const { return m_layout; }
    const DragBounds& dragBounds() const { return m_drag; }
    const RecentFiles& recentFiles() const { return m_recent; }
    fees::RegulationTables& tables() { return m_tables; }
    const common::IniStore& ini() const { return m_ini; }
    const common::ProgramFolder& folder() const { return m_folder; }
    // The printer font of the report ("Courier new" unless the settings say otherwise).
    const QString& printerFontName() const { return m_printerFontName; }
    // Its size in points (10 until a report setup gives the printer the report's font).
    int printerFontPoints() const { return m_printerFontPoints; }
    void setPrinterFont(const QString& name, int points);
    // The report setup command ("Διαμόρφωση τεύχους"); the menu item is enabled once it has one.
    void setReportSetupHandler(ui_common::ReportSetupHandler handler);
    // The program's printer: the one the user chose with Εκτυπωτής (the system's
    // default until then).
    QPrinter& printer();
    // The owner of the report and its settings file.
    report::TPrintUtilities& PrintUtilities() { return *m_PrintUtilities; }

    // The dialog filter: "Αρχεία OIK Korvane (*.OIKKvrData)|*.OIKKvrData".
    QString FileFilter() const;
    QString FileNameNoExt(const QString& fileName) const;

    // The commands, as the menus run them.
    void FileOpenMenuClick(bool create);  // Δημιουργία (create) and Ανοιγμα
    void FileSaveMenuClick();
    void FileSaveAsMenuClick();
    void FileDeleteMenuClick();
    void FileOld0123MenuClick(int tag);
    void UpdateProgramMenuClick();
    // The project names dialog; the names it returns go into the project.
    void ProjeckDataMenuClick();
    // Opens a project file named outside the file dialogs (the command line, the
    // example); a file that is not there is reported and nothing else changes.
    void openProjectFile(const QString& fileName);
    // Άνοιγμα παραδείγματος: a fresh copy of the example in the projects folder.
    void exampleMenuClick();
    // The example the Help menu copies (found beside the program at start).
    void setExampleProject(const std::filesystem::path& example) { m_exampleProject = example; }

protected:
    Tkorvane0000(const common::ProgramFolder& folder, WindowServices& services);

    virtual void FormCreate();
    virtual void FormDestroy();

    // The virtual operations of the window, in the order the frame introduces them.
    virtual void OIKmenuOnClick() {}
    virtual void TOPmenuOnClick() {}
    virtual void SetCaptions();
    virtual void NewProject() {}
    virtual void OpenProject() {}
    // True when the file was written.
    virtual bool SaveProject() { return false; }
    virtual void ComputeReport(int mode) = 0;
    // The nine project-name texts (cp1253).
    virtual std::array<std::string, 9> GetProjectNames() = 0;
    virtual void SetProjectNames(const std::array<std::string, 9>& names) = 0;

    // Typing in the project title; the final window also writes it into the project.
    virtual void EdProjectChange();
    virtual void FormResize() {}

    void UpdateCaption();
    // Before another project takes the window's place: a project bound to its file is
    // saved; one that never was (and holds something) is offered for saving first.
    // False when the user chose to stay with it.
    virtual bool leaveProject();
    // Αποθήκευση Ως ...; true when the project was written to the chosen file.
    bool saveAs();
    // A number field's problem in the status bar (empty: none).
    void showFieldProblem(const QString& problem);
    // Marks τκ as wrong while its text is no usable number; true when it is one.
    bool checkTkField();
    void LoadRecentFiles();
    void SaveRecentFiles();
    void PushRecentFile();
    void showRecentFiles();
    // Shows the value of the first τκ entry within 0.005 of x; without one, x.
    void ShowTk(float x);
    void TkComboChange(int index);
    // The list shows the year whose τκ equals the field's, otherwise "άλλη τιμή"
    // (its last entry): the field's value is the one computed with.
    void showTkYear();
    void MoveControlBy(QWidget* control, int dx, int dy);

    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

    // The settings written when the program ends.
    void writeEndSettings();

    WindowServices& m_services;
    common::ProgramFolder m_folder;
    common::IniStore m_ini;
    fees::RegulationTables m_tables;
    ui_common::ServicesMessageSink m_sink;

    QString m_IniFileName;
    QString m_DataFileName;
    QString m_DataDir;
    QString m_DataExt;
    QString m_FilterTitle;
    QString m_SetFileName;
    QString m_KmdFileName;
    QString m_MainTitle;
    QString m_NewProjectName;
    QString m_ProjectTitle;
    int m_EuroIndex = 0;
    bool m_EventsOn = false;
    int m_RenderBaseSize = 8;
    int m_RenderSizeStep = 2;
    QString m_printerFontName;
    int m_printerFontPoints = 10;
    std::unique_ptr<report::TPrintUtilities> m_PrintUtilities;
    std::unique_ptr<QPrinter> m_printer;
    LayoutMetrics m_layout;
    DragBounds m_drag;
    RecentFiles m_recent;

    // Controls of the frame (object names as the window's form names them).
    QWidget* m_PnlTop = nullptr;
    QWidget* m_PnlCompute = nullptr;
    QLabel* m_LbTK = nullptr;
    QLineEdit* m_EdTk = nullptr;
    QComboBox* m_TkCombo = nullptr;
    QPushButton* m_ComputeBtn = nullptr;
    QWidget* m_PnlKtiriaNumber = nullptr;
    QWidget* m_PnlProject = nullptr;
    QLabel* m_LbProject = nullptr;
    QLineEdit* m_EdProject = nullptr;
    QWidget* m_PnlHlp = nullptr;
    QToolButton* m_HlpUseBtn = nullptr;
    QToolButton* m_VideoBtn = nullptr;
    QWidget* m_Panel1 = nullptr;
    QLabel* m_StatusPanel0 = nullptr;
    QLabel* m_StatusPanel1 = nullptr;

    QMenu* m_FilesMenu = nullptr;
    QAction* m_NewMenu = nullptr;
    QAction* m_OpenMenu = nullptr;
    QAction* m_SaveMenu = nullptr;
    QAction* m_SaveAsMenu = nullptr;
    QAction* m_DeleteFilemenu = nullptr;
    QAction* m_ProjeckDataMenu = nullptr;
    QAction* m_ReportSetupMenu = nullptr;
    QAction* m_PriterMenu = nullptr;
    QAction* m_ExitMenu = nullptr;
    std::array<QAction*, RecentFiles::kCount> m_FileOldMenus{};
    QMenu* m_MeletesMenu = nullptr;
    QAction* m_OIKmenu = nullptr;
    QAction* m_TOPmenu = nullptr;
    QMenu* m_Parametersmenu = nullptr;
    QAction* m_ParametersArxmenu = nullptr;
    QAction* m_ParametersEgkmenu = nullptr;
    QAction* m_Parameterskm = nullptr;
    QAction* m_EuroSymbolmenu = nullptr;
    QMenu* m_ComputeMenu = nullptr;
    QAction* m_ComputeKvrMenu = nullptr;
    QAction* m_Teuxosmenu = nullptr;
    QAction* m_PrintTeyxosMenu = nullptr;
    QMenu* m_HelpMenu = nullptr;
    QAction* m_HelpProgramMenu = nullptr;
    QAction* m_FEKmenu = nullptr;
    QAction* m_ExampleMenu = nullptr;
    QAction* m_wwwkeltamenu = nullptr;
    QAction* m_AboutMenu = nullptr;
    QMenu* m_UpdateMenu = nullptr;
    QAction* m_UpdateProgramMenu = nullptr;

private:
    void buildTopBar();
    void buildMenus();
    void buildStatusBar();
    void connectMenus();
    // The keys of the commands: Ctrl+N, Ctrl+O, Ctrl+S, Ctrl+Shift+S, F1, F9.
    void setKeys();
    void placeWindow();
    void PriterMenuClick();
    void HelpUseMenuClick();
    void HTMLHelpUseMenuClick();
    void FEKmenuClick();
    // Opens the address in the browser, or says that there is none.
    void openWebAddress(const QUrl& url);
    void wwwkeltamenuClick();
    void AboutMenuClick();
    QString aboutText() const;
    QString m_wwwAddress;
    std::filesystem::path m_exampleProject;
};

}  // namespace app

/*
 * Builds the program's main window and runs its project-file commands, the τκ coefficient field
 * and the recent-files list. The constructor only builds empty menus, the top bar, the central
 * panel and the status bar. FormCreate must run next: it loads the settings file, the fee tables
 * and the print utilities, sets the captions, wires the menus and keys, and fills the τκ combo.
 * FormDestroy writes settings back and releases the print utilities. File commands pick a path
 * through m_services.chooseFile and then update m_DataDir and m_DataFileName before OpenProject,
 * NewProject or SaveProject. m_recent mirrors the DATAFILENAME keys in the settings file and
 * drives the three recent-file menu items.
 */
#include "app/tkorvane0000.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <filesystem>

#include "app/about_dialog.h"
#include "app/example_project.h"
#include "app/notice_line.h"
#include "app/number_fields.h"
#include "app/parameter_commands.h"
#include "app/project_file_names.h"
#include "app/version_text.h"
#include "common/cp1253.h"
#include "common/report_format.h"
#include "fees/input_rules.h"
#include "report/print_utilities.h"
#include "report/report.h"
#include "ui_common/dialog_shared.h"
#include "ui_common/help_system.h"
#include "ui_common/qt_text.h"
#include "ui_common/screen_fit.h"

namespace app {
namespace {

using ui_common::FilePath;
using ui_common::FromCp;
using ui_common::PathText;
using ui_common::ToCp;

// A menu caption shows "&" as it stands.
QString MenuText(const QString& text) {
    // The copy is needed because replace works in place. Doubling stops Qt from taking the
    // character as a mnemonic: "A&B" becomes "A&&B" and is shown as "A&B".
    QString shown = text;
    return shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// A menu item's caption without its mnemonic mark, as a dialog title shows it.
QString PlainCaption(const QAction* action) {
    return ui_common::WithoutAltMark(action->text());
}

QString TkText(const char* format, float value) {
    // The format string gets the value as its only argument, so it must hold exactly one float
    // conversion such as "%.3f".
    return QString::fromStdString(common::Format(format, {value}));
}

// The window's design size and its smallest size, in pixels.
constexpr int kDesignWidth = 1023;
constexpr int kDesignHeight = 800;
constexpr int kMinimumWidth = 800;
constexpr int kMinimumHeight = 600;

// The regulation's published text.
const char* const kFekAddress = "https://www.et.gr/api/DownloadFeksApi/?fek_pdf=20170202519";

}  // namespace

// Widgets are made without texts; SetCaptions fills them in later from FormCreate. Menus come
// first so the menu bar exists before the central widget is set.
Tkorvane0000::Tkorvane0000(const common::ProgramFolder& folder, WindowServices& services)
    : m_services(services), m_folder(folder), m_ini(folder), m_sink(services, this) {
    setObjectName(QStringLiteral("korvane0000"));
    buildMenus();
    buildTopBar();
    m_Panel1 = new QWidget;
    m_Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* central = new QWidget;
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_PnlTop);
    // With a stretch of 1, Panel1 takes all the height left under the top bar.
    column->addWidget(m_Panel1, 1);
    setCentralWidget(central);
    buildStatusBar();
}

Tkorvane0000::~Tkorvane0000() = default;

void Tkorvane0000::buildTopBar() {
    m_PnlTop = new QWidget;
    m_PnlTop->setObjectName(QStringLiteral("PnlTop"));
    auto* bar = new QHBoxLayout(m_PnlTop);
    bar->setContentsMargins(2, 2, 2, 2);
    bar->setSpacing(6);

    m_PnlCompute = new QWidget;
    m_PnlCompute->setObjectName(QStringLiteral("PnlCompute"));
    auto* compute = new QHBoxLayout(m_PnlCompute);
    compute->setContentsMargins(4, 0, 4, 0);
    m_LbTK = new QLabel;
    m_LbTK->setObjectName(QStringLiteral("LbTK"));
    m_EdTk = new QLineEdit;
    m_EdTk->setObjectName(QStringLiteral("EdTk"));
    // Limits the field to the width of nine digits in the window font, which is room for a
    // formatted τκ value.
    m_EdTk->setMaximumWidth(QFontMetrics(font()).horizontalAdvance(QStringLiteral("000000000")));
    m_TkCombo = new QComboBox;
    m_TkCombo->setObjectName(QStringLiteral("TkCombo"));
    m_ComputeBtn = new QPushButton;
    m_ComputeBtn->setObjectName(QStringLiteral("ComputeBtn"));
    compute->addWidget(m_LbTK);
    compute->addWidget(m_EdTk);
    compute->addWidget(m_TkCombo);
    compute->addWidget(m_ComputeBtn);
    bar->addWidget(m_PnlCompute);

    m_PnlKtiriaNumber = new QWidget;
    m_PnlKtiriaNumber->setObjectName(QStringLiteral("PnlKtiriaNumber"));
    bar->addWidget(m_PnlKtiriaNumber);

    m_PnlProject = new QWidget;
    m_PnlProject->setObjectName(QStringLiteral("PnlProject"));
    auto* project = new QVBoxLayout(m_PnlProject);
    project->setContentsMargins(4, 0, 4, 0);
    project->setSpacing(1);
    m_LbProject = new QLabel;
    m_LbProject->setObjectName(QStringLiteral("LbProject"));
    m_EdProject = new QLineEdit;
    m_EdProject->setObjectName(QStringLiteral("EdProject"));
    project->addWidget(m_LbProject);
    project->addWidget(m_EdProject);
    // Only the project panel stretches, so extra width goes to the project name and the other
    // panels keep their natural size.
    bar->addWidget(m_PnlProject, 1);

    m_PnlHlp = new QWidget;
    m_PnlHlp->setObjectName(QStringLiteral("PnlHlp"));
    auto* help = new QHBoxLayout(m_PnlHlp);
    help->setContentsMargins(0, 0, 0, 0);
    m_HlpUseBtn = new QToolButton;
    m_HlpUseBtn->setObjectName(QStringLiteral("HlpUseBtn"));
    m_HlpUseBtn->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    m_HlpUseBtn->setAutoRaise(true);
    m_VideoBtn = new QToolButton;
    m_VideoBtn->setObjectName(QStringLiteral("VideoBtn"));
    m_VideoBtn->setAutoRaise(true);
    help->addWidget(m_HlpUseBtn);
    help->addWidget(m_VideoBtn);
    bar->addWidget(m_PnlHlp);
}

void Tkorvane0000::buildMenus() {
    // Actions and menus get only an object name here. SetCaptions gives them their texts once the
    // window's settings are read, because one caption depends on a setting.
    auto action = [this](QMenu* menu, const char* name) {
        auto* a = menu->addAction(QString());
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    auto menu = [this](const char* name) {
        auto* m = menuBar()->addMenu(QString());
        m->setObjectName(QString::fromLatin1(name));
        return m;
    };
    m_FilesMenu = menu("FilesMenu");
    m_NewMenu = action(m_FilesMenu, "NewMenu");
    m_OpenMenu = action(m_FilesMenu, "OpenMenu");
    m_SaveMenu = action(m_FilesMenu, "SaveMenu");
    m_SaveAsMenu = action(m_FilesMenu, "SaveAsMenu");
    m_DeleteFilemenu = action(m_FilesMenu, "DeleteFilemenu");
    m_FilesMenu->addSeparator();
    m_ProjeckDataMenu = action(m_FilesMenu, "ProjeckDataMenu");
    m_FilesMenu->addSeparator();
    m_ReportSetupMenu = action(m_FilesMenu, "ReportSetupMenu");
    m_PriterMenu = action(m_FilesMenu, "PriterMenu");
    // The recent files before Έξοδος, which ends the menu.
    m_FilesMenu->addSeparator();
    m_FileOldMenus[0] = action(m_FilesMenu, "FileOld01Menu");
    m_FileOldMenus[1] = action(m_FilesMenu, "FileOld02Menu");
    m_FileOldMenus[2] = action(m_FilesMenu, "FileOld03Menu");
    m_FilesMenu->addSeparator();
    m_ExitMenu = action(m_FilesMenu, "ExitMenu");

    m_MeletesMenu = menu("MeletesMenu");
    m_OIKmenu = action(m_MeletesMenu, "OIKmenu");
    m_TOPmenu = action(m_MeletesMenu, "TOPmenu");

    m_Parametersmenu = menu("Parametersmenu");
    m_ParametersArxmenu = action(m_Parametersmenu, "ParametersArxmenu");
    m_ParametersEgkmenu = action(m_Parametersmenu, "ParametersEgkmenu");
    m_Parameterskm = action(m_Parametersmenu, "Parameterskm");
    m_Parametersmenu->addSeparator();
    m_EuroSymbolmenu = action(m_Parametersmenu, "EuroSymbolmenu");

    m_ComputeMenu = menu("ComputeMenu");
    m_ComputeKvrMenu = action(m_ComputeMenu, "ComputeKvrMenu");
    m_Teuxosmenu = action(m_ComputeMenu, "Teuxosmenu");
    m_PrintTeyxosMenu = action(m_ComputeMenu, "PrintTeyxosMenu");

    m_HelpMenu = menu("HelpMenu");
    m_HelpProgramMenu = action(m_HelpMenu, "HelpProgramMenu");
    m_FEKmenu = action(m_HelpMenu, "FEKmenu");
    m_ExampleMenu = action(m_HelpMenu, "ExampleMenu");
    m_HelpMenu->addSeparator();
    m_wwwkeltamenu = action(m_HelpMenu, "wwwkeltamenu");
    m_HelpMenu->addSeparator();
    m_AboutMenu = action(m_HelpMenu, "AboutMenu");

    m_UpdateMenu = menu("UpdateMenu");
    m_UpdateProgramMenu = action(m_UpdateMenu, "UpdateProgramMenu");
}

void Tkorvane0000::buildStatusBar() {
    m_StatusPanel0 = new QLabel;
    m_StatusPanel0->setObjectName(QStringLiteral("StatusPanel0"));
    m_StatusPanel1 = new QLabel;
    m_StatusPanel1->setObjectName(QStringLiteral("StatusPanel1"));
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    statusBar()->addWidget(m_StatusPanel0);
    statusBar()->addWidget(m_StatusPanel1, 1);
}

void Tkorvane0000::FormCreate() {
    // Every dialog takes its font and its settings file from the program's folder.
    ui_common::InitDialogShared(m_ini);
    // Kept false during setup, so resizeEvent and EdProjectChange do nothing while the window is
    // being placed and filled.
    m_EventsOn = false;
    ui_common::SetApplicationHelpFile(ui_common::LocateHelpFile(QStringLiteral("KELTA717")));
    m_IniFileName = PathText(m_folder.pathWithExtension(".INI"));

    report::ScreenSize screen{kDesignWidth, kDesignHeight};
    // Without a primary screen, the print utilities are sized to the window's design size.
    if (const QScreen* s = QGuiApplication::primaryScreen()) screen = {s->size().width(), s->size().height()};
    m_PrintUtilities = std::make_unique<report::TPrintUtilities>(m_sink, m_ini, screen);
    m_PrintUtilities->SetSettingsFile(m_folder.pathWithExtension(".PRN"));
    // The same at every start, whatever the settings file holds; the start-up margins
    // until the user has saved some.
    m_PrintUtilities->report().PreviewType = report::TPreviewType::rpQR;
    // The preview type is set on every start, whatever the saved settings hold.
    report::ApplyStartMargins(m_PrintUtilities->report());

    // This name is only the default for the FONT NAME key, used when the settings file has no such
    // key.
    m_printerFontName = QStringLiteral("Courier new");
    m_PrintUtilities->readPreviewSize();
    m_printerFontName = FromCp(m_ini.ReadIniString("", "FONT", "NAME", ToCp(m_printerFontName)));

    m_SetFileName = PathText(m_folder.pathWithExtension(".SET"));
    // Load problems go to m_sink; the program goes on with whatever the tables hold.
    m_tables.LoadUseTable(m_folder.pathWithExtension(".SET"), m_sink);
    m_KmdFileName = PathText(m_folder.pathWithExtension(".KMD"));
    m_tables.LoadKmTable(m_folder.pathWithExtension(".KMD"), m_sink);

    // Defaults to 0, the first currency text, when the key is missing.
    m_EuroIndex = m_ini.ReadIniInteger("", "EURO", "INDEX", 0);
    // Shown only when the settings name the maker's web address.
    m_wwwAddress = FromCp(m_ini.ReadIniString("", "WWW", "ADDRESS", ""));
    m_exampleProject = FindExampleProject(common::ProgramFolder::runningExecutable().parent_path());

    placeWindow();
    // Drag bounds come from the size placeWindow has just set, so placeWindow must run first.
    m_drag = DragBounds::fromWindowSize(width(), height());

    m_MainTitle.clear();
    m_DataExt = QStringLiteral("KorvaneData");
    m_FilterTitle = QStringLiteral("Αρχεία Korvane (*.");

    const std::filesystem::path meletes = m_folder.dir() / "MELETES";
    std::error_code ec;
    // The error_code overload does not throw. If the folder can't be made, m_DataDir still names
    // it and the file dialogs start there.
    std::filesystem::create_directories(meletes, ec);
    m_DataDir = PathText(meletes);

    m_DataFileName.clear();
    m_NewProjectName.clear();
    m_EdProject->clear();

    SetCaptions();
    UpdateCaption();

    const QFontMetrics metrics(font());
    // Layout units come from the width of four capital O's and the font's line height.
    m_layout = LayoutMetrics::fromTextSize(metrics.horizontalAdvance(QStringLiteral("OOOO")), metrics.height());

    connectMenus();
    setKeys();

    m_ComputeBtn->setText(QStringLiteral("Υπολόγισε Αμοιβές"));
    m_ComputeBtn->setToolTip(QStringLiteral("Υπολογισμός αμοιβών, τεύχος"));
    m_LbTK->setText(QStringLiteral("Συντελεστής τκ="));
    m_EdTk->setToolTip(QStringLiteral("συντελεστής του Αρθρ.ΓΕΝ.3"));
    m_EdTk->setText(QStringLiteral("1.000"));

    m_TkCombo->clear();
    for (const fees::TkEntry& entry : fees::TkTable()) m_TkCombo->addItem(FromCp(entry.Label.text()));
    // The extra entry sits at index kTkCount and stands for a value that matches no table entry;
    // showTkYear selects it in that case.
    m_TkCombo->addItem(QStringLiteral("άλλη τιμή"));
    m_TkCombo->setCurrentIndex(fees::kLatestTkEntry);
    // The field starts at the latest table value, in step with the combo's selection.
    m_EdTk->setText(TkText("%.3f", fees::TkTable()[fees::kLatestTkEntry].Value));
    connect(m_TkCombo, &QComboBox::activated, this, &Tkorvane0000::TkComboChange);

    LoadRecentFiles();

    // For example, a 1023-pixel-wide window gives 0.35 × 1023 = 358.05, which rounds to a
    // 358-pixel panel.
    m_StatusPanel0->setFixedWidth(RoundHalfEven(0.35 * width()));
    m_StatusPanel0->setText(FromCp(NoticeLine()) + QStringLiteral("  ") + VersionText(1));

    m_ProjectTitle.clear();
    m_RenderBaseSize = 8;
    m_RenderSizeStep = 2;
    m_VideoBtn->hide();
}

void Tkorvane0000::placeWindow() {
    // The design size where it fits with its frame; on a smaller screen the window
    // takes the work area, and its smallest size gives way too.
    const QSize room = ui_common::LargestClientSize(*this);
    // On a 1000×700 work area this gives a minimum size of 800×600 and a size of 1000×700. The
    // minimum also shrinks when the room is under 800×600.
    setMinimumSize(std::min(kMinimumWidth, room.width()), std::min(kMinimumHeight, room.height()));
    resize(std::min(kDesignWidth, room.width()), std::min(kDesignHeight, room.height()));
    const QRect area = ui_common::AvailableArea(*this);
    const QSize frame = size().grownBy(ui_common::FrameMargins(*this));
    // The frame-included size is centred in the work area. A 1920-wide area at x 0 and a 1031-wide
    // frame put the window at x = 960 − 515 = 445.
    move(area.x() + area.width() / 2 - frame.width() / 2, area.y() + area.height() / 2 - frame.height() / 2);
}

void Tkorvane0000::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Spontaneous show events come from the window system, for example on restoring a minimized
    // window. Only shows started by the program are checked against the screen.
    if (!event->spontaneous()) ui_common::KeepOnScreenWhenShown(*this);
}

void Tkorvane0000::FormDestroy() {
    // Runs before the reset so that the print utilities can still write their preview size.
    writeEndSettings();
    // Stores the report settings file.
    m_PrintUtilities.reset();
}

void Tkorvane0000::writeEndSettings() {
    m_ini.WriteIniInteger("", "EURO", "INDEX", m_EuroIndex);
    m_ini.WriteIniString("", "FONT", "NAME", ToCp(m_printerFontName));
    if (m_PrintUtilities) m_PrintUtilities->writePreviewSize();
    // The current project goes into the recent list before it is written, so the next start offers
    // it again.
    PushRecentFile();
    SaveRecentFiles();
}

void Tkorvane0000::SetCaptions() {
    // The "&" marks the letter that Alt opens the menu or runs the item with.
    m_FilesMenu->setTitle(QStringLiteral("&Αρχείο"));
    m_NewMenu->setText(QStringLiteral("&Δημιουργία ..."));
    m_OpenMenu->setText(QStringLiteral("&Άνοιγμα ..."));
    m_SaveMenu->setText(QStringLiteral("Απο&θήκευση"));
    m_SaveAsMenu->setText(QStringLiteral("Αποθήκευση &Ως ..."));
    m_DeleteFilemenu->setText(QStringLiteral("Διαγρα&φή ..."));
    m_ProjeckDataMenu->setText(QStringLiteral("&Έργο Ονομασίες ..."));
    m_ReportSetupMenu->setText(QStringLiteral("Διαμόρφωση &τεύχους "));
    m_PriterMenu->setText(QStringLiteral("Ε&κτυπωτής ..."));
    m_ExitMenu->setText(QStringLiteral("Έ&ξοδος"));
    m_MeletesMenu->setTitle(QStringLiteral("&Μελέτες"));
    m_OIKmenu->setText(QStringLiteral("&Κτιριακές μελέτες"));
    m_TOPmenu->setText(QStringLiteral("&Τοπογραφικές μελέτες"));
    m_ComputeMenu->setTitle(QStringLiteral("&Υπολογισμοί"));
    m_ComputeKvrMenu->setText(QStringLiteral("&Υπολογισμός αμοιβών, τεύχος"));
    m_Teuxosmenu->setText(QStringLiteral("&Τεύχος αμοιβών"));
    m_PrintTeyxosMenu->setText(QStringLiteral("&Εκτύπωση Τεύχους"));
    m_HelpMenu->setTitle(QStringLiteral("&Βοήθεια"));
    m_HelpProgramMenu->setText(QStringLiteral("&Βοήθεια"));
    m_ExampleMenu->setText(QStringLiteral("Άνοιγμα &παραδείγματος"));
    // The leading "&" makes the address's first character the mnemonic; any "&" inside the address
    // is doubled so it is shown as written.
    m_wwwkeltamenu->setText(QLatin1Char('&') + MenuText(m_wwwAddress));
    m_AboutMenu->setText(QStringLiteral("&Για το πρόγραμμα"));
    m_UpdateMenu->setTitle(QStringLiteral("Α&ναβάθμιση"));
    m_UpdateProgramMenu->setText(QStringLiteral("&Αναβάθμιση προγράμματος ..."));
    m_LbProject->setText(QStringLiteral("ΕΡΓΟ"));
    m_HlpUseBtn->setToolTip(QStringLiteral("Βοήθεια"));
    m_HlpUseBtn->setAccessibleName(m_HlpUseBtn->toolTip());
}

void Tkorvane0000::connectMenus() {
    connect(m_NewMenu, &QAction::triggered, this, [this] { FileOpenMenuClick(true); });
    connect(m_OpenMenu, &QAction::triggered, this, [this] { FileOpenMenuClick(false); });
    connect(m_SaveMenu, &QAction::triggered, this, [this] { FileSaveMenuClick(); });
    connect(m_SaveAsMenu, &QAction::triggered, this, [this] { FileSaveAsMenuClick(); });
    connect(m_DeleteFilemenu, &QAction::triggered, this, [this] { FileDeleteMenuClick(); });
    connect(m_ExitMenu, &QAction::triggered, this, &QWidget::close);
    for (int i = 0; i < RecentFiles::kCount; ++i)
        connect(m_FileOldMenus[i], &QAction::triggered, this, [this, i] { FileOld0123MenuClick(i + 1); });
    connect(m_OIKmenu, &QAction::triggered, this, [this] { OIKmenuOnClick(); });
    connect(m_TOPmenu, &QAction::triggered, this, [this] { TOPmenuOnClick(); });
    connect(m_FEKmenu, &QAction::triggered, this, [this] { FEKmenuClick(); });
    connect(m_ExampleMenu, &QAction::triggered, this, [this] { exampleMenuClick(); });
    connect(m_wwwkeltamenu, &QAction::triggered, this, [this] { wwwkeltamenuClick(); });
    connect(m_AboutMenu, &QAction::triggered, this, [this] { AboutMenuClick(); });
    connect(m_UpdateProgramMenu, &QAction::triggered, this, [this] { UpdateProgramMenuClick(); });
    connect(m_EdProject, &QLineEdit::textChanged, this, [this] { EdProjectChange(); });
    connect(m_ProjeckDataMenu, &QAction::triggered, this, [this] { ProjeckDataMenuClick(); });

    // Windows that come with later parts of the program stay unavailable until then.
    connect(m_PriterMenu, &QAction::triggered, this, [this] { PriterMenuClick(); });
    // Report setup is enabled again by setReportSetupHandler when a handler is given. Nothing
    // shown here enables the other three.
    for (QAction* later : {m_ReportSetupMenu, m_ComputeKvrMenu, m_Teuxosmenu, m_PrintTeyxosMenu})
        later->setEnabled(false);
    connect(m_HelpProgramMenu, &QAction::triggered, this, [this] { HTMLHelpUseMenuClick(); });
    connect(m_HlpUseBtn, &QToolButton::clicked, this, [this] { HelpUseMenuClick(); });
    // The item is hidden when the WWW ADDRESS setting is empty.
    m_wwwkeltamenu->setVisible(!m_wwwAddress.isEmpty());
}

void Tkorvane0000::setKeys() {
    m_NewMenu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    m_OpenMenu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    m_SaveMenu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    m_SaveAsMenu->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    m_ComputeKvrMenu->setShortcut(QKeySequence(Qt::Key_F9));
    // F1: the help of the main window; a dialog in front answers F1 with its own.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setObjectName(QStringLiteral("HelpKey"));
    help->setContext(Qt::WindowShortcut);
    connect(help, &QShortcut::activated, this, [this] { HelpUseMenuClick(); });

    // Every edit re-checks the value and moves the combo to the matching year entry, or to "άλλη
    // τιμή".
    connect(m_EdTk, &QLineEdit::textChanged, this, [this] {
        checkTkField();
        showTkYear();
    });
}

bool Tkorvane0000::checkTkField() {
    const NumberCheck check = CheckTk(m_EdTk->text());
    ShowNumberCheck(*m_EdTk, check, QStringLiteral("συντελεστής του Αρθρ.ΓΕΝ.3"));
    // A valid value typed outside the field leaves the status text as it was. An invalid value
    // always reports its problem.
    if (m_EdTk->hasFocus() || !check.valid) showFieldProblem(check.problem);
    return check.valid;
}

void Tkorvane0000::showFieldProblem(const QString& problem) {
    m_StatusPanel1->setText(problem);
}

QString Tkorvane0000::FileFilter() const {
    return app::FileFilter(m_FilterTitle, m_DataExt);
}

QString Tkorvane0000::FileNameNoExt(const QString& fileName) const {
    return app::FileNameNoExt(fileName, m_DataExt);
}

void Tkorvane0000::UpdateCaption() {
    // A project field holding just "*" is replaced by the name of the newly created project.
    if (m_EdProject->text() == QStringLiteral("*")) m_EdProject->setText(m_NewProjectName);
    setWindowTitle(WindowCaption(m_MainTitle, ui_common::ShownPath(FileNameNoExt(m_DataFileName))));
}

void Tkorvane0000::LoadRecentFiles() {
    std::array<QString, RecentFiles::kCount> entries;
    for (int i = 0; i < RecentFiles::kCount; ++i)
        entries[i] = QString::fromStdString(
            common::Utf8OfIniValue(m_ini.ReadIniString("", "DATAFILENAME", std::to_string(i + 1), "")));
    m_recent.setEntries(entries);
    showRecentFiles();
}

void Tkorvane0000::SaveRecentFiles() {
    // Names the code page lacks a character of are kept so that they read back whole.
    m_ini.WriteIniString("", "DATAFILENAME", "0", common::IniValueOfUtf8(m_DataFileName.toStdString()));
    for (int i = 0; i < RecentFiles::kCount; ++i)
        m_ini.WriteIniString("", "DATAFILENAME", std::to_string(i + 1),
                             common::IniValueOfUtf8(m_recent.entry(i).toStdString()));
}

void Tkorvane0000::PushRecentFile() {
    // The push passes whether the file exists; an empty name counts as missing.
    m_recent.push(FileNameNoExt(m_DataFileName), !m_DataFileName.isEmpty() && QFileInfo::exists(m_DataFileName));
    showRecentFiles();
}

void Tkorvane0000::showRecentFiles() {
    for (int i = 0; i < RecentFiles::kCount; ++i) {
        // The number becomes the item's mnemonic, so Alt with 1 to 3 opens the recent entry.
        m_FileOldMenus[i]->setText(QStringLiteral("&%1 ").arg(i + 1) +
                                   MenuText(ui_common::ShownPath(m_recent.entry(i))));
        m_FileOldMenus[i]->setVisible(m_recent.visible(i));
    }
}

void Tkorvane0000::ShowTk(float x) {
    const auto& table = fees::TkTable();
    for (int i = 0; i < fees::kTkCount; ++i) {
        // A value within 0.005 of a table entry is shown as that entry's own value. For example,
        // 1.0004 next to an entry of 1.000 is shown as the entry. Any other value is shown as
        // given.
        if (std::fabs(static_cast<double>(table[i].Value) - static_cast<double>(x)) < 0.005) {
            m_EdTk->setText(TkText("%6.3f", table[i].Value));
            showTkYear();
            return;
        }
    }
    m_EdTk->setText(TkText("%6.3f", x));
    showTkYear();
}

void Tkorvane0000::TkComboChange(int index) {
    // "άλλη τιμή" leaves the field's own value.
    if (index < 0 || index >= fees::kTkCount) {
        showTkYear();
        return;
    }
    // Changing the text fires textChanged, which runs checkTkField and showTkYear.
    m_EdTk->setText(TkText("%6.3f", fees::TkTable()[index].Value));
}

void Tkorvane0000::showTkYear() {
    float tk = 0;
    // Starts at the "άλλη τιμή" index, which stays selected when the text does not parse or
    // matches no entry.
    int entry = fees::kTkCount;
    if (fees::TakeTypedTk(m_EdTk->text().toStdString(), tk)) {
        for (int i = 0; i < fees::kTkCount; ++i) {
            // Unlike ShowTk, this match is exact, so a parsed value must equal a table value to
            // select its year.
            if (fees::TkTable()[i].Value == tk) {
                entry = i;
                break;
            }
        }
    }
    m_TkCombo->setCurrentIndex(entry);
}

void Tkorvane0000::MoveControlBy(QWidget* control, int dx, int dy) {
    // The new position is limited by m_drag, which FormCreate computes from the window size.
    control->move(app::MoveControlBy(control->geometry(), dx, dy, m_drag));
}

void Tkorvane0000::EdProjectChange() {
    if (!m_EventsOn) return;
    // Only the first 100 characters are kept as the project title.
    m_ProjectTitle = m_EdProject->text().left(100);
}

void Tkorvane0000::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (m_EventsOn) FormResize();
}

bool Tkorvane0000::leaveProject() {
    // The current project is saved and true is returned, so every caller goes on with its command.
    SaveProject();
    return true;
}

void Tkorvane0000::FileOpenMenuClick(bool create) {
    if (!leaveProject()) return;
    FileDialogRequest request;
    if (create) {
        request.mode = FileDialogRequest::Mode::Create;
        request.title = PlainCaption(m_NewMenu);
    } else {
        request.mode = FileDialogRequest::Mode::Open;
        request.title = PlainCaption(m_OpenMenu);
    }
    request.defaultSuffix = m_DataExt;
    request.filter = FileFilter();
    request.folder = m_DataDir;
    // A new project needs a name of its own, not the open one's.
    if (!create) request.proposedName = FileNameNoExt(m_DataFileName);
    // The open file goes into the recent list before the dialog, whether or not the user then
    // picks a file.
    PushRecentFile();
    if (const std::optional<QString> chosen = m_services.chooseFile(this, request)) {
        m_DataDir = FolderOf(*chosen);
        m_DataFileName = *chosen;
        if (create) {
            // The new project's name is the chosen file's base name, without folder or extension,
            // cut to 120 characters.
            m_NewProjectName = QFileInfo(FileNameNoExt(*chosen)).fileName().left(120);
            // A new project starts from the latest τκ.
            ShowTk(fees::TkTable()[fees::kLatestTkEntry].Value);
            // NewProject runs before OpenProject. Opening a missing file creates it, so the new
            // project gets its file.
            NewProject();
        }
        OpenProject();
        UpdateCaption();
    }
    // Runs even when the dialog is cancelled, so the push above is stored.
    SaveRecentFiles();
}

void Tkorvane0000::ProjeckDataMenuClick() {
    SetProjectNames(EditProjectNames(this, m_services, m_ini, m_IniFileName, GetProjectNames()));
}

void Tkorvane0000::FileSaveMenuClick() {
    // A project that has no file yet gets one, as with Αποθήκευση Ως.
    if (m_DataFileName.isEmpty()) {
        saveAs();
        return;
    }
    SaveProject();
    SaveRecentFiles();
}

void Tkorvane0000::FileSaveAsMenuClick() {
    saveAs();
}

bool Tkorvane0000::saveAs() {
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::Save;
    request.title = PlainCaption(m_SaveAsMenu);
    request.defaultSuffix = m_DataExt;
    request.filter = FileFilter();
    request.folder = m_DataDir;
    request.proposedName = m_DataFileName;
    const QString oldDir = m_DataDir;
    const QString oldFile = m_DataFileName;
    bool written = false;
    if (const std::optional<QString> chosen = m_services.chooseFile(this, request)) {
        m_DataDir = FolderOf(*chosen);
        // The data extension is put on the name the user typed, so the project file and the recent
        // list use one form of the name.
        m_DataFileName = WithDataExtension(*chosen, m_DataExt);
        written = SaveProject();
    }
    // A copy written to a floppy disk leaves the project bound to its own file.
    if (IsFloppyFolder(m_DataDir)) {
        m_DataDir = oldDir;
        m_DataFileName = oldFile;
    }
    UpdateCaption();
    return written;
}

void Tkorvane0000::FileDeleteMenuClick() {
    // The open project is saved before the user picks a file to delete.
    SaveProject();
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::Open;
    request.title = PlainCaption(m_DeleteFilemenu);
    request.defaultSuffix = m_DataExt;
    request.filter = FileFilter();
    request.folder = m_DataDir;
    request.acceptLabel = QStringLiteral("&Διαγραφή");
    const std::optional<QString> chosen = m_services.chooseFile(this, request);
    if (!chosen) return;
    const QFileInfo target(*chosen);
    const bool isOpenFile =
        *chosen == m_DataFileName || (!m_DataFileName.isEmpty() && target.exists() &&
                                      target.canonicalFilePath() == QFileInfo(m_DataFileName).canonicalFilePath());
    if (isOpenFile) {
        m_services.message(this, common::MessageKind::Information,
                           QStringLiteral("Τα αρχεία χρησιμοποιούνται αυτή τη στιγμή\nΔεν μπορούν να διαγραφούν"));
        return;
    }
    if (m_services.confirm(
            this, QStringLiteral("Το αρχείο της μελέτης\n%1\nνα διαγραφεί;").arg(ui_common::ShownPath(*chosen)),
            QStringLiteral("&Διαγραφή"))) {
        std::error_code ec;
        // The error_code overload reports failure without throwing; the result is not shown to the
        // user.
        std::filesystem::remove(FilePath(*chosen), ec);
    }
}

void Tkorvane0000::FileOld0123MenuClick(int tag) {
    if (tag < 1 || tag > RecentFiles::kCount) return;
    // Recent entries are stored without extension; the full name is rebuilt from the entry and
    // m_DataExt.
    const QString name = m_recent.entry(tag - 1) + QLatin1Char('.') + m_DataExt;
    if (!QFileInfo(name).isFile()) {
        // Said once, and the entry goes: it would only fail again.
        m_services.message(this, common::MessageKind::Warning,
                           QStringLiteral("Το αρχείο δεν υπάρχει πια:\n%1\nΒγαίνει από τον κατάλογο των πρόσφατων.")
                               .arg(ui_common::ShownPath(name)));
        // The entry goes before leaveProject, so a missing file leaves the open project untouched.
        m_recent.remove(tag - 1);
        showRecentFiles();
        SaveRecentFiles();
        return;
    }
    if (!leaveProject()) return;
    m_DataFileName = name;
    // choose receives the 1-based tag and the name without extension.
    m_recent.choose(tag, FileNameNoExt(name));
    showRecentFiles();
    OpenProject();
    UpdateCaption();
    SaveRecentFiles();
}

void Tkorvane0000::UpdateProgramMenuClick() {
    // A project bound to its file is kept safe as before; one without a file is not
    // asked about here, the message below leaves the window as it is.
    if (!m_DataFileName.isEmpty()) FileSaveMenuClick();
    m_services.message(this, common::MessageKind::Information,
                       QStringLiteral("Οι νέες εκδόσεις του προγράμματος εγκαθίστανται από τη διαχείριση πακέτων "
                                      "του συστήματος (για παράδειγμα apt)."));
}

void Tkorvane0000::openProjectFile(const QString& fileName) {
    // An absolute path keeps m_DataDir and the recent list independent of the working directory.
    const QString path = QFileInfo(fileName).absoluteFilePath();
    // Opening creates a missing file (that is how Δημιουργία works); a mistyped name
    // on the command line must not leave an empty project behind.
    if (!QFileInfo(path).isFile()) {
        m_services.message(this, common::MessageKind::Error,
                           QString::fromStdString(fees::ReadErrorText(FilePath(path))));
        return;
    }
    if (!leaveProject()) return;
    PushRecentFile();
    m_DataDir = FolderOf(path);
    m_DataFileName = path;
    OpenProject();
    UpdateCaption();
    SaveRecentFiles();
}

void Tkorvane0000::exampleMenuClick() {
    // The example is copied into the MELETES folder and the copy is opened; an empty copy.path
    // means the copy failed and copy.error says why.
    const ExampleCopy copy = CopyExampleProject(m_exampleProject, m_folder.dir() / "MELETES");
    if (copy.path.empty()) {
        m_services.message(this, common::MessageKind::Error, QString::fromStdString(copy.error));
        return;
    }
    openProjectFile(PathText(copy.path));
}

QPrinter& Tkorvane0000::printer() {
    // Made when first needed: asking the system for its printers takes time.
    if (!m_printer) m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

void Tkorvane0000::setPrinterFont(const QString& name, int points) {
    m_printerFontName = name;
    m_printerFontPoints = points;
}

void Tkorvane0000::setReportSetupHandler(ui_common::ReportSetupHandler handler) {
    // Removes the earlier handler's connection to this window, so at most one handler runs per
    // click.
    m_ReportSetupMenu->disconnect(this);
    const bool enabled = static_cast<bool>(handler);
    if (enabled) {
        // The handler is moved into the lambda. The request carries the current printer font, and
        // the handler's changes to it are read back after it returns.
        connect(m_ReportSetupMenu, &QAction::triggered, this, [this, handler = std::move(handler)] {
            ui_common::ReportSetupRequest request;
            request.mainWindow = this;
            request.printUtilities = m_PrintUtilities.get();
            request.printer = &printer();
            request.programFolder = m_folder.dir();
            request.printerFontName = m_printerFontName;
            request.printerFontPoints = m_printerFontPoints;
            handler(request);
            setPrinterFont(request.printerFontName, request.printerFontPoints);
        });
    }
    m_ReportSetupMenu->setEnabled(enabled);
}

void Tkorvane0000::PriterMenuClick() {
    m_services.printerSetup(this, printer());
}

void Tkorvane0000::HelpUseMenuClick() {
    ui_common::SwitchHelpFile(QStringLiteral("KELTA717"));
    ui_common::ShowHelpTopic(QStringLiteral("PrgUse"));
}

void Tkorvane0000::HTMLHelpUseMenuClick() {
    ui_common::SwitchHelpFile(QStringLiteral("KELTA717"));
    if (ui_common::HelpSystem* help = ui_common::HelpSystem::installed()) help->showHelpContents();
}

void Tkorvane0000::FEKmenuClick() {
    openWebAddress(QUrl(QString::fromLatin1(kFekAddress)));
}

void Tkorvane0000::openWebAddress(const QUrl& url) {
    // openUrl returns false when no program could open the address; the user then gets the address
    // to open by hand.
    if (m_services.openUrl(url)) return;
    m_services.message(this, common::MessageKind::Warning,
                       QStringLiteral("Δεν βρέθηκε πρόγραμμα περιήγησης για να ανοίξει η διεύθυνση:\n%1\n"
                                      "Ανοίξτε την σε έναν φυλλομετρητή.")
                           .arg(url.toString()));
}

void Tkorvane0000::wwwkeltamenuClick() {
    // fromUserInput turns a bare host name into an http address, so a setting without a scheme
    // still passes the test below.
    const QUrl url = QUrl::fromUserInput(m_wwwAddress);
    // Only web addresses: the setting must not be able to start a program or open a local file.
    if (url.isValid() && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http")))
        openWebAddress(url);
}

QString Tkorvane0000::aboutText() const {
    // The program folder is shown in the form ShownPath gives, the same form the window title and
    // file messages use.
    return AboutBoxText(m_MainTitle, ui_common::ShownPath(PathText(m_folder.dir())));
}

void Tkorvane0000::AboutMenuClick() {
    m_services.about(this, QStringLiteral("Για το πρόγραμμα"), aboutText());
}

}  // namespace app

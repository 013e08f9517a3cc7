#include "ui_common/help_system.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

#include "ui_common/help_window.h"
#include "ui_common/qt_text.h"

// Resources of a static library must be registered by name, outside any namespace.
static void InitHelpResources() {
    static bool done = false;
    if (done) return;
    done = true;
    Q_INIT_RESOURCE(help);
}

namespace ui_common {
namespace {

QString& CurrentHelpFile() {
    static QString file;
    return file;
}

HelpSystem*& Installed() {
    static HelpSystem* system = nullptr;
    return system;
}

}  // namespace

QString ApplicationHelpFile() {
    return CurrentHelpFile();
}

void SetApplicationHelpFile(const QString& helpFile) {
    CurrentHelpFile() = helpFile;
}

QString BuiltInHelpFile(const QString& baseName) {
    InitHelpResources();
    const QString path = QStringLiteral(":/help/") + baseName.toUpper();
    return !baseName.isEmpty() && QFileInfo(path).isDir() ? path : QString();
}

HelpSystem::HelpSystem(std::filesystem::path programFolder) : m_programFolder(std::move(programFolder)) {
    InitHelpResources();
    if (!Installed()) Installed() = this;
}

HelpSystem::~HelpSystem() {
    if (Installed() == this) Installed() = nullptr;
    delete m_window.data();
}

HelpSystem* HelpSystem::installed() {
    return Installed();
}

QString HelpSystem::FindHelpFile(const QString& name) const {
    if (name.isEmpty()) return QString();
    // Only an absolute name is taken as it stands: a relative one would depend
    // on whatever folder the program was started from.
    const QFileInfo given(name);
    if (given.isAbsolute() && given.isDir()) return given.absoluteFilePath();
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.startsWith(QLatin1Char('.'))) {
        return QString();
    }
    const QString program = PathText(m_programFolder);
    const QStringList folders = {program, program + QStringLiteral("/HLP"), program + QStringLiteral("/fHLP"),
                                 program + QStringLiteral("/../HLPS/GRE")};
    for (const QString& folder : folders) {
        const QFileInfo candidate(QDir(folder).filePath(name));
        if (candidate.isDir()) return QDir::cleanPath(candidate.absoluteFilePath());
    }
    return QString();
}

QString HelpSystem::LocateHelpFile(const QString& baseName) const {
    QString found = FindHelpFile(baseName + QStringLiteral("GRE"));
    if (found.isEmpty()) found = FindHelpFile(baseName);
    if (found.isEmpty()) found = BuiltInHelpFile(baseName);
    // A set the program does not know still gets a name, so that showing a
    // topic of it says plainly that the help is missing.
    if (found.isEmpty()) found = QStringLiteral(":/help/") + baseName.toUpper();
    return found;
}

HelpWindow* HelpSystem::window() const {
    return m_window.data();
}

HelpWindow* HelpSystem::prepareWindow() {
    // While a modal dialog runs, only its own windows take input: the help
    // window then belongs to that dialog (and closes with it).
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == m_window.data()) modal = nullptr;
    if (!m_window) {
        m_window = new HelpWindow(modal);
        m_window->setProgramFolder(ShownPath(PathText(m_programFolder)));
    } else if (m_window->parentWidget() != modal) {
        const QByteArray geometry = m_window->saveGeometry();
        m_window->setParent(modal, m_window->windowFlags());
        m_window->restoreGeometry(geometry);
    }
    return m_window.data();
}

void HelpSystem::ShowHelpTopic(const QString& topic) {
    ShowHelpTopic(ApplicationHelpFile(), topic);
}

void HelpSystem::ShowHelpTopic(const QString& helpFile, const QString& topic) {
    HelpWindow* window = prepareWindow();
    window->showTopic(helpFile.isEmpty() ? LocateHelpFile(QStringLiteral("KELTA717")) : helpFile, topic);
    window->show();
    window->raise();
    window->activateWindow();
}

void HelpSystem::showHelpContents() {
    ShowHelpTopic(QStringLiteral("index"));
}

QString LocateHelpFile(const QString& baseName) {
    if (HelpSystem* system = HelpSystem::installed()) return system->LocateHelpFile(baseName);
    const QString builtIn = BuiltInHelpFile(baseName);
    return builtIn.isEmpty() ? QStringLiteral(":/help/") + baseName.toUpper() : builtIn;
}

QString SwitchHelpFile(const QString& baseName) {
    const QString previous = ApplicationHelpFile();
    SetApplicationHelpFile(LocateHelpFile(baseName));
    return previous;
}

void ShowHelpTopic(const QString& topic) {
    if (HelpSystem* system = HelpSystem::installed()) system->ShowHelpTopic(topic);
}

}  // namespace ui_common

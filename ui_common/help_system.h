#pragma once
// Help: sets of HTML pages, one page per topic name, shown in the program's
// own help window (text browser, back and forward, index of topics).
//
// A help set is named by its base name: "KELTA717" for the program,
// "KELTA521" for the report utilities. The program carries both sets inside
// itself; a folder named like the set (base name + "GRE", or the base name
// alone) in the program's folder, its "HLP" or "fHLP" subfolder, or
// "../HLPS/GRE" beside it takes their place, so that pages can be updated
// without a new program.
//
// The application's help file is the one set in force, like the toolkit's
// application-wide help file: a dialog switches it while it is open and its
// form base puts the previous one back when the dialog is destroyed.
#include <QPointer>
#include <QString>
#include <filesystem>

class QWidget;

namespace ui_common {

class HelpWindow;

QString ApplicationHelpFile();
void SetApplicationHelpFile(const QString& helpFile);

// The carried set of a base name, ":/help/KELTA717"; empty for a name the
// program does not carry.
QString BuiltInHelpFile(const QString& baseName);

// The help system of the program. The program makes one at start, after the
// QApplication; while it lives, the free functions below use it.
class HelpSystem {
public:
    explicit HelpSystem(std::filesystem::path programFolder);
    ~HelpSystem();
    HelpSystem(const HelpSystem&) = delete;
    HelpSystem& operator=(const HelpSystem&) = delete;

    static HelpSystem* installed();

    // A folder of help pages named name: the name itself when it is an absolute
    // path to one, else the first found in the program's folder, its "HLP" and
    // "fHLP" subfolders and "../HLPS/GRE"; empty when there is none.
    QString FindHelpFile(const QString& name) const;
    // FindHelpFile of base + "GRE", then of base; else the carried set.
    QString LocateHelpFile(const QString& baseName) const;

    // Opens the topic of the application's help file in the help window; a
    // topic that is not there shows a message saying so, with the index.
    void ShowHelpTopic(const QString& topic);
    void ShowHelpTopic(const QString& helpFile, const QString& topic);
    // The contents page of the application's help file.
    void showHelpContents();

    // The help window, once a topic was shown (it may have been closed by the user).
    HelpWindow* window() const;

private:
    HelpWindow* prepareWindow();

    std::filesystem::path m_programFolder;
    QPointer<HelpWindow> m_window;
};

// The installed help system's lookup; the carried set when there is none.
QString LocateHelpFile(const QString& baseName);
// Makes LocateHelpFile(baseName) the application's help file; returns the one before.
QString SwitchHelpFile(const QString& baseName);
// Shows a topic of the application's help file (nothing without a help system).
void ShowHelpTopic(const QString& topic);

}  // namespace ui_common

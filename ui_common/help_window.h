#pragma once
// The program's help window: the pages of one help set in a text browser, with
// back, forward, the contents page and an index of every topic of the set.
#include <QString>
#include <QWidget>

class QLabel;
class QListWidget;
class QTextBrowser;
class QToolButton;

namespace ui_common {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the topic's page of the help set (a folder of pages); false, with a
    // page that says the topic is missing, when the set has no such page.
    bool showTopic(const QString& helpFile, const QString& topic);

    // The page file of a topic in a help set (case does not matter); empty when
    // there is none or the name is no plain topic name.
    static QString topicPage(const QString& helpFile, const QString& topic);

    // The program's folder as the pages name it where they write @PROGRAM_FOLDER@:
    // the one this run uses (beside the executable, the user's data folder or the
    // one given on the command line).
    void setProgramFolder(const QString& shownPath);
    // The marker in the pages.
    static QString programFolderMark() { return QStringLiteral("@PROGRAM_FOLDER@"); }

    const QString& helpFile() const { return m_helpFile; }
    // The topic shown, empty while the missing-topic message is shown.
    QString currentTopic() const;
    QTextBrowser* browser() const { return m_browser; }
    QListWidget* index() const { return m_index; }
    QToolButton* backButton() const { return m_back; }
    QToolButton* forwardButton() const { return m_forward; }
    QToolButton* contentsButton() const { return m_contents; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fillIndex();
    void showMissing(const QString& topic);
    void sourceChanged();

    QString m_helpFile;
    QTextBrowser* m_browser = nullptr;
    QListWidget* m_index = nullptr;
    QToolButton* m_back = nullptr;
    QToolButton* m_forward = nullptr;
    QToolButton* m_contents = nullptr;
    bool m_placed = false;
};

}  // namespace ui_common

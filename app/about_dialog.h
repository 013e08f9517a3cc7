#pragma once
// The about box: the program's icon beside its name, what it is, its version and
// licence, the regulation texts its fees follow, and where it keeps its files.
#include <QDialog>
#include <QString>

namespace app {

// The text of the about box. mainTitle: the main window's title text; programFolder:
// the folder of the settings and parameter files.
QString AboutBoxText(const QString& mainTitle, const QString& programFolder);

class AboutDialog : public QDialog {
    Q_OBJECT

public:
    AboutDialog(QWidget* parent, const QString& title, const QString& text);
};

}  // namespace app

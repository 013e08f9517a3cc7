#pragma once
// TPrintTest: prints one sample line with the Greek alphabet for each font the
// user selects, so that the user sees which fonts the printer reproduces before
// choosing the report font.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <vector>

#include "report_ui/setup_environment.h"
#include "ui_common/form_close_help.h"

class QPainter;
class QPrinter;

namespace report_ui {

class RadioGroup;

// One printed sample line: the font and the top of its line in device units.
struct FontSampleLine {
    QString font;
    int y = 0;
};

// Draws the samples of the fonts from the top of the page down, at 10 points,
// x = 20 and y from 10 device units, each line 1.2 line heights below the one
// before; a line that would cross the page's end (pageHeight, device units) and
// every line after it are left out. Gives the lines drawn.
std::vector<FontSampleLine> PrintFontSamples(QPainter& painter, const QStringList& fonts, int pageHeight);

// The text of a sample line.
QString FontSampleText(const QString& font);

class TPrintTest : public ui_common::TFormCloseHelp {
    Q_OBJECT
public:
    TPrintTest(QWidget* owner, const SetupEnvironment& environment);

    QLabel* Label1() const { return m_Label1; }
    QListWidget* ListBox1() const { return m_ListBox1; }
    RadioGroup* RadioGroup1() const { return m_RadioGroup1; }
    QPushButton* PrintBtn() const { return m_PrintBtn; }

    // Fills the list with the screen's (0) or the printer's (1) fonts; the selection is lost.
    void RadioGroup1Click(int index);
    // The selected fonts, top to bottom, without the symbol font "Fences".
    QStringList FontsToPrint() const;
    void PrintBtnClick();

protected:
    void FormCreate() override;
    void SetCaptions() override;
    void layoutPanels() override;

private:
    SetupEnvironment m_environment;
    QLabel* m_Label1 = nullptr;
    QListWidget* m_ListBox1 = nullptr;
    RadioGroup* m_RadioGroup1 = nullptr;
    QPushButton* m_PrintBtn = nullptr;
};

// Sets a printer up for a print of the setup dialogs: the program's printer with its
// page, or, where no printer is installed, a PDF file the user names. False when
// there is nothing to print on (the user was told, or cancelled).
bool PrepareSetupPrinter(QWidget* parent, const SetupEnvironment& environment, QPrinter& printer,
                         const QString& pdfName);

}  // namespace report_ui

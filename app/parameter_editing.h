#pragma once
// What the three parameter editors share besides their base form: the editing of
// their table (a ParameterEditor), the parameter file they write, the reset button
// with its question, and the status line that says what the last edited cell
// reads as.
#include <QString>
#include <filesystem>
#include <functional>
#include <vector>

#include "app/parameter_grid_view.h"
#include "app/parameter_sheet.h"

class QLabel;
class QPushButton;
class QWidget;

namespace app {

class ParameterEditing {
public:
    // Writes the table to the parameter file; shows its own message on failure.
    using SaveTable = std::function<void(const std::filesystem::path& file)>;

    QPushButton* ResetBtn() const { return m_resetBtn; }
    QLabel* StatusLine() const { return m_statusLine; }
    // A value was changed or reset since the dialog opened.
    bool Changed() const { return m_editor.Changed(); }

    // The parameter file to write; set by the main window before the dialog is shown.
    const QString& ParamFileName() const { return m_paramFileName; }
    void setParamFileName(const QString& name) { m_paramFileName = name; }

    // Replaces the message box of the reset question (tests answer it themselves).
    void setResetQuestion(ResetQuestion question) { m_question = std::move(question); }

protected:
    ParameterEditing(ParameterEditor editor, SaveTable save);
    ~ParameterEditing() = default;

    // The reset button in the bottom bar (at 16, 10, 175 x 25) and the status line
    // in the upper panel; the dialog places the status line.
    void makeControls(QWidget* bottomBar, QWidget* upperPanel);
    void setResetCaption();
    // Shows what a grid reports of its cells.
    void followStatus(ParameterGridView* grid);
    // The reset question; on OK the built-in values go into the table. True then.
    bool confirmReset(QWidget* parent);
    // Reads the grids (one per sheet) into the table; writes the file when something changed.
    void storeGrids(const std::vector<GridTexts>& grids);

    ParameterEditor m_editor;

private:
    SaveTable m_save;
    QString m_paramFileName;
    ResetQuestion m_question = AskResetQuestion;
    QPushButton* m_resetBtn = nullptr;
    QLabel* m_statusLine = nullptr;
};

}  // namespace app

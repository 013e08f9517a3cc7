#pragma once
// What the three parameter editors share besides their base form: the editing of
// their table (a ParameterEditor), the parameter file they write, the reset button
// with its question, the status line that says what the last edited cell reads
// as, the note of the use table's editors once a value changed, and the refusal
// to close while a cell holds no number.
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
    // Hidden until a value changes; only the use table's editors show it.
    QLabel* NoteLine() const { return m_noteLine; }
    // A value was changed or reset since the dialog opened.
    bool Changed() const { return m_editor.Changed(); }

    // The parameter file to write; set by the main window before the dialog is shown.
    const QString& ParamFileName() const { return m_paramFileName; }
    void setParamFileName(const QString& name) { m_paramFileName = name; }

    // Replaces the message box of the reset question (tests answer it themselves).
    void setResetQuestion(ResetQuestion question) { m_question = std::move(question); }
    // Replaces the message box that refuses to close on a cell that is no number.
    using Refusal = std::function<void(QWidget* parent, const QString& text)>;
    void setRefusal(Refusal refusal) { m_refusal = std::move(refusal); }

protected:
    ParameterEditing(ParameterEditor editor, SaveTable save);
    ~ParameterEditing() = default;

    // The reset button in the bottom bar (at 16, 10, 175 x 25) and the status line
    // in the upper panel; the dialog places the status line.
    void makeControls(QWidget* bottomBar, QWidget* upperPanel);
    void setResetCaption();
    // Shows what a grid reports of its cells; with a change note, shows the note
    // once a cell takes a value other than the table's.
    void followStatus(ParameterGridView* grid);
    // The note the use table's editors show after a change (their values reach only
    // buildings made afterwards, unless the user passes them on when the dialog closes).
    void setChangeNote(const QString& note) { m_changeNote = note; }
    // Before the dialog closes: a cell that is no number is not stored; the user is
    // told so and the dialog stays open on that cell. True when every cell is a number.
    bool readyToClose(const std::vector<ParameterGridView*>& grids, QWidget* parent);
    // The reset question; on OK the built-in values go into the table. True then.
    bool confirmReset(QWidget* parent);
    // Reads the grids (one per sheet) into the table; writes the file when something changed.
    void storeGrids(const std::vector<GridTexts>& grids);
    // The note line has just been shown: the dialog makes room for it.
    virtual void noteShown() {}

    ParameterEditor m_editor;

private:
    SaveTable m_save;
    QString m_paramFileName;
    void showChangeNote();

    ResetQuestion m_question = AskResetQuestion;
    Refusal m_refusal;
    QString m_changeNote;
    QPushButton* m_resetBtn = nullptr;
    QLabel* m_statusLine = nullptr;
    QLabel* m_noteLine = nullptr;
};

}  // namespace app

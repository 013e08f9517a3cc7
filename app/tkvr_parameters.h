#pragma once
// TkvrParameters: the grid editor of the use table, base of the editors of the
// architectural and structural coefficients (TkvrParametersA) and of the
// installation percentages (TkvrParametersE).
//
// The grid is filled when the dialog is created; the use table takes the grid's
// values, and the uses parameter file is written when something changed, when
// the dialog is destroyed. There is no Cancel: closing keeps every edit. The reset
// button puts the built-in values into the table at once.
#include <QString>
#include <memory>

#include "app/form_close_help_love.h"
#include "app/parameter_grid_view.h"
#include "app/parameter_sheet.h"

class QLabel;

namespace common {
class MessageSink;
}

namespace app {

class TkvrParameters : public TFormCloseHelpLove {
    Q_OBJECT
public:
    // The table and the sink must outlive the dialog; the sink shows a failed save.
    TkvrParameters(QWidget* owner, fees::RegulationTables& tables, common::MessageSink& sink, ParameterEditor editor);

    ParameterGridView* mGrid() const { return m_grid.get(); }
    QPushButton* ResetBtn() const { return m_resetBtn; }
    // The line under the grid that says what the last edited cell reads as.
    QLabel* StatusLine() const { return m_statusLine; }
    bool Changed() const { return m_editor.Changed(); }

    // The parameter file to write; set by the main window before the dialog is shown.
    const QString& ParamFileName() const { return m_paramFileName; }
    void setParamFileName(const QString& name) { m_paramFileName = name; }

    // Replaces the message box of the reset question (tests answer it themselves).
    void setResetQuestion(ResetQuestion question) { m_question = std::move(question); }
    void ResetBtnClick();

protected:
    // Fills the grid from the table; the editors size its columns.
    virtual void FillGrid();
    // Reads the grid into the table and writes the parameter file when something changed.
    virtual void StoreGrid();

    void CreateHook() override;
    void DestroyHook() override;
    void layoutPanels() override;

    ParameterEditor m_editor;

private:
    fees::RegulationTables& m_tables;
    common::MessageSink& m_sink;
    QString m_paramFileName;
    ResetQuestion m_question = AskResetQuestion;
    // Made after the editor, whose sheet it shows.
    std::unique_ptr<ParameterGridView> m_grid;
    QPushButton* m_resetBtn = nullptr;
    QLabel* m_statusLine = nullptr;
};

}  // namespace app

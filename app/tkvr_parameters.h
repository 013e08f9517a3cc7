#pragma once
// TkvrParameters: the grid editor of the use table, base of the editors of the
// architectural and structural coefficients (TkvrParametersA) and of the
// installation percentages (TkvrParametersE).
//
// The grid is filled when the dialog is created; the use table takes the grid's
// values, and the uses parameter file is written when something changed, when
// the dialog is destroyed. There is no Cancel: closing keeps every edit, and waits
// while a cell is no number. The reset button puts the built-in values into the
// table at once. The values reach the buildings made afterwards, which a note says
// once one changed.
#include <memory>

#include "app/parameter_editing.h"
#include "ui_common/form_close_help_love.h"

namespace common {
class MessageSink;
}

namespace app {

class TkvrParameters : public ui_common::TFormCloseHelpLove, public ParameterEditing {
    Q_OBJECT
public:
    // The table and the sink must outlive the dialog; the sink shows a failed save.
    TkvrParameters(QWidget* owner, fees::RegulationTables& tables, common::MessageSink& sink, ParameterEditor editor);

    ParameterGridView* mGrid() const { return m_grid.get(); }
    void ResetBtnClick();
    // OK and closing wait while a cell is no number.
    void done(int result) override;

protected:
    // Fills the grid from the table; the editors size its columns.
    virtual void FillGrid();
    // Reads the grid into the table and writes the parameter file when something changed.
    virtual void StoreGrid();

    void CreateHook() override;
    void DestroyHook() override;
    void layoutPanels() override;
    void noteShown() override { layoutPanels(); }

private:
    // Made after the editor, whose sheet it shows.
    std::unique_ptr<ParameterGridView> m_grid;
};

}  // namespace app

#pragma once
// TkvrParametersKM: the κ and μ coefficients of the three study groups ("κ και μ
// αμοιβών"): architectural categories I..V (GrArx), structural I..IV (GrStat) and
// installations I..IV (GrEgk). The category V pairs of the structural and
// installation groups are not shown and stay as they are.
//
// Like the use table's editors: filled at creation, read back and the κμ file
// written (when something changed) at destruction; reset at once on OK.
#include <array>
#include <memory>

#include "app/parameter_editing.h"
#include "ui_common/form_close_help.h"

class QLabel;

namespace common {
class MessageSink;
}

namespace app {

class TkvrParametersKM : public ui_common::TFormCloseHelp, public ParameterEditing {
    Q_OBJECT
public:
    TkvrParametersKM(QWidget* owner, fees::RegulationTables& tables, common::MessageSink& sink);

    QLabel* Label1() const { return m_labels[0]; }
    QLabel* Label2() const { return m_labels[1]; }
    QLabel* Label3() const { return m_labels[2]; }
    ParameterGridView* GrArx() const { return m_grids[0].get(); }
    ParameterGridView* GrStat() const { return m_grids[1].get(); }
    ParameterGridView* GrEgk() const { return m_grids[2].get(); }
    void ResetBtnClick();
    // OK and closing wait while a cell is no number.
    void done(int result) override;

protected:
    void CreateHook() override;
    void DestroyHook() override;
    void SetCaptions() override;

private:
    void FillGrids();

    std::array<QLabel*, 3> m_labels{};
    std::array<std::unique_ptr<ParameterGridView>, 3> m_grids;
};

}  // namespace app

#pragma once
// TkvrParametersKM: the κ and μ coefficients of the three study groups ("κ και μ
// αμοιβών"): architectural categories I..V (GrArx), structural I..IV (GrStat) and
// installations I..IV (GrEgk). The category V pairs of the structural and
// installation groups are not shown and stay as they are.
//
// Like the use table's editors: filled at creation, read back and the κμ file
// written (when something changed) at destruction; reset at once on OK.
#include <QString>
#include <array>
#include <memory>

#include "app/form_close_help.h"
#include "app/parameter_grid_view.h"
#include "app/parameter_sheet.h"

class QLabel;

namespace common {
class MessageSink;
}

namespace app {

class TkvrParametersKM : public TFormCloseHelp {
    Q_OBJECT
public:
    TkvrParametersKM(QWidget* owner, fees::RegulationTables& tables, common::MessageSink& sink);

    QLabel* Label1() const { return m_labels[0]; }
    QLabel* Label2() const { return m_labels[1]; }
    QLabel* Label3() const { return m_labels[2]; }
    ParameterGridView* GrArx() const { return m_grids[0].get(); }
    ParameterGridView* GrStat() const { return m_grids[1].get(); }
    ParameterGridView* GrEgk() const { return m_grids[2].get(); }
    QPushButton* ResetBtn() const { return m_resetBtn; }
    QLabel* StatusLine() const { return m_statusLine; }
    bool Changed() const { return m_editor.Changed(); }

    const QString& ParamFileName() const { return m_paramFileName; }
    void setParamFileName(const QString& name) { m_paramFileName = name; }

    void setResetQuestion(ResetQuestion question) { m_question = std::move(question); }
    void ResetBtnClick();

protected:
    void CreateHook() override;
    void DestroyHook() override;
    void SetCaptions() override;

private:
    void FillGrids();

    ParameterEditor m_editor;
    fees::RegulationTables& m_tables;
    common::MessageSink& m_sink;
    QString m_paramFileName;
    ResetQuestion m_question = AskResetQuestion;
    std::array<QLabel*, 3> m_labels{};
    std::array<std::unique_ptr<ParameterGridView>, 3> m_grids;
    QPushButton* m_resetBtn = nullptr;
    QLabel* m_statusLine = nullptr;
};

}  // namespace app

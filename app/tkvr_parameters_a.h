#pragma once
// TkvrParametersA: ΣΒν, ΣΑ and Σστ of the 51 uses ("ΑΡΧΙΤΕΚΤΟΝΙΚΕΣ ΚΑΙ ΣΤΑΤΙΚΕΣ ΜΕΛΕΤΕΣ").
#include "app/tkvr_parameters.h"

namespace app {

class TkvrParametersA : public TkvrParameters {
    Q_OBJECT
public:
    TkvrParametersA(QWidget* owner, fees::RegulationTables& tables, common::MessageSink& sink);

protected:
    void FillGrid() override;
    void CreateHook() override;
    void SetCaptions() override;
};

}  // namespace app

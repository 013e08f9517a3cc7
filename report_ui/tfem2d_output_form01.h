#pragma once
// TFem2DOutputForm01: the output window of the program's reports. It puts the
// program's help in force while it is open and prepares the text area for a
// whole report in the printer's font.
#include "report_ui/tfem_output_form00.h"

namespace report_ui {

class TFem2DOutputForm01 : public TFemOutputForm00 {
    Q_OBJECT
public:
    static inline const char* const kHelpName = "KELTA717";

    using TFemOutputForm00::TFemOutputForm00;

protected:
    void FormCreate() override;
};

}  // namespace report_ui

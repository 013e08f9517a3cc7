#include "report_ui/tfem2d_output_form01.h"

#include "report/qt/rich_text_view.h"
#include "ui_common/help_system.h"

namespace report_ui {

void TFem2DOutputForm01::FormCreate() {
    TFemOutputForm00::FormCreate();
    // The form base puts the previous help back when the window is destroyed.
    ui_common::SwitchHelpFile(QString::fromLatin1(kHelpName));
    // The text box has no length limit of its own; the report's text is written
    // in Unicode, so no character set needs choosing.
    OutMemo()->setFont(environment().printerFont);
    OutMemo()->clearContent();
}

}  // namespace report_ui

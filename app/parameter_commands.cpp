#include "app/parameter_commands.h"

#include "app/teoro_set.h"
#include "app/tkvr_parameters_a.h"
#include "app/tkvr_parameters_e.h"
#include "app/tkvr_parameters_km.h"
#include "app/tkvr_prj_data.h"
#include "app/window_services.h"

namespace app {
namespace {

// Created, given its file, run; destroyed on return, which stores its grids.
template <class Dialog>
void EditParameters(QWidget* owner, WindowServices& services, fees::RegulationTables& tables, common::MessageSink& sink,
                    const QString& file) {
    ui_common::FormPtr<Dialog> dialog = ui_common::TSaveIniForm::CreateAt<Dialog>(owner, 0, 0, tables, sink);
    dialog->setParamFileName(file);
    services.runDialog(*dialog);
}

}  // namespace

void EditArchitecturalParameters(QWidget* owner, WindowServices& services, fees::RegulationTables& tables,
                                 common::MessageSink& sink, const QString& setFile) {
    EditParameters<TkvrParametersA>(owner, services, tables, sink, setFile);
}

void EditInstallationParameters(QWidget* owner, WindowServices& services, fees::RegulationTables& tables,
                                common::MessageSink& sink, const QString& setFile) {
    EditParameters<TkvrParametersE>(owner, services, tables, sink, setFile);
}

void EditKmParameters(QWidget* owner, WindowServices& services, fees::RegulationTables& tables,
                      common::MessageSink& sink, const QString& kmdFile) {
    EditParameters<TkvrParametersKM>(owner, services, tables, sink, kmdFile);
}

int ChooseEuroIndex(QWidget* owner, WindowServices& services, int euroIndex) {
    ui_common::FormPtr<TEoroSet> dialog = ui_common::TSaveIniForm::CreateAt<TEoroSet>(owner, 0, 0);
    dialog->SetIndex(euroIndex);
    services.runDialog(*dialog);
    return dialog->GetIndex();
}

std::array<std::string, 9> EditProjectNames(QWidget* owner, WindowServices& services, const common::IniStore& ini,
                                            const QString& iniFile, const std::array<std::string, 9>& names) {
    ui_common::FormPtr<TkvrPrjData> dialog = ui_common::TSaveIniForm::CreateAt<TkvrPrjData>(owner, 0, 0, ini);
    dialog->setSettingsFile(iniFile);
    dialog->SetTexts(names);
    services.runDialog(*dialog);
    return dialog->GetTexts();
}

}  // namespace app

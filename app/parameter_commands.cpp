#include "app/parameter_commands.h"

#include "app/teoro_set.h"
#include "app/tkvr_parameters_a.h"
#include "app/tkvr_parameters_e.h"
#include "app/tkvr_parameters_km.h"
#include "app/tkvr_prj_data.h"
#include "app/window_services.h"
#include "fees/project0.h"

namespace app {
namespace {

// Created, given its file, run; destroyed on return, which stores its grids when
// closed with OK. Άκυρο (or Esc) leaves the tables as they were, a reset included.
// True when a value was changed or reset and kept.
template <class Dialog>
bool EditParameters(QWidget* owner, WindowServices& services, fees::RegulationTables& tables, common::MessageSink& sink,
                    const QString& file) {
    const fees::RegulationTables before = tables;
    ui_common::FormPtr<Dialog> dialog = ui_common::TSaveIniForm::CreateAt<Dialog>(owner, 0, 0, tables, sink);
    dialog->setParamFileName(file);
    services.runDialog(*dialog);
    const bool kept = !dialog->Cancelled();
    dialog->FormDestroy();
    if (!kept) tables = before;
    return kept && dialog->Changed();
}

// A changed use table reaches the buildings made afterwards; those of the open
// project take it only when the user says so.
void OfferUseValues(QWidget* owner, WindowServices& services, fees::TkvrPROJECT0& project) {
    if (project.UseValuesDifferFromTable() && services.askYesNo(owner, UseValuesQuestion()))
        project.TakeUseValuesFromTable();
}

}  // namespace

QString UseValuesQuestion() {
    return QStringLiteral(
        "Οι νέες τιμές του πίνακα χρήσεων ισχύουν για τα κτίρια που θα προστεθούν στο εξής.\n\n"
        "Να πάρουν τις νέες τιμές και τα κτίρια του ανοιχτού έργου;");
}

void EditArchitecturalParameters(QWidget* owner, WindowServices& services, fees::RegulationTables& tables,
                                 common::MessageSink& sink, const QString& setFile, fees::TkvrPROJECT0& project) {
    if (EditParameters<TkvrParametersA>(owner, services, tables, sink, setFile))
        OfferUseValues(owner, services, project);
}

void EditInstallationParameters(QWidget* owner, WindowServices& services, fees::RegulationTables& tables,
                                common::MessageSink& sink, const QString& setFile, fees::TkvrPROJECT0& project) {
    if (EditParameters<TkvrParametersE>(owner, services, tables, sink, setFile))
        OfferUseValues(owner, services, project);
}

void EditKmParameters(QWidget* owner, WindowServices& services, fees::RegulationTables& tables,
                      common::MessageSink& sink, const QString& kmdFile) {
    EditParameters<TkvrParametersKM>(owner, services, tables, sink, kmdFile);
}

int ChooseEuroIndex(QWidget* owner, WindowServices& services, int euroIndex) {
    ui_common::FormPtr<TEoroSet> dialog = ui_common::TSaveIniForm::CreateAt<TEoroSet>(owner, 0, 0);
    dialog->SetIndex(euroIndex);
    services.runDialog(*dialog);
    return dialog->Cancelled() ? euroIndex : dialog->GetIndex();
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

#pragma once
// The main window's commands that open the parameter and project-name dialogs:
// each dialog is created over the main window, given what it edits, run modally
// through the window's services and destroyed, which brings its values into the
// tables and writes their parameter files.
#include <QString>
#include <array>
#include <string>

class QWidget;

namespace common {
class IniStore;
class MessageSink;
}  // namespace common

namespace fees {
class RegulationTables;
class TkvrPROJECT0;
}  // namespace fees

namespace app {

class WindowServices;

// ΣΒν, ΣΑ and Σστ of the use table; setFile: the uses parameter file. After a
// change the user is asked whether the open project's buildings take the new
// values too (new buildings always do).
void EditArchitecturalParameters(QWidget* owner, WindowServices& services, fees::RegulationTables& tables,
                                 common::MessageSink& sink, const QString& setFile, fees::TkvrPROJECT0& project);
// The installation percentages of the use table; asks as above.
void EditInstallationParameters(QWidget* owner, WindowServices& services, fees::RegulationTables& tables,
                                common::MessageSink& sink, const QString& setFile, fees::TkvrPROJECT0& project);
// The question after a change of the use table.
QString UseValuesQuestion();
// κ and μ; kmdFile: the κμ parameter file.
void EditKmParameters(QWidget* owner, WindowServices& services, fees::RegulationTables& tables,
                      common::MessageSink& sink, const QString& kmdFile);
// The currency text index the user chose, starting from euroIndex.
int ChooseEuroIndex(QWidget* owner, WindowServices& services, int euroIndex);
// The nine project-name texts (cp1253) as the user left them; iniFile: the
// settings file that keeps the office and address defaults.
std::array<std::string, 9> EditProjectNames(QWidget* owner, WindowServices& services, const common::IniStore& ini,
                                            const QString& iniFile, const std::array<std::string, 9>& names);

}  // namespace app

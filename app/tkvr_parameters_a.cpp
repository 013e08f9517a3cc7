#include "app/tkvr_parameters_a.h"

#include <algorithm>

#include "ui_common/help_system.h"

namespace app {

TkvrParametersA::TkvrParametersA(QWidget* owner, fees::RegulationTables& tables, common::MessageSink& sink)
    : TkvrParameters(owner, tables, sink, UseEditorA(tables)) {
    setObjectName(QStringLiteral("kvrParametersA"));
}

void TkvrParametersA::CreateHook() {
    TkvrParameters::CreateHook();
    setHelpTopic(QStringLiteral("Parameters"));
    setLegislationTopic(QStringLiteral("P130"));
    mGrid()->setAccessibleName(QStringLiteral("ΣΒν, ΣΑ και Σστ των χρήσεων"));
}

void TkvrParametersA::SetCaptions() {
    setWindowTitle(QStringLiteral("ΑΡΧΙΤΕΚΤΟΝΙΚΕΣ ΚΑΙ ΣΤΑΤΙΚΕΣ ΜΕΛΕΤΕΣ"));
}

void TkvrParametersA::FillGrid() {
    TkvrParameters::FillGrid();
    // Three number columns as wide as ten digits; the names take the rest, and
    // never less than the longest name needs.
    const int w = mGrid()->TextColumnWidth(QStringLiteral("0000000000"));
    for (int c = 1; c <= 3; ++c) mGrid()->SetNumberColumnWidth(c, w);
    mGrid()->SetNameColumnWidth(std::max(mGrid()->ClientWidth() - 3 * w - 4 - 10, mGrid()->NameWidth()));
}

}  // namespace app

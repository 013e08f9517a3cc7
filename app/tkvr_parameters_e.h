#pragma once
// TkvrParametersE: the 20 installation percentages ΣΗΜ of the 51 uses ("ΜΕΛΕΤΗ
// ΕΓΚΑΤΑΣΤΑΣΕΩΝ, ΣΥΝΤΕΛΕΣΤΕΣ ΣΗΜ %"), with a panel over the grid (PanelInfogr)
// that names the installation study of each column number (infoGr).
#include "app/tkvr_parameters.h"

class QFrame;
class QTableWidget;

namespace app {

class TkvrParametersE : public TkvrParameters {
    Q_OBJECT
public:
    TkvrParametersE(QWidget* owner, fees::RegulationTables& tables, common::MessageSink& sink);

    QFrame* PanelInfogr() const { return m_panelInfogr; }
    QTableWidget* infoGr() const { return m_infoGr; }

protected:
    void FillGrid() override;
    void CreateHook() override;
    void SetCaptions() override;

private:
    void FillInfoGrid();
    void PlaceInfoPanel();
    QRect InfoPanelPlace() const;
    // The widest of the names (as a column width) of the rows now shown beside the panel.
    int WidestNameBesidePanel() const;

    QFrame* m_panelInfogr = nullptr;
    QTableWidget* m_infoGr = nullptr;
};

}  // namespace app

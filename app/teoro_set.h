#pragma once
// TEoroSet: the choice of the currency text of the report ("Σύμβολο Ευρώ"): a
// radio group with the four currency texts, "€", "E", "Euro" and "Ευρώ".
#include "ui_common/form_close_help.h"

class QButtonGroup;
class QGroupBox;
class QRadioButton;

namespace app {

class TEoroSet : public ui_common::TFormCloseHelp {
    Q_OBJECT
public:
    explicit TEoroSet(QWidget* owner);

    QGroupBox* RdG() const { return m_rdG; }
    QRadioButton* Item(int index) const;

    // Selects item i; an index outside 0..3 selects item 0, the text the report prints for it.
    void SetIndex(int index);
    // The selected item's index.
    int GetIndex() const;

protected:
    void CreateHook() override;
    void SetCaptions() override;
    void layoutPanels() override;

private:
    QGroupBox* m_rdG = nullptr;
    QButtonGroup* m_buttons = nullptr;
};

}  // namespace app

#pragma once
// TFormCloseHelpLove: TFormCloseHelp with a sizeable frame and a third button,
// the legislation button "Νομ/σία" (LoveBtn), for the parameter dialogs.
#include "ui_common/form_close_help.h"

namespace ui_common {

class TFormCloseHelpLove : public TFormCloseHelp {
    Q_OBJECT
public:
    explicit TFormCloseHelpLove(QWidget* owner = nullptr);

    QPushButton* LoveBtn() const { return m_loveBtn; }
    // Connects the legislation button to a topic of the help file in force.
    void setLegislationTopic(const QString& topic);

protected:
    void FormCreate() override;

private:
    QPushButton* m_loveBtn = nullptr;
    QMetaObject::Connection m_loveConnection;
};

}  // namespace ui_common

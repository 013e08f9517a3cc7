#pragma once
// TFormOKCancelHelp: the bottom bar holds, at its right end (Panel3), "OK"
// (accepts), "Άκυρο" (rejects) and "Βοήθεια". The help button does nothing
// here: each dialog connects it to its own topic.
#include <QPushButton>

#include "ui_common/form_empty.h"

namespace ui_common {

class TFormOKCancelHelp : public TFormEmpty {
    Q_OBJECT
public:
    explicit TFormOKCancelHelp(QWidget* owner = nullptr);

    // CreateAt(owner, 0, 0), then, with hideHelp, HideHelpButton.
    template <class T, class... Args>
    static FormPtr<T> CreateDialog(QWidget* owner, bool hideHelp, Args&&... args) {
        FormPtr<T> form = CreateAt<T>(owner, 0, 0, std::forward<Args>(args)...);
        if (hideHelp) form->HideHelpButton();
        return form;
    }

    QFrame* Panel3() const { return m_panel3; }
    QPushButton* OKBtn() const { return m_okBtn; }
    QPushButton* CancelBtn() const { return m_cancelBtn; }
    QPushButton* HelpBtn() const { return m_helpBtn; }

    // Hides the help button; Άκυρο moves to 2 pixels from Panel3's right edge
    // and OK to 1 pixel left of it.
    void HideHelpButton();
    void setHelpTopic(const QString& topic);

protected:
    void FormCreate() override;
    void layoutPanels() override;
    void OKBtnClick();

private:
    QFrame* m_panel3 = nullptr;
    QPushButton* m_okBtn = nullptr;
    QPushButton* m_cancelBtn = nullptr;
    QPushButton* m_helpBtn = nullptr;
    QMetaObject::Connection m_helpConnection;
};

}  // namespace ui_common

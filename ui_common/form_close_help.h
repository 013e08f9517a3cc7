#pragma once
// TFormCloseHelp: the bottom bar holds, at its right end (Panel3), a close
// button "OK" and a help button "Βοήθεια"; left of them an optional print
// button "Εκτ/ση" (extraPRBtn), hidden until a dialog shows it. A dialog whose
// OK keeps what was changed shows "Άκυρο" (CancelBtn) beside it. The help button
// does nothing here: each dialog connects it to its own topic.
#include "ui_common/form_empty.h"

class QAbstractButton;
#include <QPushButton>

namespace ui_common {

class TFormCloseHelp : public TFormEmpty {
    Q_OBJECT
public:
    explicit TFormCloseHelp(QWidget* owner = nullptr);

    QFrame* Panel3() const { return m_panel3; }
    QPushButton* CloseBtn() const { return m_closeBtn; }
    QPushButton* HelpBtn() const { return m_helpBtn; }
    QPushButton* extraPRBtn() const { return m_extraPRBtn; }
    QPushButton* CancelBtn() const { return m_cancelBtn; }

    // Shows "Άκυρο" right of OK, which, as Esc does, closes the dialog rejected: the
    // caller then leaves everything as it was.
    void ShowCancelButton();
    // Closed through Άκυρο, Esc or the window's close button.
    bool Cancelled() const { return m_cancelled; }
    void done(int result) override;

    // Connects the help button to a topic of the help file in force.
    void setHelpTopic(const QString& topic);

public slots:
    // A handler descendants may attach to extra buttons; does nothing here.
    virtual void AnyBitBtnClick(QAbstractButton* button);

protected:
    void FormCreate() override;
    void FormResize() override;
    void layoutPanels() override;
    void CloseBtnClick();
    // Panel3's designed width; TFormCloseHelpLove widens it.
    void setPanel3Width(int width);

private:
    QFrame* m_panel3 = nullptr;
    QPushButton* m_closeBtn = nullptr;
    QPushButton* m_helpBtn = nullptr;
    QPushButton* m_extraPRBtn = nullptr;
    QPushButton* m_cancelBtn = nullptr;
    bool m_cancelled = false;
    int m_panel3Width = 174;
    QMetaObject::Connection m_helpConnection;
};

}  // namespace ui_common

#pragma once
// TFormEmpty: a dialog with a content panel (Panel1) over a bottom bar
// (Panel2, 47 pixels high). Dialogs put their controls into Panel1 and their
// extra buttons into Panel2.
#include <QFrame>

#include "ui_common/save_ini_form.h"

namespace ui_common {

class TFormEmpty : public TSaveIniForm {
    Q_OBJECT
public:
    static constexpr int kBottomBarHeight = 47;  // pixels

    explicit TFormEmpty(QWidget* owner = nullptr);

    QFrame* Panel1() const { return m_panel1; }
    QFrame* Panel2() const { return m_panel2; }

protected:
    // Places the panels for the window's size; descendants add their own.
    virtual void layoutPanels();
    void resizeEvent(QResizeEvent* event) override;

private:
    QFrame* m_panel1 = nullptr;
    QFrame* m_panel2 = nullptr;
};

}  // namespace ui_common

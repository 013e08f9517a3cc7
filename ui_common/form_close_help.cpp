/*
 * Builds the close/help bottom bar on top of TFormEmpty's two panels. The constructor creates
 * Panel3 inside Panel2 with its buttons at designed positions, FormCreate gives them their Greek
 * texts, and layoutPanels pins Panel3 to Panel2's right edge at m_panel3Width. ShowCancelButton
 * and setPanel3Width change that width and lay the panels out again, while FormResize keeps a
 * shown print button left of Panel3. done records whether the dialog closed rejected, which
 * Cancelled then reports.
 */
#include "ui_common/form_close_help.h"

#include <QFrame>
#include <QPushButton>
#include <cmath>

#include "ui_common/help_key.h"
#include "ui_common/help_system.h"

namespace ui_common {
namespace {

QPushButton* MakeButton(QWidget* parent, const char* name, int x, int y, int w, int h) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(x, y, w, h);
    return button;
}

}  // namespace

TFormCloseHelp::TFormCloseHelp(QWidget* owner) : TFormEmpty(owner) {
    setObjectName(QStringLiteral("FormCloseHelp"));
    m_panel3 = new QFrame(Panel2());
    m_panel3->setObjectName(QStringLiteral("Panel3"));
    m_panel3->setFrameShape(QFrame::NoFrame);
    // OK ends at 85 and Help starts at 88, 3 pixels apart; Άκυρο is created on Help's place and
    // stays hidden until ShowCancelButton moves it in.
    m_closeBtn = MakeButton(m_panel3, "CloseBtn", 10, 9, 75, 25);
    m_helpBtn = MakeButton(m_panel3, "HelpBtn", 88, 9, 75, 25);
    // This button's parent is Panel2, not Panel3, so its x is measured from the bar's left edge.
    m_extraPRBtn = MakeButton(Panel2(), "extraPRBtn", 0, 9, 85, 25);
    m_cancelBtn = MakeButton(m_panel3, "CancelBtn", 88, 9, 75, 25);
    m_cancelBtn->hide();
    connect(m_closeBtn, &QPushButton::clicked, this, [this] { CloseBtnClick(); });
    // Άκυρο goes through reject, so done sees Rejected and Cancelled becomes true.
    connect(m_cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    BindHelpKey(*this, *m_helpBtn);
    // Needed here because the call in TFormEmpty's constructor could only reach TFormEmpty's own
    // layoutPanels, before Panel3 existed.
    layoutPanels();
}

void TFormCloseHelp::FormCreate() {
    TFormEmpty::FormCreate();
    m_closeBtn->setText(QStringLiteral("OK"));
    m_closeBtn->setToolTip(QStringLiteral("κλείσιμο παράθυρου"));
    m_helpBtn->setText(QStringLiteral("Βοήθεια"));
    m_helpBtn->setToolTip(QStringLiteral("βοήθεια για το θέμα"));
    m_cancelBtn->setText(QStringLiteral("Άκυρο"));
    m_cancelBtn->setToolTip(QStringLiteral("κλείσιμο χωρίς αλλαγές"));
    m_extraPRBtn->setText(QStringLiteral("Εκτ/ση"));
    m_extraPRBtn->setToolTip(QStringLiteral("εκτύπωση"));
    // Besides hiding it, the print button is disabled and given width 0 until a dialog sets it up.
    m_extraPRBtn->hide();
    m_extraPRBtn->setEnabled(false);
    m_extraPRBtn->resize(0, m_extraPRBtn->height());
}

void TFormCloseHelp::setPanel3Width(int width) {
    m_panel3Width = width;
    layoutPanels();
}

void TFormCloseHelp::ShowCancelButton() {
    // Once Άκυρο is visible a second call does nothing, so the buttons shift only once.
    if (!m_cancelBtn->isHidden()) return;
    // Άκυρο takes the place right of OK; the buttons there move one place right.
    const int step = m_helpBtn->x() - m_closeBtn->x();
    for (QPushButton* button : m_panel3->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
        if (button != m_closeBtn && button != m_cancelBtn) button->move(button->x() + step, button->y());
    m_cancelBtn->move(m_closeBtn->x() + step, m_closeBtn->y());
    m_cancelBtn->show();
    setPanel3Width(m_panel3Width + step);
}

void TFormCloseHelp::layoutPanels() {
    TFormEmpty::layoutPanels();
    // Until the constructor has created Panel3 only the base panels are placed.
    if (!m_panel3) return;
    // With Panel2 440 wide and the width 174, Panel3 starts at x 266.
    m_panel3->setGeometry(Panel2()->width() - m_panel3Width, 0, m_panel3Width, Panel2()->height());
}

void TFormCloseHelp::FormResize() {
    TFormEmpty::FormResize();
    if (!m_extraPRBtn->isHidden()) {
        // Rounds halves to even, as the layout arithmetic everywhere here does.
        const int gap = static_cast<int>(std::nearbyint(1.25 * m_extraPRBtn->width()));
        m_extraPRBtn->move(m_panel3->x() - gap, m_extraPRBtn->y());
    }
}

void TFormCloseHelp::done(int result) {
    // Set before the base closes the dialog, so it holds by the time exec returns; an accept
    // clears it again.
    m_cancelled = result == QDialog::Rejected;
    TFormEmpty::done(result);
}

void TFormCloseHelp::CloseBtnClick() {
    accept();
}

void TFormCloseHelp::AnyBitBtnClick(QAbstractButton*) {}

void TFormCloseHelp::setHelpTopic(const QString& topic) {
    // Dropping the old connection first makes a second call replace the topic rather than open
    // both.
    disconnect(m_helpConnection);
    m_helpConnection = connect(m_helpBtn, &QPushButton::clicked, this, [topic] { ShowHelpTopic(topic); });
}

}  // namespace ui_common

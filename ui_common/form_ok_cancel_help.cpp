/*
 * Builds the OK/Άκυρο/Help bar: a Panel3 of fixed width 261 at Panel2's right edge, holding three
 * 75-pixel buttons 9 pixels down at x 8, 92 and 176. OK accepts through OKBtnClick, Άκυρο rejects,
 * and F1 clicks Help while it is shown and enabled. FormCreate sets the texts and makes OK the
 * default button.
 */
#include "ui_common/form_ok_cancel_help.h"

#include <QFrame>
#include <QPushButton>

#include "ui_common/help_key.h"
#include "ui_common/help_system.h"

namespace ui_common {
namespace {

constexpr int kPanel3Width = 261;  // pixels

QPushButton* MakeButton(QWidget* parent, const char* name, int x) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(x, 9, 75, 25);
    return button;
}

}  // namespace

TFormOKCancelHelp::TFormOKCancelHelp(QWidget* owner) : TFormEmpty(owner) {
    setObjectName(QStringLiteral("FormOKCancelHelp"));
    m_panel3 = new QFrame(Panel2());
    m_panel3->setObjectName(QStringLiteral("Panel3"));
    m_panel3->setFrameShape(QFrame::NoFrame);
    m_okBtn = MakeButton(m_panel3, "OKBtn", 8);
    m_cancelBtn = MakeButton(m_panel3, "CancelBtn", 92);
    m_helpBtn = MakeButton(m_panel3, "HelpBtn", 176);
    connect(m_okBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(m_cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    BindHelpKey(*this, *m_helpBtn);
    // Needed because TFormEmpty's constructor could only run its own layoutPanels, before Panel3
    // existed.
    layoutPanels();
}

void TFormOKCancelHelp::FormCreate() {
    TFormEmpty::FormCreate();
    // The caption SetCaptions gave comes back when the window is shown.
    setWindowTitle(QString());
    m_okBtn->setText(QStringLiteral("OK"));
    m_okBtn->setToolTip(QStringLiteral("δεκτές οι μεταβολές"));
    m_cancelBtn->setText(QStringLiteral("Άκυρο"));
    m_cancelBtn->setToolTip(QStringLiteral("άκυρες οι μεταβολές"));
    m_helpBtn->setText(QStringLiteral("Βοήθεια"));
    m_helpBtn->setToolTip(QStringLiteral("βοήθεια για το θέμα"));
    // As the default button, OK is clicked by Enter.
    m_okBtn->setDefault(true);
    m_okBtn->setFocus();
}

void TFormOKCancelHelp::layoutPanels() {
    TFormEmpty::layoutPanels();
    // Until the constructor has created Panel3 only the base panels are placed.
    if (!m_panel3) return;
    m_panel3->setGeometry(Panel2()->width() - kPanel3Width, 0, kPanel3Width, Panel2()->height());
}

void TFormOKCancelHelp::OKBtnClick() {
    accept();
}

void TFormOKCancelHelp::HideHelpButton() {
    m_helpBtn->hide();
    // With Panel3 261 wide, Άκυρο goes to 261 - 75 - 2 = 184 and OK to 184 - 75 - 1 = 108.
    m_cancelBtn->move(m_panel3->width() - m_cancelBtn->width() - 2, m_cancelBtn->y());
    m_okBtn->move(m_cancelBtn->x() - m_okBtn->width() - 1, m_okBtn->y());
}

void TFormOKCancelHelp::setHelpTopic(const QString& topic) {
    disconnect(m_helpConnection);
    // Dropping the old connection first makes a later topic replace the earlier one.
    m_helpConnection = connect(m_helpBtn, &QPushButton::clicked, this, [topic] { ShowHelpTopic(topic); });
}

}  // namespace ui_common

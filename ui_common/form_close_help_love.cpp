/*
 * Extends TFormCloseHelp with a legislation button. The constructor makes the frame sizeable,
 * widens Panel3 to 253 and shifts Help so LoveBtn fits at its right end; FormCreate gives LoveBtn
 * its texts, and setLegislationTopic connects it, replacing any earlier topic.
 */
#include "ui_common/form_close_help_love.h"

#include <QFrame>
#include <QPushButton>

#include "ui_common/help_system.h"

namespace ui_common {

TFormCloseHelpLove::TFormCloseHelpLove(QWidget* owner) : TFormCloseHelp(owner) {
    setObjectName(QStringLiteral("FormCloseHelpLove"));
    FormFrame frame = designedFrame();
    frame.border = FormBorder::Sizeable;
    setDesignedFrame(frame);
    setPanel3Width(253);
    // Help moves from 88 to 90, and LoveBtn at 168 ends at 243, 10 pixels inside Panel3's width of
    // 253.
    HelpBtn()->move(90, HelpBtn()->y());
    m_loveBtn = new QPushButton(Panel3());
    m_loveBtn->setObjectName(QStringLiteral("LoveBtn"));
    m_loveBtn->setGeometry(168, 9, 75, 25);
}

void TFormCloseHelpLove::FormCreate() {
    TFormCloseHelp::FormCreate();
    m_loveBtn->setText(QStringLiteral("Νομ/σία"));
    m_loveBtn->setToolTip(QStringLiteral("Νομοθεσία"));
}

void TFormCloseHelpLove::setLegislationTopic(const QString& topic) {
    disconnect(m_loveConnection);
    m_loveConnection = connect(m_loveBtn, &QPushButton::clicked, this, [topic] { ShowHelpTopic(topic); });
}

}  // namespace ui_common

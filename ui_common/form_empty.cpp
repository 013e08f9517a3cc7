/*
 * Lays out the content panel above the bottom bar from the window's current size. resizeEvent runs
 * layoutPanels again on every resize, and through the virtual call each descendant's override
 * places its own panels too.
 */
#include "ui_common/form_empty.h"

#include <QFrame>

namespace ui_common {

TFormEmpty::TFormEmpty(QWidget* owner) : TSaveIniForm(owner) {
    setObjectName(QStringLiteral("FormEmpty"));
    m_panel1 = new QFrame(this);
    m_panel1->setObjectName(QStringLiteral("Panel1"));
    m_panel1->setFrameShape(QFrame::StyledPanel);
    m_panel2 = new QFrame(this);
    m_panel2->setObjectName(QStringLiteral("Panel2"));
    m_panel2->setFrameShape(QFrame::StyledPanel);
    // At 440 x 300 the bar covers y 253 to 300 and Panel1 the top 253 pixels.
    resize(440, 300);
    layoutPanels();
}

void TFormEmpty::layoutPanels() {
    const int h = height();
    m_panel2->setGeometry(0, h - kBottomBarHeight, width(), kBottomBarHeight);
    m_panel1->setGeometry(0, 0, width(), h - kBottomBarHeight);
}

void TFormEmpty::resizeEvent(QResizeEvent* event) {
    layoutPanels();
    TSaveIniForm::resizeEvent(event);
}

}  // namespace ui_common

#include "app/parameter_editing.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

#include "ui_common/qt_text.h"

namespace app {

ParameterEditing::ParameterEditing(ParameterEditor editor, SaveTable save)
    : m_editor(std::move(editor)), m_save(std::move(save)) {}

void ParameterEditing::makeControls(QWidget* bottomBar, QWidget* upperPanel) {
    m_resetBtn = new QPushButton(bottomBar);
    m_resetBtn->setObjectName(QStringLiteral("ResetBtn"));
    m_resetBtn->setGeometry(16, 10, 175, 25);
    m_statusLine = new QLabel(upperPanel);
    m_statusLine->setObjectName(QStringLiteral("StatusLine"));
    m_statusLine->setAccessibleName(QStringLiteral("Τι διαβάστηκε"));
    m_statusLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
}

void ParameterEditing::setResetCaption() {
    m_resetBtn->setText(QStringLiteral("Επανέφερε αρχικές τιμές"));
}

void ParameterEditing::followStatus(ParameterGridView* grid) {
    QObject::connect(grid, &ParameterGridView::statusChanged, m_statusLine, &QLabel::setText);
}

bool ParameterEditing::confirmReset(QWidget* parent) {
    if (!m_question(parent, ResetQuestionText())) return false;
    // With a parameter file on disk the built-in values must be written to it,
    // or the next start would bring the old ones back.
    m_editor.Reset(!m_paramFileName.isEmpty() && QFileInfo::exists(m_paramFileName));
    m_statusLine->clear();
    return true;
}

void ParameterEditing::storeGrids(const std::vector<GridTexts>& grids) {
    // A failed save says so; the table keeps the edited values for this run.
    if (m_editor.Store(grids)) m_save(ui_common::FilePath(m_paramFileName));
}

}  // namespace app

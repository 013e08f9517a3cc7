/*
 * Holds the parts the parameter dialogs share. makeControls creates the controls, and followStatus
 * routes a grid's signals to the status and note lines. At close, readyToClose is meant to run
 * before storeGrids, so that no grid holding a non-number reaches the editor. confirmReset asks
 * through the replaceable question and resets the editor.
 */
#include "app/parameter_editing.h"

#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "ui_common/qt_text.h"

namespace app {

ParameterEditing::ParameterEditing(ParameterEditor editor, SaveTable save)
    : m_editor(std::move(editor)), m_save(std::move(save)) {}

// The widgets get the given panels as Qt parents, which own and delete them.
void ParameterEditing::makeControls(QWidget* bottomBar, QWidget* upperPanel) {
    m_resetBtn = new QPushButton(bottomBar);
    m_resetBtn->setObjectName(QStringLiteral("ResetBtn"));
    m_resetBtn->setGeometry(16, 10, 175, 25);
    m_statusLine = new QLabel(upperPanel);
    m_statusLine->setObjectName(QStringLiteral("StatusLine"));
    m_statusLine->setAccessibleName(QStringLiteral("Τι διαβάστηκε"));
    m_statusLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_noteLine = new QLabel(upperPanel);
    m_noteLine->setObjectName(QStringLiteral("NoteLine"));
    m_noteLine->setAccessibleName(QStringLiteral("Σημείωση"));
    m_noteLine->setWordWrap(true);
    m_noteLine->hide();
}

void ParameterEditing::setResetCaption() {
    m_resetBtn->setText(QStringLiteral("Επανέφερε αρχικές τιμές"));
}

void ParameterEditing::followStatus(ParameterGridView* grid) {
    QObject::connect(grid, &ParameterGridView::statusChanged, m_statusLine, &QLabel::setText);
    // The note line is the context of the connection, so the lambda stops once the note line is
    // destroyed.
    QObject::connect(grid, &ParameterGridView::valueChanged, m_noteLine, [this] { showChangeNote(); });
}

void ParameterEditing::showChangeNote() {
    // Shown at most once: with no note, or with the note already visible within its panel, the
    // method returns early, so noteShown runs only the first time.
    if (m_changeNote.isEmpty() || m_noteLine->isVisibleTo(m_noteLine->parentWidget())) return;
    m_noteLine->setText(m_changeNote);
    m_noteLine->show();
    noteShown();
}

bool ParameterEditing::readyToClose(const std::vector<ParameterGridView*>& grids, QWidget* parent) {
    for (ParameterGridView* grid : grids) {
        // An edit still open in a cell is committed first, so the check sees what the user typed
        // rather than the text before.
        grid->CommitEdit();
        int row = 0;
        int column = 0;
        if (!grid->FindCellThatIsNoNumber(row, column)) continue;
        const QString text = grid->CellStatus(row, column) +
                             QStringLiteral(".\nΓράψτε έναν αριθμό στο κελί: ό,τι δεν είναι αριθμός δεν αποθηκεύεται.");
        if (m_refusal)
            m_refusal(parent, text);
        else
            QMessageBox::warning(parent, QString(), text);
        grid->EditCell(row, column);
        // Stops at the first grid with a wrong cell; the later grids are not checked.
        return false;
    }
    return true;
}

bool ParameterEditing::confirmReset(QWidget* parent) {
    if (!m_question(parent, ResetQuestionText())) return false;
    // With a parameter file on disk the built-in values must be written to it,
    // or the next start would bring the old ones back.
    m_editor.Reset(!m_paramFileName.isEmpty() && QFileInfo::exists(m_paramFileName));
    m_statusLine->clear();
    showChangeNote();
    return true;
}

void ParameterEditing::storeGrids(const std::vector<GridTexts>& grids) {
    // A failed save says so; the table keeps the edited values for this run.
    if (m_editor.Store(grids)) m_save(ui_common::FilePath(m_paramFileName));
}

}  // namespace app

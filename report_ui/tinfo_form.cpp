/*
 * Wait window for long report work: start shows the text, the bar and the cancel button as asked
 * and paints them, progress moves the bar and pumps events so a cancel can be clicked, and finish
 * hides the window. Cancelling only sets a flag, read back through progress or cancelled. Esc and
 * the window's close request set it only while the cancel button is shown, and neither closes the
 * window.
 */
#include "report_ui/tinfo_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace report_ui {

// Custom window hints with only a title hint ask for a title bar without the usual window buttons.
TInfoForm::TInfoForm(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("InfoForm"));
    setWindowTitle(QStringLiteral("Παρακαλώ περιμένετε"));
    setAccessibleName(windowTitle());
    // Modal to the owner's window when there is one, else to the whole application.
    setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(this);
    m_InfoLabel = new QLabel(this);
    m_InfoLabel->setObjectName(QStringLiteral("InfoLabel"));
    m_InfoLabel->setAlignment(Qt::AlignCenter);
    m_InfoLabel->setMinimumWidth(280);
    m_ProgressBar = new QProgressBar(this);
    m_ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    m_ProgressBar->setAccessibleName(QStringLiteral("πρόοδος"));
    m_CancelBtn = new QPushButton(QStringLiteral("Άκυρο"), this);
    m_CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    m_CancelBtn->setToolTip(QStringLiteral("διακοπή της εργασίας"));
    m_CancelBtn->setAccessibleName(m_CancelBtn->text());
    layout->addWidget(m_InfoLabel);
    layout->addWidget(m_ProgressBar);
    layout->addWidget(m_CancelBtn, 0, Qt::AlignCenter);
    connect(m_CancelBtn, &QPushButton::clicked, this, [this] { m_cancelled = true; });
}

void TInfoForm::start(const QString& text, bool counted, bool cancellable) {
    m_cancelled = false;
    m_InfoLabel->setText(text);
    m_InfoLabel->setAccessibleName(text);
    m_ProgressBar->setVisible(counted);
    // A 0 to 0 range shows a busy bar until progress gives a total.
    m_ProgressBar->setRange(0, 0);
    m_CancelBtn->setVisible(cancellable);
    adjustSize();
    // Centred over the owner's top-level window, not the owner widget itself.
    if (QWidget* over = parentWidget()) move(over->window()->frameGeometry().center() - rect().center());
    show();
    raise();
    // Painted before the work starts, which runs without the event loop.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool TInfoForm::progress(int done, int total) {
    // The range is reset only when the total changes.
    if (m_ProgressBar->maximum() != total) m_ProgressBar->setRange(0, total);
    m_ProgressBar->setValue(done);
    // All events, user input included, are processed here so the cancel button can be pressed.
    QApplication::processEvents();
    return !m_cancelled;
}

void TInfoForm::finish() {
    hide();
}

void TInfoForm::keyPressEvent(QKeyEvent* event) {
    // Esc stops the work where it may be stopped; the window itself stays until the work ends.
    if (event->key() == Qt::Key_Escape) {
        if (m_CancelBtn->isVisible()) m_cancelled = true;
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TInfoForm::closeEvent(QCloseEvent* event) {
    if (m_CancelBtn->isVisible()) m_cancelled = true;
    // The close request is always refused; only finish hides the window.
    event->ignore();
}

}  // namespace report_ui

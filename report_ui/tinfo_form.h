#pragma once
// TInfoForm: the wait window of long report work. It shows what is being done
// ("Δημιουργία τεύχους" and the entry's name) and, for work that goes page by
// page, a progress bar and, where the work may be stopped, an "Άκυρο" button.
// While it is shown it keeps the user's input away from the window under it.
#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace report_ui {

class TInfoForm : public QDialog {
    Q_OBJECT
public:
    explicit TInfoForm(QWidget* owner = nullptr);

    QLabel* InfoLabel() const { return m_InfoLabel; }
    QProgressBar* ProgressBar() const { return m_ProgressBar; }
    QPushButton* CancelBtn() const { return m_CancelBtn; }

    // Shows the text, with a progress bar when pages are counted and a cancel
    // button when the work may be stopped; painted at once.
    void start(const QString& text, bool counted, bool cancellable);
    // Pages done of pages in all; lets the window react (the cancel button). False
    // once the user has cancelled.
    bool progress(int done, int total);
    bool cancelled() const { return m_cancelled; }
    void finish();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* m_InfoLabel = nullptr;
    QProgressBar* m_ProgressBar = nullptr;
    QPushButton* m_CancelBtn = nullptr;
    bool m_cancelled = false;
};

}  // namespace report_ui

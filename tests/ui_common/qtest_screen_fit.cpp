// Windows stay within the screen's available area: the rule on rectangles, and
// dialogs and the help window that would open past the screen's edge.
#include <QScreen>
#include <QtTest>

#include "tests/ui_common/shared_state.h"
#include "ui_common/form_ok_cancel_help.h"
#include "ui_common/help_system.h"
#include "ui_common/help_window.h"
#include "ui_common/screen_fit.h"

using namespace ui_common;

namespace {

// A dialog of a given size; tag 0 places it where CreateAt says.
class SizedDialog : public TFormOKCancelHelp {
public:
    // The size passed through CreateAt is applied after the base constructor, before the dialog is
    // placed and shown.
    SizedDialog(QWidget* owner, QSize size) : TFormOKCancelHelp(owner) { resize(size); }
};

// Both corners must lie in the area, so a frame touching the area's edges still counts as inside.
bool Inside(const QRect& frame, const QRect& area) {
    return area.contains(frame.topLeft()) && area.contains(frame.bottomRight());
}

}  // namespace

class ScreenFitTest : public QObject {
    Q_OBJECT
private:
    ui_common_test::SharedStateSnapshot m_saved;

private slots:
    void init() { m_saved = ui_common_test::SharedStateSnapshot(); }
    void cleanup() { m_saved.restore(); }

    void fitFrameInto_data() {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("fitted");
        // The area: a 1024 × 768 screen less a 30 pixels high panel at its top.
        QTest::newRow("fits, stays") << QRect(100, 100, 400, 300) << QRect(100, 100, 400, 300);
        QTest::newRow("under the panel") << QRect(100, 0, 400, 300) << QRect(100, 30, 400, 300);
        // Against the area 0,30 1024×738: a bottom at 600+300=900 is past 768, so the top becomes
        // 768-300=468.
        QTest::newRow("past the bottom") << QRect(100, 600, 400, 300) << QRect(100, 468, 400, 300);
        // A right edge at 900+400=1300 is past 1024, so the left becomes 1024-400=624.
        QTest::newRow("past the right") << QRect(900, 100, 400, 300) << QRect(624, 100, 400, 300);
        QTest::newRow("left of the screen") << QRect(-500, 100, 400, 300) << QRect(0, 100, 400, 300);
        // Past both edges, both rules apply at once, giving 624,468.
        QTest::newRow("remembered on a screen gone") << QRect(2500, 1200, 400, 300) << QRect(624, 468, 400, 300);
        // The design size of the main window with its frame on this screen.
        QTest::newRow("too high") << QRect(0, 0, 1031, 834) << QRect(0, 30, 1024, 738);
    }
    void fitFrameInto() {
        QFETCH(QRect, frame);
        QFETCH(QRect, fitted);
        // A fixed area rather than the real screen keeps the results the same on any machine.
        const QRect area(0, 30, 1024, 738);
        QCOMPARE(FitFrameInto(frame, area), fitted);
    }

    void dialogsOpenWithinTheScreen_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("at");  // CreateAt's left and top
        QTest::newRow("placed past the right edge") << QSize(300, 200) << QPoint(5000, 10);
        QTest::newRow("placed past the bottom") << QSize(300, 200) << QPoint(10, 5000);
        QTest::newRow("larger than the screen") << QSize(5000, 4000) << QPoint(0, 0);
    }
    void dialogsOpenWithinTheScreen() {
        QFETCH(QSize, size);
        QFETCH(QPoint, at);
        // The trailing size argument passes through CreateAt to SizedDialog's constructor.
        auto dialog = TSaveIniForm::CreateAt<SizedDialog>(nullptr, at.x(), at.y(), size);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        // AvailableArea gives the usable area of the dialog's screen; the frame, title bar
        // included, must lie inside it.
        const QRect area = AvailableArea(*dialog);
        QVERIFY2(Inside(dialog->frameGeometry(), area), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                       .arg(dialog->x())
                                                                       .arg(dialog->y())
                                                                       .arg(dialog->width())
                                                                       .arg(dialog->height())));
    }

    void helpWindowOpensWithinTheScreen() {
        QTemporaryDir program;
        HelpSystem help(program.path().toStdString());
        SwitchHelpFile(QStringLiteral("KELTA717"));
        ShowHelpTopic(QStringLiteral("PrgUse"));
        HelpWindow* window = help.window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The help window is also fitted when first shown.
        QVERIFY(Inside(window->frameGeometry(), AvailableArea(*window)));
    }
};

QTEST_MAIN(ScreenFitTest)
#include "qtest_screen_fit.moc"

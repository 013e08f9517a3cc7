// The dialog bases: placement by tag, the creation and destruction steps, the
// help file a dialog puts back, and the buttons of the four bases.
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "tests/ui_common/shared_state.h"
#include "ui_common/dialog_shared.h"
#include "ui_common/form_close_help.h"
#include "ui_common/form_close_help_love.h"
#include "ui_common/form_empty.h"
#include "ui_common/form_ok_cancel_help.h"
#include "ui_common/form_placement.h"
#include "ui_common/help_system.h"

using namespace ui_common;

namespace {

// Records the order in which the hooks run.
class HookedForm : public TFormEmpty {
public:
    // Tests can drive it directly, with a log the caller keeps. The object name set here is what
    // FormKey later reports. The 300 x 200 size is the "old size" the resize test sends with its
    // event.
    HookedForm(QWidget* owner, QStringList* log, int tag = 0) : TFormEmpty(owner), m_log(log) {
        setObjectName(QStringLiteral("HookedForm"));
        setTag(tag);
        resize(300, 200);
    }

protected:
    // Each hook appends its own name to the caller's log, so hooksRunInOrderAndDestroyHookOnce can
    // compare the whole sequence of hook calls at once.
    void EarlyCreateHook() override { *m_log << QStringLiteral("early"); }
    void CreateHook() override { *m_log << QStringLiteral("create"); }
    void LateCreateHook() override { *m_log << QStringLiteral("late"); }
    void ResizeHook() override { *m_log << QStringLiteral("resize"); }
    // The title set here is the caption CachedCaption returns once creation is over.
    void SetCaptions() override {
        *m_log << QStringLiteral("captions");
        setWindowTitle(QStringLiteral("Δοκιμή"));
    }
    void ConstructHook() override { *m_log << QStringLiteral("construct"); }
    // Logged so the test can show that destroying the form runs this hook exactly once.
    void DestroyHook() override { *m_log << QStringLiteral("destroy"); }

private:
    // Not owned: it points at a list in the test's frame, which outlives the form because the form
    // is reset before the test returns.
    QStringList* m_log;
};

// A dialog that switches the help file while it is open, as the report dialogs do.
class SwitchingForm : public TFormCloseHelp {
public:
    explicit SwitchingForm(QWidget* owner) : TFormCloseHelp(owner) {}

protected:
    // Switching during creation is what makes the base save the earlier help file. It also turns
    // the bare name into ":/help/KELTA521", as the test shows.
    void CreateHook() override { SwitchHelpFile(QStringLiteral("KELTA521")); }
};

class CaptionedOkCancel : public TFormOKCancelHelp {
public:
    explicit CaptionedOkCancel(QWidget* owner) : TFormOKCancelHelp(owner) {}

protected:
    // The base holds this caption back until the dialog is first shown;
    // okCancelHelpResultsCaptionAndHiddenHelp checks both states.
    void SetCaptions() override { setWindowTitle(QStringLiteral("Επιλογή σελίδων")); }
};

class DesignedForm : public TFormEmpty {
public:
    // FrameForTag works from the designed frame. Setting the border and the Designed position here
    // lets each case choose what the tag rules start from.
    DesignedForm(QWidget* owner, int tag, FormBorder border, QSize size) : TFormEmpty(owner) {
        setTag(tag);
        FormFrame frame = designedFrame();
        frame.border = border;
        frame.position = FormPosition::Designed;
        setDesignedFrame(frame);
        resize(size);
    }
};

// A widget with no size limits reports QWIDGETSIZE_MAX in both directions as its maximum. Centred,
// resizable forms are compared against this.
constexpr QSize kUnbounded(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);

}  // namespace

class DialogBasesTest : public QObject {
    Q_OBJECT
private:
    // Taken in init and restored in cleanup, so help file or font changes made by one test never
    // reach the next.
    ui_common_test::SharedStateSnapshot m_saved;

private slots:
    void init() { m_saved = ui_common_test::SharedStateSnapshot(); }
    void cleanup() { m_saved.restore(); }

    void frameForTag_data();
    void frameForTag();
    void explicitPosition_data();
    void explicitPosition();
    void placementOfRealDialogs();
    void hooksRunInOrderAndDestroyHookOnce();
    void helpFileIsPutBackWhenTheDialogGoes();
    void closeHelpButtonsAndPrintButton();
    void closeHelpLoveAddsTheLegislationButton();
    void okCancelHelpResultsCaptionAndHiddenHelp();
};

// Each row gives the tag, the designed border and the screen width, then the border, the minimize
// and maximize icons and the position FrameForTag must give. Tags 2013 and 2014 become sizeable,
// with different icons and centring. Tag 1951 keeps its design. Any other tag turns a sizeable
// border into a fixed Single one. A tool window becomes sizeable and gets a maximize icon only on
// a 1024-wide screen.
void DialogBasesTest::frameForTag_data() {
    QTest::addColumn<int>("tag");
    QTest::addColumn<int>("designedBorder");
    QTest::addColumn<int>("screenWidth");
    QTest::addColumn<int>("border");
    QTest::addColumn<bool>("minimize");
    QTest::addColumn<bool>("maximize");
    QTest::addColumn<int>("position");
    const int sizeable = int(FormBorder::Sizeable), single = int(FormBorder::Single), dialog = int(FormBorder::Dialog),
              tool = int(FormBorder::ToolWindow);
    const int designed = int(FormPosition::Designed), main = int(FormPosition::MainFormCenter),
              screen = int(FormPosition::ScreenCenter);
    QTest::newRow("2013") << 2013 << dialog << 1280 << sizeable << false << true << main;
    QTest::newRow("2014") << 2014 << dialog << 1280 << sizeable << true << true << screen;
    QTest::newRow("1951 keeps its design") << 1951 << dialog << 1280 << dialog << true << true << designed;
    QTest::newRow("other: sizeable becomes fixed") << 0 << sizeable << 1280 << single << false << false << main;
    QTest::newRow("other: dialog border stays") << 7 << dialog << 1280 << dialog << true << true << main;
    QTest::newRow("tool window, 1024 wide screen") << 0 << tool << 1024 << sizeable << false << true << main;
    QTest::newRow("tool window, 1280 wide screen") << 0 << tool << 1280 << sizeable << false << false << main;
}

void DialogBasesTest::frameForTag() {
    QFETCH(int, tag);
    QFETCH(int, designedBorder);
    QFETCH(int, screenWidth);
    FormFrame designed;
    designed.border = FormBorder(designedBorder);
    designed.position = FormPosition::Designed;
    // The screen width is passed in, so the outcome does not depend on the machine running the
    // test.
    const FormFrame frame = FrameForTag(tag, designed, screenWidth);
    QTEST(int(frame.border), "border");
    // Every row expects the system menu, so it is checked outside the table.
    QCOMPARE(frame.icons.systemMenu, true);
    QTEST(frame.icons.minimize, "minimize");
    QTEST(frame.icons.maximize, "maximize");
    QTEST(int(frame.position), "position");
}

// For a 300 x 201 window on 1024 x 768: left -900 puts the right edge at 900, so x = 600. Left 40
// with no top gives y = (768 - 201) / 2 = 283. Top 70 with no left gives x = (1024 - 300) / 2 =
// 362. A negative left without a top, or neither value, leaves the window unmoved.
void DialogBasesTest::explicitPosition_data() {
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<bool>("moved");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    // A 300 x 201 window on a 1024 x 768 screen.
    QTest::newRow("right edge at |left|") << -900 << 50 << true << 600 << 50;
    QTest::newRow("right edge left of the width") << -100 << 50 << true << 200 << 50;
    QTest::newRow("left only: centred down") << 40 << 0 << true << 40 << 283;
    QTest::newRow("top only: centred across") << 0 << 70 << true << 362 << 70;
    QTest::newRow("both given") << 12 << 34 << true << 12 << 34;
    QTest::newRow("negative left, no top") << -900 << 0 << false << 0 << 0;
    QTest::newRow("none") << 0 << 0 << false << 0 << 0;
}

void DialogBasesTest::explicitPosition() {
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(bool, moved);
    // The arguments are left, top, window width and height, then screen width and height.
    const auto p = ExplicitPosition(left, top, 300, 201, 1024, 768);
    QCOMPARE(p.has_value(), moved);
    if (p) {
        QTEST(p->x, "x");
        QTEST(p->y, "y");
    }
}

// Uses the real screen size, so expected positions are computed from it rather than fixed.
// CreateAt takes the owner, left and top, and then the form's own constructor arguments.
void DialogBasesTest::placementOfRealDialogs() {
    const int sw = ScreenWidth(), sh = ScreenHeight();

    auto centred = TSaveIniForm::CreateAt<DesignedForm>(nullptr, 0, 0, 2014, FormBorder::Dialog, QSize(300, 200));
    QCOMPARE(centred->pos(), QPoint((sw - 300) / 2, (sh - 200) / 2));
    QCOMPARE(centred->minimumSize(), QSize(0, 0));
    QCOMPARE(centred->maximumSize(), kUnbounded);
    QVERIFY(centred->windowFlags() & Qt::WindowMaximizeButtonHint);

    // Tag 1951 keeps its design: with no left or top it stays at (0, 0), and its size is fixed by
    // making the minimum equal to the maximum.
    auto designed = TSaveIniForm::CreateAt<DesignedForm>(nullptr, 0, 0, 1951, FormBorder::Dialog, QSize(300, 200));
    QCOMPARE(designed->frame().border, FormBorder::Dialog);
    QCOMPARE(designed->pos(), QPoint(0, 0));
    QCOMPARE(designed->minimumSize(), QSize(300, 200));
    QCOMPARE(designed->maximumSize(), QSize(300, 200));

    // Tag 0 turns the sizeable design into a Single border, fixes the size and drops the maximize
    // button.
    auto fixed = TSaveIniForm::CreateAt<DesignedForm>(nullptr, 0, 0, 0, FormBorder::Sizeable, QSize(300, 200));
    QCOMPARE(fixed->frame().border, FormBorder::Single);
    QCOMPARE(fixed->minimumSize(), QSize(300, 200));
    QCOMPARE(fixed->maximumSize(), QSize(300, 200));
    QVERIFY(!(fixed->windowFlags() & Qt::WindowMaximizeButtonHint));

    // Below a tool bar, right edge at 700: the page-range dialog's placement.
    auto pinned = TSaveIniForm::CreateAt<DesignedForm>(nullptr, -700, 90, 0, FormBorder::Dialog, QSize(300, 200));
    // A left of -700 puts the right edge at 700, so x = 700 - 300 = 400.
    QCOMPARE(pinned->pos(), QPoint(400, 90));

    // Centred on the owner's window.
    QWidget main;
    main.setGeometry(100, 50, 800, 600);
    auto owned = TSaveIniForm::CreateAt<DesignedForm>(&main, 0, 0, 0, FormBorder::Dialog, QSize(300, 200));
    const QRect frame = main.frameGeometry();
    // Centring uses the owner's frame geometry, window decorations included, not its client area.
    QCOMPARE(owned->pos(), QPoint(frame.x() + (frame.width() - 300) / 2, frame.y() + (frame.height() - 200) / 2));
}

void DialogBasesTest::hooksRunInOrderAndDestroyHookOnce() {
    QStringList log;
    auto form = TSaveIniForm::CreateAt<HookedForm>(nullptr, 0, 0, &log, 2014);
    // Creation order: early, create, late, resize, captions and finally construct, each exactly
    // once.
    QCOMPARE(log, (QStringList{QStringLiteral("early"), QStringLiteral("create"), QStringLiteral("late"),
                               QStringLiteral("resize"), QStringLiteral("captions"), QStringLiteral("construct")}));
    QCOMPARE(form->FormKey(), QStringLiteral("HookedForm"));
    QCOMPARE(form->CachedCaption(), QStringLiteral("Δοκιμή"));

    log.clear();
    form->resize(420, 310);
    // The form is hidden, so resize alone does not deliver a resize event at once. Sending one
    // explicitly makes ResizeHook run now.
    QResizeEvent event(QSize(420, 310), QSize(300, 200));
    QCoreApplication::sendEvent(form.get(), &event);
    QCOMPARE(log, QStringList{QStringLiteral("resize")});
    // Panel2 is a 47-pixel strip along the bottom and Panel1 fills the rest: 310 - 47 = 263 high.
    QCOMPARE(form->Panel2()->geometry(), QRect(0, 310 - 47, 420, 47));
    QCOMPARE(form->Panel1()->geometry(), QRect(0, 0, 420, 310 - 47));

    log.clear();
    form.reset();
    QCOMPARE(log, QStringList{QStringLiteral("destroy")});
}

// The help file in force before the dialog opens must come back when the dialog is destroyed,
// whichever way it goes.
void DialogBasesTest::helpFileIsPutBackWhenTheDialogGoes() {
    SetApplicationHelpFile(QStringLiteral("previous"));
    {
        auto form = TSaveIniForm::CreateAt<SwitchingForm>(nullptr, 0, 0);
        QCOMPARE(ApplicationHelpFile(), QStringLiteral(":/help/KELTA521"));
        QCOMPARE(form->SavedHelpFile(), QStringLiteral("previous"));
    }
    QCOMPARE(ApplicationHelpFile(), QStringLiteral("previous"));

    // The dialog may die with its owner before its holder lets go.
    auto owner = std::make_unique<QWidget>();
    auto form = TSaveIniForm::CreateAt<SwitchingForm>(owner.get(), 0, 0);
    QCOMPARE(ApplicationHelpFile(), QStringLiteral(":/help/KELTA521"));
    owner.reset();
    // When the owner is destroyed, the holder is left empty, and the help file is already restored
    // by then.
    QVERIFY(!form);
    QCOMPARE(ApplicationHelpFile(), QStringLiteral("previous"));
    // Resets a holder that is already empty.
    form.reset();
}

void DialogBasesTest::closeHelpButtonsAndPrintButton() {
    auto form = TSaveIniForm::CreateAt<TFormCloseHelp>(nullptr, 0, 0);
    struct Expected {
        QPushButton* button;
        const char* text;
        const char* hint;
        QRect geometry;
    };
    // The Help button sits 3 pixels after Close: 10 + 75 + 3 = 88.
    for (const Expected& e : {Expected{form->CloseBtn(), "OK", "κλείσιμο παράθυρου", QRect(10, 9, 75, 25)},
                              Expected{form->HelpBtn(), "Βοήθεια", "βοήθεια για το θέμα", QRect(88, 9, 75, 25)}}) {
        QCOMPARE(e.button->text(), QString::fromUtf8(e.text));
        QCOMPARE(e.button->toolTip(), QString::fromUtf8(e.hint));
        QCOMPARE(e.button->geometry(), e.geometry);
    }
    QCOMPARE(form->Panel3()->width(), 174);
    // Panel3 is 174 wide and flush with Panel2's right edge.
    QCOMPARE(form->Panel3()->geometry().right(), form->Panel2()->width() - 1);
    QPushButton* print = form->extraPRBtn();
    QCOMPARE(print->text(), QStringLiteral("Εκτ/ση"));
    // The print button starts hidden, disabled and zero wide, so it takes no room until a dialog
    // turns it on.
    QVERIFY(print->isHidden());
    QVERIFY(!print->isEnabled());
    QCOMPARE(print->width(), 0);

    // Shown by a dialog, it keeps 1.25 of its width clear of Panel3.
    print->setVisible(true);
    print->setEnabled(true);
    print->resize(85, 25);
    form->resize(form->width() + 40, form->height());
    QResizeEvent event(form->size(), form->size());
    QCoreApplication::sendEvent(form.get(), &event);
    // 1.25 x 85 = 106.25, which gives a gap of 106 pixels left of Panel3.
    QCOMPARE(print->x(), form->Panel3()->x() - 106);

    QSignalSpy finished(form.get(), &QDialog::finished);
    // Clicking Close finishes the dialog once, with Accepted.
    form->CloseBtn()->click();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(form->result(), int(QDialog::Accepted));
}

void DialogBasesTest::closeHelpLoveAddsTheLegislationButton() {
    auto form = TSaveIniForm::CreateAt<TFormCloseHelpLove>(nullptr, 0, 0);
    QCOMPARE(form->designedFrame().border, FormBorder::Sizeable);
    // The extra button widens Panel3 to 253. Help moves to 90 and Love follows at 90 + 75 + 3 =
    // 168.
    QCOMPARE(form->Panel3()->width(), 253);
    QCOMPARE(form->HelpBtn()->x(), 90);
    QCOMPARE(form->LoveBtn()->geometry(), QRect(168, 9, 75, 25));
    // The button shows the abbreviation, and its hint spells the word out.
    QCOMPARE(form->LoveBtn()->text(), QStringLiteral("Νομ/σία"));
    QCOMPARE(form->LoveBtn()->toolTip(), QStringLiteral("Νομοθεσία"));
    QCOMPARE(form->CloseBtn()->text(), QStringLiteral("OK"));
}

void DialogBasesTest::okCancelHelpResultsCaptionAndHiddenHelp() {
    auto form = TSaveIniForm::CreateAt<CaptionedOkCancel>(nullptr, 0, 0);
    QCOMPARE(form->OKBtn()->text(), QStringLiteral("OK"));
    QCOMPARE(form->OKBtn()->toolTip(), QStringLiteral("δεκτές οι μεταβολές"));
    QCOMPARE(form->CancelBtn()->text(), QStringLiteral("Άκυρο"));
    QCOMPARE(form->CancelBtn()->toolTip(), QStringLiteral("άκυρες οι μεταβολές"));
    QCOMPARE(form->HelpBtn()->text(), QStringLiteral("Βοήθεια"));
    QVERIFY(form->OKBtn()->isDefault());
    QCOMPARE(form->Panel3()->width(), 261);
    // The caption is held back during creation and comes back when shown.
    QCOMPARE(form->windowTitle(), QString());
    form->show();
    QCOMPARE(form->windowTitle(), QStringLiteral("Επιλογή σελίδων"));

    form->OKBtn()->click();
    QCOMPARE(form->result(), int(QDialog::Accepted));
    // Shown again so the Cancel click has an open dialog to reject.
    form->show();
    form->CancelBtn()->click();
    QCOMPARE(form->result(), int(QDialog::Rejected));

    // With true the Help button is hidden and the other two move to the right: Cancel at 261 - 75
    // - 2 = 184, then OK one pixel further left, at 184 - 75 - 1 = 108.
    auto noHelp = TFormOKCancelHelp::CreateDialog<TFormOKCancelHelp>(nullptr, true);
    QVERIFY(noHelp->HelpBtn()->isHidden());
    QCOMPARE(noHelp->CancelBtn()->x(), 261 - 75 - 2);
    QCOMPARE(noHelp->OKBtn()->x(), 261 - 75 - 2 - 75 - 1);
    auto withHelp = TFormOKCancelHelp::CreateDialog<TFormOKCancelHelp>(nullptr, false);
    QVERIFY(!withHelp->HelpBtn()->isHidden());
    // With Help shown, OK keeps its place at 8.
    QCOMPARE(withHelp->OKBtn()->x(), 8);
}

QTEST_MAIN(DialogBasesTest)
#include "qtest_dialog_bases.moc"

/*
 * Carries out the creation, placement and teardown of the program's dialogs. CreateAt calls
 * FormCreate, which records the help file, ini name and form key, runs the hooks in a fixed order
 * and caches the caption. place then chooses a frame from the tag, sets the window flags and size
 * limits, and moves the dialog. Each show puts back the cached caption, pops every override cursor
 * and keeps the dialog on screen.
 */
#include "ui_common/save_ini_form.h"

#include <QApplication>
#include <QMainWindow>
#include <QResizeEvent>
#include <QShowEvent>

#include "ui_common/dialog_shared.h"
#include "ui_common/help_system.h"
#include "ui_common/screen_fit.h"

namespace ui_common {
namespace {

constexpr int kMaxCaptionLength = 255;

// The program's main window: the owner's window, else the one main window.
QWidget* MainWindowFor(QWidget* owner) {
    // With an owner this is the owner's top-level window, even when that window is not a
    // QMainWindow; without one it is the first visible QMainWindow.
    if (owner) return owner->window();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow*>(w) && w->isVisible()) return w;
    }
    return nullptr;
}

QPoint CenteredOn(const QRect& area, const QSize& size) {
    // Example: area 0,0 1920x1080 and size 400x300 give (760, 390); a size larger than the area
    // gives a negative offset.
    return {area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2};
}

}  // namespace

TSaveIniForm::TSaveIniForm(QWidget* owner) : QDialog(owner) {}

TSaveIniForm::~TSaveIniForm() {
    FormDestroy();
}

void TSaveIniForm::FormCreate() {
    m_savedHelpFile = ApplicationHelpFile();
    ApplyDialogFonts(this);
    EarlyCreateHook();
    m_iniName = SettingsIniName();
    m_formKey = objectName();
    // Starts at the origin, so with a Designed position and no explicit one the dialog stays there
    // unless a hook moves it.
    move(0, 0);
    CreateHook();
    LateCreateHook();
    // Called directly because m_created is still false, so resizeEvent does not yet reach
    // FormResize.
    ResizeHook();
    SetCaptions();
    // The base SetCaptions leaves the title empty, so the cache is empty and showEvent leaves the
    // title alone unless an override sets one.
    m_cachedCaption = windowTitle().left(kMaxCaptionLength);
}

void TSaveIniForm::SetCaptions() {
    setWindowTitle(QString());
}

void TSaveIniForm::FormResize() {
    ResizeHook();
}

void TSaveIniForm::FormDestroy() {
    // FormPtr::reset and then the destructor both call this, and the flag makes only the first
    // call do anything.
    if (m_destroyed) return;
    m_destroyed = true;
    // If creation never finished, the hook is not run and the help file is not restored.
    if (m_created) {
        DestroyHook();
        SetApplicationHelpFile(m_savedHelpFile);
    }
}

void TSaveIniForm::showEvent(QShowEvent* event) {
    if (!m_cachedCaption.isEmpty()) setWindowTitle(m_cachedCaption);
    // A busy cursor left by whoever opened the dialog would hide that it waits.
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    QDialog::showEvent(event);
    // Wherever its placement put it, the dialog opens whole on the screen.
    if (!event->spontaneous()) KeepOnScreenWhenShown(*this);
}

void TSaveIniForm::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    if (m_created) FormResize();
}

void TSaveIniForm::applyFrame(const FormFrame& frame) {
    m_frame = frame;
    Qt::WindowFlags flags =
        (frame.border == FormBorder::ToolWindow || frame.border == FormBorder::SizeToolWindow) ? Qt::Tool : Qt::Dialog;
    if (frame.border == FormBorder::None) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (frame.icons.systemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (frame.icons.minimize) flags |= Qt::WindowMinimizeButtonHint;
        if (frame.icons.maximize) flags |= Qt::WindowMaximizeButtonHint;
    }
    setWindowFlags(flags);
    const bool sizeable = frame.border == FormBorder::Sizeable || frame.border == FormBorder::SizeToolWindow;
    if (sizeable) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        // A fixed-border dialog is locked to the size it has now.
        setFixedSize(size());
    }
}

void TSaveIniForm::place(int left, int top) {
    const FormFrame frame = FrameForTag(m_tag, m_designedFrame, ScreenWidth());
    if (m_tag != 2013 && m_tag != 2014 && m_tag != 1951 && m_owner) {
        // The owner's icon goes with its dialogs.
        setWindowIcon(m_owner->window()->windowIcon());
    }
    applyFrame(frame);

    const QRect screen(0, 0, ScreenWidth(), ScreenHeight());
    switch (frame.position) {
        case FormPosition::Designed:
            break;
        case FormPosition::OwnerCenter:
        case FormPosition::MainFormCenter: {
            QWidget* main =
                frame.position == FormPosition::OwnerCenter && m_owner ? m_owner->window() : MainWindowFor(m_owner);
            move(CenteredOn(main ? main->frameGeometry() : screen, size()));
            break;
        }
        case FormPosition::ScreenCenter:
            move(CenteredOn(screen, size()));
            break;
    }
    // This runs after the centring, so a valid explicit position overrides it.
    if (TagTakesExplicitPosition(m_tag)) {
        if (const auto p = ExplicitPosition(left, top, width(), height(), ScreenWidth(), ScreenHeight())) {
            move(p->x, p->y);
        }
    }
}

}  // namespace ui_common

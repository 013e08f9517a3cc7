/*
 * Keeps the process-wide dialog font family and settings file name in one static record, filled
 * from the settings store by InitDialogShared and read or replaced through getters and setters.
 * ApplyDialogFonts puts the chosen family on a window and on those children that set a font of
 * their own, while leaving their size and style alone. Arial substitutions for the two Windows
 * families are registered once, on first use. The placement helpers move widgets beside or centred
 * on a reference using only current geometry, so they must run after sizes are final; the file
 * also draws tab captions and reports the primary screen's size.
 */
#include "ui_common/dialog_shared.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "common/ini_store.h"
#include "ui_common/qt_text.h"

namespace ui_common {
namespace {

// Until InitDialogShared or a setter runs, the font is MS Sans Serif and the settings name is
// empty.
struct SharedState {
    QString dialogFontName = QStringLiteral("MS Sans Serif");
    QString settingsIniName;
};

// Function-local static: built on first call and shared by every accessor.
SharedState& State() {
    static SharedState state;
    return state;
}

// The flag registers the substitutions once per process; each entry point that applies or sets a
// font name calls this first.
void RegisterSubstitutes() {
    // Windows dialog fonts this system does not have: Arial's stand-in takes their place.
    static bool done = false;
    if (done) return;
    done = true;
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"));
    QFont::insertSubstitution(QStringLiteral("Segoe UI"), QStringLiteral("Arial"));
}

void SetFamily(QWidget* w, const QString& family) {
    QFont f = w->font();
    // Skips a widget that already has this family set explicitly, so repeated calls leave it
    // untouched.
    if (f.family() == family && w->testAttribute(Qt::WA_SetFont)) return;
    f.setFamily(family);
    w->setFont(f);
}

}  // namespace

QString DialogFontNameFor(int fontChoice) {
    // Choices 7 and 9 give Arial and Segoe UI; any other value, including the default 0 used when
    // FONT is absent, gives MS Sans Serif.
    if (fontChoice == 7) return QStringLiteral("Arial");
    if (fontChoice == 9) return QStringLiteral("Segoe UI");
    return QStringLiteral("MS Sans Serif");
}

void InitDialogShared(const common::IniStore& store) {
    RegisterSubstitutes();
    SharedState& s = State();
    // The font choice comes from the MAIN section of the default settings file, while the name
    // kept is that of the current settings file.
    s.dialogFontName = DialogFontNameFor(store.ReadIniInteger(store.DefaultSettingsIniName(), "MAIN", "FONT", 0));
    s.settingsIniName = PathText(store.SettingsIniName());
}

QString DialogFontName() {
    return State().dialogFontName;
}

void SetDialogFontName(const QString& name) {
    RegisterSubstitutes();
    State().dialogFontName = name;
}

QString SettingsIniName() {
    return State().settingsIniName;
}

void SetSettingsIniName(const QString& name) {
    State().settingsIniName = name;
}

void ApplyDialogFonts(QWidget* window) {
    if (!window) return;
    RegisterSubstitutes();
    const QString family = DialogFontName();
    SetFamily(window, family);
    // Children that keep the window's font follow it; those with a font of their
    // own (bold headings, larger captions) keep their size and style.
    for (QWidget* child : window->findChildren<QWidget*>()) {
        // Separate windows among the descendants are skipped. Children without WA_SetFont already
        // inherit the window's new font, so only those with their own font need the family set.
        if (child->isWindow()) continue;
        if (child->testAttribute(Qt::WA_SetFont)) SetFamily(child, family);
    }
}

void ApplyLabelFont(QLabel* label) {
    if (label) SetFamily(label, DialogFontName());
}

void ApplyLabelFonts(const QList<QLabel*>& labels) {
    for (QLabel* label : labels) ApplyLabelFont(label);
}

void PlaceRightOf(const QWidget* reference, QWidget* control) {
    if (!reference || !control) return;
    // One pixel right of the reference, keeping y: a reference at x 10 and width 50 puts the
    // control at 61.
    control->move(reference->x() + reference->width() + 1, control->y());
}

void PlaceLeftOf(QWidget* control, const QWidget* reference, int gap) {
    if (!reference || !control) return;
    // A reference at x 200, control width 75 and gap 1 puts the control at 124.
    control->move(reference->x() - control->width() - gap, control->y());
}

void ChainRight(const QList<QWidget*>& controls) {
    // Each control goes right of the one before, so the first stays put and anchors the row.
    for (qsizetype i = 1; i < controls.size(); ++i) PlaceRightOf(controls[i - 1], controls[i]);
}

void ChainLeft(const QList<QWidget*>& buttons) {
    // Walks back from the last: each earlier button goes 1 pixel left of the next, so the last
    // button anchors the row.
    for (qsizetype i = buttons.size() - 1; i > 0; --i) PlaceLeftOf(buttons[i - 1], buttons[i], 1);
}

void CenterVerticallyOn(const QWidget* reference, QWidget* control) {
    if (!reference || !control) return;
    // div truncates toward zero, as the integer division here does.
    control->move(control->x(), reference->y() + (reference->height() - control->height()) / 2);
}

void RowOfCheckBoxes(const QList<QWidget*>& boxes) {
    if (boxes.isEmpty()) return;
    ChainRight(boxes);
    const QWidget* first = boxes.front();
    const int top = first->y();
    const int height = first->height();
    // Every box is centred on the first box's row; the first one's own offset is zero.
    for (QWidget* box : boxes) box->move(box->x(), top + (height - box->height()) / 2);
}

void DrawTabCaption(QPainter& painter, const QRect& rect, const QString& caption, bool active) {
    const QPalette palette = QApplication::palette();
    // save and restore keep the caller's brush, pen and font.
    painter.save();
    painter.fillRect(rect, active ? palette.color(QPalette::Highlight) : palette.color(QPalette::Button));
    QFont font(QStringLiteral("Arial"));
    // Uses the painter's point size when it has one, else 9 points; pointSizeF is -1 for a
    // pixel-sized font.
    font.setPointSizeF(painter.font().pointSizeF() > 0 ? painter.font().pointSizeF() : 9);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(rect, Qt::AlignCenter, caption);
    painter.restore();
}

int ScreenWidth() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // This is the primary screen's full geometry, not its available area, and it falls back to
    // 1024 × 768 when there is no screen.
    return screen ? screen->geometry().width() : 1024;
}

int ScreenHeight() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() : 768;
}

}  // namespace ui_common

#pragma once
// What every window of the program shares: the dialog font and the small helpers
// that line controls up in rows. Every text is Greek, whatever the system's
// language: the program's users, menus and report are Greek.
//
// The dialog font is process-wide, like the toolkit's own application font: the
// program sets it once at start (InitDialogShared) and every dialog reads it
// while it is built.
#include <QList>
#include <QString>

class QAbstractButton;
class QCheckBox;
class QLabel;
class QPainter;
class QRect;
class QWidget;

namespace common {
class IniStore;
}

namespace ui_common {

// Reads the dialog font choice ("MAIN"/"FONT" of the default-settings file:
// 7 Arial, 9 Segoe UI, anything else MS Sans Serif). Fonts that this system
// lacks are mapped to the Arial stand-in by the font substitution table.
void InitDialogShared(const common::IniStore& store);

// The dialog font name for a "MAIN"/"FONT" value.
QString DialogFontNameFor(int fontChoice);

QString DialogFontName();
void SetDialogFontName(const QString& name);
// The settings file that dialogs name as theirs (empty until InitDialogShared).
QString SettingsIniName();
void SetSettingsIniName(const QString& name);

// The dialog font on the window and on its controls.
void ApplyDialogFonts(QWidget* window);
void ApplyLabelFont(QLabel* label);
void ApplyLabelFonts(const QList<QLabel*>& labels);

// Row helpers, in the window's pixels.
// control's left edge = reference's left edge + reference's width + 1.
void PlaceRightOf(const QWidget* reference, QWidget* control);
// control's left edge = reference's left edge - control's width - gap.
void PlaceLeftOf(QWidget* control, const QWidget* reference, int gap);
// c1 right of c0, c2 right of c1, ...
void ChainRight(const QList<QWidget*>& controls);
// b[n-1] left of b[n], b[n-2] left of b[n-1], ... down to b[0], each 1 pixel apart.
void ChainLeft(const QList<QWidget*>& buttons);
// control's top = reference's top + (reference's height - control's height) div 2.
void CenterVerticallyOn(const QWidget* reference, QWidget* control);
// ChainRight, then every box centred vertically on the first.
void RowOfCheckBoxes(const QList<QWidget*>& boxes);

// Draws a tab caption centred in rect, Arial, black, on the highlight colour
// when active and on the button colour otherwise (for tab bars that paint
// their own tabs).
void DrawTabCaption(QPainter& painter, const QRect& rect, const QString& caption, bool active);

// The primary screen's size in pixels (1024 x 768 when there is no screen).
int ScreenWidth();
int ScreenHeight();

}  // namespace ui_common

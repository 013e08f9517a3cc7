#pragma once
// What every window of the program shares: the dialog font, the choice between
// Greek and English texts, and the small helpers that line controls up in rows.
//
// The dialog font and the language are process-wide, like the toolkit's own
// application font: the program sets them once at start (InitDialogShared)
// and every dialog reads them while it is built.
#include <QList>
#include <QString>

class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPainter;
class QRect;
class QWidget;

namespace common {
class IniStore;
}

namespace ui_common {

// Reads the dialog font choice ("MAIN"/"FONT" of the default-settings file:
// 7 Arial, 9 Segoe UI, anything else MS Sans Serif) and notes whether the
// system speaks Greek. Fonts that this system lacks are mapped to the Arial
// stand-in by the font substitution table.
void InitDialogShared(const common::IniStore& store);

// The dialog font name for a "MAIN"/"FONT" value; a non-Greek system gets
// Arial where it would get MS Sans Serif.
QString DialogFontNameFor(int fontChoice, bool systemIsGreek);

QString DialogFontName();
void SetDialogFontName(const QString& name);
// Whether the system's default language is Greek (from the system locale).
bool SystemIsGreek();
// Tests and the program's start may set it explicitly.
void SetSystemIsGreek(bool greek);
// The settings file that dialogs name as theirs (empty until InitDialogShared).
QString SettingsIniName();
void SetSettingsIniName(const QString& name);

// The English text when the system is not Greek and the English text is not
// empty; else the Greek text.
QString LocalText(const QString& greek, const QString& english);

// The dialog font on the window and on its controls; on a non-Greek system the
// (Greek) tool tips are removed.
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

// Replaces a group box's own title by a separate label in parent: a label the
// variable already holds is deleted first; the new one is as wide as its text,
// at the group's left + offsetC and top - offsetA (offsetA -1: the label's own
// height), Arial; it takes the group's title, and the group's title is emptied.
void CaptionLabelOverRadioGroup(QLabel*& label, QGroupBox* group, QWidget* parent, int offsetA, int offsetC);

// The primary screen's size in pixels (1024 x 768 when there is no screen).
int ScreenWidth();
int ScreenHeight();

}  // namespace ui_common

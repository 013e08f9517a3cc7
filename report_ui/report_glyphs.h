#pragma once
// The pictures of the report window's tool bar, painted at run time so that
// the program carries no image files for them.
#include <QIcon>
#include <QPixmap>

namespace report_ui {

QIcon PrinterGlyph();     // rough print
QIcon WordGlyph();        // text to the word processor
QIcon ReportBookGlyph();  // the report's pages
QIcon PanelOpenGlyph();   // shows the message panel
QIcon PanelCloseGlyph();  // hides the message panel
QIcon PanelExitGlyph();   // the message panel's own close button
QPixmap HandPicture();    // the pointing hand before the pages button

}  // namespace report_ui

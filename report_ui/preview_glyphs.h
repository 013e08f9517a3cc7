#pragma once
// The pictures of the preview's tool bar, painted at run time so that the
// program carries no image files for them.
#include <QIcon>

namespace report_ui {

enum class PreviewGlyph {
    FirstPage,
    PreviousPage,
    NextPage,
    LastPage,
    ZoomFit,
    ZoomToWidth,
    Zoom100,
    GotoPage,
    PrintSetup,
    Print,
    Save,
    Load,
    Pdf,
    Word,
    Thumbnails,
    Copy,
    Exit,
};

QIcon PreviewIcon(PreviewGlyph glyph);

}  // namespace report_ui

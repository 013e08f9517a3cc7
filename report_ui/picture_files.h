#pragma once
// Picture files chosen in the setup dialogs: any format Qt reads. A picture that
// travels inside the settings file is kept as a bitmap or JPEG image, which every
// reader of the settings file understands.
#include <QImage>
#include <QString>
#include <optional>

#include "report/graphic_values.h"

namespace report_ui {

// The picture of a file; a null image when the file is missing or unreadable.
QImage LoadPicture(const QString& path);

// The file as a picture of the settings: BMP and JPEG files as they are, other
// formats converted to a bitmap. Nothing when the file cannot be read as a picture.
std::optional<report::PictureRecord> PictureRecordFromFile(const QString& path);

// The image a picture of the settings holds; null when it holds none or cannot be read.
QImage PictureImage(const report::PictureRecord& picture);

}  // namespace report_ui

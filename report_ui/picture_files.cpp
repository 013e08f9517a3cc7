/*
 * Reads picture files for display or as a PictureRecord for the settings, and turns a stored
 * record back into a QImage.
 */
#include "report_ui/picture_files.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>

namespace report_ui {

QImage LoadPicture(const QString& path) {
    if (path.isEmpty()) return {};
    QImageReader reader(path);
    // Applies any orientation stored in the file, such as a rotation recorded by a camera.
    reader.setAutoTransform(true);
    return reader.read();
}

std::optional<report::PictureRecord> PictureRecordFromFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    QImage image;
    // The bytes must decode in Qt first, so unreadable files give nothing.
    if (!image.loadFromData(bytes)) return std::nullopt;
    report::PictureRecord record = report::PictureRecord::fromImageFile(std::string_view(bytes.data(), bytes.size()));
    // Otherwise the image is flattened onto white as RGB32 and re-encoded as BMP, and that BMP is
    // offered again.
    if (record.hasGraphic()) return record;
    // Transparent parts show the white of the page.
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter(&flat).drawImage(0, 0, image);
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    if (!flat.save(&buffer, "BMP")) return std::nullopt;
    record = report::PictureRecord::fromImageFile(std::string_view(bmp.data(), bmp.size()));
    if (!record.hasGraphic()) return std::nullopt;
    return record;
}

QImage PictureImage(const report::PictureRecord& picture) {
    if (!picture.hasGraphic()) return {};
    const std::string bytes = picture.imageFileBytes();
    QImage image;
    // A decoding failure leaves the image null.
    image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()));
    return image;
}

}  // namespace report_ui

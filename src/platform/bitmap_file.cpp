/*
 * Encodes a picture as BMP in memory and writes the bytes out, in that order, so that a failed
 * encoding throws before the output file is created.
 */
#include "platform/bitmap_file.h"

#include <QBuffer>

#include "base/error.h"
#include "base/output_file.h"

namespace korvane {

QByteArray BitmapBytes(const QImage& picture) {
    QBuffer bytes;
    if (!picture.save(&bytes, "BMP")) throw Error("The picture does not fit in a bitmap file");
    return bytes.data();
}

void WriteBitmapFile(const QImage& picture, const std::string& path) {
    const QByteArray bytes = BitmapBytes(picture);
    OutputFile file(path);
    file.Write(std::span(bytes));
    file.Commit();
}

}  // namespace korvane

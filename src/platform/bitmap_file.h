// Windows bitmap files.
#pragma once

#include <QImage>

#include <string>

namespace korvane {

/// The content of a bitmap file. Throws Error for a picture that is empty or too large for the format.
QByteArray BitmapBytes(const QImage& picture);

void WriteBitmapFile(const QImage& picture, const std::string& path);

}  // namespace korvane

// Picture files: reading the common raster formats, resampling, and writing Targa.
#pragma once

#include <QImage>
#include <QStringList>

#include <functional>
#include <string>

#include "platform/picture_properties.h"

namespace korvane {

struct Picture {
    QImage image;  ///< 8 bits each of red, green and blue
    ImageProperties properties;
};

/// Filters for a FileDialog: every readable format, and Targa alone.
QString PictureFileFilter();
QString TargaFileFilter();

/// Decodes the first picture of a file, which is recognised by its content (Targa and icons by their
/// extension). Only raster decoders exist in this process, and they see only the file's bytes, so no file can
/// make them start a program or read another file. `progress` is told the percentage done.
Picture ReadPicture(const std::string& path, const std::function<void(int)>& progress);

/// The names of the resampling filters; `filter` below is an index into them.
QStringList ResamplingFilters();
QImage Resampled(const QImage& image, QSize size, int filter);

void SaveTarga(const QImage& image, const std::string& path);

}  // namespace korvane

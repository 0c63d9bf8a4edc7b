// Looking at pictures in tests.
#pragma once

#include <QImage>

#include <string>

namespace korvane {

/// A .wmf file as libwmf draws it, at that size. Null when libwmf refuses it.
QImage ConvertedMetafile(const std::string& path, QSize size);

/// The mean difference of the colour channels, 0 to 255, once details of a few pixels are blurred away.
double Difference(const QImage& a, const QImage& b);

int CountPixels(const QImage& picture, QRgb colour);

}  // namespace korvane

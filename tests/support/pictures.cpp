/*
 * Draws metafiles with the external wmf2gd program and measures how far two pictures differ, so
 * that exported plots can be judged by their looks.
 */
#include "support/pictures.h"

#include <QProcess>

namespace korvane {

QImage ConvertedMetafile(const std::string& path, QSize size) {
    const QString file = QString::fromStdString(path);
    QProcess converter;
    converter.start("wmf2gd", {"--maxpect", QString("--maxwidth=%1").arg(size.width()),
                               QString("--maxheight=%1").arg(size.height()), "-o", file + ".png", file});
    // A converter that cannot start, runs out of time or reports an error gives a null image,
    // which Difference scores as 255.
    return converter.waitForFinished() && converter.exitCode() == 0 ? QImage(file + ".png") : QImage();
}

double Difference(const QImage& a, const QImage& b) {
    constexpr int kSide = 40;
    if (a.isNull() || b.isNull()) return 255;
    // Both shrink to 40 × 40 whatever their shape, so pictures of unequal sizes can be compared
    // cell by cell.
    const auto blurred = [](const QImage& picture) {
        return picture.scaled(kSide, kSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    const QImage first = blurred(a);
    const QImage second = blurred(b);
    double sum = 0;
    for (int n = 0; n < kSide * kSide; ++n) {
        const QPoint at(n % kSide, n / kSide);
        const QRgb p = first.pixel(at);
        const QRgb q = second.pixel(at);
        sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
    }
    // Black against white adds 3 × 255 per cell, which comes out as 255.
    return sum / (3 * kSide * kSide);
}

int CountPixels(const QImage& picture, QRgb colour) {
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) count += picture.pixel(x, y) == colour;
    }
    return count;
}

}  // namespace korvane

// The records of a Windows metafile, and the headers in front of them.
#pragma once

#include <QImage>
#include <QPolygon>

#include <vector>

namespace korvane {

/// Coordinates are in the file's own units, and must fit in 16 bits.
class MetafileRecords {
public:
    MetafileRecords(QSize extent, int unitsPerInch);

    void SetPen(Qt::PenStyle style, int width, QRgb colour);
    void SetBrush(QRgb colour);

    void Polyline(const QPolygon& points);
    /// Fills the outlines together, so that one can be a hole in another.
    void Polygons(const std::vector<QPolygon>& outlines, Qt::FillRule rule);
    void Picture(const QRect& target, const QImage& picture);

    /// Ends the records, and gives the whole file.
    QByteArray Finish();

private:
    using Words = std::vector<int>;

    struct Tool {
        Words description;
        int slot = -1;
    };

    void Add(int function, const Words& parameters, const QByteArray& tail = {});
    void Select(Tool& tool, int creation, const Words& description);

    QSize extent_;
    int unitsPerInch_;
    QByteArray records_;
    int longestRecord_ = 0;  // in words
    Tool pen_;
    Tool brush_;
    int freeSlot_ = 0;
    int slotCount_ = 1;
};

}  // namespace korvane

/*
 * Builds a Windows metafile in memory as a run of 16-bit words. The constructor writes the
 * coordinate setup, and the drawing calls append records through Add, which also tracks the
 * longest. SetPen and SetBrush act on the shapes that follow, so they come before them. Finish
 * closes the records and puts in front the two headers, whose sizes and counts are known only
 * then; it appends an end record, so it is called once.
 */
#include "platform/metafile_records.h"

#include <numeric>

#include "platform/bitmap_file.h"

namespace korvane {
namespace {

enum Function {
    kEndOfFile = 0x0000,
    kSetBkMode = 0x0102,
    kSetMapMode = 0x0103,
    kSetPolyFillMode = 0x0106,
    kSelectObject = 0x012D,
    kDeleteObject = 0x01F0,
    kSetWindowOrg = 0x020B,
    kSetWindowExt = 0x020C,
    kCreatePenIndirect = 0x02FA,
    kCreateBrushIndirect = 0x02FC,
    kPolyline = 0x0325,
    kPolyPolygon = 0x0538,
    kStretchDib = 0x0F43,
};

constexpr int kAnisotropic = 8;
constexpr int kTransparent = 1;
constexpr int kAlternateFill = 1;
constexpr int kWindingFill = 2;
constexpr int kNullPen = 5;
constexpr int kSourceCopy = 0x00CC0020;
constexpr int kPlaceableKey = static_cast<int>(0x9AC6CDD7);
constexpr int kVersion = 0x0300;
constexpr int kHeaderWords = 9;
constexpr int kBitmapFileHeaderBytes = 14;
constexpr qsizetype kLongestPolyline = 8000;

// Append writes 16 bits of a number, so a 32-bit one is passed twice, as itself and as its High:
// 0x00CC0020 becomes 0x0020, then 0x00CC.
int High(int number) {
    return number >> 16;
}

// Red goes in the lowest byte, the reverse of QRgb, and alpha is dropped: red 255, green 128, blue
// 0 gives 0x0080FF.
int ColorRef(QRgb colour) {
    return qRed(colour) | qGreen(colour) << 8 | qBlue(colour) << 16;
}

/// Keeps the low 16 bits of each.
void Append(QByteArray& bytes, const std::vector<int>& words) {
    // Low byte first: 0x0325 is written as 25 03.
    for (const int word : words) bytes.append(static_cast<char>(word)).append(static_cast<char>(word >> 8));
}

void AppendPoints(std::vector<int>& words, const QList<QPoint>& points) {
    for (const QPoint& point : points) words.insert(words.end(), {point.x(), point.y()});
}

}  // namespace

MetafileRecords::MetafileRecords(QSize extent, int unitsPerInch)
    : extent_(extent), unitsPerInch_(unitsPerInch) {
    Add(kSetMapMode, {kAnisotropic});
    Add(kSetWindowOrg, {0, 0});
    // Records hold the parameters of a call last first, so height comes before width, and y before
    // x. The points of polylines and polygons are x, then y.
    Add(kSetWindowExt, {extent.height(), extent.width()});
    Add(kSetBkMode, {kTransparent});
}

void MetafileRecords::SetPen(Qt::PenStyle style, int width, QRgb colour) {
    // Solid, dash, dot, dash-dot and dash-dot-dot come in the same order in both; a custom pattern is a dash.
    const int code = style == Qt::NoPen ? kNullPen : style == Qt::CustomDashLine ? 1 : style - Qt::SolidLine;
    // The width is the x of a point, whose y stays 0.
    Select(pen_, kCreatePenIndirect, {code, width, 0, ColorRef(colour), High(ColorRef(colour))});
}

void MetafileRecords::SetBrush(QRgb colour) {
    Select(brush_, kCreateBrushIndirect, {0, ColorRef(colour), High(ColorRef(colour)), 0});
}

void MetafileRecords::Select(Tool& tool, int creation, const Words& description) {
    // Repeating the current tool costs no record, so callers can set it before each shape.
    if (description == tool.description) return;
    // A new tool takes the lowest free slot, and the old one can go only once it is out of use.
    Add(creation, description);
    // Pen and brush share one numbering. The first pen takes slot 0 and the first brush slot 1,
    // which leaves 2 free. The next pen goes to 2, is selected, and slot 0 is deleted and becomes
    // the free one. freeSlot_ has to match the slot that the reader will choose, or a wrong tool
    // is selected.
    Add(kSelectObject, {freeSlot_});
    const int old = std::exchange(tool, {description, freeSlot_}).slot;
    if (old >= 0) Add(kDeleteObject, {old});
    // A slot is added only for the first pen and the first brush, so the count in the header ends
    // at 3 at most.
    freeSlot_ = old >= 0 ? old : slotCount_++;
}

void MetafileRecords::Polyline(const QPolygon& points) {
    // Pieces share an end point, so the line has no gap: 10000 points become 0 to 7999 and 7999 to
    // 9999. Fewer than two points write nothing.
    for (qsizetype first = 0; first + 1 < points.size(); first += kLongestPolyline - 1) {
        const QList<QPoint> piece = points.mid(first, kLongestPolyline);
        Words words{static_cast<int>(piece.size())};
        AppendPoints(words, piece);
        Add(kPolyline, words);
    }
}

void MetafileRecords::Polygons(const std::vector<QPolygon>& outlines, Qt::FillRule rule) {
    if (outlines.empty()) return;
    Words words{static_cast<int>(outlines.size())};
    // The counts of all outlines come before the first point: two outlines of 4 points give 2, 4,
    // 4 and then 16 coordinates.
    for (const QPolygon& outline : outlines) words.push_back(static_cast<int>(outline.size()));
    for (const QPolygon& outline : outlines) AppendPoints(words, outline);
    Add(kSetPolyFillMode, {rule == Qt::WindingFill ? kWindingFill : kAlternateFill});
    Add(kPolyPolygon, words);
}

void MetafileRecords::Picture(const QRect& target, const QImage& picture) {
    Add(kStretchDib,
        {kSourceCopy, High(kSourceCopy), 0, picture.height(), picture.width(), 0, 0, target.height(),
         target.width(), target.y(), target.x()},
        BitmapBytes(picture).mid(kBitmapFileHeaderBytes));
}

void MetafileRecords::Add(int function, const Words& parameters, const QByteArray& tail) {
    // Counted in words, with 3 for the length itself and the function: a polyline of 2 points has
    // 3 + 1 + 4 = 8. The tail has to have an even number of bytes.
    const auto length = static_cast<int>(3 + parameters.size() + tail.size() / 2);
    Append(records_, {length, High(length), function});
    Append(records_, parameters);
    records_ += tail;
    longestRecord_ = std::max(longestRecord_, length);
}

QByteArray MetafileRecords::Finish() {
    Add(kEndOfFile, {});
    Words placement{kPlaceableKey,    High(kPlaceableKey), 0, 0, 0, extent_.width(),
                    extent_.height(), unitsPerInch_,       0, 0};
    // The checksum is the exclusive or of the ten words before it. Bits above the low 16 do not
    // disturb it, as Append drops them.
    placement.push_back(std::reduce(placement.begin(), placement.end(), 0, std::bit_xor()));
    // Counts the standard header and the records, with the end record, but not the placement in
    // front.
    const auto length = static_cast<int>(kHeaderWords + records_.size() / 2);

    QByteArray file;
    Append(file, placement);
    Append(file, {1, kHeaderWords, kVersion, length, High(length), slotCount_, longestRecord_,
                  High(longestRecord_), 0});
    return file + records_;
}

}  // namespace korvane

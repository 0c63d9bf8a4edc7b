/*
 * Presents one spectrum to Qt views by looking it up by name at every request. The only thing
 * remembered about its points is the size last announced to the views, which Refresh compares with
 * the present one to choose between a full reset and a plain repaint.
 */
#include "windows/editor/spectrum_table.h"

#include <array>

#include "platform/qt_text.h"

namespace korvane {
namespace {

constexpr int kDecimals = 2;

struct CurveColumn {
    const char* title;
    double spectrepoint::*field;
};

constexpr std::array<CurveColumn, 3> kCurveColumns = {{
    {"X", &spectrepoint::x},
    {"Z", &spectrepoint::value},
    {"Mon", &spectrepoint::mon},
}};

}  // namespace

void SpectrumTable::Show(const spectlist& list, const std::string& name, Shape shape) {
    beginResetModel();
    list_ = &list;
    name_ = name;
    shape_ = shape;
    // Comes last because PresentSize reads the three members set above.
    size_ = PresentSize();
    endResetModel();
}

void SpectrumTable::Refresh() {
    if (PresentSize() != size_) {
        // The list cannot be null here: without one both sizes are 0 x 0 and so equal.
        Show(*list_, name_, shape_);
    } else if (!size_.isEmpty()) {
        // Takes in every cell: a curve of 100 points gives rows 0 to 99 and columns 0 to 2. An
        // empty table has no such corner cells, hence the test before.
        emit dataChanged(index(0, 0), index(size_.height() - 1, size_.width() - 1), {Qt::DisplayRole});
    }
}

// Width counts columns and height rows, so a 64 x 32 image gives 64 by 32 and a curve of 100
// points gives 3 by 100.
QSize SpectrumTable::PresentSize() const {
    const spectre* spectrum = Shown();
    if (!spectrum) return {0, 0};
    if (shape_ == Shape::kImage) return {spectrum->nx(), spectrum->ny()};
    return {static_cast<int>(kCurveColumns.size()), spectrum->nx()};
}

QVariant SpectrumTable::data(const QModelIndex& cell, int role) const {
    if (role == Qt::TextAlignmentRole) return (Qt::AlignRight | Qt::AlignVCenter).toInt();
    if (role != Qt::DisplayRole) return {};

    const bool image = shape_ == Shape::kImage;
    const int i = image ? cell.column() : cell.row();
    const int j = image ? cell.row() : 0;
    const spectre* spectrum = Shown();
    // The announced size may be out of date, so the indices are checked against the spectrum as it
    // is now.
    if (!spectrum || !spectrum->Contains(i, j)) return {};
    const spectrepoint& point = (*spectrum)(i, j);
    return FixedText(image ? point.value : point.*kCurveColumns[cell.column()].field, kDecimals);
}

QVariant SpectrumTable::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    const bool titled = shape_ == Shape::kCurve && orientation == Qt::Horizontal;
    // Only a curve's columns have titles; other sections show their number from 0, which matches
    // the indices i and j.
    if (titled && section >= 0 && section < std::ssize(kCurveColumns)) return kCurveColumns[section].title;
    return QString::number(section);
}

}  // namespace korvane

// The points of a spectrum as a read-only table.
#pragma once

#include <QAbstractTableModel>
#include <QSize>

#include "spectra/spectlist.h"

namespace korvane {

/// Holds a name and no points: each cell is read when it is painted, so any size opens at once, and a
/// spectrum that has shrunk or gone only leaves cells blank until the next Refresh.
class SpectrumTable : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    /// A curve has a row for each point, with x, value and mon. An image has the value of (i, j) in column i
    /// of row j.
    enum class Shape { kCurve, kImage };

    void Show(const spectlist& list, const std::string& name, Shape shape);
    /// Follows what has happened to the spectrum.
    void Refresh();

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : size_.height(); }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : size_.width(); }
    QVariant data(const QModelIndex& cell, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const spectre* Shown() const { return list_ ? list_->Find(name_) : nullptr; }
    QSize PresentSize() const;

    const spectlist* list_ = nullptr;
    std::string name_;
    Shape shape_ = Shape::kCurve;
    QSize size_{0, 0};
};

}  // namespace korvane

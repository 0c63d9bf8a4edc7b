#include "spectra/maps/cursor_cuts.h"

#include "base/text.h"
#include "spectra/cuts.h"

namespace korvane {
namespace {

void StoreIfRoom(spectlist& curves, const std::string& name, spectre curve, const std::string& type) {
    curve.typX = type;
    if (curves.Find(name) || curves.Names().size() < spectlist::kSlots) curves.Store(name, std::move(curve));
}

}  // namespace

void StoreCursorCuts(spectlist& curves, const spectre& map, int cursor, int i, int j) {
    StoreIfRoom(curves, Concat('C', cursor + 1, 'H'), CutAlongRow(map, j), map.typX);
    StoreIfRoom(curves, Concat('C', cursor + 1, 'V'), CutAlongColumn(map, i), map.typY);
}

void StoreProjections(spectlist& curves, const spectre& map, const Box& box) {
    StoreIfRoom(curves, "PV", ProjectOnY(map, box.xmin, box.xmax), map.typY);
    StoreIfRoom(curves, "PH", ProjectOnX(map, box.ymin, box.ymax), map.typX);
}

}  // namespace korvane

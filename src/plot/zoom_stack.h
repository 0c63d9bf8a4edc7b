// The zooms of the 1D chart, remembered so that they can be undone.
#pragma once

#include <optional>
#include <vector>

#include "spectra/spectre.h"

namespace korvane {

struct ZoomView {
    ValueRange axis;
    ValueRange cursors;  ///< the red one, then the blue one
    bool automatic = false;
};

class ZoomStack {
public:
    static constexpr std::size_t kDeepest = 15;

    /// The view between the cursors of `current`; nothing unless the blue one is right of the red one. Past
    /// the deepest level the oldest zoom is forgotten, but never the view before it.
    std::optional<ZoomView> In(const ZoomView& current) {
        if (!(current.cursors.max > current.cursors.min)) return std::nullopt;
        if (zoomLevel() == 0) zoomStack = {current};
        if (zoomLevel() == kDeepest) zoomStack.erase(zoomStack.begin() + 1);
        return zoomStack.emplace_back(ZoomView{current.cursors, current.cursors});
    }

    /// The view before the last zoom, if there was one.
    std::optional<ZoomView> Out() {
        if (zoomLevel() == 0) return std::nullopt;
        zoomStack.pop_back();
        return zoomStack.back();
    }

private:
    std::size_t zoomLevel() const { return zoomStack.size() - 1; }

    std::vector<ZoomView> zoomStack{1};
};

}  // namespace korvane

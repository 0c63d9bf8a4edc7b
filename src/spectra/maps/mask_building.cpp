/*
 * Draws masks in the shape of a map and stores them by name among the workspace's 2D spectra. Both
 * entry points check the name and the parameters before anything is drawn, and cursors become
 * either rectangle corners or point indices. A single shape goes through StoreMask, which
 * multiplies in the mask already held under that name. Several sectors are summed by StoreSectors
 * and take its place instead. The tests of a new shape come before the list is changed, so a
 * refused shape leaves the earlier mask intact.
 */
#include "spectra/maps/mask_building.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "base/error.h"
#include "base/text.h"
#include "spectra/axis.h"
#include "spectra/masks.h"
#include "spectra/points.h"

namespace korvane {
namespace {

// A mask "M" has its predecessor under "M_Z". Both storing functions rely on this one spelling to
// find and delete it.
constexpr const char* kEarlierSuffix = "_Z";

// Reads `other` at every index of `mask`, so it must be at least as large. Callers pass masks
// drawn from the same map, or compare the sizes first. The monitors of the points are combined by
// the same operation as the values.
template <typename Operation>
void Combine(spectre& mask, const spectre& other, Operation operation) {
    ForEachPoint(mask, [&](spectrepoint& point, int i, int j, int k) {
        point.value = operation(point.value, other(i, j, k).value);
        point.mon = operation(point.mon, other(i, j, k).mon);
    });
}

// Whether the mask that was multiplied into a new one survives under the suffixed name. Either way
// its effect is in the product.
enum class Earlier { kKept, kDropped };

/// Multiplies the earlier mask of that name into the new one, and keeps it as `name`_Z. A shape that passes
/// no point of the map is refused: it would leave nothing to sum.
void StoreMask(Workspace& workspace, const std::string& name, const spectre& map, spectre mask,
               Earlier fate = Earlier::kKept) {
    // Looks at the new shape alone, before the product with the earlier mask.
    if (std::ranges::none_of(mask.data(), [](const spectrepoint& point) { return point.value != 0; }))
        throw OperationError(Concat("The mask \"", name, "\" would pass no point of \"", map.name, '"'));
    spectlist& list = workspace.spectra2D;
    const std::string earlierName = name + kEarlierSuffix;
    spectre* earlier = list.Find(name);
    // A mask that cannot be multiplied in is kept in any case: nothing else holds what it masked.
    const bool misfit = earlier && !earlier->HasSizesOf(mask);
    const bool keep = earlier && (fate == Earlier::kKept || misfit);
    // Asked before anything is changed, so that a full list loses no mask. An existing _Z entry is
    // deleted below and frees its place; without one, the list can grow by one entry, either the
    // kept mask or the new name.
    if (!list.Find(earlierName)) list.RequireRoomFor({keep ? earlierName : name});

    if (earlier && !misfit) {
        Combine(mask, *earlier, std::multiplies());
        mask.monitor = earlier->monitor;
    }
    // The old _Z goes first, or two entries would bear that name. The rename must come before
    // Store, which would otherwise find the earlier mask still holding the name.
    list.DeleteByName(earlierName);
    if (keep) earlier->name += kEarlierSuffix;
    list.Store(name, std::move(mask));
    if (misfit) {
        workspace.user.ShowMessage(Concat("The earlier mask has another size, so \"", name,
                                          "\" holds the new shape alone. It is kept as \"", earlierName,
                                          '"'));
    }
}

void StoreSectors(spectlist& list, const std::string& name, const spectre& map,
                  const std::array<double, 4>& parameters, int sectors) {
    const auto [ic, jc, direction, opening] = parameters;
    spectre sum = MaskSector(map, ic, jc, direction, opening);
    // The first sector is already in the sum. Three sectors from direction 10 lie at 10, 130 and
    // 250 degrees. Values add up where sectors overlap.
    for (int copy = 1; copy < sectors; ++copy) {
        Combine(sum, MaskSector(map, ic, jc, direction + copy * 360.0 / sectors, opening), std::plus());
    }
    // Comes before Store, so that sectors which are refused do not replace the earlier mask.
    RequireSectorPasses(sum, map, ic, jc, direction);
    list.Store(name, std::move(sum));
    list.DeleteByName(name + kEarlierSuffix);
}

// Trimming serves the test only: a name of blanks is refused, but any other is stored as it was
// given.
void RequireName(const std::string& name) {
    if (Trim(name).empty()) throw OperationError("The mask needs a name");
}

/// A NaN or infinite corner, radius or angle would draw a shape that no one asked for. Each is named, so
/// that the message points at the box that holds it.
void RequireFinite(std::string_view shape, std::initializer_list<std::pair<const char*, double>> parameters) {
    for (const auto& [name, parameter] : parameters) {
        if (!std::isfinite(parameter)) {
            throw OperationError(
                Concat("The ", shape, "'s ", name, " is ", parameter, ": a finite number is needed"));
        }
    }
}

/// The typed parameters that each shape reads; the others are not looked at.
void RequireFinite(MaskShape shape, const std::array<double, 4>& p) {
    // A slit reads the same parameters as a rectangle and a hole the same as a circle, so they
    // share the wording. A NaN in p[3] does not stop a circle, which has no use for it.
    switch (shape) {
        case MaskShape::kRectangle:
        case MaskShape::kSlit:
            return RequireFinite("rectangle",
                                 {{"Xmin", p[0]}, {"Ymin", p[1]}, {"Xmax", p[2]}, {"Ymax", p[3]}});
        case MaskShape::kCircle:
        case MaskShape::kHole:
            return RequireFinite("circle", {{"Xcenter", p[0]}, {"Ycenter", p[1]}, {"radius", p[2]}});
        case MaskShape::kRing:
            return RequireFinite("ring",
                                 {{"Xcenter", p[0]}, {"Ycenter", p[1]}, {"Rmin", p[2]}, {"Rmax", p[3]}});
        case MaskShape::kSector:
            return RequireFinite(
                "sector", {{"Xcenter", p[0]}, {"Ycenter", p[1]}, {"direction", p[2]}, {"opening", p[3]}});
    }
}

}  // namespace

void SetMaskFromCursors(Workspace& workspace, const std::string& name, const spectre& map, MaskShape shape,
                        MapPosition cursor1, MapPosition cursor2) {
    // Rectangles are given in coordinates, so the cursors pass straight through and SetMask makes
    // the checks.
    if (shape == MaskShape::kRectangle || shape == MaskShape::kSlit) {
        return SetMask(workspace, name, map, shape, {cursor1.x, cursor1.y, cursor2.x, cursor2.y});
    }
    if (shape != MaskShape::kCircle && shape != MaskShape::kHole) {
        throw OperationError("Two cursors cannot describe this shape: it needs typed parameters");
    }
    RequireName(name);
    RequireFinite("cursor box",
                  {{"Xmin", cursor1.x}, {"Ymin", cursor1.y}, {"Xmax", cursor2.x}, {"Ymax", cursor2.y}});
    const Axis x = Axis::X(map);
    const Axis y = Axis::Y(map);
    const auto disk = shape == MaskShape::kCircle ? MaskDiskOut : MaskDiskIn;
    // Disks count in point indices, so the cursors' coordinates are converted on each axis. The
    // second cursor is a point on the rim, not a radius.
    StoreMask(
        workspace, name, map,
        disk(map, x.IndexAt(cursor1.x), y.IndexAt(cursor1.y), x.IndexAt(cursor2.x), y.IndexAt(cursor2.y)));
}

void SetMask(Workspace& workspace, const std::string& name, const spectre& map, MaskShape shape,
             const std::array<double, 4>& parameters, int sectors) {
    RequireName(name);
    const auto [p1, p2, p3, p4] = parameters;
    RequireFinite(shape, parameters);
    switch (shape) {
        case MaskShape::kRectangle:
            return StoreMask(workspace, name, map, MaskRectangleOut(map, p1, p2, p3, p4));
        case MaskShape::kSlit: return StoreMask(workspace, name, map, MaskRectangleIn(map, p1, p2, p3, p4));
        case MaskShape::kCircle:
            // The disk functions take a rim point, so the radius is laid off along x: centre (10,
            // 12) and radius 4 give the rim point (14, 12).
            return StoreMask(workspace, name, map, MaskDiskOut(map, p1, p2, p1 + p3, p2));
        case MaskShape::kHole: return StoreMask(workspace, name, map, MaskDiskIn(map, p1, p2, p1 + p3, p2));
        case MaskShape::kRing: {
            // The radii come in either order.
            spectre ring = MaskDiskOut(map, p1, p2, p1 + std::max(p3, p4), p2);
            // The outer disk passes its inside and the hole masks its own, so the product passes
            // what lies between. Radii 8 and 3 give the same ring as 3 and 8.
            Combine(ring, MaskDiskIn(map, p1, p2, p1 + std::min(p3, p4), p2), std::multiplies());
            // The earlier mask is still multiplied in; it is only not kept afterwards, unless its
            // size differs.
            return StoreMask(workspace, name, map, std::move(ring), Earlier::kDropped);
        }
        case MaskShape::kSector: {
            // Several sectors bypass StoreMask, so nothing is multiplied. Any count of 1 or less
            // draws one sector, which is combined like the other shapes.
            if (sectors > 1) return StoreSectors(workspace.spectra2D, name, map, parameters, sectors);
            spectre sector = MaskSector(map, p1, p2, p3, p4);
            RequireSectorPasses(sector, map, p1, p2, p3);
            return StoreMask(workspace, name, map, std::move(sector));
        }
    }
}

}  // namespace korvane

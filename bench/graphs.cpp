/*
 * Times the drawing of contour maps, surfaces and volumes straight from the graph classes, with no
 * window. Each helper returns a benchmark body that captures its settings by value, since the body
 * runs long after the helper has returned. What a body builds inside its loop is part of the
 * target: contours include loading the grid, surfaces only the drawing, volumes the graph but not
 * its data.
 */
#include "plot/graphs/contour_graph.h"
#include "plot/scene/surface_graph.h"
#include "plot/scene/volume_graph.h"
#include "targets.h"

namespace korvane {
namespace {

GraphBasis BasisOf(ValueGrid grid) {
    // The range is read before the grid is moved into the shared pointer below, as a moved-from
    // grid need not keep it.
    const ValueRange range{grid.spread().dataZmin, grid.spread().dataZmax};
    return {.data = std::make_shared<ValueGrid>(std::move(grid)),
            .size = {800, 700},
            .paletteIndex = 1,
            .zRange = range};
}

/// Noise gives the most ragged iso-surface there is: it passes through nearly every cell.
GraphBasis VolumeOf(bool noise) {
    const spectre image = NoisyImage(512, 512);
    spectre volume(64, 64, 64);
    // The image has 512 × 512 = 262,144 = 64³ values, so n gives each cell its own and never runs
    // past the end.
    for (std::size_t n = 0; spectrepoint & point : volume.data()) {
        point.value = noise ? image.data()[n++].value
                            : std::cos(point.x / 4) + std::cos(point.y / 4) + std::cos(point.z / 4);
    }
    return BasisOf(ValueGrid::OfVolume(volume));
}

auto LoadAndDrawContours(bool fast) {
    return [fast](State& state) {
        const spectre map = NoisyImage(2048, 2048);
        for (auto _ : state) ContourGraph(BasisOf(ValueGrid::OfMap(map)), {.fast = fast}).Picture();
    };
}

auto DrawSurface(int side, bool draft) {
    return [=](State& state) {
        // Built once, so that the loop times repeated drawing of one graph, as when it turns.
        const SurfaceGraph graph(BasisOf(ValueGrid::OfMap(NoisyImage(side, side))),
                                 {.view = {.perspective = true}});
        for (auto _ : state) graph.Picture({.draft = draft});
    };
}

struct VolumeCase {
    bool iso = false;
    bool noise = false;
    bool draft = false;
};

auto DrawVolume(VolumeCase drawn) {
    return [drawn](State& state) {
        const GraphBasis basis = VolumeOf(drawn.noise);
        VolumeOptions options{.block = {{63, 63, 63}, {0, 0, 0}, {30, 30, 30}, CutStyle::kSector}};
        // Halfway between the extremes, so the surface is sure to have values on both sides.
        // Without this line the level stays unset and the cut volume is drawn.
        if (drawn.iso) options.isoLevel = (basis.zRange.min + basis.zRange.max) / 2;
        for (auto _ : state) VolumeGraph(basis, options).Picture({.draft = drawn.draft});
    };
}

const Target kContours("Contour map of 2048 × 2048, loaded and drawn", Copies(10), LoadAndDrawContours(true));
const Target kFineContours("Contour map of 2048 × 2048, fine", Copies(10), LoadAndDrawContours(false));
const Target kTurning("Surface of 2048 × 2048 while it turns", Copies(5), DrawSurface(2048, true));
const Target kResting("Surface of 512 × 512 at rest", Copies(60), DrawSurface(512, false));
const Target kCut("Volume of 64³, cut", Copies(5), DrawVolume({.noise = true}));
const Target kIso("Volume of 64³, iso-surface of waves at rest", Copies(5), DrawVolume({.iso = true}));
const Target kRagged("Volume of 64³, iso-surface of noise while it turns", Copies(5),
                     DrawVolume({.iso = true, .noise = true, .draft = true}));
const Target kRaggedAtRest("Volume of 64³, iso-surface of noise at rest", Copies(5),
                           DrawVolume({.iso = true, .noise = true}));

}  // namespace
}  // namespace korvane

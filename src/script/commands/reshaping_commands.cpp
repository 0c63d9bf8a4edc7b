/*
 * Turns the arguments of a call into one operation on curves or maps, and stores the result where
 * the command expects it. The append commands store back into argument 1, so they grow the map
 * they read, while the setX and setY commands store nothing and work on the source itself. A
 * mismatch of sizes that these handlers detect is only shown to the user, and the command then
 * goes on.
 */
#include "script/commands/reshaping_commands.h"

#include "formats/scan_formats.h"
#include "spectra/maps/grid_planes.h"
#include "spectra/maps/map_operations.h"
#include "spectra/reshaping/assembling.h"
#include "spectra/reshaping/curves.h"
#include "spectra/reshaping/regridding.h"

namespace korvane::command {
namespace {

void WarnUnlessCurveHas(const Call& call, int size) {
    if (call.source1D(2).nx() != size)
        call.interpreter().host().ShowProblem("Spectra sizes are not compatible!");
}

void AppendRow(const Call& call, std::optional<double> y) {
    // The warning comes first and the sources are fetched again after it, because the user may run
    // a typed line while the message waits.
    WarnUnlessCurveHas(call, call.source2D(1).nx());
    call.Store2D(1, WithRow(call.source2D(1), call.source1D(2), y));
}

}  // namespace

void Cut(Call& call) {
    call.Store1D(7, SegmentProfile(call.source2D(1), {call.number(2), call.number(3)},
                                   {call.number(4), call.number(5)}, call.number(6)));
}

void concat1D(Call& call) {
    const FileSeries series{.prefix = call.text(1) + call.text(2),
                            .ending = call.text(6),
                            .first = call.rounded(3),
                            .step = call.number(4),
                            .last = call.rounded(5)};
    call.Store2D(7, ReadCurveSeries(series, call.user()));
}

void concat2D(Call& call) {
    // Merged before any message is shown: a merge that throws shows none, and a line typed while a
    // message waits no longer affects the result.
    spectre merged = Merged(call.source2D(1), call.source2D(2));
    for (const std::string& problem : Incompatibilities(call.source2D(1), call.source2D(2)))
        call.interpreter().host().ShowProblem(problem);
    call.Store2D(3, std::move(merged));
}

void extract2D(Call& call) {
    const spectre& image = call.source2D(1);
    // Arguments 2 and 4 form the first pair, 3 and 5 the second. Taking them in the order of the
    // call would give another box.
    const Box box = SnappedToGrid(image, {call.number(2), call.number(4)}, {call.number(3), call.number(5)});
    call.Store2D(6, Extracted(image, box));
}

void extract1D(Call& call) {
    call.Store1D(4, ExtractedRange(call.source1D(1), call.number(2), call.number(3)));
}

void Convert1Dto2Drow(Call& call) {
    call.Store2D(2, AsRow(call.source1D(1), 0, "raw"));
}

void Convert1Dto2DrowY(Call& call) {
    // The result stays argument 2, as in Convert1Dto2Drow, so y and its label come after it.
    call.Store2D(2, AsRow(call.source1D(1), call.number(3), call.text(4)));
}

void Convert1Dto2Dcol(Call& call) {
    call.Store2D(2, AsColumn(call.source1D(1)));
}

void appendCol(Call& call) {
    // A column has one point for each row of the map, hence ny here and nx in AppendRow.
    WarnUnlessCurveHas(call, call.source2D(1).ny());
    call.Store2D(1, WithColumn(call.source2D(1), call.source1D(2)));
}

void appendRow(Call& call) {
    AppendRow(call, std::nullopt);
}

void appendRowY(Call& call) {
    AppendRow(call, call.number(3));
}

void resize1D(Call& call) {
    call.Store1D(4, OnRange(call.source1D(1), call.number(2), call.number(3)));
}

void resample1D(Call& call) {
    call.Store1D(3, Rebinned(call.source1D(1), call.number(2)));
}

void setX1D(Call& call) {
    SetXAxis(call.source1D(1), call.number(2), call.number(3), call.text(4));
}

void setX2D(Call& call) {
    SetXAxis(call.source2D(1), call.number(2), call.number(3), call.text(4));
}

void setY2D(Call& call) {
    SetYAxis(call.source2D(1), call.number(2), call.number(3), call.text(4));
}

void Resample(Call& call) {
    call.Store1D(3, ResampledCurve(call.source1D(1), call.number(2)));
}

void Resample2D(Call& call) {
    call.Store2D(4, ResampledImage(call.source2D(1), call.number(2), call.number(3)));
}

void Raboutage(Call& call) {
    call.Store1D(4, Spliced(call.source1D(1), call.source1D(2), call.number(3)));
}

void Spectre3DTo2D(Call& call) {
    MonitorShare share = MonitorShare::kWhole;
    if (call.text(4) == "norm/nombre") share = MonitorShare::kEqual;
    if (call.text(4) == "norm/inter") share = MonitorShare::kByInterval;
    // Scripts count planes from 1 and PlaneOf from 0, so 3 becomes 2. Zero and negative numbers
    // all become -1.
    call.Store2D(2, PlaneOf(call.source3D(1), std::max(call.rounded(3), 0) - 1, share));
}

void Kratky(Call& call) {
    call.spectra1D().Store(call.text(1) + "k", KratkyPlot(call.source1D(1)));
}

}  // namespace korvane::command

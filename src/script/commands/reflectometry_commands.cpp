/*
 * Each handler takes its operands by position from the call, passes them to the axis and remap
 * functions and stores what comes back. SetTOFaxisLambda stores nothing: it works on the source
 * curve itself.
 */
#include "script/commands/reflectometry_commands.h"

#include "spectra/reflectometry/curve_axes.h"

namespace korvane::command {

void ConvertL2Q(Call& call) {
    call.Store1D(3, WavelengthsAsQ(call.source1D(1), call.number(2)));
}

void SetTOFaxisLambda(Call& call) {
    SetWavelengthAxis(call.source1D(1), {.width = call.number(2), .offset = call.number(3)}, call.text(4));
}

void SetTOFaxisQz(Call& call) {
    spectre curve =
        ChannelsAsQ(call.source1D(1), {.width = call.number(2), .offset = call.number(3)}, call.number(4));
    curve.typX = call.text(4);
    call.spectra1D().Store(call.text(1) + "_Q", std::move(curve));
}

void RemapOntoGrid(const Call& call, const GridRemap& remap) {
    const spectre& source = call.source2D(1);
    const auto x = UniformAxis::Spanning(call.number(3), call.number(4), call.number(5));
    const auto y = UniformAxis::Spanning(call.number(6), call.number(7), call.number(8));
    const std::string& name = call.resultName(9);
    RemappedMaps maps = Remapped(source, remap, call.number(2), x, y);

    // The second map exists only for some remaps. Room for both names is required before either is
    // stored, so that a refusal does not leave the first map in the list without its companion.
    const std::string aboveHorizonName = name + "_AH";
    if (maps.aboveHorizon) call.spectra2D().RequireRoomFor({name, aboveHorizonName});
    call.spectra2D().Store(name, std::move(maps.whole));
    if (maps.aboveHorizon) call.spectra2D().Store(aboveHorizonName, std::move(*maps.aboveHorizon));
}

}  // namespace korvane::command

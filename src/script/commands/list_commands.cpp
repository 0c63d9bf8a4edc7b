/*
 * Edits spectra that are already in the lists, or adds new ones. Where argument 1 is a dimension,
 * it picks the list and argument 2 names the spectrum; the 1D and 2D commands have their list
 * fixed.
 */
#include "script/commands/list_commands.h"

#include "spectra/smoothing.h"

namespace korvane::command {
namespace {

spectre& SpectrumInChosenList(const Call& call) {
    return call.source(2, call.dimension(1));
}

void Append(spectlist& list, const std::string& name, const spectrepoint& point) {
    // Fetched ahead of the append because the message needs its sizes. AppendPoint tells by its
    // result that there is no room, and this turns it into an error.
    const spectre& spectrum = list.Get(name);
    if (!list.AppendPoint(name, point.x, point.y, point.z, point.value, point.mon))
        throw OperationError(
            Concat('"', name, "\" has ", SizesText(spectrum), " points, and no room for another"));
}

}  // namespace

void SetExpCond(Call& call) {
    const std::string& name = call.text(3);
    SpectrumInChosenList(call).AssignParam(name, call.number(4));
    // The value is assigned by now. This finds out whether the name was too long to be kept whole,
    // so that the user learns the shorter one.
    const std::string_view kept = FirstCharacters(name, spectreparam::kNameLength);
    if (kept.size() < name.size()) {
        call.Log(Concat(kNoteMark, "SetExpCond : the name \"", name, "\" is cut to its first ",
                        spectreparam::kNameLength, " characters, \"", kept, '"'));
    }
}

void SetComment(Call& call) {
    SpectrumInChosenList(call).comment = call.joined(3);
}

void addpt(Call& call) {
    Append(call.chosenList(1), call.text(2),
           {.mon = call.number(7),
            .x = call.number(3),
            .y = call.number(4),
            .z = call.number(5),
            .value = call.number(6)});
}

void addpoint1D(Call& call) {
    Append(call.spectra1D(), call.text(1),
           {.mon = call.number(4), .x = call.number(2), .value = call.number(3)});
}

void clearspectre(Call& call) {
    SpectrumInChosenList(call).Reset();
}

void addspectre(Call& call) {
    const int nx = call.rounded(3);
    const int ny = call.rounded(4);
    const int nz = call.rounded(5);
    // One size of 0 is enough to leave no points, as 5 × 0 × 3 is 0, so each is tested.
    if (nx == 0 || ny == 0 || nz == 0)
        throw OperationError(Concat("A spectrum of ", nx, " × ", ny, " × ", nz, " points would hold none"));
    call.chosenList(1).NewSpectrum(call.resultName(2), nx, ny, nz);
}

void pos1D(Call& call) {
    // Existing sequences call it on images too.
    const bool onlyAnImage = !call.spectra1D().Find(call.text(1)) && call.spectra2D().Find(call.text(1));
    // A curve wins when both a curve and an image have the name. With neither, the list of curves
    // is used.
    PositivePart(call.list(onlyAnImage ? 2 : 1), call.text(1), call.text(2));
}

void Smooth1D(Call& call) {
    call.Store1D(3, SmoothedCurve(call.source1D(1), call.number(2)));
}

void Smooth2D(Call& call) {
    call.Store2D(3, SmoothedImage(call.source2D(1), call.number(2)));
}

}  // namespace korvane::command

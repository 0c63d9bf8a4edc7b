/*
 * Reduces spectra to curves, sums, masks and centres, and leaves the arithmetic to the spectra
 * functions. Curves go to the 1D list and images to the 2D list, while a sum goes to a variable or
 * the logbook. Two commands look up their source with Find, so that a missing one is logged and
 * the run goes on.
 */
#include "script/commands/reduction_commands.h"

#include <algorithm>

#include "spectra/arithmetic.h"
#include "spectra/cuts.h"
#include "spectra/images/centres.h"
#include "spectra/masks.h"
#include "spectra/new_grids.h"
#include "spectra/regrouping.h"

namespace korvane::command {
namespace {

/// Into the variable that argument k names, or without one into the logbook.
void Report(const Call& call, int k, double sum) {
    if (call.text(k).empty()) return call.Log(NumberText(sum));
    call.interpreter().variables().Assign(call.text(k), sum, call.statement());
}

}  // namespace

void NormMoniSpectre2D(Call& call) {
    const spectre* source = call.spectra2D().Find(call.text(2));
    // A source monitor of 0 ends here as well, since it is the divisor further down.
    if (!source || source->monitor == 0)
        return call.Log("!! echec normalisation :" + call.text(2) +
                        (source ? " moniteur nul" : " non trouvé" + call.OfOtherDimension(2, 2)));
    if (call.number(1) == 0)
        throw OperationError(Concat("A monitor of 0 would make every value of \"", source->name, "\" 0"));
    // With 1000 asked for and a source monitor of 250, the values are multiplied by 4. The monitor
    // is set afterwards, because the result has to be in the list before source2D(3) can find it.
    MultiplyByScalar(call.spectra2D(), call.text(2), call.text(3), call.number(1) / source->monitor);
    call.source2D(3).monitor = call.number(1);
}

void ProjectionHSpectre2D(Call& call) {
    call.Store1D(4, ProjectOnX(call.source2D(1), call.number(2), call.number(3)));
}

void ProjectionVSpectre2D(Call& call) {
    call.Store1D(4, ProjectOnY(call.source2D(1), call.number(2), call.number(3)));
}

void IntegraleSpectre1D(Call& call) {
    Report(call, 4, SumInRange(call.source1D(1), call.number(2), call.number(3)));
}

void IntegraleSpectre2D(Call& call) {
    // The box is given as two corners, x and y of one and then x and y of the other, unlike
    // extract2D, whose row puts both x bounds first.
    Report(call, 6,
           SumInBox(call.source2D(1), call.number(2), call.number(3), call.number(4), call.number(5)));
}

void IntegraleSpectre3D(Call& call) {
    const spectre& volume = call.source3D(1);
    // Stands before the sum so that a volume without points is not reported as a sum of 0.
    RequirePoints(volume);
    Report(call, 2, SumAll(volume));
}

void SommeCirculaireSpectre2D(Call& call) {
    call.Store1D(2, RadialAverage(call.source2D(1), call.number(3), call.number(4), call.number(5)));
}

void SommeDNPA(Call& call) {
    const spectre* source = call.spectra2D().Find(call.text(1));
    if (!source)
        return call.Log(
            Concat("!! echec Somme DNPA : ", call.text(1), " non trouvé", call.OfOtherDimension(1, 2)));
    const std::string& mask = call.text(3);
    const QRegrouping settings{.X0 = call.number(4),
                               .Y0 = call.number(5),
                               .bins = call.number(6),
                               .lambda = call.number(7),
                               .delta = call.number(8),
                               .distance = call.number(9)};
    // The mask is not tested beforehand: the curve is stored first, and a mask that is not in the
    // list is noted afterwards.
    call.Store1D(2, RegroupInQ(*source, call.spectra2D(), mask, settings));
    call.Log("Somme DNPA :" + call.text(1) + " dans " + call.text(2));
    if (!call.spectra2D().Find(mask)) {
        // The line ends in a space unless it goes on to name the dimension that the mask has.
        const std::string other = call.OfOtherDimension(3, 2);
        call.Log(Concat(kNoteMark, "ATTENTION : masque ", mask, " non trouvé", other.empty() ? " " : other));
    }
}

void MasqueSecteur(Call& call) {
    const spectre& image = call.source2D(1);
    spectre mask = MaskSector(image, call.number(2), call.number(3), call.number(4), call.number(5));
    // The mask is checked before it is stored, so one that is refused does not reach the list.
    // Nothing reads image after the store, which matters when the result takes the image's own
    // name.
    RequireSectorPasses(mask, image, call.number(2), call.number(3), call.number(4));
    call.Store2D(6, std::move(mask));
}

void Barycentre2D(Call& call) {
    const spectre& image = call.source2D(1);
    const MapPosition centre = CentreOfMass(image);
    call.Log("barycentre " + image.name + " : X0=" + NumberText(centre.x) + " Y0=" + NumberText(centre.y));
}

}  // namespace korvane::command

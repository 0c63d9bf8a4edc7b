/*
 * Connects the commands on images to the functions that compute them: a handler fetches its source
 * by argument number, passes the numbers on and stores what comes back. Results go to the name
 * given by the user, to the source's name with a suffix, or to fixed names for by-products. The
 * flips are handed the source itself and store nothing.
 */
#include "script/commands/image_commands.h"

#include "spectra/flips.h"
#include "spectra/images/centres.h"
#include "spectra/images/detector_corrections.h"
#include "spectra/images/markers.h"
#include "spectra/images/spots.h"
#include "spectra/transforms.h"

namespace korvane::command {
namespace {

// The fixed names of further results. The result that the user names is stored last, so that it wins.
constexpr const char* kSearchedImage = "auxB";
constexpr const char* kSpotShape = "Histogramme";
constexpr const char* kSpotPower = "P";

/// From the arguments minimum, step and maximum. It stops one step short of the maximum.
UniformAxis GridAxis(const Call& call, int k) {
    const double first = call.number(k);
    const double step = call.number(k + 1);
    // From 0 to 10 in steps of 2 the quotient is 5, which gives 0, 2, 4, 6 and 8. The step is a
    // divisor here, and its kind p in the command table keeps it from being 0.
    return {first, step, PointCount((call.number(k + 2) - first) / step)};
}

}  // namespace

void lineX(Call& call) {
    call.Store2D(4, LineAtX(call.source2D(1), call.number(2), call.number(3)));
}

void lineY(Call& call) {
    call.Store2D(4, LineAtY(call.source2D(1), call.number(2), call.number(3)));
}

void line(Call& call) {
    call.Store2D(7, LineBetween(call.source2D(1), {call.number(2), call.number(3)},
                                {call.number(4), call.number(5)}, call.number(6)));
}

void Grid(Call& call) {
    call.Store2D(1, GridLines(GridAxis(call, 2), call.number(5), GridAxis(call, 6), call.number(9)));
}

void FFT(Call& call) {
    // The command has no argument for a result, so the name derives from the source: "scan" gives
    // "scan_FFT".
    FFT1D(call.spectra1D(), call.text(1), call.rounded(2), call.rounded(3), call.text(1) + "_FFT");
}

void FFT2(Call& call) {
    FFT2D(call.spectra2D(), call.text(1), call.rounded(2), call.rounded(3), call.rounded(4), call.rounded(5),
          call.text(1) + "_FFT");
}

void Convolve(Call& call) {
    Convolve2D(call.spectra2D(), call.text(1), call.text(2));
}

void FlipUD(Call& call) {
    FlipY(call.source2D(1));
}

void FlipLR(Call& call) {
    FlipX(call.source2D(1));
}

void threshold(Call& call) {
    call.Store2D(3, Thresholded(call.source2D(1), call.number(2)));
}

void FindCentres(Call& call) {
    call.Store2D(2, CentresByErosion(call.source2D(1)));
}

void FindCentres2(Call& call) {
    WindowCentres found = CentresByWindows(call.source2D(1));
    call.spectra2D().StoreAll<2>({kSearchedImage, call.resultName(2)},
                                 {std::move(found.eroded), std::move(found.centres)});
}

void FindCentres3(Call& call) {
    // The histograms of an image without points would hold nothing but 0.
    RequirePoints(call.source2D(1));
    // The table is taken once, and both the analysis and the image stored as auxB come from it.
    // The stores below therefore do not change what was analysed, even when the source bears one
    // of the fixed names.
    const Array2D<double> values = ValueTable(call.source2D(1));
    SpotAnalysis found = AnalyseSpots(values);
    spectre searched = ImageOfTable(values);

    spectlist& images = call.spectra2D();
    // Asks for room for all four images before the first is stored, so that a full list does not
    // end up with some of them and not the rest.
    images.RequireRoomFor({call.resultName(2), kSearchedImage, kSpotShape, kSpotPower});
    call.spectra1D().Store(call.text(1) + "_hist", std::move(found.sizes));
    images.Store(kSearchedImage, std::move(searched));
    images.Store(kSpotShape, std::move(found.shape));
    images.Store(kSpotPower, std::move(found.power));
    call.Store2D(2, std::move(found.centres));
}

void CorrectionDetecteur(Call& call) {
    call.spectra2D().Store(call.text(1) + "c", WithHalvesAligned(call.source2D(1)));
}

void CorrectionDetecteur2(Call& call) {
    // The 0 stands where Correct3 passes the user's number. Both commands store under the source's
    // name with "cc", whereas CorrectionDetecteur adds "c".
    call.spectra2D().Store(call.text(1) + "cc", ScaledAndShifted(call.source2D(1), 0));
}

void Correct3(Call& call) {
    call.spectra2D().Store(call.text(1) + "cc", ScaledAndShifted(call.source2D(1), call.rounded(2)));
}

}  // namespace korvane::command

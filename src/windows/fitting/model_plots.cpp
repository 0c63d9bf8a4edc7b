#include "windows/fitting/model_plots.h"

#include "base/error.h"
#include "base/text.h"
#include "fitting/scattering/dwba.h"
#include "fitting/scattering/form_factor_plots.h"

namespace korvane {
namespace {

constexpr const char* kPercusYevickName = "SqPY";
constexpr const char* kMapsOnly = "This plot is made in 2D only";

spectlist& ListOf(const PlotCall& call) {
    if (call.dimension == Dimension::k1D) return call.workspace.spectra1D;
    return call.dimension == Dimension::k2D ? call.workspace.spectra2D : call.workspace.spectra3D;
}

void RequireMagneticMap(const PlotCall& call) {
    if (call.dimension == Dimension::k1D)
        throw OperationError("1D spectra with magnetization are ambiguous ; expect anisotropies !");
    if (call.dimension == Dimension::k3D) throw OperationError(kMapsOnly);
}

/// The S(Q) that the page names, as it will be once `percusYevick` has been stored.
spectre NamedStructureFactor(const PlotCall& call, const spectre& percusYevick) {
    if (EqualsIgnoringCase(call.structureFactorName, kPercusYevickName)) return percusYevick;
    return call.workspace.spectra1D.Get(call.structureFactorName);
}

/// Stores the maps `mapsFrom(S)` together with a fresh Percus-Yevick curve.
template <std::size_t kCount, typename MapsFrom>
void StoreMapsWithStructure(const PlotCall& call, const std::array<std::string, kCount>& names,
                            const MapsFrom& mapsFrom) {
    call.workspace.spectra1D.RequireRoomFor({kPercusYevickName});
    spectre percusYevick = ComputePercusYevick(call.spheres, call.grid);
    call.workspace.spectra2D.StoreAll<kCount>(names, mapsFrom(NamedStructureFactor(call, percusYevick)));
    call.workspace.spectra1D.Store(kPercusYevickName, std::move(percusYevick));
}

void ShowSubstrateAngle(const PlotCall& call) {
    call.page.ShowCriticalAngle(RefractiveIndex(call.model.values[kWavelength], call.incidence.Nb()));
}

void StoreRandT(const PlotCall& call, FresnelRoutine fresnel) {
    call.workspace.spectra1D.StoreAll<2>({"R", "T"},
                                         PlotRandT(call.model, call.grid, call.incidence.Nb(), fresnel));
    ShowSubstrateAngle(call);
}

void ShowGrazingGeometry(const PlotCall& call) {
    call.page.SetOmega(call.incidence.uprightOmega());
    ShowSubstrateAngle(call);
}

}  // namespace

void Plotformfactoreigenaxis1Click(const PlotCall& call) {
    const std::string& name = call.formFactorName();
    if (const auto warning = EigenaxisWarning(call.model.objectShape, call.dimension))
        call.workspace.user.ShowMessage(*warning);
    ListOf(call).Store(name, PlotFormFactorEigenaxis(call.model, call.grid, call.dimension, call.progress));
    if (call.dimension == Dimension::k3D) call.volumeStored();
}

void PlotFormFactordetectorbasis1Click(const PlotCall& call) {
    const std::string& name = call.formFactorName();
    ListOf(call).Store(name, PlotFormFactorDetector(call.model, call.grid, call.dimension, call.progress));
}

void AnalyticalSQPercusYevick1Click(const PlotCall& call) {
    call.workspace.spectra1D.Store(kPercusYevickName, ComputePercusYevick(call.spheres, call.grid));
}

void DiffusescatteringFQFQ1Click(const PlotCall& call) {
    if (call.dimension != Dimension::k2D) throw OperationError(kMapsOnly);
    call.workspace.spectra2D.Store("Diffuse", PlotDiffuseScattering(call.model, call.grid, call.progress));
}

void PlotFQxSQ1Click(const PlotCall& call) {
    const std::array<std::string, 2> names{call.formFactorName(), call.intensityName()};
    const spectre formFactor = PlotFormFactorDetector(call.model, call.grid, call.dimension, call.progress);
    if (call.dimension == Dimension::k2D) {
        return StoreMapsWithStructure<2>(call, names, [&](const spectre& S) {
            return std::array{formFactor, IntensityMap(formFactor, S, call.model)};
        });
    }
    const spectre percusYevick = ComputePercusYevick(call.spheres, call.grid);
    call.workspace.spectra1D.StoreAll<3>(
        {kPercusYevickName, names[0], names[1]},
        {percusYevick, formFactor, IntensityCurve(formFactor, NamedStructureFactor(call, percusYevick))});
}

void FQeigenaxis1Click(const PlotCall& call) {
    const std::string name = call.formFactorName() + "M";
    RequireMagneticMap(call);
    call.workspace.spectra2D.Store(name, PlotMagneticFormFactor(call.model, call.grid, call.progress));
}

void FnQFmQdetectorbasis1Click(const PlotCall& call) {
    const std::string& name = call.formFactorName();
    RequireMagneticMap(call);
    call.workspace.spectra2D.StoreAll<3>({name + "UP", name + "DO", name + "NM"},
                                         PlotNuclearMagneticFormFactor(call.model, call.grid, call.progress));
}

void SQxlambdagate1Click(const PlotCall& call) {
    const spectre percusYevick = ComputePercusYevick(call.spheres, call.grid);
    call.workspace.spectra1D.StoreAll<2>({kPercusYevickName, "SqPYg"},
                                         {percusYevick, AverageOverWavelengthBand(percusYevick)});
}

void PlotRandT1Click(const PlotCall& call) {
    StoreRandT(call, ComputeFresnelRT);
}

void PlotARandAT1Click(const PlotCall& call) {
    StoreRandT(call, SquaredFresnelAmplitudes);
}

void Reflectivityresolution1Click(const PlotCall& call) {
    call.workspace.spectra2D.Store(
        "Ref", PlotSpecularMap(call.model, call.grid, call.incidence, call.dQx, call.dQy, call.progress));
    ShowSubstrateAngle(call);
}

void DWBAburied1Click(const PlotCall& call) {
    StoreMapsWithStructure<2>(call, {call.intensityName(), "Ti²Tf²"}, [&](const spectre& S) {
        return PlotDwbaBuried(call.model, call.grid, call.incidence, S, call.progress);
    });
    ShowGrazingGeometry(call);
}

void DWBAsurfaceClick(const PlotCall& call) {
    StoreMapsWithStructure<6>(
        call, {call.intensityName(), "DWBA1", "DWBA2", "DWBA3", "DWBA4", "Qz"}, [&](const spectre& S) {
            return PlotDwbaSurface(call.model, call.grid, call.incidence, S, call.progress);
        });
    ShowGrazingGeometry(call);
}

void Reflectioninsideacylinder1Click(const PlotCall& call) {
    const std::string& name = call.intensityName();
    call.workspace.spectra2D.StoreAll<3>(
        {name, name + "_R", name + "_T"},
        PlotTubeReflection(call.model, call.grid, call.tubes, call.progress));
    call.page.ShowCriticalAngle(call.tubes.matrixIndex());
}

void avecSQvectoriel1Click(const PlotCall& call) {
    const std::string& name = call.intensityName();
    const spectre* structure = call.workspace.spectra1D.Find(call.structureFactorName);
    if (!structure) throw OperationError("Your structure factor does not exist");
    call.workspace.spectra2D.Store(
        name, PlotVectorStructureFactor(call.model, call.grid, call.tubes, *structure, call.progress));
    call.page.ShowCriticalAngle(call.tubes.matrixIndex());
}

}  // namespace korvane

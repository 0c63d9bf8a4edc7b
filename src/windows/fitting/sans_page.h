// The "SANS - GISANS" page: it describes a sample and a beam for the model plots, and fits them to data.
#pragma once

#include "fitting/scattering/reflectivity.h"
#include "fitting/scattering/structure_factor.h"
#include "fitting/scattering/tubes.h"
#include "windows/fitting/activity_panel.h"
#include "windows/fitting/boxes.h"
#include "windows/fitting/minimiser_controls.h"
#include "windows/fitting/sans_parameters.h"

namespace korvane {

/// All that the page tells a plot.
struct SansRequest {
    ScatteringModel model;
    QGrid grid;
    Dimension dimension;
    HardSpheres spheres;
    GrazingIncidence incidence;
    double dQx;
    double dQy;
    Tubes tubes;
    ResultName intensityName;
    ResultName formFactorName;
    std::string structureFactorName;
};

class SansPage : public QWidget {
public:
    SansPage(Workbench& workbench, ActivityPanel& activity, const MinimiserControls& minimiser);

    SansRequest ReadSansPage() const;

    void SetOmega(double degrees) { parameters_.SetValue(kOmega, degrees); }
    void ShowCriticalAngle(double refractiveIndex);

private:
    QGroupBox* ParametersGroup();
    QLayout* PlotGroups();
    QGroupBox* StructureFactorGroup();
    QGroupBox* GisansGroup();
    QGroupBox* ReflectivityGroup();
    QGroupBox* FittingGroup();

    void RunSansFit();

    Workbench& workbench_;
    ActivityPanel& activity_;
    const MinimiserControls& minimiser_;
    SansParameters parameters_;

    RadioGroup* ObjectType;
    RadioGroup* DimRadioGroup;
    QSpinBox* NbPtsQrBox;
    QSpinBox* NbPtsQzBox;
    TEditReal* IncQrBox;
    TEditReal* IncQzBox;
    QLineEdit* SANSdataBox;
    QLineEdit* FQbox;
    QLineEdit* StructureFactorBox;
    QLineEdit* MyDataBox;
    TEditReal* SigmaBox;
    TEditReal* PackingDensityBox;
    TEditReal* nSbox;
    TEditReal* ThetaInBox;
    QLabel* Thetaclabel;
    TEditReal* dQxBox;
    TEditReal* dQyBox;
    QSpinBox* NbFacettesBox;
    TEditReal* TubesDensityBox;
    TEditReal* n0Box;
    RadioGroup* FitDataAsBox;
    QLineEdit* EcartBoxSANS;
    QLabel* StopReasonSANSbox;
};

}  // namespace korvane

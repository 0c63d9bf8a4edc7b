// The commands of the model menus. Each computes from what the "SANS - GISANS" page held, and stores spectra.
#pragma once

#include "windows/fitting/sans_page.h"

namespace korvane {

/// What a command works with.
struct PlotCall : SansRequest {
    Workspace& workspace;
    SansPage& page;
    Progress progress;
    Handler volumeStored;
};

void Plotformfactoreigenaxis1Click(const PlotCall& call);
void PlotFormFactordetectorbasis1Click(const PlotCall& call);
void AnalyticalSQPercusYevick1Click(const PlotCall& call);
void DiffusescatteringFQFQ1Click(const PlotCall& call);
void PlotFQxSQ1Click(const PlotCall& call);
/// The magnetic form factor.
void FQeigenaxis1Click(const PlotCall& call);
void FnQFmQdetectorbasis1Click(const PlotCall& call);
void SQxlambdagate1Click(const PlotCall& call);

void PlotRandT1Click(const PlotCall& call);
void PlotARandAT1Click(const PlotCall& call);
void Reflectivityresolution1Click(const PlotCall& call);
void DWBAburied1Click(const PlotCall& call);
void DWBAsurfaceClick(const PlotCall& call);

void Reflectioninsideacylinder1Click(const PlotCall& call);
void avecSQvectoriel1Click(const PlotCall& call);

}  // namespace korvane

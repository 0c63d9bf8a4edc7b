// Commands that normalise, mask, project, regroup and sum.
#pragma once

#include "script/call.h"

namespace korvane::command {

void NormMoniSpectre2D(Call& call);
void ProjectionHSpectre2D(Call& call);
void ProjectionVSpectre2D(Call& call);
void IntegraleSpectre1D(Call& call);
void IntegraleSpectre2D(Call& call);
void IntegraleSpectre3D(Call& call);
void SommeCirculaireSpectre2D(Call& call);
void SommeDNPA(Call& call);
void MasqueSecteur(Call& call);
void Barycentre2D(Call& call);

}  // namespace korvane::command

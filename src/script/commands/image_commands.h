// Commands that draw markers, transform, find spots and correct detector images.
#pragma once

#include "script/call.h"

namespace korvane::command {

void lineX(Call& call);
void lineY(Call& call);
void line(Call& call);
void Grid(Call& call);
void FFT(Call& call);
void FFT2(Call& call);
void Convolve(Call& call);
void FlipUD(Call& call);
void FlipLR(Call& call);
void threshold(Call& call);
void FindCentres(Call& call);
void FindCentres2(Call& call);
void FindCentres3(Call& call);
void CorrectionDetecteur(Call& call);
void CorrectionDetecteur2(Call& call);
void Correct3(Call& call);

}  // namespace korvane::command

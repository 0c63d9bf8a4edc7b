// Commands that join, cut and resample spectra, and set their axes.
#pragma once

#include "script/call.h"

namespace korvane::command {

void Cut(Call& call);
void concat1D(Call& call);
void concat2D(Call& call);
void extract2D(Call& call);
void extract1D(Call& call);
void Convert1Dto2Drow(Call& call);
void Convert1Dto2DrowY(Call& call);
void Convert1Dto2Dcol(Call& call);
// Map, curve. The map also takes the result.
void appendCol(Call& call);
void appendRow(Call& call);
void appendRowY(Call& call);
void resize1D(Call& call);
void resample1D(Call& call);
void setX1D(Call& call);
void setX2D(Call& call);
void setY2D(Call& call);
void Resample(Call& call);
void Resample2D(Call& call);
void Raboutage(Call& call);
// Source, result, number of the plane from 1, kind of normalisation. A text other than
// "norm/nombre" and "norm/inter" selects the whole monitor.
void Spectre3DTo2D(Call& call);
void Kratky(Call& call);

}  // namespace korvane::command

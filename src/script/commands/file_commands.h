// Commands that read and write files. A file that cannot be read or written halts the run.
#pragma once

#include "formats/ascii_format.h"
#include "formats/binary_format.h"
#include "script/call.h"

namespace korvane::command {

void readspectre2D(Call& call);
void openspectre(Call& call);
void openNeXuS(Call& call);
void openNeXuSQVD(Call& call);
void openVELM(Call& call);
void readHADASglatt(Call& call);
void Remap_HKL_K27(Call& call);
void Read_SPN(Call& call);
void appendPSDdata(Call& call);
void SaveSpectre(Call& call);

/// For the commands that are only kept so that existing sequences still run.
inline void DoNothing(Call&) {}

/// Source, file.
template <int kDimension>
void Save(Call& call) {
    SaveBinary(call.list(kDimension).Get(call.text(1)), call.path(2));
}

/// Source, file, the pieces of the comment. The spectrum keeps that comment once it has been saved.
template <int kDimension, auto kSave>
void SaveAscii(Call& call) {
    SaveWithComment(call.list(kDimension).Get(call.text(1)), call.joined(3), call.path(2), kSave);
}

}  // namespace korvane::command

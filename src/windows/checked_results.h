// The check that ends a window's computing button, as it ends every sequence command: a result that holds no
// point, nothing but 0, or NaN and infinities that its sources did not hold is told in a message.
#pragma once

#include <functional>
#include <initializer_list>

#include "spectra/workspace.h"
#include "widgets/edit_real.h"

namespace korvane {

/// Runs `operation`, which stores its results in the workspace's lists, then shows one message that tells
/// what each of them holds that `sources` (null for one that is absent) did not give it. `zeroIsMeant` tells
/// that the operation may make nothing but 0 of sound data; `zeroMeantFor` names the one result that may,
/// as the difference of a model that meets its data.
void RunChecked(Workspace& workspace, std::initializer_list<const spectre*> sources,
                const std::function<void()>& operation, bool zeroIsMeant = false,
                const std::string& zeroMeantFor = {});

/// Whether both boxes hold finite numbers, which then become `accepted`. Otherwise the boxes show `accepted`
/// again, and a message says why: a palette with an end of NaN or infinity would draw a map in one colour.
bool AcceptFiniteZRange(TEditReal& min, TEditReal& max, ValueRange& accepted);

}  // namespace korvane

// The process's one pseudo-random generator, seeded from the clock.
#pragma once

namespace korvane {

/// Uniform in [0, 1). Not for use inside a parallel loop.
double RandomUniform();

}  // namespace korvane

/*
 * Transforms a table in place through FFTW, first each row along y and then each line along x,
 * with ParallelFor sharing out both passes. Rows are contiguous and are transformed where they
 * lie, while lines along x are gathered into strips, transformed there and written back. One mutex
 * guards the making and destroying of plans; running them takes no lock.
 */
#include "numerics/fourier.h"

#include <fftw3.h>

#include <mutex>

#include "base/parallel.h"

namespace korvane {
namespace {

/// Lines along x are copied out this many at a time, so that whole cache lines are used.
constexpr int kStripWidth = 8;
constexpr std::size_t kCostPerNumber = 8;

/// Only running a plan is thread-safe in FFTW.
std::mutex plannerMutex;

fftw_complex* LineOf(ComplexArray2D& table, int i) {
    return reinterpret_cast<fftw_complex*>(&table(i, 0));
}

void TransformLine(fftw_plan plan, ComplexArray2D& table, int i) {
    fftw_execute_dft(plan, LineOf(table, i), LineOf(table, i));
}

}  // namespace

void FourierTransform::PlanDeleter::operator()(fftw_plan_s* plan) const {
    const std::lock_guard lock(plannerMutex);
    fftw_destroy_plan(plan);
}

FourierTransform::Plan FourierTransform::PlanFor(int length) {
    ComplexArray2D line(1, length);
    const std::lock_guard lock(plannerMutex);
    // FFTW_ESTIMATE chooses a plan without timing trials. Input and output are the same line here
    // because FFTW lets a plan run on other arrays only if they too are in place.
    return Plan(fftw_plan_dft_1d(length, LineOf(line, 0), LineOf(line, 0), FFTW_FORWARD, FFTW_ESTIMATE));
}

FourierTransform::FourierTransform(int nx, int ny) : alongX_(PlanFor(nx)), alongY_(PlanFor(ny)) {}

void FourierTransform::operator()(ComplexArray2D& table) const {
    ParallelFor(table.nx(), kCostPerNumber * table.ny(),
                [&](int i) { TransformLine(alongY_.get(), table, i); });
    // A transform of length 1 changes nothing.
    if (table.nx() == 1) return;
    // Rounded up: 20 columns give 19 / 8 + 1 = 3 strips, from columns 0, 8 and 16, the last 4
    // wide.
    ParallelFor((table.ny() - 1) / kStripWidth + 1, kCostPerNumber * kStripWidth * table.nx(),
                [&](int strip) { TransformAlongX(table, strip * kStripWidth); });
}

void FourierTransform::TransformAlongX(ComplexArray2D& table, int firstJ) const {
    // Held transposed, so that each line along x becomes a contiguous row. Every call has its own
    // strip and writes only its own columns, so calls can run side by side.
    ComplexArray2D strip(std::min(kStripWidth, table.ny() - firstJ), table.nx());
    for (int i = 0; i < table.nx(); ++i) {
        for (int line = 0; line < strip.nx(); ++line) strip(line, i) = table(i, firstJ + line);
    }
    for (int line = 0; line < strip.nx(); ++line) TransformLine(alongX_.get(), strip, line);
    for (int i = 0; i < table.nx(); ++i) {
        for (int line = 0; line < strip.nx(); ++line) table(i, firstJ + line) = strip(line, i);
    }
}

}  // namespace korvane

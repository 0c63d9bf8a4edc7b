/*
 * Times the arithmetic, cuts, regrouping and transforms of spectra on images of one size, and the
 * compilation of a long formula. Two helpers turn an operation into a target: one hands it a list
 * of ready images, the other, built on the first, hands it a single image and keeps its result
 * alive. The table then needs one entry for each operation, and each entry registers itself when
 * it is constructed.
 */
#include "formula/parser.h"
#include "spectra/arithmetic.h"
#include "spectra/cuts.h"
#include "spectra/point_formula.h"
#include "spectra/regrouping.h"
#include "spectra/transforms.h"
#include "targets.h"

namespace korvane {
namespace {

constexpr int kSize = 2048;

/// Times an operation on a list that holds the images A, B and C and a kernel K.
Target OnImages(const std::string& name, const Limit& limit,
                const std::function<void(spectlist&)>& operation) {
    // The operation is captured by value, because the body runs after this function has returned.
    return {name + " 2048 × 2048", limit, [operation](State& state) {
                spectlist images("2D");
                // The list is filled once, before the timing. It stays the same object through the
                // iterations, so what an operation stores is there for the next one.
                for (const char* image : {"A", "B", "C"}) images.Store(image, NoisyImage(kSize, kSize));
                images.Store("K", NoisyImage(65, 65));
                for (auto _ : state) operation(images);
            }};
}

template <typename Reduce>
Target OnImage(const std::string& name, const Reduce& reduce) {
    // Without DoNotOptimize the compiler could drop a reduction whose result nobody reads.
    return OnImages(name, Copies(4),
                    [reduce](spectlist& images) { benchmark::DoNotOptimize(reduce(images.Get("A"))); });
}

const Target kOperations[] = {
    OnImages("EvaluateExpression", TimesAsFastAs(1, "numpy_point_formula"),
             [](spectlist& images) { EvaluateExpression(images, "C=sqrt(A*A+B*B)*exp(-A/100)"); }),
    OnImages("AddSpectra", Copies(4), [](spectlist& images) { AddSpectra(images, "A", "B", "C"); }),
    OnImages("DivideSpectra", Copies(4), [](spectlist& images) { DivideSpectra(images, "A", "B", "C"); }),
    OnImages("MultiplyByScalar", Copies(4), [](spectlist& images) { MultiplyByScalar(images, "A", "C", 3); }),
    OnImage("ProjectOnX", [](const spectre& image) { return ProjectOnX(image, 0, kSize); }),
    OnImage("ProjectOnY", [](const spectre& image) { return ProjectOnY(image, 0, kSize); }),
    OnImage("SumInBox", [](const spectre& image) { return SumInBox(image, 0, 0, kSize, kSize); }),
    OnImage("SumAll", SumAll),
    OnImage("RadialAverage", [](const spectre& image) { return RadialAverage(image, 1000, 1000, 1.48); }),
    OnImages("RegroupInQ", Copies(4),
             [](spectlist& images) {
                 RegroupInQ(
                     images.Get("A"), images, "",
                     {.X0 = 1000, .Y0 = 1000, .bins = 1000, .lambda = 6, .delta = 0.5, .distance = 4000});
             }),
    OnImages("FFT2D", {2, "scipy_fft2"},
             [](spectlist& images) { FFT2D(images, "A", 0, kSize, 0, kSize, "C"); }),
    OnImages("Convolve2D", {1, "scipy_fftconvolve"}, [](spectlist& images) { Convolve2D(images, "A", "K"); }),
};

/// A few milliseconds are about a quarter of a copy.
const Target kCompile("CompileExpression, 2,000 characters", Copies(0.25), [](State& state) {
    std::string text;
    while (text.size() < 2000) text += "X-1/SIN(X)*";
    // The loop leaves a trailing "*", which this X completes. The piece has 11 characters, so 182
    // of them make 2002 and the text ends at 2003.
    text += 'X';
    TParser parser;
    parser.OnParserError = [](TCustomParser2&, const EMathParserError&) {};
    for (auto _ : state) parser.SetExpression(text);
});

}  // namespace
}  // namespace korvane

/*
 * Checks the operations on named spectra: arithmetic, Fourier transforms, convolution and typed
 * formulas. The fixture starts each test with the curves A and B, which differ in x, mon, monitor
 * and typX, so a result shows which operand a field came from. Operations find their operands in
 * the list by name and store the result there, sometimes over an operand, and the tests then look
 * that entry up. Refused operations have to throw and leave the list as it was.
 */
#include <gmock/gmock.h>

#include "base/angles.h"
#include "base/text.h"
#include "formula/parser_errors.h"
#include "spectra/arithmetic.h"
#include "spectra/point_formula.h"
#include "spectra/transforms.h"
#include "support/files.h"
#include "support/spectra.h"

namespace korvane {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

spectre Counted(const std::vector<double>& values, const std::vector<double>& x, double mon, double monitor) {
    spectre curve = Curve(values, x);
    for (spectrepoint& point : curve.data()) point.mon = mon;
    curve.monitor = monitor;
    return curve;
}

class Operations : public testing::Test {
protected:
    Operations() {
        list.Store("A", Counted({4, 9}, {0.5, 0.75}, 2, 100)).typX = "q";
        list.Store("B", Counted({-2, 0}, {7, 8}, 3, 10)).typX = "angle";
    }

    std::vector<double> Values(const std::string& name) const { return ValuesOf(list.Get(name)); }

    spectlist list{"1D"};
};

// C is stored anew before each case with 3 points, mon 7, monitor 5 and a comment. An expected mon
// of 7 or monitor of 5 thus means that the operation leaves that field alone: subtraction keeps
// the 7, while multiplication sets 2 * 3 = 6. The size, x and typX come from A.
TEST_F(Operations, ArithmeticSetsValuesMonsAndMonitorOfAReusedResult) {
    // In the division row, 4 / -2 gives -2, and 9 / 0 gives 0 rather than infinity.
    const struct {
        std::function<void()> run;
        std::vector<double> values;
        double mon;
        double monitor;
    } cases[] = {
        {[&] { SubtractSpectra(list, "A", "B", "C"); }, {6, 9}, 7, 100},
        {[&] { MultiplySpectra(list, "A", "B", "C"); }, {-8, 0}, 6, 100},
        {[&] { DivideSpectra(list, "A", "B", "C"); }, {-2, 0}, 7, 100},
        {[&] { MultiplyByScalar(list, "A", "C", 2); }, {8, 18}, 4, 200},
        {[&] { DivideByScalar(list, "A", "C", 2); }, {2, 4.5}, 1, 50},
        {[&] { AddScalar(list, "A", "C", 2); }, {6, 11}, 2, 100},
        {[&] { SubtractScalar(list, "A", "C", 2); }, {2, 7}, 2, 5},
        {[&] { SqrtSpectrum(list, "A", "C"); }, {2, 3}, 2, 5},
    };
    for (const auto& [run, values, mon, monitor] : cases) {
        list.Store("C", Counted({1, 1, 1}, {}, 7, 5)).comment = "kept";
        run();
        spectre expected = Counted(values, {0.5, 0.75}, mon, monitor);
        // Assigning the whole header resets the fields not named here, so the monitor must be
        // given again.
        expected.header() = {.name = "C", .comment = "kept", .typX = "q", .monitor = monitor};
        EXPECT_EQ(list.Get("C"), expected) << testing::PrintToString(values);
    }

    // NaN counts as not positive and becomes 0 like -1; the operand is also the result.
    list.Store("C", Curve({-1, NAN, 2}));
    PositivePart(list, "C", "C");
    EXPECT_THAT(Values("C"), ElementsAre(0, 0, 2));
}

// Unlike the operations above, a sum drops the comment and parameters of the entry that it
// overwrites. B is an operand too, so its old numbers must still reach the result: values 4 - 2
// and 9 + 0, mon 2 + 3, monitor 100 + 10.
TEST_F(Operations, ASumStartsAnewEvenOverItsOperand) {
    list.Get("B").comment = "old";
    list.Get("B").AssignParam("lambda", 5);
    AddSpectra(list, "A", "B", "B");
    spectre expected = Counted({2, 9}, {0.5, 0.75}, 5, 110);
    expected.header() = {.name = "B", .typX = "q", .monitor = 110};
    EXPECT_EQ(list.Get("B"), expected);
}

TEST_F(Operations, WhatCannotBeDoneChangesNothing) {
    list.Store("long", spectre(3));
    // This has to be a copy, since a reference would follow any change made to B.
    const spectre before = list.Get("B");
    EXPECT_THROW(AddSpectra(list, "A", "long", "B"), OperationError);
    EXPECT_THROW(MultiplySpectra(list, "A", "absent", "C"), OperationError);
    EXPECT_THROW(DivideByScalar(list, "A", "B", 0), OperationError);
    EXPECT_THROW(AddScalar(list, "A", "", 1), OperationError);
    // A has only points 0 and 1, so this block runs past the end; the next one is empty.
    EXPECT_THROW(FFT1D(list, "A", 1, 2, "B"), OperationError);
    EXPECT_THROW(FFT1D(list, "A", 0, 0, "B"), OperationError);
    EXPECT_THAT([&] { FFT2D(list, "long", 0, 3, 0, 1, "B"); }, FailsWith("powers of two"));
    EXPECT_THROW(EvaluateExpression(list, "C=A+"), ESyntaxError);
    // "C=1" names no spectrum that could give the absent C a size, and "B=long" would put 3 points
    // into the 2 of B.
    for (const char* text : {"B", "B=", "=A", " =A", "C=1", "B=long", "C=A+long", "B=A*X"})
        EXPECT_THROW(EvaluateExpression(list, text), OperationError) << text;

    EXPECT_THAT(list.Names(), ElementsAre("A", "B", "long"));
    EXPECT_EQ(list.Get("B"), before);
}

TEST_F(Operations, FFT1DTakesAnyLengthWithMonAsTheImaginaryPart) {
    // The block leaves out the 99 at point 0 and reads 2i, 1, 0. Frequency 0 is their sum, 1 + 2i,
    // and frequency 1 is 2i + exp(-2πi/3) = -0.5 + (2 - sine)i.
    list.Store("A", Counted({99, 0, 1, 0}, {}, 0, 0))(1).mon = 2;
    FFT1D(list, "A", 1, 3, "A");
    const double sine = std::sqrt(3) / 2;
    EXPECT_THAT(Values("A"), Pointwise(DoubleNear(1e-15), {1.0, -0.5, -0.5}));
    EXPECT_THAT(FieldOf(list.Get("A"), &spectrepoint::mon),
                Pointwise(DoubleNear(1e-15), {2.0, 2 - sine, 2 + sine}));
    EXPECT_THAT(list.Get("A").params, ElementsAre(spectreparam{"Complex", 1}));

    // The modulus joins value -2 and mon 3 into sqrt(4 + 9) and sets mon to 1.
    Modulus1D(list, "B", "B");
    EXPECT_EQ(list.Get("B")(0), (spectrepoint{.mon = 1, .x = 7, .value = std::sqrt(13)}));
}

TEST_F(Operations, FFT2DCentresTheZeroFrequency) {
    // A level of 5 + i, and a real wave of 1 period along i and 3 along j in the block.
    list.Store("wave", Image(6, 20, [](int i, int j) {
                   return 5 + std::sin(2 * kPi * ((i - 1) / 4.0 + 3 * (j - 2) / 16.0));
               }));
    FFT2D(list, "wave", 1, 4, 2, 16, "F");
    const spectre& transform = list.Get("F");
    // The zero frequency lies at (4 / 2, 16 / 2), and the sum is not normalised: 4 * 16 * 5 = 320.
    EXPECT_NEAR(transform(2, 8).value, 320, 1e-12);
    // The sine splits into two halves of 64 / 2 = 32 with opposite signs, at (2 + 1, 8 + 3) and (2
    // - 1, 8 - 3).
    EXPECT_NEAR(transform(3, 11).mon, -32, 1e-12);
    EXPECT_NEAR(transform(1, 5).mon, 32, 1e-12);

    // The transform also stores a modulus as Fmod, in which the centre is 0 so that only the
    // wave's peaks remain. Modulus2D below keeps the centre: |320 + 64i| = 64 * sqrt(26).
    const spectre peaks =
        Image(4, 16, [](int i, int j) { return (i == 3 && j == 11) || (i == 1 && j == 5) ? 32 : 0; });
    EXPECT_THAT(Values("Fmod"), Pointwise(DoubleNear(1e-12), ValuesOf(peaks)));
    Modulus2D(list, "F", "F");
    EXPECT_NEAR(list.Get("F")(2, 8).value, 64 * std::sqrt(26), 1e-12);
}

TEST_F(Operations, ConvolutionAndQuadrantSwap) {
    // The kernel's point (3 / 2, 2 / 2) = (1, 1), value 11, lands on the spike at (0, 1). Its row
    // i = 0 falls off the edge and does not wrap round to the other side.
    list.Store("spike", Image(3, 3, [](int i, int j) { return i == 0 && j == 1; }))(0, 1).y = 42;
    list.Store("kernel", Image(3, 2, [](int i, int j) { return 10 * i + j; }));
    Convolve2D(list, "spike", "kernel");
    EXPECT_THAT(Values("spikeC"), ElementsAre(10, 11, 0, 20, 21, 0, 0, 0, 0));
    EXPECT_EQ(list.Get("spikeC")(0, 1).y, 42);

    // Point (i, j) moves by half the size, rounded down, and wraps: 13 goes from (1, 2) to (0, 0).
    // The centre (1, 1) would receive the 1 but is set to 0.
    spectre image = Image(2, 3, [](int i, int j) { return 10 * i + j + 1; });
    SwapQuadrants(image);
    EXPECT_THAT(ValuesOf(image), ElementsAre(13, 11, 12, 3, 0, 2));
}

TEST_F(Operations, AFormulaUsesOnlyTheSpectraThatItNames) {
    list.Store("S", spectre(5));
    list.Store("not a variable", spectre(5));
    // Names match in either case, so b is B: -2 * 2 + sqrt(4) + 0 = -2 and 0 * 2 + sqrt(9) + 1 =
    // 4. The two spectra of 5 points would not fit, but the formula does not name them. The x
    // values come from A, though typX comes from B.
    EvaluateExpression(list, "C=b*Amon+sqrt(A)+i");
    EXPECT_THAT(Values("C"), ElementsAre(-2, 4));
    EXPECT_THAT(FieldOf(list.Get("C"), &spectrepoint::x), ElementsAre(0.5, 0.75));
    EXPECT_EQ(list.Get("C").typX, "angle");

    // The division by 0 leaves its point alone, and the coordinates come from the other operand.
    EvaluateExpression(list, "a=A/B");
    EXPECT_THAT(Values("A"), ElementsAre(-2, 9));
    EXPECT_EQ(list.Get("A")(1).x, 8);
}

TEST_F(Operations, AFormulaSaysHowManyPointsKeptTheirValue) {
    list.Store("U", Curve({800, 800, 2}));
    // besi(1000, 800) is 1.785e99 and exp(400) 5.2e173 (mpmath); exp(1) is e, and besi(1000, 2) below 1e-300.
    const std::pair<const char*, double> cases[] = {{"Q=exp(U/2)", std::exp(1)}, {"R=besi(1000,U)", 0}};
    for (const auto& [formula, third] : cases) {
        const FormulaOutcome outcome = EvaluateExpression(list, formula);
        // A result need not overflow a double to be refused: both large values here are finite. Q
        // and R are new, so the value that their points keep is 0.
        EXPECT_EQ(outcome.keptPoints, 2U) << formula;
        EXPECT_THAT(Values(outcome.name), ElementsAre(0, 0, testing::DoubleNear(third, 1e-15))) << formula;
        EXPECT_THAT(KeptPointsNote(outcome),
                    testing::Optional(testing::StartsWith(
                        Concat("2 points of \"", outcome.name, "\" kept the value they had"))));
    }
    EXPECT_EQ(KeptPointsNote(EvaluateExpression(list, "U=U+1")), std::nullopt);
}

TEST_F(Operations, BlanksAroundTheEqualsSignAreNoPartOfTheName) {
    EvaluateExpression(list, "Z = A*2");
    EvaluateExpression(list, " B\t=A+B");
    // If the blanks counted, " B\t" would be a fourth entry and B would stay unchanged.
    EXPECT_THAT(list.Names(), ElementsAre("A", "B", "Z"));
    EXPECT_THAT(Values("Z"), ElementsAre(8, 18));
    EXPECT_THAT(Values("B"), ElementsAre(2, 9));
}

TEST_F(Operations, AFormulaNeverTakesASpectrumsNameForANumber) {
    list.Store("8888", Curve({1, 2}));
    list.Store("A-1", Curve({1, 2}));
    // Both texts could also be read as plain arithmetic, 8888 as a number and A-1 as a difference,
    // so they are refused instead of being guessed at.
    for (const char* text : {"8888=8888*2", "B=sqrt(A-1)"})
        EXPECT_THROW(EvaluateExpression(list, text), EBadName) << text;
    EXPECT_THAT(Values("8888"), ElementsAre(1, 2));

    // The same digits inside a longer number are no clash. The formula names no spectrum, and the
    // existing target supplies the 2 points.
    EvaluateExpression(list, "8888=88880+0.8888*0");
    EXPECT_THAT(Values("8888"), ElementsAre(88880, 88880));
}

TEST_F(Operations, AFormulaFillsTheFirstLayerOfAVolume) {
    spectre& volume =
        list.Store("V", Volume(2, 3, 2, [](int i, int j, int k) { return 100 * i + 10 * j + k; }));
    // Coordinates unlike the indices show whether a result point was copied from V or reset.
    for (spectrepoint& point : volume.data())
        point = {.mon = 1, .x = 2 * point.x, .y = -point.y, .z = 5, .value = point.value};
    EvaluateExpression(list, "W=V+i*j");
    const spectre& result = list.Get("W");
    ASSERT_EQ(SizesText(result), "2 × 3 × 2");
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 3; ++j) {
            const double x = i;
            const double y = j;
            EXPECT_EQ(
                result(i, j, 0),
                (spectrepoint{.mon = 1, .x = 2 * x, .y = -y, .z = 0, .value = 100 * x + 10 * y + x * y}));
            // The second layer is not computed: its points have their indices as coordinates and
            // value 0. In the first layer x and y come from V, but z is 0 and not the 5 of V.
            EXPECT_EQ(result(i, j, 1), (spectrepoint{.mon = 1, .x = x, .y = y, .z = 1, .value = 0}));
        }
    }
}

TEST_F(Operations, AFormulaCoversLargeAndEmptyImages) {
    list.Store("big", Image(301, 203, [](int i, int j) { return i - j; }));
    EvaluateExpression(list, "big=big*1000+i*j");
    // Comparing inside EXPECT_TRUE keeps a failure from printing lists of 301 * 203 = 61103
    // values.
    EXPECT_TRUE(Values("big") ==
                ValuesOf(Image(301, 203, [](int i, int j) { return (i - j) * 1000 + i * j; })));

    list.Store("none", spectre(4, 0));
    EvaluateExpression(list, "C=none+1");
    EXPECT_TRUE(list.Get("C").empty());
    // A convolution with nothing would be all zero, and says so instead.
    EXPECT_THROW(Convolve2D(list, "none", "A"), OperationError);
    EXPECT_THROW(Convolve2D(list, "A", "none"), OperationError);
    EXPECT_FALSE(list.Find("AC") || list.Find("noneC"));
}

}  // namespace
}  // namespace korvane

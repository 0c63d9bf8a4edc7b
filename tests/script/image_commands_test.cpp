/*
 * Draws small images whose right answers can be counted by hand, runs image commands on them and
 * compares the spectra that result. Several commands choose the name of their result themselves,
 * such as Dc for D or M_hist for M, and the tests look it up under that name. Marks and spots are
 * compared as lists of the points that are not zero.
 */
#include <complex>

#include "sequence_test.h"

namespace korvane {
namespace {

using testing::ElementsAre;
using Positions = std::vector<std::pair<int, int>>;
using ImageCommands = SequenceTest;

// The positions come sorted by i and then by j, so expected lists must be written in that order.
// For a curve the second number is 0.
Positions NonZero(const spectre& image) {
    Positions found;
    for (int i = 0; i < image.nx(); ++i) {
        for (int j = 0; j < image.ny(); ++j) {
            if (image(i, j).value != 0) found.emplace_back(i, j);
        }
    }
    return found;
}

void Light(spectre& image, int i0, int j0, int width, int height) {
    for (int n = 0; n < width * height; ++n) image(i0 + n / height, j0 + n % height).value = 1;
}

TEST_F(ImageCommands, MarkersAndThreshold) {
    images.Store("M", Image(3, 2, [](int i, int j) { return i + j; }));
    // The order of the cases counts: FlipLR mirrors the R that threshold left, FlipUD the R of
    // FlipLR, and Grid draws on what follows. Positions are rounded, 1.4 and 0.9 both to 1, and a
    // value equal to the threshold is kept.
    const std::pair<const char*, Positions> cases[] = {
        {"lineX[M,1.4,7,\"R\"]", {{1, 0}, {1, 1}}},
        {"lineY[M,0.9,7,R]", {{0, 1}, {1, 1}, {2, 1}}},
        {"line[M,0,0,1,0.7,7,R]", {{0, 0}, {1, 1}}},
        {"line[M,1,0.7,0,0,7,R]", {{0, 0}, {1, 1}}},
        {"threshold[M,2,R]", {{1, 1}, {2, 0}, {2, 1}}},
        {"FlipLR[R]", {{0, 0}, {0, 1}, {1, 1}}},
        {"FlipUD[R]", {{0, 0}, {0, 1}, {1, 0}}},
        {"Grid[R,0,0.5,1.5,1,0,1,2,5]", {{0, 0}, {0, 1}, {1, 0}, {2, 0}, {2, 1}}},
    };
    for (const auto& [call, marked] : cases) {
        Do(call);
        EXPECT_EQ(NonZero(images.Get("R")), marked) << call;
    }
}

TEST_F(ImageCommands, TransformsNameTheirResults) {
    curves.Store("A", Curve({9, 1, 2}));
    images.Store("M", Image(3, 4, [](int i, int) { return i; }));
    images.Store("kernel", Curve({2}));
    Do("FFT[A,1,2]\nModule1D[A_FFT,\"R\"]\nFFT2[M,1,2,0,4]\nModule2D[M_FFT,\"R\"]\nConvolve[M,kernel]");
    EXPECT_THAT(ValuesOf(curves.Get("R")), Near({std::hypot(3, 2), 1}));
    EXPECT_THAT(ValuesOf(images.Get("R")), Near({0, 0, 4, 0, 0, 0, std::hypot(12, 8), 0}));
    EXPECT_EQ(images.Get("MC")(2, 1).value, 4);
}

TEST_F(ImageCommands, DetectorCorrections) {
    images.Store("D", Image(129, 128, [](int i, int j) { return 576 * (1000 * i + j); }));
    Do("setX2D[D,0.5,1]\nCorrect[D]\nCorrect2[D]");
    const auto at = [&](const char* name, int i, int j) { return images.Get(name)(i, j).value; };
    // Apart from the factor 576 a value tells where it came from: 63004 is point (63, 4), so
    // column 63 has moved up by one and its point 0 is left empty, while column 64 has stayed.
    EXPECT_THAT((std::vector{at("Dc", 63, 0), at("Dc", 63, 5) / 576, at("Dc", 64, 5) / 576}),
                ElementsAre(0, 63004, 64005));
    EXPECT_EQ(images.Get("Dc")(63, 0).x, 63.5);
    EXPECT_THAT((std::vector{at("Dcc", 127, 5), at("Dcc", 128, 5)}), ElementsAre(127005, 0));

    Do("Correct3[D,5]");
    std::vector<double> rows;
    // Column i takes column i + 5, and 126 less once that passes 127: 122 takes 127, 123 takes 128
    // - 126 = 2, and 126 stays empty.
    for (const int i : {0, 122, 123, 125, 126}) rows.push_back(at("Dcc", i, 1));
    EXPECT_THAT(rows, ElementsAre(5001, 127001, 2001, 4001, 0));
}

TEST_F(ImageCommands, CentresByErosionAndByWindows) {
    spectre& image = images.NewSpectrum("M", 60, 40);
    Light(image, 2, 2, 2, 2);  // Too small to outlast the first erosion.
    // The 3 × 3 squares have their centres at 11, 18, 31 and 39. Erosion joins the pair 7 apart
    // into one centre at 14 but not the pair 8 apart; the windows keep all four.
    for (const int i : {10, 17, 30, 38}) Light(image, i, 10, 3, 3);
    Light(image, 48, 20, 7, 7);
    Do("FindCentres[M,\"R\"]\nFindCentres2[M,\"W\"]");
    EXPECT_EQ(NonZero(images.Get("R")), (Positions{{14, 11}, {31, 11}, {39, 11}, {51, 23}}));
    EXPECT_EQ(NonZero(images.Get("W")), (Positions{{11, 11}, {18, 11}, {31, 11}, {39, 11}, {51, 23}}));
}

TEST_F(ImageCommands, StatisticsOfConnectedSpots) {
    const std::vector<Positions> spots = {{{5, 6}, {6, 5}},
                                          {{10, 9}, {10, 10}, {10, 11}, {11, 9}, {11, 11}, {12, 12}}};
    spectre& image = images.NewSpectrum("M", 20, 20);
    Light(image, 17, 3, 3, 2);  // On the border.
    for (const Positions& spot : spots) {
        for (const auto& [i, j] : spot) image(i, j).value = 1;
    }
    Do("FindCentres3[M,\"R\"]");
    // Points that touch at a corner belong together. The first spot has its mean at (5.5, 5.5),
    // rounded to (6, 6), and the second at (10.67, 10.33), rounded to (11, 10); the one on the
    // border is left out.
    EXPECT_EQ(NonZero(images.Get("R")), (Positions{{6, 6}, {11, 10}}));
    EXPECT_EQ(NonZero(curves.Get("M_hist")), (Positions{{2, 0}, {6, 0}}));
    EXPECT_EQ(images.Get("Histogramme")(127, 128).value, 2);
    EXPECT_EQ(images.Get("Histogramme")(129, 130).value, 1);

    // Phases are summed within one spot before squaring, so points of different spots do not
    // interfere. The centre, where the frequency is zero, is expected to be 0.
    const auto power = [&](int u, int v) {
        double total = 0;
        for (const Positions& spot : spots) {
            std::complex<double> sum;
            for (const auto& [i, j] : spot)
                sum += std::polar(1.0, M_PI * ((u - 128) * i + (v - 128) * j) / 128);
            total += std::norm(sum);
        }
        return u == 128 && v == 128 ? 0 : total;
    };
    EXPECT_THAT(ValuesOf(images.Get("P")), Near(ValuesOf(Image(256, 256, power)), 1e-10));
}

TEST_F(ImageCommands, ASpotMayBeOfAnySize) {
    Light(images.NewSpectrum("M", 400, 400), 10, 10, 301, 301);
    Do("FindCentres3[M,\"R\"]");
    EXPECT_EQ(NonZero(images.Get("R")), (Positions{{160, 160}}));
    EXPECT_EQ(NonZero(curves.Get("M_hist")), (Positions{{301 * 301, 0}}));
    // Differences between points of this spot reach 300 in either direction, beyond the 128 that
    // the histogram has room for, so all its cells are filled.
    EXPECT_EQ(NonZero(images.Get("Histogramme")).size(), 256U * 256);
}

}  // namespace
}  // namespace korvane

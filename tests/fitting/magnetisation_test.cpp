#include "fitting/magnetisation.h"

#include "base/angles.h"
#include "base/text.h"
#include "spectra/points.h"
#include "support/files.h"
#include "support/spectra.h"

namespace korvane {
namespace {

using testing::DoubleNear;
using testing::FieldsAre;
using testing::Pointwise;

/// The field "m" of cubic cells around the origin, of which only the central one is magnetised.
spectlist OneCell(int count, double side, const Vector3& moment) {
    spectlist volumes("3D");
    const int middle = count / 2;
    for (const auto& [name, component] : {std::pair{"mx", moment.x}, {"my", moment.y}, {"mz", moment.z}}) {
        spectre& volume = volumes.NewSpectrum(name, count, count, count);
        ForEachPoint(volume, [&](spectrepoint& cell, int i, int j, int k) {
            cell = {1, (i - middle) * side, (j - middle) * side, (k - middle) * side, 0};
        });
        volume(middle, middle, middle).value = component;
    }
    return volumes;
}

TEST(Magnetisation, OneCellGivesADipoleField) {
    const spectlist volumes = OneCell(5, 2, {3, 0, 4});
    const auto [mx, my, mz, b, bx, by, bz] = ComputeInduction({volumes, "m"}, {});
    ASSERT_EQ(SizesText(b), "11 × 6");
    const auto near = [](double value) { return DoubleNear(value, 1e-14); };
    const double strength = 8 / (4 * kPi * 1000);  // of a cell of volume 8, at a distance of 10

    EXPECT_THAT(bx(0, 0), FieldsAre(1, -10, 0, 0, near(2 * 3 * strength)));
    EXPECT_THAT(bx(5, 5), FieldsAre(1, 0, 10, 0, near(-3 * strength)));
    EXPECT_THAT(by(8, 4), FieldsAre(1, 6, 8, 0, near(3 * 3 * 0.6 * 0.8 * strength)));
    EXPECT_THAT(bz(8, 4).value, near(-4 * strength));
    // On the dipole itself, only two thirds of its magnetisation count.
    EXPECT_THAT((std::array{mx(5, 0).value, my(5, 0).value, mz(5, 0).value}), testing::ElementsAre(3, 0, 4));
    EXPECT_THAT(b(5, 0).value, near(5 * 2 / 3.0));
}

/// The field "m" of 4 × 3 × 2 cells of 1 × 1 × 0.5 nm, each magnetised differently.
spectlist FlatCells() {
    spectlist volumes("3D");
    for (const char* name : {"mx", "my", "mz"}) {
        ForEachPoint(volumes.NewSpectrum(name, 4, 3, 2), [&](spectrepoint& cell, int i, int j, int k) {
            const double moment[] = {1.0 + i, j - 1.0, 0.5 * k + 0.2};
            cell = {1, 0.3 + i, 0.2 + j, -0.25 + 0.5 * k, moment[name[1] - 'x']};
        });
    }
    return volumes;
}

TEST(Magnetisation, EachCellCountsWithItsOwnVolumeOnAnyGrid) {
    // B − 2M/3 at three points of each grid: dx·dy·dz / 4π times the sum of (3(d̂·m)d̂ − m) / r³ over the
    // 24 cells, summed directly by tests/references/magnetisation.py. The finer grid moves the points, not
    // the dipoles.
    const std::pair<double, std::array<std::array<double, 3>, 3>> grids[] = {
        {0,
         {{{0.31842877371353917, 0.4310173729868121, -0.08541742446628027},
           {0.2732614747311432, -3.2652864197073224, -0.08957946443201763},
           {0.02431863187320499, 0.011991774704674375, -0.002252889818703186}}}},
        {0.5,
         {{{-0.8698075143687293, 2.11976565710763, 0.15642907312927554},
           {0.18371953603631724, 3.7715346173247966, 0.03320257410473754},
           {0.7808325945888313, 0.17619018030363862, -0.08991089238467029}}}},
    };
    const spectlist volumes = FlatCells();
    for (const auto& [step, expected] : grids) {
        const auto [mx, my, mz, b, bx, by, bz] = ComputeInduction({volumes, "m"}, {2, step});
        ASSERT_EQ(SizesText(b), "9 × 4");
        for (int point = 0; const auto& [i, j] : {std::pair{0, 0}, {4, 2}, {8, 3}}) {
            const std::array dipoles{bx(i, j).value - 2 * mx(i, j).value / 3,
                                     by(i, j).value - 2 * my(i, j).value / 3,
                                     bz(i, j).value - 2 * mz(i, j).value / 3};
            EXPECT_THAT(dipoles, Pointwise(DoubleNear(1e-13), expected[point++])) << "step " << step;
        }
    }

    // A field of one layer has no thickness of its own: its cells are as thick as they are long along y. One
    // cell of 2 × 1 × 1 at 3 nm along x gives 2 m / r³ there.
    spectlist layer("3D");
    for (const char* name : {"mx", "my", "mz"}) {
        ForEachPoint(layer.NewSpectrum(name, 3, 3, 1), [](spectrepoint& cell, int i, int j, int) {
            cell = {1, 2.0 * i, j - 1.0, 0, 0};
        });
    }
    layer.Get("mx")(0, 1).value = 5;
    const spectre bx = ComputeInduction({layer, "m"}, {1, 0})[4];
    ASSERT_EQ(bx(2, 0).x, 3);
    EXPECT_NEAR(bx(2, 0).value, 2 / (4 * kPi) * 2 * 5 / 27.0, 1e-15);

    // A falling axis is no negative volume, nor does it move the grid: with x = 4 − 2i, the grid still runs
    // up from −1, and 3 is 1 nm away. It lies in the field, halfway to the magnetised cell: M is 2.5 there.
    for (const char* name : {"mx", "my", "mz"}) {
        for (spectrepoint& cell : layer.Get(name).data()) cell.x = 4 - cell.x;
    }
    const spectre falling = ComputeInduction({layer, "m"}, {1, 0})[4];
    ASSERT_EQ(falling(2, 0).x, 3);
    EXPECT_NEAR(falling(2, 0).value, 2 / (4 * kPi) * 2 * 5 + 2 * 2.5 / 3, 1e-13);
}

TEST(Magnetisation, OnUnevenStepsEachCellHasTheVolumeBetweenItsNeighbours) {
    // Cells at x = 0, 1, 3, 4, 6, y = 0, 0.5, 1.5, z = −0.25, 0.25: B − 2M/3 at three points of the grid of
    // step 0.5, from tests/references/magnetisation.py (uneven_cells).
    const double xs[] = {0, 1, 3, 4, 6};
    const double ys[] = {0, 0.5, 1.5};
    spectlist volumes("3D");
    for (const char* name : {"mx", "my", "mz"}) {
        ForEachPoint(volumes.NewSpectrum(name, 5, 3, 2), [&](spectrepoint& cell, int i, int j, int k) {
            const double moment[] = {1.0 + i, j - 1.0, 0.5 * k + 0.2};
            cell = {1, xs[i], ys[j], -0.25 + 0.5 * k, moment[name[1] - 'x']};
        });
    }
    const std::array<std::array<double, 3>, 3> expected{{
        {0.8985505990037821, 0.07820309184032095, 0.12598283258267232},
        {0.9107278688526782, -0.14054834814920428, -0.16310385128594868},
        {1.4514282087133716, 0.7310449512454246, -0.1421972990298667},
    }};
    const auto [mx, my, mz, b, bx, by, bz] = ComputeInduction({volumes, "m"}, {1, 0.5});
    for (int point = 0; const auto& [i, j] : {std::pair{1, 1}, {4, 2}, {5, 0}}) {
        ASSERT_EQ(bx(i, j).x, -0.25 + 0.5 * i);
        const std::array dipoles{bx(i, j).value - 2 * mx(i, j).value / 3,
                                 by(i, j).value - 2 * my(i, j).value / 3,
                                 bz(i, j).value - 2 * mz(i, j).value / 3};
        EXPECT_THAT(dipoles, Pointwise(DoubleNear(1e-13), expected[point++])) << i << ", " << j;
    }
}

/// 6 × 6 × 1 cells at x = −2.5 … 2.5 and y = −1.25 … 1.25, listed with each axis rising or falling, with
/// Mx = 100 + 10x + y and Mz = 1.
spectlist ThinFilm(bool xFalls, bool yFalls) {
    spectlist volumes("3D");
    for (const char* name : {"mx", "my", "mz"}) {
        ForEachPoint(volumes.NewSpectrum(name, 6, 6, 1), [&](spectrepoint& cell, int i, int j, int) {
            const double x = (xFalls ? 5 - i : i) - 2.5;
            const double y = ((yFalls ? 5 - j : j) - 2.5) / 2;
            const double moment[] = {100 + 10 * x + y, 0, 1};
            cell = {1, x, y, 0, moment[name[1] - 'x']};
        });
    }
    return volumes;
}

TEST(Magnetisation, AThinFilmHasItsMagnetisationInsideWhicheverWayItIsListed) {
    // Bx and Bz from a direct dipole sum plus 2M/3 inside, by tests/references/magnetisation.py: across the
    // film, B almost vanishes inside.
    struct Probe {
        int i, j;
        double x, y, Bx, Bz;
    };
    const Probe probes[] = {{6, 0, 0, 0, 137.5040535412998, 0.006543041150831486},
                            {8, 2, 2, 1, 159.80860606495833, 0.10053526060293994},
                            {5, 1, -1, 0.5, 124.31965641916003, 0.02261611385186657},
                            {10, 1, 4, 0.5, 6.638179415118338, -0.03524466455763035}};
    for (const auto& [xFalls, yFalls] :
         {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
        const spectlist volumes = ThinFilm(xFalls, yFalls);
        const auto [mx, my, mz, b, bx, by, bz] = ComputeInduction({volumes, "m"}, {});
        const std::string listing = Concat("x falls ", xFalls, ", y falls ", yFalls);
        ASSERT_EQ(SizesText(b), "13 × 7") << listing;
        for (const auto& [i, j, x, y, Bx, Bz] : probes) {
            EXPECT_THAT(bx(i, j), FieldsAre(1, x, y, 0, DoubleNear(Bx, 1e-10))) << listing;
            EXPECT_NEAR(bz(i, j).value, Bz, 1e-12) << listing << " at " << x << ", " << y;
        }
        // Inside, the maps of M take the layer's values; outside, 0.
        int inside = 0;
        for (const spectrepoint& point : mx.data()) {
            const bool within = std::abs(point.x) <= 2.5 && point.y <= 1.25;
            inside += within;
            EXPECT_NEAR(point.value, within ? 100 + 10 * point.x + point.y : 0, 1e-12) << listing;
        }
        EXPECT_EQ(inside, 5 * 3);
    }
}

/// 5 × 5 × 3 cells (or `sizes`) of 1 × 0.5 × 0.4 nm, listed with the axes that `falls` names running down,
/// magnetised differently in each cell.
spectlist Slab(const std::array<bool, 3>& falls, const std::array<int, 3>& sizes = {5, 5, 3}) {
    spectlist volumes("3D");
    const auto [nx, ny, nz] = sizes;
    for (const char* name : {"mx", "my", "mz"}) {
        ForEachPoint(volumes.NewSpectrum(name, nx, ny, nz), [&](spectrepoint& cell, int i, int j, int k) {
            const double x = -2 + (falls[0] ? nx - 1 - i : i);
            const double y = 0.5 * (falls[1] ? ny - 1 - j : j) - 1;
            const double z = 0.4 * (falls[2] ? nz - 1 - k : k);
            const double moment[] = {1 + x * x, y - z, 0.5 + x * y};
            cell = {1, x, y, z, moment[name[1] - 'x']};
        });
    }
    return volumes;
}

TEST(Magnetisation, TheSameFieldListedEitherWayGivesTheSameMapsAndFigures) {
    // The cut takes a layer by its number, and the test the central cell by its indices: the middle of each
    // axis is the same cell whichever way the axis runs.
    const spectlist rising = Slab({});
    const auto always = [](int, int) { return true; };
    const auto induction = ComputeInduction({rising, "m"}, {2, 0});
    const auto finer = ComputeInduction({rising, "m"}, {1.5, 0.3});
    const auto cut = CutMagnetisation({rising, "m"}, 1);
    const Vector3 average = CellAveragedField({rising, "m"}, always).value();
    for (const std::array<bool, 3>& falls :
         {std::array{true, false, false}, {false, true, false}, {false, false, true}, {true, true, true}}) {
        const spectlist volumes = Slab(falls);
        const std::string listing = Concat("falling x ", falls[0], ", y ", falls[1], ", z ", falls[2]);
        for (int map = 0; const spectre& result : ComputeInduction({volumes, "m"}, {2, 0}))
            EXPECT_TRUE(AgreeAtTheSameCoordinates(induction[map++], result)) << listing << ", map " << map;
        for (int map = 0; const spectre& result : ComputeInduction({volumes, "m"}, {1.5, 0.3}))
            EXPECT_TRUE(AgreeAtTheSameCoordinates(finer[map++], result)) << listing << ", finer map " << map;
        for (int map = 0; const spectre& result : CutMagnetisation({volumes, "m"}, 1))
            EXPECT_TRUE(AgreeAtTheSameCoordinates(cut[map++], result)) << listing << ", cut " << map;
        const Vector3 other = CellAveragedField({volumes, "m"}, always).value();
        EXPECT_THAT((std::array{other.x, other.y, other.z}),
                    Pointwise(DoubleNear(1e-12), std::array{average.x, average.y, average.z}))
            << listing;
    }
}

TEST(Magnetisation, TheCellTestTakesTheSameMiddleCellOfAnEvenAxisWhicheverWayItRuns) {
    // Of two middle cells, the test takes the higher one along each axis: the same cell in every listing.
    const auto always = [](int, int) { return true; };
    constexpr std::array kSizes{6, 4, 2};
    const Vector3 average = CellAveragedField({Slab({}, kSizes), "m"}, always).value();
    for (const std::array<bool, 3>& falls :
         {std::array{true, false, false}, {false, true, false}, {false, false, true}, {true, true, true}}) {
        const Vector3 other = CellAveragedField({Slab(falls, kSizes), "m"}, always).value();
        EXPECT_THAT((std::array{other.x, other.y, other.z}),
                    Pointwise(DoubleNear(1e-12), std::array{average.x, average.y, average.z}))
            << falls[0] << falls[1] << falls[2];
    }
}

TEST(Magnetisation, ADipoleAveragesToNothingOverItsOwnCell) {
    // With these figures, a probe counted from the cell's edge misses the dipole by a rounding error.
    spectlist volumes = OneCell(3, 0.1, {1, 2, 3});
    for (spectrepoint& cell : volumes.Get("mx").data()) cell.x += 0.21;
    const auto always = [](int, int) { return true; };
    EXPECT_LT(GetNorm(CellAveragedField({volumes, "m"}, always).value()), 1e-6);
}

TEST(Magnetisation, TheCellTestSeesAFarDipoleAsAPointAndOutlivesItsField) {
    spectlist volumes = OneCell(21, 1, {});
    volumes.Get("mz")(10, 10, 0).value = 1000;
    const auto field =
        CellAveragedField({volumes, "m"}, [&](int, int) { return volumes.DeleteByName("mz"), true; });
    EXPECT_NEAR(field.value().z, 2, 1e-4);
}

TEST(Magnetisation, TheCellTestSpansTheCellAlongEachAxis) {
    // 21³ cells of 1 × 1 × 0.5 nm with one moment of 1000 along z, 5 nm under the central cell. The figure is
    // the mean over the 21³ probes that span the cell, by tests/references/magnetisation.py.
    spectlist volumes("3D");
    for (const char* name : {"mx", "my", "mz"}) {
        ForEachPoint(volumes.NewSpectrum(name, 21, 21, 21), [](spectrepoint& cell, int i, int j, int k) {
            cell = {1, 1.0 * i, 1.0 * j, 0.5 * k, 0};
        });
    }
    volumes.Get("mz")(10, 10, 0).value = 1000;
    const auto field = CellAveragedField({volumes, "m"}, [](int, int) { return true; });
    EXPECT_NEAR(field.value().z, 15.73829448778423, 1e-10);
}

TEST(Magnetisation, IsCutAtTheNearestEvenLayerOrRefused) {
    spectlist volumes = OneCell(5, 2, {3, 12, 4});
    const auto maps = CutMagnetisation({volumes, "M"}, 2.5);
    for (int map = 0; const double value : {13, 3, 12, 4})
        EXPECT_THAT(maps[map++](2, 2), FieldsAre(1, 0, 0, 0, value));
    EXPECT_THAT(maps[0](0, 3), FieldsAre(1, -4, 2, 0, 0));

    EXPECT_THAT([&] { CutMagnetisation({volumes, "m"}, 5); }, FailsWith("between 0 and 4"));
    EXPECT_THAT([&] { ComputeInduction({OneCell(1, 2, {}), "m"}, {}); }, FailsWith("no cell step"));
    volumes.NewSpectrum("my", 5, 5, 4);
    EXPECT_THAT([&] { MagnetisationField(volumes, "m"); }, FailsWith("unequal sizes"));
}

}  // namespace
}  // namespace korvane

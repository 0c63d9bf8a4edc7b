#include "fitting/magnetisation.h"

#include "base/angles.h"
#include "spectra/points.h"
#include "support/files.h"
#include "support/spectra.h"

namespace korvane {
namespace {

using testing::DoubleNear;
using testing::FieldsAre;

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
    EXPECT_NEAR(field.value().z, 2 * 9261 / 8000.0, 1e-4);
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

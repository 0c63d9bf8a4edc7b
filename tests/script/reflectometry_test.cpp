/*
 * Checks the commands that carry reflectometry maps between angles, wavelength, momenta and
 * momentum transfer. One neutron is worked out by hand on each pair of axes, and a remap must find
 * it at the matching place. Further tests cover the second map for the horizon, the refusal of
 * sources one point wide, and a round trip through momentum transfer.
 */
#include <cmath>

#include "sequence_test.h"

namespace korvane {
namespace {

using testing::ElementsAre;
using Reflectometry = SequenceTest;

constexpr double kDegree = M_PI / 180;

/// One neutron of 0.5 nm that comes in at 1.2° and leaves at 0.7°, on each pair of axes.
constexpr double kIn = 1.2;
constexpr double kOut = 0.7;
constexpr double k = 2 * M_PI / 0.5;

struct Pair {
    double x;
    double y;
};

Pair PmPp(Pair p) {
    return {p.x - p.y, p.x + p.y};
}

TEST_F(Reflectometry, EachRemapFindsTheSameNeutron) {
    const Pair angles{kIn, kOut};
    // The wavelength axis is in ångström, so 0.5 nm stands as 5. The exit angle remains the second
    // coordinate.
    const Pair tof{5, kOut};
    const Pair p{k * std::sin(kIn * kDegree), k * std::sin(kOut * kDegree)};
    const Pair q{k * (std::cos(kOut * kDegree) - std::cos(kIn * kDegree)), p.x + p.y};
    const Pair pInDegrees{k * kIn, k * kOut};
    const Pair pInRadians{k * kIn * kDegree, k * kOut * kDegree};
    // The setting is the wavelength in nm, or the angle of incidence in degrees where one of the
    // axes is the wavelength.
    const struct {
        const char* command;
        double setting;
        Pair source;
        Pair result;
        const char* type;
        bool horizon;
        double tolerance = 1e-10;
    } cases[] = {
        {"RemapTiTftoQxQz", 0.5, angles, q, "nm-1", false, 1e-4},  // It takes the angles as small.
        {"RemapQxQztoTiTf", 0.5, q, angles, "nm-1", false},
        {"RemapQxQztoPiPf", 0.5, q, pInDegrees, "nm-1", false},
        {"RemapQxQztoPmPp", 0.5, q, PmPp(pInDegrees), "nm-1", false},
        {"RemapQxQztoTOF", kIn, q, tof, "nm-1", false},
        {"RemapTiTftoPmPp", 0.5, angles, PmPp(pInRadians), "au", true},
        {"RemapTOFtoQxQz", kIn, tof, q, "nm-1", true},
        {"RemapTOFtoPiPf", kIn, tof, p, "au", true},
        {"RemapTOFtoPmPp", kIn, tof, PmPp(p), "au", true},
    };
    // The values of these maps are their own x and their own y. The axes of the last two fall.
    images.Store("U", Image(2, 2, [](int i, int) { return 20 * i - 10; }));
    images.Store("V", Image(2, 2, [](int, int j) { return 20 * j - 10; }));
    images.Store("fallingU", Image(2, 2, [](int i, int) { return 10 - 20 * i; }));
    images.Store("fallingV", Image(2, 2, [](int, int j) { return 10 - 20 * j; }));
    // Start -10 and step 20 put the two points at -10 and 10, the same as their values. Linear
    // interpolation then gives back the coordinate itself, so a result of 5 means that the source
    // was read at 5. The sources tested must lie within this range.
    Do("setX2D[U,-10,20]\nsetY2D[U,-10,20]\nsetX2D[V,-10,20]\nsetY2D[V,-10,20]");
    Do("setX2D[fallingU,10,-20]\nsetY2D[fallingU,10,-20]\nsetX2D[fallingV,10,-20]\nsetY2D[fallingV,10,-20]");
    for (const auto& [command, setting, source, result, type, horizon, tolerance] : cases) {
        for (const auto& [map, expected] :
             {std::pair{"U", source.x}, {"V", source.y}, {"fallingU", source.x}, {"fallingV", source.y}}) {
            // Without this, an R_AH left by an earlier case would pass for one made by this
            // command.
            images.DeleteByName("R_AH");
            // Each axis starts and ends at the same number, so the result is the single point
            // where the neutron should appear.
            Do(Concat(command, '[', map, ',', setting, ',', result.x, ",1,", result.x, ',', result.y, ",1,",
                      result.y, ",\"R\"]"));
            EXPECT_THAT(ValuesOf(images.Get("R")), Near({expected}, tolerance)) << command << ' ' << map;
            EXPECT_EQ(images.Get("R").typY, type) << command;
            EXPECT_EQ(images.Find("R_AH") != nullptr, horizon) << command;
        }
    }

    // pf below the horizon, above it, and beyond any angle.
    Do("RemapTOFtoPiPf[U,1.2,0.25,1,0.25,-0.5,1,20.5,\"R\"]");
    // pi = 0.25 at 1.2° needs a wavelength of 20π * sin(1.2°) / 0.25 = 5.26 ångström, which is
    // what U returns. Its wave number is about 11.9 per nm, so pf = 20.5, the last of the 22
    // points, has no exit angle and gives 0.
    const double wavelength = 20 * M_PI * std::sin(kIn * kDegree) / 0.25;
    const auto ends = [&](const char* name) {
        const spectre& map = images.Get(name);
        return std::vector{map(0, 0).value, map(0, 1).value, map(0, 21).value};
    };
    EXPECT_THAT(ends("R"), Near({wavelength, wavelength, 0}));
    EXPECT_THAT(ends("R_AH"), Near({0, wavelength, 0}));
}

TEST_F(Reflectometry, ASourceOfOneRowOrColumnIsRefused) {
    // A TOF map at one exit angle, and a scan of the exit angle at one wavelength.
    images.Store("row", Image(5, 1, [](int i, int) { return i + 1; }));
    images.Store("column", Image(1, 5, [](int, int j) { return j + 1; }));
    Do("setX2D[row,4,1]\nsetY2D[row,0.7,1]\nsetX2D[column,5,1]\nsetY2D[column,0.5,0.1]");
    for (const char* command :
         {"RemapTiTftoQxQz", "RemapQxQztoTiTf", "RemapQxQztoPiPf", "RemapQxQztoPmPp", "RemapQxQztoTOF",
          "RemapTiTftoPmPp", "RemapTOFtoQxQz", "RemapTOFtoPiPf", "RemapTOFtoPmPp"}) {
        for (const char* map : {"row", "column"}) {
            EXPECT_THAT(
                Run(Concat(command, '[', map, ",1.2,0,0.01,0.1,0,0.01,0.1,\"R\"]")),
                ElementsAre(Concat("!! ", command, " : \"", map,
                                   "\" cannot be interpolated: it does not extend along both x and y")));
            // The refusal comes before any result is made, so neither map may exist.
            EXPECT_FALSE(images.Find("R") || images.Find("R_AH")) << command;
        }
    }
}

TEST_F(Reflectometry, AMapComesBackFromQ) {
    const auto ridge = [](double in, double out) {
        return std::exp(-in - out - 4 * (in - out) * (in - out));
    };
    images.Store("M", Image(201, 201, [&](int i, int j) { return ridge(0.01 * i, 0.01 * j); }));
    // The ranges matter: angles up to 1.6° need at most about 0.68 along z and 0.004 along x, well
    // inside the map Q. The last command writes over back, so the values compared below have
    // passed through both Q and P.
    Do(R"(setX2D[M,0,0.01]
setY2D[M,0,0.01]
RemapTiTftoQxQz[M,0.5,-0.008,0.00004,0.008,0,0.004,0.9,"Q"]
RemapQxQztoTiTf[Q,0.5,0.5,0.1,1.5,0.4,0.2,1.6,"back"]
RemapTiTftoPiPf[back,0.5,"P"]
RemapVRPXtoPiPf[back,0.5,"V"]
RemapPiPftoTiTf[P,0.5,back])");
    EXPECT_EQ(SizesText(images.Get("Q")), "401 × 226");
    ASSERT_EQ(SizesText(images.Get("back")), "11 × 7");
    // The tolerance leaves room for the error of interpolating twice between grid points.
    for (const spectrepoint& point : images.Get("back").data())
        EXPECT_NEAR(point.value, ridge(point.x, point.y), 3e-4);
    EXPECT_NEAR(images.Get("P")(0, 0).y, k * 0.4 * kDegree, 1e-15);
    // RemapVRPXtoPiPf takes the same 0.4 as thousandths of a radian, where RemapTiTftoPiPf takes
    // it as degrees.
    EXPECT_NEAR(images.Get("V")(0, 0).y, k * 0.0004, 1e-15);
    EXPECT_EQ(images.Get("back").typX, "°");
}

}  // namespace
}  // namespace korvane

// Every operation that rebins or regroups counts keeps their total, or, where it gives means, the mean of
// data that are the same everywhere.

#include "sequence_test.h"
#include "spectra/cuts.h"
#include "spectra/maps/map_operations.h"
#include "spectra/maps/volume_projection.h"
#include "spectra/regrouping.h"

namespace korvane {
namespace {

/// Values without a pattern, the same at every point when `flat`.
double Count(int i, int j, int k, bool flat) {
    return flat ? 7 : (i * 7 + j * 13 + k * 5) % 11 + 0.25 * i;
}

spectre Counts(int nx, int ny, int nz, bool flat, double x0 = 0.5) {
    spectre counts(nx, ny, nz);
    ForEachPoint(counts, [&](spectrepoint& point, int i, int j, int k) {
        point = {
            .mon = 1, .x = x0 + 0.25 * i, .y = -1 + 0.5 * j, .z = 0.4 * k, .value = Count(i, j, k, flat)};
    });
    return counts;
}

/// What a call keeps.
enum class Kept {
    kTotal,  ///< the result's total is that of the sources
    kMean,   ///< of flat data, every point of the result holds their value
};

struct Regrouping {
    const char* call;
    Kept kept;
};

/// Sources: the curve "C" of 40 points at x = 0.2 + 0.1 k; the maps "M", 9 × 7, and "E" beside it along x;
/// the volume "V", 5 × 4 × 3. The result is the spectrum "R" or the variable "v".
const Regrouping kRegroupings[] = {
    {"resample1D[C,0.3,\"R\"]", Kept::kTotal},
    {"resample1D[C,0.07,\"R\"]", Kept::kTotal},
    {"resample1D[C,2,\"R\"]", Kept::kTotal},
    {"resample1D[C,10,\"R\"]", Kept::kTotal},
    {"ProjectionHSpectre2D[M,-5,5,\"R\"]", Kept::kTotal},
    {"ProjV[M,-5,5,\"R\"]", Kept::kTotal},
    {"IntegraleSpectre2D[M,-5,-5,5,5,\"v\"]", Kept::kTotal},
    {"IntegraleSpectre3D[V,\"v\"]", Kept::kTotal},
    {"concat2D[M,E,\"R\"]", Kept::kTotal},
    {"Smooth1D[C,3,\"R\"]", Kept::kMean},
    {"Smooth2D[M,3,\"R\"]", Kept::kMean},
    {"CircularSum[M,\"R\",1.5,0.3,0.25]", Kept::kMean},
    {"SommeCirculaire[M,\"R\",0.5,-1,0.6]", Kept::kMean},
    {"SANSsum[M,\"R\",\"none\",4,3,20,0.6,0.5,1000]", Kept::kMean},
};

class Regroupings : public SequenceTest {
protected:
    /// The total of the sources that a call reads, and the total or the values of its result.
    std::pair<double, spectre> Run(const Regrouping& regrouping, bool flat) {
        curves.Store("C", Curve(std::vector<double>(40, 0)));
        for (int k = 0; k < 40; ++k) {
            curves.Get("C")(k) = {.mon = 1, .x = 0.2 + 0.1 * k, .value = Count(k, 0, 0, flat)};
        }
        images.Store("M", Counts(9, 7, 1, flat));
        images.Store("E", Counts(4, 7, 1, flat, 0.5 + 9 * 0.25));
        volumes.Store("V", Counts(5, 4, 3, flat));
        const std::string call = regrouping.call;
        const double source = call.find("[C") != std::string::npos   ? SumAll(curves.Get("C"))
                              : call.find("[V") != std::string::npos ? SumAll(volumes.Get("V"))
                              : call.find(",E") != std::string::npos
                                  ? SumAll(images.Get("M")) + SumAll(images.Get("E"))
                                  : SumAll(images.Get("M"));
        SequenceTest::Run(call);  // SANSsum writes a line of its own, and one for the absent mask.
        if (call.find("\"v\"") != std::string::npos) return {source, Curve({Variable("v")})};
        if (const spectre* curve = curves.Find("R")) return {source, *curve};
        if (const spectre* map = images.Find("R")) return {source, *map};
        ADD_FAILURE() << call << " stores no result";
        return {source, {}};
    }
};

TEST_F(Regroupings, KeepTheTotalOrTheMean) {
    for (const Regrouping& regrouping : kRegroupings) {
        if (regrouping.kept == Kept::kTotal) {
            const auto [source, result] = Run(regrouping, false);
            EXPECT_NEAR(SumAll(result), source, 1e-9 * source) << regrouping.call;
        } else {
            const auto [source, result] = Run(regrouping, true);
            // A bin that no point reaches keeps its reset mon of 1, and the value 0.
            int counted = 0;
            for (const spectrepoint& point : result.data()) {
                if (point.mon == 1 && point.value == 0) continue;
                ++counted;
                EXPECT_NEAR(point.value, 7, 1e-12) << regrouping.call << " at x = " << point.x;
            }
            EXPECT_GT(counted, 1) << regrouping.call;
        }
        curves.DeleteByName("R");
        images.DeleteByName("R");
    }
}

TEST(MapRegroupings, KeepTheTotal) {
    const spectre map = Counts(9, 7, 1, false);
    const spectre volume = Counts(5, 4, 3, false);
    for (const double degrees : {90.0, 180.0, 270.0, -90.0})
        EXPECT_NEAR(SumAll(Rotated(map, degrees)), SumAll(map), 1e-9) << degrees;
    const ValueRange all{-10, 10};
    for (const auto& [abscissa, ordinate] : {std::pair{0, 1}, {2, 0}, {1, 2}}) {
        EXPECT_NEAR(SumAll(ProjectVolume(volume, abscissa, ordinate, {all, all, all})), SumAll(volume), 1e-9);
        EXPECT_NEAR(SumAll(IntegratedVolume(volume, abscissa, ordinate, {-10, -10, -10}, {10, 10, 10})),
                    SumAll(volume), 1e-9);
    }
}

}  // namespace
}  // namespace korvane

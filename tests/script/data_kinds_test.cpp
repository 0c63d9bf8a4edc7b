// Data that leave a command nothing to compute: each is refused with a line that names the cause, and changes
// nothing, or its result is told.
#include "sequence_test.h"

namespace korvane {
namespace {

class DataKinds : public SequenceTest {
protected:
    void StoreSources() {
        images.Store("i1", Image(16, 16, [](int i, int j) { return 1 + i + 16 * j; })).monitor = 5;
        images.Store("m1", Image(16, 16, [](int, int) { return 1; }));
        images.Store("neg", Image(16, 16, [](int i, int j) { return -1 - i - j; }));
        curves.Store("c1", Curve({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        volumes.Store("e3", spectre(0, 0, 0));
    }
};

struct DataCase {
    const char* preparation;  ///< run first, and must be silent
    const char* call;
    const char* message;  ///< a part of the only line that the call writes
    bool refused = true;  ///< else the call makes its result and tells what it holds
};

const DataCase kDataCases[] = {
    {R"(threshold["i1",1000,"m0"])", R"(SANSsum["i1","r","m0",8,8,10,6,5,3000])",
     R"(!! SANSsum : The mask "m0" passes no point of "i1")"},
    {R"(scalMult2D[0,"m1","m0"]
mult2D["i1","m0","dead"])",
     R"(CircularSum["dead","r",8,8,1])", R"(!! CircularSum : Every point of "dead" has a monitor of 0)"},
    {"", R"(NormMoniSpectre2D[0,"i1","r"])", "!! NormMoniSpectre2D : "},
    {"", R"(setX2D["i1",5,0,"q"])", "!! setX2D : "},
    {"", R"(setY2D["i1",5,0,"q"])", "!! setY2D : "},
    {"", R"(setX1D["c1",5,0,"q"])", "!! setX1D : "},
    {"", R"(setX1D["c1",1E308,0.5,"q"])", "!! setX1D : "},
    {"", R"(SetTOFaxisLambda["c1",0,5,"q"])", "!! SetTOFaxisLambda : "},
    {"", R"(sqrt2D["neg","r"])",
     R"(!! sqrt2D : Every value of the square root of "neg" would be NaN or infinite)"},
    {"", R"(scalMult1D[1E308,"c1","r"])", R"(** scalMult1D : 9 of the 10 values of "r" are NaN or infinite)",
     false},
    {"", R"(scalDiv2D[1E-320,"m1","r"])",
     R"(!! scalDiv2D : Every value of "m1" / 9.99988867182683E-321 would be NaN or infinite)"},
    // i1 - 100 is negative at the 99 points where i1 runs from 1 to 99.
    {R"(scalSub2D[100,"i1","h"])", R"(sqrt2D["h","r"])",
     R"(** sqrt2D : 99 of the 256 values of "r" are NaN or infinite)", false},
    {"", R"(IntegraleSpectre3D["e3","v"])", R"(!! IntegraleSpectre3D : "e3" has no points)"},
    {R"(extract1D["c1",1,2,"a2"])", R"(Raboutage["a2","a2",0,"r"])", "!! Raboutage : "},
    {"", R"(addspectre[1,"h",5,1])", "!! addspectre : A spectrum of 5 × 1 × 0 points would hold none"},
    {"", R"(MasqueSecteur["i1",8,8,0,-60,"r"])",
     "!! MasqueSecteur : A sector's opening is an angle of 0 degrees or more, not -60"},
};

TEST_F(DataKinds, EachIsRefusedWithItsCauseAndChangesNothing) {
    for (const DataCase& data : kDataCases) {
        StoreSources();
        if (*data.preparation) Do(data.preparation);
        const auto before = std::tuple(curves.Names(), images.Names(), volumes.Names());
        EXPECT_THAT(Run(data.call), testing::ElementsAre(testing::HasSubstr(data.message)))
            << "after " << data.preparation << ": " << data.call;
        if (data.refused) {
            EXPECT_EQ(std::tuple(curves.Names(), images.Names(), volumes.Names()), before) << data.call;
        }
    }
}

// The manual says that a whole turn passes every point, the apex too.
TEST_F(DataKinds, AWholeTurnPassesEveryPoint) {
    StoreSources();
    Do(R"(MasqueSecteur["i1",8,8,0,360,"r"])");
    EXPECT_THAT(Run(R"(IntegraleSpectre2D["r",0,0,15,15])"), testing::ElementsAre("256"));
    Do(R"(MasqueSecteur["i1",8,8,0,359,"r"])");
    EXPECT_THAT(Run(R"(IntegraleSpectre2D["r",0,0,15,15])"), testing::ElementsAre(testing::Ne("256")));
}

}  // namespace
}  // namespace korvane

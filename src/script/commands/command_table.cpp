/*
 * Ties the names used in sequences to their handlers, together with the kinds of the arguments
 * that the handlers read. The rows are constant data, and a compile-time check goes through them,
 * so a row that breaks a rule stops the build and not a run. At run time the table is handed out
 * as a span or searched by name. The two name comparisons are separate: one serves the
 * compile-time check, the other the lookup.
 */
#include "script/commands/command_table.h"

#include <algorithm>

#include "formats/ascii_format.h"
#include "script/commands/base_commands.h"
#include "script/commands/file_commands.h"
#include "script/commands/image_commands.h"
#include "script/commands/list_commands.h"
#include "script/commands/reduction_commands.h"
#include "script/commands/reflectometry_commands.h"
#include "script/commands/reshaping_commands.h"
#include "spectra/transforms.h"

namespace korvane {
namespace command {
namespace {

// This text and the next two fill zeroIsMeant, the fourth field of a row. The scalar
// multiplications carry this one, since their factor may be 0; the products of two spectra do not.
constexpr std::string_view kProductWithZero = "a product with 0 is 0";

constexpr std::string_view kPositivePart = "the positive part of a negative value is 0";
constexpr std::string_view kNoSpots = "the maps of spots hold 0 where there are none";

// This text and the two after it fill offDataMeant, the fifth field, so a row with nothing to say
// about zeros writes {} before it.
constexpr std::string_view kSegment = "a segment may cross the map from outside it";
constexpr std::string_view kCentre = "the operation names the whole centre and the map's extent";
constexpr std::string_view kApex = "a sector may reach into the map from an apex beyond its edge";

// The place of a letter is the number by which the handler asks for that argument, so a letter
// added or moved here has to be matched in the handler. In "2[{]}=" argument 1 is the image, 2 and
// 4 bound x, 3 and 5 bound y, and 6 names the variable, just as IntegraleSpectre2D reads them. An
// alias is a row of its own, and its kinds and exemptions have to be repeated there.
constexpr Command kTable[] = {
    {"setString", "@ttttttttt", setString},
    {"setTab", "@kaaaaaaaa", setTab},
    {"SetExpCond", "dstn", SetExpCond},
    {"SetComment", "dstttttttt", SetComment},
    {"addpt", "dsnnnan", addpt},
    {"addpoint1D", "1nan", addpoint1D},
    {"addcomment", "tttttttttt", addcomment},
    {"delay", "n", delay},
    {"clearspectre", "ds", clearspectre, "it sets every value to 0"},
    {"addspectre", "drkkk", addspectre, "a new spectrum holds 0"},
    {"delSpectre1D", "-", Delete<1>},
    {"addSpectre1D", "11r", OfTwo<1, AddSpectra>},
    {"subSpectre1D", "11r", OfTwo<1, SubtractSpectra>},
    {"multSpectre1D", "11r", OfTwo<1, MultiplySpectra>},
    {"divSpectre1D", "11r", OfTwo<1, DivideSpectra>},
    {"scalAddSpectre1D", "n1r", WithNumber<1, AddScalar>},
    {"scalSubSpectre1D", "n1r", WithNumber<1, SubtractScalar>},
    {"scalMultSpectre1D", "n1r", WithNumber<1, MultiplyByScalar>, kProductWithZero},
    {"scalDivSpectre1D", "n1r", WithNumber<1, DivideByScalar>},
    {"del1D", "-", Delete<1>},
    {"add1D", "11r", OfTwo<1, AddSpectra>},
    {"sub1D", "11r", OfTwo<1, SubtractSpectra>},
    {"mult1D", "11r", OfTwo<1, MultiplySpectra>},
    {"div1D", "11r", OfTwo<1, DivideSpectra>},
    {"scalAdd1D", "n1r", WithNumber<1, AddScalar>},
    {"scalSub1D", "n1r", WithNumber<1, SubtractScalar>},
    {"scalMult1D", "n1r", WithNumber<1, MultiplyByScalar>, kProductWithZero},
    {"scalDiv1D", "n1r", WithNumber<1, DivideByScalar>},
    {"sqrt1D", "1r", OfOne<1, SqrtSpectrum>},
    {"pos1D", "cr", pos1D, kPositivePart},
    {"Smooth1D", "1nr", Smooth1D},
    {"Smooth2D", "2nr", Smooth2D},
    {"delSpectre2D", "-", Delete<2>},
    {"addSpectre2D", "22r", OfTwo<2, AddSpectra>},
    {"subSpectre2D", "22r", OfTwo<2, SubtractSpectra>},
    {"multSpectre2D", "22r", OfTwo<2, MultiplySpectra>},
    {"divSpectre2D", "22r", OfTwo<2, DivideSpectra>},
    {"scalAddSpectre2D", "n2r", WithNumber<2, AddScalar>},
    {"scalSubSpectre2D", "n2r", WithNumber<2, SubtractScalar>},
    {"scalMultSpectre2D", "n2r", WithNumber<2, MultiplyByScalar>, kProductWithZero},
    {"scalDivSpectre2D", "n2r", WithNumber<2, DivideByScalar>},
    {"NormMoniSpectre2D", "n2r", NormMoniSpectre2D},
    {"del2D", "-", Delete<2>},
    {"add2D", "22r", OfTwo<2, AddSpectra>},
    {"sub2D", "22r", OfTwo<2, SubtractSpectra>},
    {"mult2D", "22r", OfTwo<2, MultiplySpectra>},
    {"div2D", "22r", OfTwo<2, DivideSpectra>},
    {"scalAdd2D", "n2r", WithNumber<2, AddScalar>},
    {"scalSub2D", "n2r", WithNumber<2, SubtractScalar>},
    {"scalMult2D", "n2r", WithNumber<2, MultiplyByScalar>, kProductWithZero},
    {"scalDiv2D", "n2r", WithNumber<2, DivideByScalar>},
    {"sqrt2D", "2r", OfOne<2, SqrtSpectrum>},
    {"pos2D", "2r", OfOne<2, PositivePart>, kPositivePart},
    {"ProjectionHSpectre2D", "2{}r", ProjectionHSpectre2D},
    {"ProjectionVSpectre2D", "2[]r", ProjectionVSpectre2D},
    {"ProjH", "2{}r", ProjectionHSpectre2D},
    {"ProjV", "2[]r", ProjectionVSpectre2D},
    {"IntegraleSpectre1D", "1[]=", IntegraleSpectre1D},
    {"IntegraleSpectre2D", "2[{]}=", IntegraleSpectre2D},
    {"SommeCirculaireSpectre2D", "2rxyp", SommeCirculaireSpectre2D, {}, kCentre},
    {"SommeCirculaire", "2rxyp", SommeCirculaireSpectre2D, {}, kCentre},
    {"CircularSum", "2rxyp", SommeCirculaireSpectre2D, {}, kCentre},
    {"SommeDNPA", "2rtijnnnn", SommeDNPA, {}, kCentre},
    {"SANSsum", "2rtijnnnn", SommeDNPA, {}, kCentre},
    {"MasqueSecteur", "2ijnnr", MasqueSecteur, {}, kApex},
    {"Barycentre2D", "2", Barycentre2D},
    {"Cut", "2xyxypr", Cut, {}, kSegment},
    {"concat1D", "ttknktr", concat1D},
    {"concat2D", "22r", concat2D},
    {"extract2D", "2[]{}r", extract2D},
    {"extract1D", "1[]r", extract1D},
    {"Convert1Dto2Drow", "1r", Convert1Dto2Drow},
    {"Convert1Dto2DrowY", "1rnt", Convert1Dto2DrowY},
    {"Convert1Dto2Dcol", "1r", Convert1Dto2Dcol},
    {"Convert1Dto2DcolX", "1r", Convert1Dto2Dcol},
    {"appendCol", "21", appendCol},
    {"appendColX", "21", appendCol},
    {"appendRow", "21", appendRow},
    {"appendRowY", "21n", appendRowY},
    {"resize1D", "1[]r", resize1D},
    {"resample1D", "1pr", resample1D},
    {"setX1D", "1nnt", setX1D},
    {"setX2D", "2nnt", setX2D},
    {"setY2D", "2nnt", setY2D},
    {"Resample", "1pr", Resample},
    {"Resample2D", "2ppr", Resample2D},
    {"ConvertL2Q", "1nr", ConvertL2Q},
    {"RemapTiTftoQxQz", "2nnpnnpnr", Remap<kTiTfToQxQz>},
    {"RemapQxQztoTiTf", "2nnpnnpnr", Remap<kQxQzToTiTf>},
    {"RemapQxQztoPiPf", "2nnpnnpnr", Remap<kQxQzToPiPf>},
    {"RemapQxQztoTOF", "2nnpnnpnr", Remap<kQxQzToTof>},
    {"RemapQxQztoPmPp", "2nnpnnpnr", Remap<kQxQzToPmPp>},
    {"RemapTiTftoPiPf", "2nr", Relabel<TiTfAsPiPf>},
    {"RemapTiTftoPmPp", "2nnpnnpnr", Remap<kTiTfToPmPp>},
    {"RemapPiPftoTiTf", "2nr", Relabel<PiPfAsTiTf>},
    {"RemapTOFtoQxQz", "2nnpnnpnr", Remap<kTofToQxQz>},
    {"RemapTOFtoPiPf", "2nnpnnpnr", Remap<kTofToPiPf>},
    {"RemapTOFtoPmPp", "2nnpnnpnr", Remap<kTofToPmPp>},
    {"RemapVRPXtoPiPf", "2nr", Relabel<VrpxAsPiPf>},
    {"lineX", "2xnr", lineX},
    {"lineY", "2ynr", lineY},
    {"line", "2xyxynr", line, {}, kSegment},
    {"FFT", "1kk", FFT},
    {"FFT2", "2kkkk", FFT2},
    {"Convolve", "22", Convolve},
    {"Module1D", "1r", OfOne<1, Modulus1D>},
    {"Module2D", "2r", OfOne<2, Modulus2D>},
    {"FlipUD", "2", FlipUD},
    {"FlipLR", "2", FlipLR},
    {"appendPSDdata", "1fnnn", appendPSDdata},
    {"del3D", "-", Delete<3>},
    {"add3D", "33r", OfTwo<3, AddSpectra>},
    {"IntegraleSpectre3D", "3=", IntegraleSpectre3D},
    {"Spectre3DTo2D", "3rkt", Spectre3DTo2D},
    {"threshold", "2nr", threshold, "no value may reach the threshold"},
    {"FindCentres", "2r", FindCentres, kNoSpots},
    {"FindCentres2", "2r", FindCentres2, kNoSpots},
    {"FindCentres3", "2r", FindCentres3, kNoSpots},
    {"SetTOFaxisLambda", "1nnt", SetTOFaxisLambda},
    {"SetTOFaxisQz", "1nnn", SetTOFaxisQz},
    {"Raboutage", "11nr", Raboutage},
    {"CorrectionDetecteur", "2", CorrectionDetecteur},
    {"CorrectionDetecteur2", "2", CorrectionDetecteur2},
    {"CorrectionDetecteur3", "2", CorrectionDetecteur2},
    {"Correct", "2", CorrectionDetecteur},
    {"Correct2", "2", CorrectionDetecteur2},
    {"Correct3", "2k", Correct3},
    {"Remap_HKL_K27", "fnnnnnnpkr", Remap_HKL_K27},
    {"Kratky", "1", Kratky},
    {"Grid", "rnpnnnpnn", Grid},
    {"Read_SPN", "fr", Read_SPN},
    {"readspectre2D", "fr", readspectre2D},
    {"lectureFichierHADAS", "", DoNothing},
    {"readHADASglatt", "fr", readHADASglatt},
    {"openspectre", "dfr", openspectre},
    {"openNeXuS", "dfr", openNeXuS},
    {"openNeXuSQVD", "dfr", openNeXuSQVD},
    {"SaveSpectre", "dsw", SaveSpectre},
    {"SaveSpectre1D", "1w", Save<1>},
    {"SaveSpectre2D", "2w", Save<2>},
    {"SaveSpectre3D", "3w", Save<3>},
    {"openVELM", "tkr", openVELM},
    {"saveToASCII1D", "1wtttttttt", SaveAscii<1, SaveAscii1D>},
    {"saveToASCII2D", "2wtttttttt", SaveAscii<2, SaveAscii2D>},
    {"saveToASCII3D", "3wtttttttt", SaveAscii<3, SaveAscii3D>},
    {"ReadLAMPD17", "", DoNothing},
    {"pause", "", pause},
};

// Changes A to Z and leaves other characters as they are: 'Q' lies 16 past 'A' and becomes 'q', 16
// past 'a'. It is constexpr so that the table can be checked during compilation.
constexpr char LowerCase(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

// Applies LowerCase to both sides as a projection, without making copies. Names of different
// length differ, so "FFT" and "FFT2" can both have a row, while "Cut" and "cut" could not.
constexpr bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, LowerCase, LowerCase);
}

/// Each kind is one of the legend's, a spectrum of a chosen list follows its dimension, a coordinate follows
/// the spectrum that it lies on, each range closes after it opens, and no argument lies beyond those that a
/// call can have.
constexpr bool KnownKinds(std::string_view kinds) {
    // Places count from 0 here, whereas a handler counts its arguments from 1. An empty list
    // passes, which suits commands without arguments.
    for (std::size_t at = 0; at < kinds.size(); ++at) {
        const char kind = kinds[at];
        if (argument::kKinds.find(kind) == std::string_view::npos) return false;
        // The d has to stand directly before the s. Testing for place 0 first keeps at - 1 from
        // wrapping round to a huge index.
        if (kind == 's' && (at == 0 || kinds[at - 1] != 'd')) return false;
        // DataBefore gives an optional, and the test is whether it holds a place at all, so a
        // spectrum at place 0 counts. In "2rxyp" the x at place 2 passes over the r and finds the
        // 2 at place 0.
        if (argument::IsCoordinate(kind) && !argument::DataBefore(kinds, at)) return false;
        // ClosingBound gives a null character for a kind that opens nothing, and the search is
        // then skipped. It looks from this place onwards, so ranges may interleave: in "2[{]}="
        // the [ at 1 finds the ] at 3, and the { at 2 finds the } at 4.
        if (const char close = argument::ClosingBound(kind); close && kinds.find(close, at) == kinds.npos)
            return false;
    }
    // A row may use all 19 places, but a letter for a twentieth would describe an argument that no
    // call can carry.
    return kinds.size() <= kMaxArguments;
}

constexpr bool SoundTable() {
    for (std::size_t row = 0; row < std::size(kTable); ++row) {
        if (!KnownKinds(kTable[row].arguments)) return false;
        // Comparing with the earlier rows alone meets each pair once, and the first row has none
        // to compare with. Case is ignored because the lookup ignores it too.
        for (std::size_t other = 0; other < row; ++other) {
            if (SameName(kTable[row].name, kTable[other].name)) return false;
        }
    }
    return true;
}

// A typo in a kind would make the argument silently not a number, and a second row of a name is never found.
static_assert(SoundTable(), "every kind of the command table is in the legend, and each name has one row");

}  // namespace
}  // namespace command

// The span refers to the static array and owns nothing, so it and the pointers that FindCommand
// gives stay valid for the whole run.
std::span<const Command> scriptCommands() {
    return command::kTable;
}

const Command* FindCommand(std::string_view name) {
    // Goes through the rows in order and stops at the first match; since names are unique, the
    // order of the rows does not affect the result. The iterator outlives the temporary span,
    // because it refers to the array itself.
    const auto found = std::ranges::find_if(
        scriptCommands(), [name](const Command& entry) { return EqualsIgnoringCase(entry.name, name); });
    return found == scriptCommands().end() ? nullptr : &*found;
}

}  // namespace korvane

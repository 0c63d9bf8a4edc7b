// The windows' fields, each given the entries of a careless user, then the button that computes. Each must
// be refused with a message and change nothing, be told with a message, or give a result with points, not all
// 0, and without NaN or infinities: never a silent empty, zero or non-finite result.
#include <bit>
#include <cmath>
#include <map>

#include "support/workbench_test.h"
#include "windows/contour/graph2d3d_form.h"
#include "windows/curves/graph1d_form.h"
#include "windows/editor/arithmetic_dialogs.h"
#include "windows/editor/data_edit_form.h"
#include "windows/fitting/columns.h"
#include "windows/fitting/fitting_form.h"
#include "windows/image/graph2d_form.h"
#include "windows/quorin/quorin_form.h"
#include "windows/resolution/resolution_form.h"
#include "windows/volume/graph4d_form.h"

namespace korvane {
namespace {

/// Some fields, and the button or menu item that computes with them; none means Enter in the field.
struct Row {
    // Selects the form in WindowOf and its set-up in Prepare, and is the key under which the
    // outcomes are counted, so rows with the same name are added together.
    const char* window;
    // Swept one at a time, while the row's other fields keep their starting texts.
    std::vector<const char*> fields;
    const char* button = nullptr;
    const char* operation = nullptr;  ///< of the scalar dialog
    const char* prefix = "";          ///< typed before each entry
};

// Each field listed here adds ten outcomes to its window, one for each entry. The eight fields of
// the two "fitting" rows give the 80 outcomes expected for it, so a change to this table changes
// the expected figures too.
const Row kRows[] = {
    {"image", {"moniteur"}, "surmoniteur"},
    {"image", {"Xcen", "Ycen", "BinningStepBox"}, "CalculateCircularSumButton"},
    {"contour", {"Xcen", "Ycen", "BinningStepBox"}, "CalculateCircularSumButton"},
    {"contour", {"Xcen", "Ycen", "CircularCutBox"}, "CircularCutButton"},
    {"scalar", {"scalarBox", "spectre3"}, "calculer", "+"},
    {"scalar", {"scalarBox"}, "calculer", "-"},
    {"scalar", {"scalarBox"}, "calculer", "*"},
    {"scalar", {"scalarBox"}, "calculer", "/"},
    {"resolution", {"Wslit1Box", "Wslit2box", "CollDist", "DetDist", "y3box", "yStepBox"}, "PlotButton"},
    {"quorin", {"DistanceBox", "ChannelWidthBox", "PixelSizeBox"}, "AllButton"},
    {"volume", {"Xcen", "Ycen", "BinningStepBox"}, "CalculateCircularSumButton"},
    {"sector", {"ParamBox1", "ParamBox2", "paramBox3", "ParamBox4", "NomMaskEdit"}, "MaskButton"},
    {"fitting",
     {"MyFunction", "Memo1", "MyFunctionSpectrum", "DiffSpectrum", "ChoixSpectre1D"},
     "PlotButton"},
    {"fitting", {"MyFunction", "Memo1", "ChoixSpectre1D"}, "FitBouton"},
    {"sans",
     {"IncQrBox", "SigmaBox", "PackingDensityBox", "StructureFactorBox"},
     "AnalyticalSQPercusYevick1"},
    {"sans", {"IncQrBox", "FQbox"}, "PlotFormFactordetectorbasis1"},
    {"sans", {"nSbox", "ThetaInBox"}, "PlotRandT1"},
    {"editor", {"Edit1"}, nullptr, nullptr, "ACUP=ACUP*"},
    {"editor", {"Editnom"}},
    {"1D", {"Edit5"}, nullptr, nullptr, "bell=bell*"},
    {"image", {"MiniParserBox"}, nullptr, nullptr, "ACUP=ACUP*"},
    {"magnetisation", {"CutPointBox"}, "CutB3DButton"},
    {"magnetisation", {"VolMultiplierBox", "CellStepBox"}, "CalculInductionButton"},
};

// Besides texts that are no number, these reach the ends of a double: 1e308 is still finite but
// overflows when multiplied by 10, and 1e-320 is below the smallest normal double. The last entry
// is blanks, which differs from the empty one.
const char* const kEntries[] = {"", "abc", "nan", "1e308", "-1e308", "1e-320", "0", "-5", "1000", "   "};

/// A line edit, an editable combo or the first line of a column of values.
QString TextIn(QWidget& control) {
    // The cast is not checked at run time, so each plain text edit named in the table must be a
    // MemoColumn. A column without lines reads as an empty text.
    if (auto* memo = qobject_cast<QPlainTextEdit*>(&control))
        return static_cast<MemoColumn&>(*memo).lines().value(0);
    if (auto* combo = qobject_cast<QComboBox*>(&control)) return combo->currentText();
    return qobject_cast<QLineEdit*>(&control)->text();
}

// The counterpart of TextIn. In a column only the first line is replaced: with Memo1 at 5, 3, 2
// the entry takes the place of 5, and 3 and 2 stay.
void Put(QWidget& window, const QString& field, const QString& text) {
    if (auto* memo = qobject_cast<QPlainTextEdit*>(&Find(window, field)))
        return static_cast<MemoColumn&>(*memo).SetLine(0, text);
    Type(window, field, text);
}

// Compares the header, then the sizes, then the raw bytes of the points. With a comparison of
// numbers, a NaN would differ from itself and an untouched spectrum holding one would pass for
// changed.
bool SameBytes(const spectre& a, const spectre& b) {
    const auto bytes = [](const spectre& spectrum) { return std::as_bytes(spectrum.data()); };
    return static_cast<const SpectrumHeader&>(a) == b && a.HasSizesOf(b) &&
           std::ranges::equal(bytes(a), bytes(b));
}

// One value other than 0 is enough to pass the second test, but one NaN or infinity in a value or
// a coordinate is enough to fail the third: 0, 0, 3 is accepted and 0, 3, infinity is not.
// Coordinates may all be 0.
bool Degenerate(const spectre& spectrum) {
    const auto points = spectrum.data();
    return spectrum.empty() ||
           std::ranges::all_of(points, [](const spectrepoint& p) { return p.value == 0; }) ||
           std::ranges::any_of(points, [](const spectrepoint& p) {
               return !std::isfinite(p.value) || !std::isfinite(p.x) || !std::isfinite(p.y);
           });
}

class WindowSweep : public WorkbenchTest {
protected:
    // Several names can lead to one form type, which keeps their set-up and figures apart. A name
    // that matches none of the tests opens TQuorinForm, so a new window needs its own line here.
    QWidget& WindowOf(std::string_view name) {
        if (name == "image" || name == "sector") return Open<Tgraph2DForm>();
        if (name == "contour") return Open<TGraph2D3DForm>();
        if (name == "scalar") return Open<Tdialogscaladdform>();
        if (name == "resolution") return Open<TResolutionFonctionForm>();
        if (name == "magnetisation" || name == "fitting" || name == "sans") return Open<TFittingForm>();
        if (name == "volume") return Open<TGraph4DForm>();
        if (name == "editor") return Open<Tdataeditform>();
        if (name == "1D") return Open<Tgraph1dform>();
        return Open<TQuorinForm>();
    }

    /// The sources that the windows work on, as they were, and nothing else: no row sees another's results.
    void StoreSources() {
        for (spectlist* list : {&curves, &maps, &workbench().spectra3D()}) {
            for (const std::string& name : list->Names()) list->DeleteByName(name);
        }
        // The values run from 1 to 1 + 127 + 2 * 127 = 382, so no point of the source is 0 and a
        // result of zeros comes from the calculation.
        spectre& map = maps.Store("ACUP", Image(128, 128, [](int i, int j) { return 1 + i + 2 * j; }));
        map.monitor = 4;
        curves.Store("TrajI", Curve({8000, 16000}, {0, 8}));
        curves.Store("TrajD", Curve({16000, 8000}, {0, 8}));
        curves.Store("WhiteBeamZULF", Curve({50, 50}, {0, 30}));
        curves.Store("bell", Curve({0.3, 1.1, 3.2, 5.9, 5.1, 2.4, 0.6, 0.2}));
        maps.Store("da12345", Image(64, 32, [](int i, int j) { return 1 + i + j; }));
        // A magnetisation along x, y and z of 2, 3 and 6.
        for (const auto& [name, value] : {std::pair{"wx", 2}, {"wy", 3}, {"wz", 6}}) {
            // Each component is the same in all cells, so the magnetisation is uniform, with a
            // length of sqrt(4 + 9 + 36) = 7.
            for (spectrepoint& cell : workbench().spectra3D().NewSpectrum(name, 2, 2, 9).data())
                cell.value = value;
        }
    }

    /// What each window needs besides its swept fields: a 1D fit of three parameters on a bell of 8 points,
    /// small SANS grids, the editor on maps and on ACUP, a typed sector of 30° from the middle of ACUP.
    void Prepare(QWidget& window, std::string_view name) {
        if (name == "image" || name == "contour" || name == "volume" || name == "sector")
            Pick(window, "ChoixSpectre", "ACUP");
        if (name == "sector") {
            // A click toggles the box, so it is clicked only when checked; as this runs before
            // each entry, an unconditional click would switch the masks on every other time.
            if (Find<QCheckBox>(window, "CheckBoxMasks").isChecked()) Click(window, "CheckBoxMasks");
            Pick(window, "TypeMaskCombo", "sector");
            for (const auto& [box, text] : {std::pair{"ParamBox1", "64"},
                                            {"ParamBox2", "64"},
                                            {"paramBox3", "90"},
                                            {"ParamBox4", "30"}})
                Type(window, box, text);
        }
        // The common beginning of wx, wy and wz, the three volumes that StoreSources fills.
        if (name == "magnetisation") Type(window, "ChoixSpectre", "w");
        if (name == "fitting") {
            Choose(window, "ChoixDim", "1D");
            Type(window, "ChoixSpectre1D", "bell");
            Type(window, "MyFunction", "A*exp(-sqr(X-B)/C)");
            // The number has to agree with the formula, which has the parameters A, B and C, and
            // with the three lines put in Memo1 below.
            Type(window, "paramnumberbox", "3");
            static_cast<MemoColumn&>(Find<QPlainTextEdit>(window, "Memo1")).SetLines({"5", "3", "2"});
        }
        if (name == "sans") {
            Type(window, "NbPtsQrBox", "8");
            Type(window, "NbPtsQzBox", "5");
        }
        if (name == "editor") {
            Choose(window, "CHoix1D2D", "2D");
            Pick(window, "ComboBox1", "ACUP");
            Type(window, "Edit1", "ACUP=ACUP*2");
        }
    }

    // Holds the spectra by value, because the lists themselves are changed by the button and
    // refilled for the next entry. Index 0 is the curves and index 1 the maps, and Outcome pairs
    // two snapshots by these positions. The 3D spectra are not included.
    std::vector<std::vector<spectre>> Snapshot() {
        std::vector<std::vector<spectre>> lists;
        for (spectlist* list : {&curves, &maps}) {
            std::vector<spectre>& copies = lists.emplace_back();
            for (const std::string& name : list->Names()) copies.push_back(list->Get(name));
        }
        return lists;
    }

    /// "refused", "told", "proper", or what is wrong.
    static std::string Outcome(const std::vector<std::string>& messages,
                               const std::vector<std::vector<spectre>>& before,
                               const std::vector<std::vector<spectre>>& after) {
        bool changed = false;
        std::string degenerate;
        for (std::size_t list = 0; list < after.size(); ++list) {
            for (const spectre& spectrum : after[list]) {
                // Spectra are matched by name within their list. One without an earlier namesake
                // is new and counts as changed, and the unchanged ones are skipped, so a source is
                // never judged as a result.
                const auto earlier = std::ranges::find(before[list], spectrum.name, &spectre::name);
                if (earlier != before[list].end() && SameBytes(*earlier, spectrum)) continue;
                changed = true;
                if (Degenerate(spectrum)) degenerate = spectrum.name;
            }
        }
        // The loop goes through the later lists only and can't see a spectrum that was deleted;
        // the sizes show it.
        changed |= after[0].size() != before[0].size() || after[1].size() != before[1].size();
        // A message settles the outcome before the points are looked at: a result of zeros that
        // comes with a message is "told", not a fault.
        if (!messages.empty()) return changed ? "told" : "refused";
        if (!degenerate.empty())
            return "\"" + degenerate + "\" is empty, all 0 or not finite, without a word";
        return "proper";
    }

    // The base class is constructed before these references are bound, so workbench() can be
    // called here.
    spectlist& curves = workbench().spectra1D();
    spectlist& maps = workbench().spectra2D();
};

TEST_F(WindowSweep, EveryEntryGivesAMessageOrAProperResult) {
    std::map<std::string, std::map<std::string, int>> counts;
    for (const Row& row : kRows) {
        QWidget& window = WindowOf(row.window);
        // Only the "scalar" rows give an operation, and their form is an ArithmeticDialog, as this
        // cast requires.
        if (row.operation) static_cast<ArithmeticDialog&>(window).ShowOperation(row.operation);
        const std::string_view name = row.window;
        StoreSources();
        Prepare(window, name);
        std::map<QString, QString> defaults;
        // Read after Prepare, so that they include what it typed, such as the 30 in ParamBox4.
        for (const char* field : row.fields) defaults[field] = TextIn(Find(window, field));
        // For the rows that list only scalarBox, the lookup itself adds an empty "spectre3", which
        // then becomes "R". All the scalar rows thus put a text in that field before each entry.
        if (name == "scalar" && defaults["spectre3"].isEmpty()) defaults["spectre3"] = "R";
        for (const char* field : row.fields) {
            for (const char* entry : kEntries) {
                StoreSources();
                Prepare(window, name);
                if (name == "scalar") Pick(window, "spectre1", "ACUP");
                // Undoes the previous entry, so that a single field is off its starting text at a
                // time.
                for (const auto& [box, text] : defaults) Put(window, box, text);
                // Drops the messages raised while setting up, which would otherwise count as the
                // answer to the entry.
                dialogs.TakeMessages();
                // Taken before the entry is typed, so a change made by the typing alone is noticed
                // as well as one made by the button.
                const auto before = Snapshot();
                // With a prefix the entry completes a formula: "1e308" gives "ACUP=ACUP*1e308",
                // and the empty entry leaves it ending in "*".
                Put(window, field, row.prefix + QString(entry));
                if (row.button)
                    Click(window, row.button);
                else
                    QTest::keyClick(&Find(window, field), Qt::Key_Return);
                const std::vector<std::string> messages = dialogs.TakeMessages();
                const std::string outcome = Outcome(messages, before, Snapshot());
                // As the manual says, a product with 0 is 0; an empty box or text reads as 0. A formula that
                // multiplies by 0 asks for 0 too.
                const bool productWithZero = (row.operation && std::string_view(row.operation) == "*" &&
                                              Find<TEditReal>(window, "scalarBox").GetValue() == 0) ||
                                             (*row.prefix && std::string_view(entry) == "0");
                const bool fault =
                    outcome != "refused" && outcome != "told" && outcome != "proper" && !productWithZero;
                // A product with 0 is counted as "documented" whatever its outcome was, even a
                // refusal.
                ++counts[row.window][fault ? "fault" : productWithZero ? "documented" : outcome];
                // The failure does not end the test, so the remaining entries are still tried and
                // counted.
                if (fault)
                    ADD_FAILURE() << row.window << ' ' << field << " = \"" << entry << "\", " << row.button
                                  << ": " << outcome;
            }
        }
        // Otherwise the last field would be left with the blanks of the last entry.
        for (const auto& [box, text] : defaults) Put(window, box, text);
    }
    for (const auto& [window, outcomes] : counts) {
        std::cout << window << ':';
        for (const auto& [outcome, count] : outcomes) std::cout << ' ' << count << ' ' << outcome;
        std::cout << '\n';
    }
    // Fixed figures, so that a refusal or a message that goes away is seen.
    const std::map<std::string, std::map<std::string, int>> expected = {
        {"1D", {{"documented", 1}, {"proper", 3}, {"refused", 6}}},
        {"contour", {{"proper", 28}, {"refused", 32}}},
        {"editor", {{"documented", 1}, {"proper", 11}, {"refused", 8}}},
        {"fitting", {{"proper", 31}, {"refused", 46}, {"told", 3}}},
        {"image", {{"documented", 1}, {"proper", 17}, {"refused", 32}}},
        {"magnetisation", {{"proper", 17}, {"refused", 12}, {"told", 1}}},
        {"quorin", {{"proper", 6}, {"refused", 23}, {"told", 1}}},
        {"resolution", {{"proper", 19}, {"refused", 41}}},
        {"sans", {{"proper", 41}, {"refused", 39}}},
        {"scalar", {{"documented", 4}, {"proper", 33}, {"refused", 11}, {"told", 2}}},
        {"sector", {{"proper", 35}, {"refused", 15}}},
        {"volume", {{"proper", 10}, {"refused", 20}}},
    };
    // The maps must have the same keys as well as the same figures: an outcome that never occurs
    // has to be left out of the expected ones, not written as 0, and a single "fault" makes them
    // differ.
    EXPECT_EQ(counts, expected);
}

}  // namespace
}  // namespace korvane

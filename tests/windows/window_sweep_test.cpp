// The windows' fields, each given the entries of a careless user, then the button that computes. Each must
// be refused with a message and change nothing, be told with a message, or give a result with points, not all
// 0, and without NaN or infinities: never a silent empty, zero or non-finite result.
#include <bit>
#include <cmath>
#include <map>

#include "support/workbench_test.h"
#include "windows/contour/graph2d3d_form.h"
#include "windows/editor/arithmetic_dialogs.h"
#include "windows/fitting/fitting_form.h"
#include "windows/image/graph2d_form.h"
#include "windows/quorin/quorin_form.h"
#include "windows/resolution/resolution_form.h"

namespace korvane {
namespace {

/// Some fields, and the button that computes with them.
struct Row {
    const char* window;
    std::vector<const char*> fields;
    const char* button;
    const char* operation = nullptr;  ///< of the scalar dialog
};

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
    {"magnetisation", {"CutPointBox"}, "CutB3DButton"},
    {"magnetisation", {"VolMultiplierBox", "CellStepBox"}, "CalculInductionButton"},
};

const char* const kEntries[] = {"", "abc", "nan", "1e308", "-1e308", "1e-320", "0", "-5", "1000", "   "};

bool SameBytes(const spectre& a, const spectre& b) {
    const auto bytes = [](const spectre& spectrum) { return std::as_bytes(spectrum.data()); };
    return static_cast<const SpectrumHeader&>(a) == b && a.HasSizesOf(b) &&
           std::ranges::equal(bytes(a), bytes(b));
}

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
    QWidget& WindowOf(std::string_view name) {
        if (name == "image") return Open<Tgraph2DForm>();
        if (name == "contour") return Open<TGraph2D3DForm>();
        if (name == "scalar") return Open<Tdialogscaladdform>();
        if (name == "resolution") return Open<TResolutionFonctionForm>();
        if (name == "magnetisation") return Open<TFittingForm>();
        return Open<TQuorinForm>();
    }

    /// The sources that the windows work on, as they were.
    void StoreSources() {
        spectre& map = maps.Store("ACUP", Image(128, 128, [](int i, int j) { return 1 + i + 2 * j; }));
        map.monitor = 4;
        curves.Store("TrajI", Curve({8000, 16000}, {0, 8}));
        curves.Store("TrajD", Curve({16000, 8000}, {0, 8}));
        curves.Store("WhiteBeamZULF", Curve({50, 50}, {0, 30}));
        maps.Store("da12345", Image(64, 32, [](int i, int j) { return 1 + i + j; }));
        // A magnetisation along x, y and z of 2, 3 and 6.
        for (const auto& [name, value] : {std::pair{"wx", 2}, {"wy", 3}, {"wz", 6}}) {
            for (spectrepoint& cell : workbench().spectra3D().NewSpectrum(name, 2, 2, 9).data())
                cell.value = value;
        }
    }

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
                const auto earlier = std::ranges::find(before[list], spectrum.name, &spectre::name);
                if (earlier != before[list].end() && SameBytes(*earlier, spectrum)) continue;
                changed = true;
                if (Degenerate(spectrum)) degenerate = spectrum.name;
            }
        }
        changed |= after[0].size() != before[0].size() || after[1].size() != before[1].size();
        if (!messages.empty()) return changed ? "told" : "refused";
        if (!degenerate.empty())
            return "\"" + degenerate + "\" is empty, all 0 or not finite, without a word";
        return "proper";
    }

    spectlist& curves = workbench().spectra1D();
    spectlist& maps = workbench().spectra2D();
};

TEST_F(WindowSweep, EveryEntryGivesAMessageOrAProperResult) {
    std::map<std::string, std::map<std::string, int>> counts;
    for (const Row& row : kRows) {
        QWidget& window = WindowOf(row.window);
        if (row.operation) static_cast<ArithmeticDialog&>(window).ShowOperation(row.operation);
        std::map<QString, QString> defaults;
        for (const char* field : row.fields) {
            QWidget& control = Find(window, field);
            auto* combo = qobject_cast<QComboBox*>(&control);
            defaults[field] = combo ? combo->currentText() : qobject_cast<QLineEdit*>(&control)->text();
        }
        for (const char* field : row.fields) {
            for (const char* entry : kEntries) {
                StoreSources();
                for (const auto& [name, text] : defaults) Type(window, name, text);
                const std::string_view name = row.window;
                if (name == "image" || name == "contour") Pick(window, "ChoixSpectre", "ACUP");
                if (name == "magnetisation") Type(window, "ChoixSpectre", "w");
                if (name == "scalar") {
                    Pick(window, "spectre1", "ACUP");
                    if (defaults["spectre3"].isEmpty()) defaults["spectre3"] = "R";
                }
                dialogs.TakeMessages();
                const auto before = Snapshot();
                Type(window, field, entry);
                Click(window, row.button);
                const std::vector<std::string> messages = dialogs.TakeMessages();
                const std::string outcome = Outcome(messages, before, Snapshot());
                // As the manual says, a product with 0 is 0; an empty box or text reads as 0.
                const bool productWithZero = row.operation && std::string_view(row.operation) == "*" &&
                                             Find<TEditReal>(window, "scalarBox").GetValue() == 0;
                const bool fault =
                    outcome != "refused" && outcome != "told" && outcome != "proper" && !productWithZero;
                ++counts[row.window][fault ? "fault" : productWithZero ? "documented" : outcome];
                if (fault)
                    ADD_FAILURE() << row.window << ' ' << field << " = \"" << entry << "\", " << row.button
                                  << ": " << outcome;
            }
        }
        for (const auto& [name, text] : defaults) Type(window, name, text);
    }
    for (const auto& [window, outcomes] : counts) {
        std::cout << window << ':';
        for (const auto& [outcome, count] : outcomes) std::cout << ' ' << count << ' ' << outcome;
        std::cout << '\n';
    }
    // Fixed figures, so that a refusal or a message that goes away is seen.
    const std::map<std::string, std::map<std::string, int>> expected = {
        {"contour", {{"proper", 28}, {"refused", 32}}},
        {"image", {{"proper", 14}, {"refused", 26}}},
        {"magnetisation", {{"proper", 17}, {"refused", 12}, {"told", 1}}},
        {"quorin", {{"proper", 6}, {"refused", 18}, {"told", 6}}},
        {"resolution", {{"proper", 19}, {"refused", 41}}},
        {"scalar", {{"documented", 4}, {"proper", 32}, {"refused", 12}, {"told", 2}}},
    };
    EXPECT_EQ(counts, expected);
}

}  // namespace
}  // namespace korvane

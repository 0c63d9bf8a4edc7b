/*
 * Evaluates a text formula over the spectra of a list and writes the results into a target
 * spectrum. EvaluateExpression splits off the target's name, declares the spectra to a parser,
 * sets the expression, and has InputsOf turn the variables in use into pointers and fields. Sizes
 * are compared before a target is created or a value written. FillTarget then divides the layer k
 * = 0 into parallel blocks, each with its own BlockFiller that loads the operands, evaluates and
 * stores. The inputs must outlive that work, since the fillers refer to them.
 */
#include "spectra/point_formula.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>

#include "base/error.h"
#include "base/parallel.h"
#include "base/text.h"
#include "formula/block_evaluator.h"

namespace korvane {
namespace {

constexpr double kResultLimit = 1e18;
constexpr std::string_view kMonSuffix = "MON";
constexpr std::size_t kCostPerNode = 4;

/// A variable that reads a spectrum.
struct Input {
    std::string variable;
    int slot;
    const spectre* spectrum;
    double spectrepoint::*field;
};

/// Whether `name` stands in the expression as a whole operand, and not as a piece of a longer word.
bool StandsIn(std::string_view expression, const std::string& name) {
    constexpr std::string_view kBorders = "+-*/^(), ";
    // The added blanks give a match at either end a neighbour to test, and the search from 1 keeps
    // `at - 1` in range. In "A+12" the name 12 stands between + and a blank; in "A+120" a 0
    // follows it, so it does not count.
    const std::string text = Concat(' ', expression, ' ');
    for (auto at = text.find(name, 1); at != text.npos; at = text.find(name, at + 1)) {
        if (kBorders.find(text[at - 1]) != kBorders.npos &&
            kBorders.find(text[at + name.size()]) != kBorders.npos)
            return true;
    }
    return false;
}

/// Spectra are often named after a run number. Read as a number, such a name would silently wipe the target.
void RefuseUnusableNames(std::string_view expression, const spectlist& list) {
    for (const std::string& name : list.Names()) {
        if (!name.empty() && !IsVariableName(name) && StandsIn(expression, name))
            throw EBadName(
                Concat('"', name, "\" names a spectrum, but cannot be a variable: rename the spectrum"));
    }
}

// The zeros only make the names known before SetExpression; BlockFiller binds the real numbers
// later. Names skipped here cannot stand in the expression as operands, since RefuseUnusableNames
// has run first.
void DeclareVariables(TParser& parser, const spectlist& list) {
    parser.SetVariable("i", 0);
    parser.SetVariable("j", 0);
    for (const std::string& name : list.Names()) {
        if (!IsVariableName(name)) continue;
        parser.SetVariable(name, 0);
        parser.SetVariable(Concat(name, kMonSuffix), 0);
    }
}

/// A letter that names no spectrum is an error: read as 0, it would silently wipe the target.
Input InputFor(const spectlist& list, const std::string& variable) {
    // An exact name wins: if the list holds a spectrum AMON, the variable means its value.
    // Otherwise the suffix is cut off and AMON reads the mon of A.
    const bool mon = !list.Find(variable) && variable.ends_with(kMonSuffix);
    const std::string name = variable.substr(0, variable.size() - (mon ? kMonSuffix.size() : 0));
    return {variable, list.IndexOfName(name), &list.Get(name),
            mon ? &spectrepoint::mon : &spectrepoint::value};
}

/// In slot order.
std::vector<Input> InputsOf(const TParser& parser, const spectlist& list) {
    std::vector<Input> inputs;
    for (const auto& variable : parser.operations().variables) {
        const bool index = (variable.name == "I" || variable.name == "J") && !list.Find(variable.name);
        if (!index) inputs.push_back(InputFor(list, variable.name));
    }
    std::ranges::sort(inputs, {}, &Input::slot);
    return inputs;
}

/// One thread's evaluator, with its variables bound to blocks of numbers.
class BlockFiller {
public:
    static constexpr std::size_t kBlock = BlockEvaluator::kBlock;

    BlockFiller(const TParser& parser, const std::vector<Input>& inputs)
        : formula_(parser), inputs_(inputs), numbers_(inputs.size()) {
        formula_.SetArray("i", i_);
        formula_.SetArray("j", j_);
        for (std::size_t input = 0; input < inputs.size(); ++input)
            formula_.SetArray(inputs[input].variable, numbers_[input]);
    }

    /// Fills up to kBlock points of the layer k = 0, which are numbered in storage order. Returns how many
    /// kept their value.
    std::size_t Fill(spectre& target, const spectre& coordinates, std::size_t first, std::size_t count) {
        std::size_t kept = 0;
        LoadIndices(first, count, target.ny());
        // Points of the layer k = 0 lie nz apart in storage: with nz = 3 they are at 0, 3, 6 and
        // so on. The target's stride serves the inputs too, because their sizes were required to
        // be equal.
        const std::size_t stride = target.nz();
        // The operands of a block are copied before its results are stored, so the target may be
        // its own operand, as in A=A*2.
        for (std::size_t input = 0; input < inputs_.size(); ++input) {
            const auto points = inputs_[input].spectrum->data();
            for (std::size_t n = 0; n < count; ++n)
                numbers_[input][n] = points[(first + n) * stride].*inputs_[input].field;
        }
        formula_.Evaluate({results_.data(), count});

        for (std::size_t n = 0; n < count; ++n) {
            const std::size_t index = (first + n) * stride;
            spectrepoint& point = target.data()[index];
            // NaN fails this comparison just as an infinity does, so one test covers both along
            // with values that are too large.
            if (std::abs(results_[n]) < kResultLimit) {
                point.value = results_[n];
            } else {
                ++kept;
            }
            // Coordinates are copied even where the value was kept.
            if (&coordinates == &target) continue;
            point.x = coordinates.data()[index].x;
            point.y = coordinates.data()[index].y;
            point.z = 0;
        }
        return kept;
    }

private:
    using Block = std::array<double, kBlock>;

    void LoadIndices(std::size_t first, std::size_t count, int ny) {
        // With ny = 4, first = 6 starts at i = 1 and j = 2; the loop then counts on without
        // dividing again.
        auto i = static_cast<int>(first / ny);
        auto j = static_cast<int>(first % ny);
        for (std::size_t n = 0; n < count; ++n) {
            i_[n] = i;
            j_[n] = j;
            if (++j < ny) continue;
            j = 0;
            ++i;
        }
    }

    BlockEvaluator formula_;
    const std::vector<Input>& inputs_;
    // Sized once, before the constructor binds the formula to each block. Resizing it later would
    // move the blocks away from that binding.
    std::vector<Block> numbers_;  // one for each input
    Block i_{};
    Block j_{};
    Block results_{};
};

/// Returns how many points kept their value.
std::size_t FillTarget(spectre& target, const TParser& parser, const std::vector<Input>& inputs) {
    if (target.empty()) return 0;
    // The inputs are in slot order, so this finds the operand that comes first in the list, not in
    // the text: C=B+A takes the coordinates of A if A has the lower slot.
    const auto other =
        std::ranges::find_if(inputs, [&](const Input& input) { return input.spectrum != &target; });
    const spectre& coordinates = other == inputs.end() ? target : *other->spectrum;

    const std::size_t cost = kCostPerNode * parser.operations().nodes.size();
    std::atomic<std::size_t> kept = 0;
    ParallelBlocks(target.size() / target.nz(), cost, [&](std::size_t begin, std::size_t end) {
        // Evaluation writes to the filler's own arrays, so threads cannot share one. The shared
        // count is updated once for each block of work.
        BlockFiller filler(parser, inputs);
        std::size_t keptHere = 0;
        for (std::size_t first = begin; first < end; first += BlockFiller::kBlock)
            keptHere += filler.Fill(target, coordinates, first, std::min(BlockFiller::kBlock, end - first));
        kept += keptHere;
    });
    return kept;
}

spectre& NewTarget(spectlist& list, const std::string& name, const std::vector<Input>& inputs) {
    if (inputs.empty())
        throw OperationError("The formula uses no spectrum that could give \"" + name + "\" its size");
    // The highest slot gives the axis types, whereas FillTarget takes the coordinates from the
    // lowest.
    const spectre& model = *inputs.back().spectrum;
    spectre& target = list.NewSpectrum(name, model.nx(), model.ny(), model.nz());
    target.typX = model.typX;
    target.typY = model.typY;
    return target;
}

}  // namespace

FormulaOutcome EvaluateExpression(spectlist& list, std::string_view text) {
    const std::size_t equals = text.find('=');
    // Blanks around "=" are layout, not part of the name: "Z = T*2" makes Z.
    std::string name(equals == std::string_view::npos ? "" : Trim(text.substr(0, equals)));
    // Without "=" the name is empty, and that test comes first, so `equals + 1` is not evaluated
    // for npos.
    if (name.empty() || equals + 1 == text.size())
        throw OperationError(Concat("A formula is written name=expression, not \"", text, '"'));

    const std::string expression(text.substr(equals + 1));
    RefuseUnusableNames(expression, list);
    TParser parser;
    DeclareVariables(parser, list);
    parser.SetExpression(expression);
    const std::vector<Input> inputs = InputsOf(parser, list);

    // Without inputs the loop below does not run, so `front` is never called on an empty vector.
    // C=i+j can therefore fill an existing C, while NewTarget refuses to create one.
    spectre* existing = list.Find(name);
    for (const Input& input : inputs)
        RequireEqualSizes(existing ? *existing : *inputs.front().spectrum, *input.spectrum);
    const std::size_t kept = FillTarget(existing ? *existing : NewTarget(list, name, inputs), parser, inputs);
    return {std::move(name), kept};
}

std::optional<std::string> KeptPointsNote(const FormulaOutcome& outcome) {
    if (outcome.keptPoints == 0) return std::nullopt;
    return Concat(outcome.keptPoints, outcome.keptPoints == 1 ? " point" : " points", " of \"", outcome.name,
                  "\" kept the value they had: there the formula gave NaN, an infinity or a magnitude of ",
                  kResultLimit, " or more");
}

}  // namespace korvane

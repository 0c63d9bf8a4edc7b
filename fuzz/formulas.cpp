// The input is a formula, which is compiled and then evaluated in both ways.

#include <algorithm>
#include <cmath>

#include "formula/block_evaluator.h"
#include "fuzzing.h"

namespace korvane {

// One seed for each function in both tables, so the fuzzer starts with every name known and
// needn't discover them letter by letter.
std::vector<std::string> Seeds() {
    std::vector<std::string> seeds = {"A*exp(-(X-B)^2/C)+1.5E-3", "-X^-2*(+3-PI)/Y^0.5"};
    for (const auto& function : OneParameterFunctions())
        seeds.push_back(std::string(function.name) + "(X*1E3)");
    for (const auto& function : TwoParameterFunctions())
        seeds.push_back(std::string(function.name) + "(-2.5,X)");
    return seeds;
}

void Try(const std::string& input) {
    TParser parser;
    // A value near the top of the double range, so that products with Y easily overflow to
    // infinity.
    parser.SetVariable("Y", 1e300);
    parser.SetExpression(input);

    // Zero, a negative, an ordinary, a tiny and a NaN input reach the edge cases of the functions.
    const std::array x = {0.0, -1.5, 2.0, 1e-300, std::nan("")};
    std::array<double, x.size()> results{};
    BlockEvaluator evaluator(parser);
    evaluator.SetArray("X", x);
    evaluator.Evaluate(results);

    const auto draws = [](const OperationNode& node) { return node.function && node.function->random; };
    // A random function draws anew in each evaluation, so the two ways can't be compared.
    if (std::ranges::any_of(parser.operations().nodes, draws)) return;
    for (std::size_t n = 0; n < x.size(); ++n) {
        parser.SetVariable("X", x[n]);
        const double value = parser.GetValue();
        // NaN never equals itself, so two NaNs are accepted as agreement separately.
        Check(value == results[n] || (std::isnan(value) && std::isnan(results[n])),
              "both ways give one value");
    }
}

}  // namespace korvane

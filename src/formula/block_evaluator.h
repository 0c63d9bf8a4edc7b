// Evaluates a compiled formula at many points, with one tight loop for each operation.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "formula/parser.h"

namespace korvane {

/// Gives exactly what the parser's GetValue would give point by point. Each thread makes its own:
///
///     BlockEvaluator formula(parser);
///     formula.SetScalar("A", 2);
///     formula.SetArray("X", x);
///     formula.Evaluate(results);
class BlockEvaluator {
public:
    /// The number of points worked on at a time: few enough for every operand to stay in the cache.
    static constexpr std::size_t kBlock = 256;

    /// Copies the parser's formula. Each variable starts as a scalar with its present value.
    explicit BlockEvaluator(const TCustomParser2& parser);

    /// Both do nothing for a variable that the formula does not use.
    void SetScalar(std::string_view name, double value);
    /// One value for each result. They are read by Evaluate, not copied here.
    void SetArray(std::string_view name, std::span<const double> values);

    /// Any number of results, which must not overlap an array. What depends on scalars alone is computed once
    /// for each block.
    void Evaluate(std::span<double> results);

private:
    /// A cell's values in the present block: `values`, or `scalar` for all points where that is null.
    struct Column {
        double scalar = 0;
        const double* values = nullptr;

        double operator[](std::size_t point) const { return values ? values[point] : scalar; }
    };

    void Bind(std::string_view name, Column column);
    Column Run(const OperationNode& node, std::span<double> results) const;

    OperationList operations_;
    std::vector<Column> bindings_;  // one for each variable of the list
    std::vector<Column> columns_;   // one for each cell
    std::vector<double> blocks_;    // one block for each node
};

}  // namespace korvane

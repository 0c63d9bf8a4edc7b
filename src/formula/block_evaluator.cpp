/*
 * Runs the operations in list order on one block of points after another. Operands and results
 * meet in numbered cells, each holding either one scalar or a pointer to the block's values, so
 * parts without arrays need no loop.
 */
#include "formula/block_evaluator.h"

#include <algorithm>

#include "base/text.h"

namespace korvane {

// blocks_ is sized from operations_, which must therefore stay declared before it. Variables are
// read once here, so later changes to them go unseen.
BlockEvaluator::BlockEvaluator(const TCustomParser2& parser)
    : operations_(parser.operations()), blocks_(operations_.nodes.size() * kBlock) {
    for (const auto& variable : operations_.variables) bindings_.push_back({.scalar = *variable.value});
    for (const double cell : operations_.cells) columns_.push_back({.scalar = cell});
}

void BlockEvaluator::SetScalar(std::string_view name, double value) {
    Bind(name, {.scalar = value});
}

void BlockEvaluator::SetArray(std::string_view name, std::span<const double> values) {
    Bind(name, {.values = values.data()});
}

void BlockEvaluator::Bind(std::string_view name, Column column) {
    for (std::size_t index = 0; index < bindings_.size(); ++index) {
        if (EqualsIgnoringCase(operations_.variables[index].name, name)) bindings_[index] = column;
    }
}

void BlockEvaluator::Evaluate(std::span<double> results) {
    for (std::size_t start = 0; start < results.size(); start += kBlock) {
        const std::size_t count = std::min(kBlock, results.size() - start);
        for (std::size_t index = 0; index < bindings_.size(); ++index) {
            // The offset is added to the copy in the cell. The binding keeps pointing at the
            // array's start, as the next block and the next call need.
            Column& column = columns_[operations_.variables[index].cell] = bindings_[index];
            if (column.values) column.values += start;
        }

        Column last;
        double* block = blocks_.data();
        for (const OperationNode& node : operations_.nodes) {
            // Each node writes to a block of its own, so earlier results stay intact for later
            // nodes. The last node gives the formula's value.
            last = columns_[node.result] = Run(node, {block, count});
            block += kBlock;
        }
        for (std::size_t point = 0; point < count; ++point) results[start + point] = last[point];
    }
}

BlockEvaluator::Column BlockEvaluator::Run(const OperationNode& node, std::span<double> results) const {
    const Column left = columns_[node.left];
    const Column right = columns_[node.right];
    // A random function counts as varying even with scalar operands, so that each point gets its
    // own draw.
    const bool varies = left.values || right.values || (node.function && node.function->random);
    return WithRoutine(node, [=](auto routine) -> Column {
        if (!varies) return {.scalar = routine(left.scalar, right.scalar)};
        for (std::size_t point = 0; point < results.size(); ++point)
            results[point] = routine(left[point], right[point]);
        return {.values = results.data()};
    });
}

}  // namespace korvane

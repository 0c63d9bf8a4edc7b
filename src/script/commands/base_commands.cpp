/*
 * Carries out the plain commands on @ variables, the logbook and the pace of the run. Each handler
 * reads its arguments by number from the Call, and the two that change a variable reach it through
 * one shared lookup.
 */
#include "script/commands/base_commands.h"

#include <algorithm>

namespace korvane::command {
namespace {

// Far beyond any use, and far below what would exhaust the memory that holds the spectra.
constexpr std::size_t kLongestText = 1 << 20;
constexpr int kHighestStartIndex = 1 << 24;

tvaripar& TargetVariable(const Call& call) {
    tvaripar* variable = call.interpreter().variables().Find(call.text(1));
    if (!variable) call.statement().Fail("The first argument must be an @ variable at line ");
    return *variable;
}

}  // namespace

void setString(Call& call) {
    std::string text = call.joined(2);
    if (text.size() > kLongestText) call.statement().Fail("The text is too long at line ");
    TargetVariable(call).text = std::move(text);
}

void setTab(Call& call) {
    constexpr int kFirstItem = 3;
    std::vector<double>& items = TargetVariable(call).items;
    const int start = call.rounded(2);
    if (start < 0 || start > kHighestStartIndex) call.statement().Fail(kIndexOutOfRange);
    // An empty argument is skipped but keeps its place, and what the variable held there stays.
    // With a start of 5 and values in arguments 3 and 5, items 5 and 7 are set and the list has at
    // least 8 items.
    for (int k = kFirstItem; k <= Call::kLastListed; ++k) {
        if (call.text(k).empty()) continue;
        const std::size_t index = start + k - kFirstItem;
        items.resize(std::max(items.size(), index + 1));
        items[index] = call.number(k);
    }
}

void addcomment(Call& call) {
    call.Log(call.joined(1));
}

void delay(Call& call) {
    call.interpreter().Delay(call.number(1));
}

void pause(Call& call) {
    call.interpreter().Halt();
}

}  // namespace korvane::command

// Every command of the sequence language. docs/manual/sequences.html gives their arguments.
#pragma once

#include <span>
#include <string_view>

namespace korvane {

class Call;

struct Command {
    std::string_view name;
    void (*handler)(Call& call);
};

/// Several names may share a handler, and a name may stand twice.
std::span<const Command> scriptCommands();

/// The first entry of that name, whatever the case; null when there is none.
const Command* FindCommand(std::string_view name);

}  // namespace korvane

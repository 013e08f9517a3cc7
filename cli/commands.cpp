#include "cli/command.h"

namespace cli {

// Each command lives in a file of its own; this is the one list of them.
const std::vector<Command>& Commands() {
    static const std::vector<Command> commands = {
    };
    return commands;
}

}  // namespace cli

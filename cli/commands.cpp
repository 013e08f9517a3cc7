/*
 * Holds the single table of commands, built once on first use in the order --help lists them, each
 * tied to its option bit and run function. CommandNamed finds an entry by exact name, and Usage
 * builds a usage line from an entry's arguments text and the options its bit selects.
 */
#include "cli/command.h"
#include "cli/options.h"

namespace cli {

int RunDump(CommandContext& context);
int RunNew(CommandContext& context);
int RunReport(CommandContext& context);

// Each command lives in a file of its own; this is the one list of them.
const std::vector<Command>& Commands() {
    static const std::vector<Command> commands = {
        {"dump", kDump, "ΑΡΧΕΙΟ", "το αρχείο έργου ως JSON στην τυπική έξοδο", RunDump},
        {"new", kNew, "", "νέο αρχείο έργου από JSON", RunNew},
        {"report", kReport, "ΑΡΧΕΙΟ",
         "το τεύχος αμοιβών του έργου: γραμμές με κωδικούς, κείμενο, οι αμοιβές σε JSON, έγγραφο RTF,\n"
         "      το τυπωμένο τεύχος σε PDF ή PDF/A (με -o), οι σελίδες του σε JSON ή σε RTF (page-rtf: σελίδες\n"
         "      σε ενότητες, blocks, ή κείμενο εύκολο για επεξεργασία, edit), οι αμοιβές σε λογιστικό φύλλο\n"
         "      (xlsx, με -o)· --pages διαλέγει σελίδες, --date τη χρονολογία εκτύπωσης του υποσέλιδου",
         RunReport},
    };
    return commands;
}

const Command& CommandNamed(std::string_view name) {
    for (const Command& c : Commands())
        if (name == c.name) return c;
    // An unknown name falls back to the first command, dump, instead of failing.
    return Commands().front();
}

std::string Usage(const Command& command) {
    std::string usage = command.name;
    // An empty arguments text, as for new, adds nothing, giving "new" followed only by its
    // options.
    if (*command.arguments) usage += std::string(" ") + command.arguments;
    const std::string options = UsageOptions(command.bit);
    if (!options.empty()) usage += " " + options;
    return usage;
}

}  // namespace cli

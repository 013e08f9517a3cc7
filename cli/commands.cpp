#include "cli/command.h"

namespace cli {

int RunDump(CommandContext& context);
int RunNew(CommandContext& context);
int RunReport(CommandContext& context);

// Each command lives in a file of its own; this is the one list of them.
const std::vector<Command>& Commands() {
    static const std::vector<Command> commands = {
        {"dump", "dump ΑΡΧΕΙΟ", "το αρχείο έργου ως JSON στην τυπική έξοδο", RunDump},
        {"new", "new --from JSON -o ΑΡΧΕΙΟ", "νέο αρχείο έργου από JSON", RunNew},
        {"report", "report ΑΡΧΕΙΟ [--format lines|text|json|rtf] [--euro 0..3] [-o ΕΞΟΔΟΣ]",
         "το τεύχος αμοιβών του έργου: γραμμές με κωδικούς, κείμενο, οι αμοιβές σε JSON ή έγγραφο RTF", RunReport},
    };
    return commands;
}

}  // namespace cli

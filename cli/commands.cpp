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
        {"report",
         "report ΑΡΧΕΙΟ [--format lines|text|json|rtf|pdf|pages|page-rtf] [--rtf-layout blocks|edit]\n"
         "         [--euro 0..3] [--pages 1,3,5-7] [--date \"ΕΕΕΕ-ΜΜ-ΗΗ ΩΩ:ΛΛ\"] [-o ΕΞΟΔΟΣ]",
         "το τεύχος αμοιβών του έργου: γραμμές με κωδικούς, κείμενο, οι αμοιβές σε JSON, έγγραφο RTF,\n"
         "      το τυπωμένο τεύχος σε PDF (με -o), οι σελίδες του σε JSON ή σε RTF (page-rtf: σελίδες\n"
         "      σε ενότητες, blocks, ή κείμενο εύκολο για επεξεργασία, edit)· --pages διαλέγει σελίδες,\n"
         "      --date τη χρονολογία εκτύπωσης του υποσέλιδου (αλλιώς τώρα)",
         RunReport},
    };
    return commands;
}

}  // namespace cli

/*
 * Reads the command line in one pass, treating arguments as options until "--" and as project
 * files after it, and builds the help text. Only the first error is kept.
 */
#include "app/program_arguments.h"

namespace app {

ProgramArguments ParseProgramArguments(const std::vector<std::string>& args) {
    ProgramArguments result;
    bool options = true;
    for (const std::string& a : args) {
        if (options && a == "--") {
            options = false;
        } else if (options && (a == "--help" || a == "-h")) {
            result.help = true;
        } else if (options && a == "--version") {
            result.version = true;
        } else if (options && a.size() > 1 && a[0] == '-') {
            if (result.error.empty()) result.error = "άγνωστο όρισμα: " + a;
        } else if (result.projectFile) {
            if (result.error.empty()) result.error = "ένα μόνο αρχείο έργου ανοίγει κάθε φορά";
        } else {
            result.projectFile = a;
        }
    }
    return result;
}

std::string ProgramHelpText(const std::string& programFolder) {
    // The program folder ends the help text.
    return "korvane: αμοιβές μελετών κτιριακών έργων και τεύχος αμοιβών.\n\n"
           "Χρήση: korvane [--data-dir ΦΑΚΕΛΟΣ] [ΕΡΓΟ.OIKKvrData]\n"
           "       korvane --help | --version\n\n"
           "  ΕΡΓΟ.OIKKvrData     ανοίγει αυτό το αρχείο έργου\n"
           "  --data-dir ΦΑΚΕΛΟΣ  ο φάκελος του προγράμματος (ρυθμίσεις, αρχεία παραμέτρων, MELETES)\n"
           "  --help              αυτή η βοήθεια\n"
           "  --version           η έκδοση του προγράμματος\n\n"
           "Φάκελος του προγράμματος: " +
           programFolder + "\n";
}

}  // namespace app

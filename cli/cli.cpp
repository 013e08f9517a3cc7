#include "cli/cli.h"

#include <ostream>

#include "cli/command.h"
#include "common/version.h"

namespace cli {
namespace {

void PrintUsage(std::ostream& out) {
    out << "Χρήση: korvane-report [--data-dir ΦΑΚΕΛΟΣ] ΕΝΤΟΛΗ [ΟΡΙΣΜΑΤΑ]\n"
           "       korvane-report --help | --version\n";
}

void PrintHelp(std::ostream& out) {
    out << "korvane-report: αμοιβές μελετών κτιριακών έργων από τη γραμμή εντολών.\n\n";
    PrintUsage(out);
    out << "\nΕντολές:\n";
    for (const Command& c : Commands()) out << "  " << c.usage << "\n      " << c.summary << "\n";
    out << "\nΕπιλογές:\n"
           "  --data-dir ΦΑΚΕΛΟΣ  ο φάκελος του προγράμματος (ρυθμίσεις, αρχεία παραμέτρων)\n"
           "  --help             αυτή η βοήθεια\n"
           "  --version          η έκδοση του προγράμματος\n"
           "\nΚωδικοί εξόδου: 0 επιτυχία, 1 λάθος δεδομένα, 2 λάθος ορίσματα.\n";
}

}  // namespace

int BadArguments(CommandContext& context, const Command& command, const std::string& message) {
    context.err << "korvane-report: " << message << "\nΧρήση: korvane-report " << command.usage << "\n";
    return kExitBadArguments;
}

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, PageBackend* pageBackend) {
    std::vector<std::string> rest;
    std::optional<std::filesystem::path> dataDir;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--data-dir") {
            if (i + 1 >= args.size()) {
                err << "korvane-report: λείπει ο φάκελος μετά το --data-dir\n";
                PrintUsage(err);
                return kExitBadArguments;
            }
            dataDir = args[++i];
        } else if (a.rfind("--data-dir=", 0) == 0) {
            dataDir = a.substr(11);
        } else {
            rest.push_back(a);
        }
    }
    if (rest.empty()) {
        PrintUsage(err);
        return kExitBadArguments;
    }
    const std::string& first = rest.front();
    if (first == "--help" || first == "-h") {
        PrintHelp(out);
        return kExitOk;
    }
    if (first == "--version") {
        out << "korvane-report " << common::kVersionText << "\n";
        return kExitOk;
    }
    for (const Command& c : Commands()) {
        if (first == c.name) {
            CommandContext context{std::vector<std::string>(rest.begin() + 1, rest.end()), dataDir, out, err,
                                   pageBackend};
            return c.run(context);
        }
    }
    err << "korvane-report: άγνωστο όρισμα: " << first << "\n";
    PrintUsage(err);
    return kExitBadArguments;
}

}  // namespace cli

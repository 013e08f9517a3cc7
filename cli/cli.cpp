/*
 * Runs the command-line tool. Run wraps the whole dispatch in a catch-all, so every failure still
 * ends with one error line and exit code 1. RunCommandLine first removes every --data-dir from the
 * arguments, wherever it appears, and checks that folder. It then treats the first remaining
 * argument as --help, --version or a command name, and hands the rest to that command's run
 * function through a CommandContext. Error lines from here and from the commands go through
 * PrintErrorLine, whose EscapedForLine keeps each message on one terminal line.
 */
#include "cli/cli.h"

#include <exception>
#include <new>
#include <ostream>

#include "cli/command.h"
#include "cli/options.h"
#include "common/cp1253.h"
#include "common/program_folder.h"
#include "common/utf8_path.h"
#include "common/version.h"
#include "report/output_formats.h"

namespace cli {
namespace {

void PrintUsage(std::ostream& out) {
    out << "Χρήση: korvane-report [--data-dir ΦΑΚΕΛΟΣ] ΕΝΤΟΛΗ [ΟΡΙΣΜΑΤΑ]\n"
           "       korvane-report --help | --version\n";
}

void PrintHelp(std::ostream& out, const std::optional<std::filesystem::path>& dataDir) {
    out << "korvane-report: αμοιβές μελετών κτιριακών έργων από τη γραμμή εντολών.\n\n";
    PrintUsage(out);
    out << "\nΕντολές:\n";
    // The command list comes from Commands(), so a command registered there also shows up in the
    // help.
    for (const Command& c : Commands()) out << "  " << Usage(c) << "\n      " << c.summary << "\n";
    out << "\nΕπιλογές:\n";
    for (const OptionSpec& option : Options()) {
        // An option with an alias prints as "alias, name", then its value placeholder if it takes
        // one.
        std::string names = option.alias.empty() ? std::string(option.name)
                                                 : std::string(option.alias) + ", " + std::string(option.name);
        if (!option.value.empty()) names += " " + std::string(option.value);
        out << "  " << names << "\n      " << option.help << "\n";
    }
    out << "\nΜορφές του τεύχους (--format):\n";
    for (const report::OutputFormat& format : report::OutputFormats())
        out << "  " << format.toolName << "  " << format.label << " (" << format.suffix << ")\n";
    out << "\nΚωδικοί εξόδου: 0 επιτυχία, 1 λάθος δεδομένα, 2 λάθος ορίσματα.\n";
    // The same folder the program uses: where to look for the settings and parameter files.
    out << "\nΦάκελος του προγράμματος: " << common::PathToUtf8(common::ProgramFolder::locate({}, dataDir).dir())
        << "\n";
}

}  // namespace

// Walks the message one code point at a time: control characters and the Unicode line breaks
// become escapes, and every other code point is copied unchanged.
std::string EscapedForLine(std::string_view message) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(message.size());
    std::size_t pos = 0;
    while (pos < message.size()) {
        const std::size_t start = pos;
        char32_t cp = 0;
        if (!common::NextUtf8CodePoint(message, pos, cp)) {
            // A byte that does not start valid UTF-8 is written in hex, for example 0xE9 becomes
            // "\xe9".
            const auto b = static_cast<unsigned char>(message[start]);
            out += "\\x";
            out += kHex[b >> 4];
            out += kHex[b & 15];
            continue;
        }
        if (cp == '\n') {
            out += "\\n";
        } else if (cp == '\r') {
            out += "\\r";
        } else if (cp == '\t') {
            out += "\\t";
        } else if (cp < 0x20 || cp == 0x7F) {
            out += "\\x";
            out += kHex[cp >> 4];
            out += kHex[cp & 15];
        } else if ((cp >= 0x80 && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029) {
            // C1 controls (one of them starts terminal commands) and the Unicode line breaks.
            out += "\\u";
            for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(cp >> shift) & 15];
        } else {
            // Printable text, Greek included, keeps its original bytes, pos - start of them.
            out.append(message, start, pos - start);
        }
    }
    return out;
}

void PrintErrorLine(std::ostream& err, std::string_view message) {
    err << "korvane-report: " << EscapedForLine(message) << "\n";
}

int PrintError(CommandContext& context, const std::string& message) {
    PrintErrorLine(context.err, message);
    return kExitBadInput;
}

int BadArguments(CommandContext& context, const Command& command, const std::string& message) {
    PrintErrorLine(context.err, message);
    context.err << "Χρήση: korvane-report " << Usage(command) << "\n";
    return kExitBadArguments;
}

namespace {

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   PageBackend* pageBackend) {
    std::vector<std::string> rest;
    std::optional<std::filesystem::path> dataDir;
    // The option is taken both as "--data-dir DIR" and as "--data-dir=DIR". When both problems
    // apply, the missing-value message overwrites the duplicate one.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--data-dir" || a.rfind("--data-dir=", 0) == 0) {
            std::string problem;
            if (dataDir) problem = "το --data-dir δίνεται μία μόνο φορά";
            if (a == "--data-dir" && i + 1 >= args.size()) problem = "λείπει ο φάκελος μετά το --data-dir";
            if (!problem.empty()) {
                PrintErrorLine(err, problem);
                PrintUsage(err);
                return kExitBadArguments;
            }
            // substr(11) skips the 11 characters of "--data-dir=". The spaced form consumes the
            // next argument even if it starts with "--".
            dataDir = common::PathFromUtf8(a == "--data-dir" ? args[++i] : a.substr(11));
        } else {
            rest.push_back(a);
        }
    }
    if (dataDir) {
        // The folder is checked before anything else runs, so a bad folder gives exit 2 even with
        // --help.
        if (const std::string problem = common::DataDirProblem(*dataDir); !problem.empty()) {
            PrintErrorLine(err, problem);
            PrintUsage(err);
            return kExitBadArguments;
        }
    }
    if (rest.empty()) {
        PrintUsage(err);
        return kExitBadArguments;
    }
    const std::string& first = rest.front();
    // These are recognised only as the first remaining argument; after a command name they go to
    // that command.
    if (first == "--help" || first == "-h") {
        PrintHelp(out, dataDir);
        return kExitOk;
    }
    if (first == "--version") {
        out << "korvane-report " << common::kVersionText << "\n" << common::kLicenseNotice;
        return kExitOk;
    }
    for (const Command& c : Commands()) {
        if (first == c.name) {
            // The command receives everything after its name, with --data-dir already removed.
            CommandContext context{std::vector<std::string>(rest.begin() + 1, rest.end()), dataDir, out, err,
                                   pageBackend};
            return c.run(context);
        }
    }
    PrintErrorLine(err, "άγνωστο όρισμα: " + first);
    PrintUsage(err);
    return kExitBadArguments;
}

}  // namespace

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, PageBackend* pageBackend) {
    // Every command ends with one of the three exit codes, whatever happens inside.
    try {
        return RunCommandLine(args, out, err, pageBackend);
    } catch (const std::bad_alloc&) {
        PrintErrorLine(err, "δεν υπάρχει αρκετή μνήμη");
    } catch (const std::exception& e) {
        PrintErrorLine(err, std::string("απρόβλεπτο σφάλμα: ") + e.what());
    } catch (...) {
        PrintErrorLine(err, "απρόβλεπτο σφάλμα");
    }
    return kExitBadInput;
}

}  // namespace cli

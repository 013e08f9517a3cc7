/*
 * Holds the option table and reads a command's arguments against it. FindOption filters the table
 * by a command bit, and ParseArguments uses it to fill ParsedArguments and then checks the
 * required options. FormatMismatch checks the given options against the chosen output format after
 * parsing, and UsageOptions writes the usage line from the same rows, so one new row changes
 * parsing, errors and usage together.
 */
#include "cli/options.h"

#include "report/output_formats.h"

namespace cli {
namespace {

// Joins the tool names of every output format with '|', giving the choices shown for --format, for
// example "a|b|c" for three formats.
std::string FormatChoices() {
    std::string out;
    for (const report::OutputFormat& format : report::OutputFormats()) {
        if (!out.empty()) out += '|';
        out += format.toolName;
    }
    return out;
}

std::string LayoutChoices() {
    return "blocks|edit";
}

// Used as appliesTo for --pages and --date, which go only with formats that need pages.
bool PageFormat(const report::OutputFormat& format) {
    return format.needsPages;
}

bool RtfLayoutFormat(const report::OutputFormat& format) {
    return format.rtfLayout;
}

// The option as the user wrote it: "-o" or "--output".
std::string Shown(const OptionSpec& option, bool alias) {
    return std::string(alias && !option.alias.empty() ? option.alias : option.name);
}

}  // namespace

// Built once on first call and never changed, so the pointers from FindOption and the name views
// used as keys in ParsedArguments stay valid for the whole run.
const std::vector<OptionSpec>& Options() {
    static const std::vector<OptionSpec> options = {
        {"--data-dir", "", "ΦΑΚΕΛΟΣ", nullptr, false, kGlobal, 0, nullptr,
         "ο φάκελος του προγράμματος (ρυθμίσεις, αρχεία παραμέτρων)"},
        {"--help", "-h", "", nullptr, false, kGlobal, 0, nullptr, "αυτή η βοήθεια"},
        {"--version", "", "", nullptr, false, kGlobal, 0, nullptr, "η έκδοση του προγράμματος"},
        {"--from", "", "JSON", nullptr, false, kNew, kNew, nullptr, "το JSON του νέου έργου"},
        {"--format", "", "ΜΟΡΦΗ", FormatChoices, false, kReport, 0, nullptr, "η μορφή του τεύχους"},
        {"--rtf-layout", "", "ΔΙΑΤΑΞΗ", LayoutChoices, false, kReport, 0, RtfLayoutFormat,
         "σελίδες σε ενότητες (blocks) ή κείμενο εύκολο για επεξεργασία (edit)"},
        {"--euro", "", "0..3", nullptr, false, kReport, 0, nullptr,
         "το κείμενο του νομίσματος: 0 €, 1 E, 2 Euro, 3 Ευρώ"},
        {"--pages", "", "1,3,5-7", nullptr, false, kReport, 0, PageFormat, "οι σελίδες που γράφονται"},
        {"--date", "", "\"ΕΕΕΕ-ΜΜ-ΗΗ ΩΩ:ΛΛ\"", nullptr, false, kReport, 0, PageFormat,
         "η χρονολογία εκτύπωσης του υποσέλιδου (αλλιώς τώρα)"},
        {"--output", "-o", "ΑΡΧΕΙΟ", nullptr, false, kNew | kReport, kNew, nullptr, "το αρχείο που γράφεται"},
    };
    return options;
}

// The first row, in table order, that goes with the command and matches either the name or the
// alias; null when none does.
const OptionSpec* FindOption(std::string_view nameOrAlias, unsigned command) {
    for (const OptionSpec& option : Options()) {
        if (!(option.commands & command)) continue;
        if (nameOrAlias == option.name || (!option.alias.empty() && nameOrAlias == option.alias)) return &option;
    }
    return nullptr;
}

std::optional<std::string> ParsedArguments::value(std::string_view name) const {
    const auto found = values.find(name);
    // A flag stores an empty string, so it yields an empty string here rather than nullopt; a
    // repeated option yields its last value.
    if (found == values.end() || found->second.empty()) return std::nullopt;
    return found->second.back();
}

std::string ParseArguments(const std::vector<std::string>& args, unsigned command, ParsedArguments& parsed) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> value;
        // "-" alone is a file name (standard input or output), not an option.
        if (name.size() < 2 || name[0] != '-') {
            parsed.positional.push_back(name);
            continue;
        }
        // Only the long form splits at the first '=': "--output=a=b.pdf" gives name --output and
        // value a=b.pdf, while "-o=x" is looked up whole and is unknown.
        if (name.rfind("--", 0) == 0 && name.find('=') != std::string::npos) {
            value = name.substr(name.find('=') + 1);
            name = name.substr(0, name.find('='));
        }
        const OptionSpec* option = FindOption(name, command);
        if (!option) return "άγνωστο όρισμα: " + args[i];
        const std::string shown = Shown(*option, name == option->alias);
        // A flag refuses a value written with '='; an option that takes a value uses the next
        // argument whatever it starts with, so "-o -" takes "-" as its value.
        if (option->value.empty()) {
            if (value) return "το " + shown + " δεν παίρνει τιμή";
        } else if (!value) {
            if (i + 1 >= args.size()) return "λείπει η τιμή μετά το " + shown + " (" + std::string(option->value) + ")";
            value = args[++i];
        }
        if (value && value->empty()) return "κενή τιμή για το " + shown;
        // Keyed by the row's name, so "-o x" and "--output x" fill the same entry and the
        // once-only check sees both.
        std::vector<std::string>& given = parsed.values[option->name];
        if (!given.empty() && !option->mayRepeat) return "το " + shown + " δίνεται μία μόνο φορά";
        // Flags push an empty string so that has() reports them.
        given.push_back(value.value_or(std::string()));
    }
    // Required options are checked only after every argument is read, and the error names them by
    // alias when they have one.
    for (const OptionSpec& option : Options())
        if ((option.requiredFor & command) && !parsed.has(option.name)) return "λείπει το " + Shown(option, true);
    return {};
}

std::string FormatMismatch(const ParsedArguments& parsed, unsigned command, const report::OutputFormat& format) {
    for (const OptionSpec& option : Options()) {
        if (!(option.commands & command) || !option.appliesTo || !parsed.has(option.name)) continue;
        if (!option.appliesTo(format))
            return "το " + std::string(option.name) + " ισχύει μόνο για --format " +
                   report::ToolNames(option.appliesTo);
    }
    return {};
}

// Global options are left out; required options are written bare and the rest in brackets. For the
// new command this gives "--from JSON -o ΑΡΧΕΙΟ", since both are required there.
std::string UsageOptions(unsigned command) {
    std::string out;
    for (const OptionSpec& option : Options()) {
        if (!(option.commands & command) || (option.commands & kGlobal)) continue;
        const bool required = option.requiredFor & command;
        if (!out.empty()) out += ' ';
        if (!required) out += '[';
        out += option.alias.empty() ? option.name : option.alias;
        if (!option.value.empty()) {
            out += ' ';
            out += option.choices ? option.choices() : std::string(option.value);
        }
        if (!required) out += ']';
    }
    return out;
}

}  // namespace cli

#pragma once
// The tool's options: one table that every command reads its arguments with and
// that writes the usage lines, the help and the argument errors. For each option:
// its names, whether it takes a value and what the value is, whether it may be
// given more than once, the commands it goes with and the output formats it
// applies to.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace report {
struct OutputFormat;
}

namespace cli {

enum CommandBit : unsigned {
    kGlobal = 1u << 0,  // before or after the command: --data-dir
    kDump = 1u << 1,
    kNew = 1u << 2,
    kReport = 1u << 3,
};

struct OptionSpec {
    std::string_view name;   // "--format"
    std::string_view alias;  // "-o" for --output; empty when none
    // What the value is in the usage: "ΑΡΧΕΙΟ"; empty for an option that takes none.
    std::string_view value;
    // The values to choose from, written in the usage instead of the value's name
    // ("lines|text|..."); null when the value is free.
    std::string (*choices)();
    bool mayRepeat;
    unsigned commands;     // CommandBit: the commands it goes with
    unsigned requiredFor;  // CommandBit: the commands that cannot do without it
    // The output formats the option goes with; null: every format.
    bool (*appliesTo)(const report::OutputFormat& format);
    std::string_view help;  // one line for --help
};

// Every option of the tool.
const std::vector<OptionSpec>& Options();
const OptionSpec* FindOption(std::string_view nameOrAlias, unsigned command);

// The arguments of a command, read by the table.
struct ParsedArguments {
    std::vector<std::string> positional;
    // By the option's name ("--output" also when given as "-o"), the values in order given.
    std::map<std::string_view, std::vector<std::string>> values;

    bool has(std::string_view name) const { return values.count(name) != 0; }
    std::optional<std::string> value(std::string_view name) const;
};

// Reads args for a command: "--name value", "--name=value", the alias with its
// value after it. An error text (UTF-8) for an unknown option, a missing or empty
// value, an option given twice that may be given once, or a required one missing;
// empty when usable.
std::string ParseArguments(const std::vector<std::string>& args, unsigned command, ParsedArguments& parsed);

// The error when an option given does not go with the format; empty when they all do.
std::string FormatMismatch(const ParsedArguments& parsed, unsigned command, const report::OutputFormat& format);

// "[--format lines|text|...] [-o ΑΡΧΕΙΟ]": the options of a command for its usage line.
std::string UsageOptions(unsigned command);

}  // namespace cli

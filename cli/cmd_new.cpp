// korvane-report new --from JSON_FILE -o FILE: a project file made from JSON.
#include <optional>
#include <ostream>
#include <string_view>

#include "cli/cli.h"
#include "cli/command.h"
#include "cli/options.h"
#include "cli/program_tables.h"
#include "cli/project_json.h"
#include "common/files.h"
#include "common/message_sink.h"
#include "common/utf8_path.h"
#include "fees/project0.h"

namespace cli {
namespace {

// A project described in JSON is a few hundred kilobytes at the most.
constexpr std::uintmax_t kMaxJsonFileBytes = 4u * 1024u * 1024u;

// Writes the messages of a save as lines on standard error.
class ErrorStreamSink : public common::MessageSink {
public:
    explicit ErrorStreamSink(std::ostream& err) : m_err(err) {}
    void show(common::MessageKind, const std::string& text) override { PrintErrorLine(m_err, text); }

private:
    std::ostream& m_err;
};

}  // namespace

int RunNew(CommandContext& context) {
    const Command& self = CommandNamed("new");
    ParsedArguments parsed;
    const std::string problem = ParseArguments(context.args, kNew, parsed);
    if (!problem.empty()) return BadArguments(context, self, problem);
    if (!parsed.positional.empty()) return BadArguments(context, self, "άγνωστο όρισμα: " + parsed.positional.front());
    const std::string from = *parsed.value("--from");
    const std::string output = *parsed.value("--output");

    std::string text;
    const std::filesystem::path fromPath = common::PathFromUtf8(from);
    const common::ReadFailure failure = common::ReadFileWithin(fromPath, kMaxJsonFileBytes, text);
    if (failure != common::ReadFailure::None)
        return PrintError(context, fees::ReadErrorText(fromPath, failure, kMaxJsonFileBytes));
    common::JsonValue json;
    std::string error;
    if (!common::ParseJson(text, json, error)) return PrintError(context, from + ": " + error);
    // New buildings copy the use table the program would have.
    fees::RegulationTables tables;
    if (!LoadProgramUseTable(context, tables)) return kExitBadInput;
    fees::TkvrPROJECT0 project(tables);
    if (!ProjectFromJson(json, project, error)) return PrintError(context, from + ": " + error);
    if (output == "-") {
        context.out << project.fileBytes();
        return kExitOk;
    }
    ErrorStreamSink sink(context.err);
    return project.SaveToFile(common::PathFromUtf8(output), sink) ? kExitOk : kExitBadInput;
}

}  // namespace cli

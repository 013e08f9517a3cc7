// korvane-report new --from JSON_FILE -o FILE: a project file made from JSON.
#include <optional>
#include <ostream>
#include <string_view>

#include "cli/cli.h"
#include "cli/command.h"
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

// This command's entry in the list, for its usage line.
const Command& ThisCommand() {
    for (const Command& c : Commands())
        if (std::string_view(c.name) == "new") return c;
    return Commands().front();
}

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
    const Command& self = ThisCommand();
    std::optional<std::string> from, output;
    const std::vector<std::string>& a = context.args;
    for (std::size_t i = 0; i < a.size(); ++i) {
        std::optional<std::string>* target = nullptr;
        std::string value;
        bool inlineValue = false;
        if (a[i] == "--from" || a[i] == "-o" || a[i] == "--output") {
            target = a[i] == "--from" ? &from : &output;
        } else if (a[i].rfind("--from=", 0) == 0 || a[i].rfind("--output=", 0) == 0) {
            target = a[i][2] == 'f' ? &from : &output;
            value = a[i].substr(a[i].find('=') + 1);
            inlineValue = true;
        } else {
            return BadArguments(context, self, "άγνωστο όρισμα: " + a[i]);
        }
        if (!inlineValue) {
            if (i + 1 >= a.size()) return BadArguments(context, self, "λείπει η τιμή μετά το " + a[i]);
            value = a[++i];
        }
        if (value.empty()) return BadArguments(context, self, "κενό όνομα αρχείου");
        if (*target) return BadArguments(context, self, "το ίδιο όρισμα δίνεται δύο φορές");
        *target = value;
    }
    if (!from) return BadArguments(context, self, "λείπει το --from");
    if (!output) return BadArguments(context, self, "λείπει το -o");

    std::string text;
    const std::filesystem::path fromPath = common::PathFromUtf8(*from);
    const common::ReadFailure failure = common::ReadFileWithin(fromPath, kMaxJsonFileBytes, text);
    if (failure != common::ReadFailure::None)
        return PrintError(context, fees::ReadErrorText(fromPath, failure, kMaxJsonFileBytes));
    common::JsonValue json;
    std::string error;
    if (!common::ParseJson(text, json, error)) return PrintError(context, *from + ": " + error);
    // New buildings copy the use table the program would have.
    fees::RegulationTables tables;
    if (!LoadProgramUseTable(context, tables)) return kExitBadInput;
    fees::TkvrPROJECT0 project(tables);
    if (!ProjectFromJson(json, project, error)) return PrintError(context, *from + ": " + error);
    if (*output == "-") {
        context.out << project.fileBytes();
        return kExitOk;
    }
    ErrorStreamSink sink(context.err);
    return project.SaveToFile(common::PathFromUtf8(*output), sink) ? kExitOk : kExitBadInput;
}

}  // namespace cli

/*
 * Holds the project's buildings as owned records and lets the editor read and change their uses,
 * studies, categories and options through accessors that check every index and ignore a building
 * or index that does not exist. Each building record copies the use table when it is created, and
 * only TakeUseValuesFromTable brings later table values into it. The file image is built in one
 * zero-filled buffer sized from the clamped building count. It is read back field by field and
 * block by block, and a failed read leaves no building. Loading and saving go through whole-file
 * helpers whose problems reach a MessageSink.
 */
#include "fees/project0.h"

#include <algorithm>
#include <system_error>

#include "common/byte_io.h"
#include "common/cp1253.h"
#include "common/files.h"
#include "common/message_sink.h"
#include "common/numeric_text.h"
#include "common/report_format.h"
#include "fees/input_rules.h"

namespace fees {
namespace {

// An index into a building's Uses array; every use accessor checks it before indexing.
bool ValidUse(int use) {
    return use >= 0 && use < kUseCount;
}
// An index into a building's Studies array and the study catalogue.
bool ValidStudy(int study) {
    return study >= 0 && study < kStudyCount;
}

// The values of a use the parameter dialogs edit.
bool SameUseValues(const UseRecord& a, const UseRecord& b) {
    // Only these four fields take part, compared exactly as floats: a name or ΤΑο that differs
    // from the table does not count as a difference.
    return a.SBn == b.SBn && a.SA == b.SA && a.Sst == b.Sst && a.SHM == b.SHM;
}

}  // namespace

// Only a reference is kept, so the tables must outlive the project.
TkvrPROJECT0::TkvrPROJECT0(const RegulationTables& tables) : m_tables(tables) {}

TkvrPROJECT0::~TkvrPROJECT0() {
    FreeBuildings();
    ReportLines.clear();
}

void TkvrPROJECT0::Clear() {
    FreeBuildings();
    BuildingCount = 0;
    // τκ becomes the Value of the τκ table's entry kLatestTkEntry; unlike FreeBuildings alone,
    // this also resets BuildingCount.
    Tk = TkTable()[kLatestTkEntry].Value;
}

void TkvrPROJECT0::FreeBuildings() {
    while (!Buildings.empty()) Buildings.pop_back();
}

int TkvrPROJECT0::AddBuilding() {
    Buildings.push_back(BuildingRecord::create(m_tables.UseTable()));
    // BuildingCount becomes the new record's index, size minus one: after the first AddBuilding it
    // is 0, after the third it is 2.
    BuildingCount = static_cast<std::int32_t>(Buildings.size() - 1);
    return BuildingCount;
}

bool TkvrPROJECT0::UseValuesDifferFromTable() const {
    const UseRows& table = m_tables.UseTable();
    // Returns true at the first use of any building whose edited values differ from the table row
    // with the same index; with no buildings the answer is false.
    for (const auto& building : Buildings)
        for (int u = 0; u < kUseCount; ++u)
            if (!SameUseValues(building->Uses[u].Use, table[u])) return true;
    return false;
}

void TkvrPROJECT0::TakeUseValuesFromTable() {
    const UseRows& table = m_tables.UseTable();
    for (const auto& building : Buildings) {
        for (int u = 0; u < kUseCount; ++u) {
            // Only the four values SameUseValues compares are copied, so UseValuesDifferFromTable
            // returns false right after this.
            UseRecord& use = building->Uses[u].Use;
            use.SBn = table[u].SBn;
            use.SA = table[u].SA;
            use.Sst = table[u].Sst;
            use.SHM = table[u].SHM;
        }
    }
}

BuildingRecord* TkvrPROJECT0::buildingRecord(int building) {
    // The bound is the number of records held, not BuildingCount. Any other index gives nullptr,
    // which every caller below turns into doing nothing or returning false.
    return building >= 0 && building < buildingRecordCount() ? Buildings[building].get() : nullptr;
}

const BuildingRecord* TkvrPROJECT0::buildingRecord(int building) const {
    return building >= 0 && building < buildingRecordCount() ? Buildings[building].get() : nullptr;
}

void TkvrPROJECT0::SetBuildingOptions(int building, const BuildingOptions& options) {
    BuildingRecord* b = buildingRecord(building);
    if (!b) return;
    // Kind and stage are narrowed to one byte without a range check here; checkComputable refuses
    // unknown ones before any fee is computed.
    b->KindIndex = static_cast<std::uint8_t>(options.Kind);
    b->StageIndex = static_cast<std::uint8_t>(options.Stage);
    b->Applications = options.Applications;
    b->Antiseismic = options.Antiseismic;
    b->TallStoreys = options.TallStoreys;
    b->SafetyPlan = options.SafetyPlan;
    b->TenderDocs = options.TenderDocs;
}

bool TkvrPROJECT0::GetBuildingOptions(int building, BuildingOptions& options) const {
    const BuildingRecord* b = buildingRecord(building);
    if (!b) {
        options = BuildingOptions{};
        return false;
    }
    options = BuildingOptions{b->KindIndex,   b->StageIndex, b->Applications, b->Antiseismic,
                              b->TallStoreys, b->SafetyPlan, b->TenderDocs};
    return true;
}

void TkvrPROJECT0::FillUseList(std::vector<CheckListItem>& list, int building) const {
    const BuildingRecord* b = buildingRecord(building);
    if (!b) return;
    // Appends without clearing the list, one enabled item per use in the record's order.
    for (const UseEntry& e : b->Uses) list.push_back(CheckListItem{e.Use.Name.text(), e.Selected, true});
}

bool TkvrPROJECT0::GetUse(int building, int use, float& area, std::string& name) const {
    const BuildingRecord* b = buildingRecord(building);
    if (!b || !ValidUse(use)) return false;
    area = b->Uses[use].Area;
    name = b->Uses[use].Use.Name.text();
    // Area and name are filled even for an unselected use; only the returned value tells whether
    // the building has it.
    return b->Uses[use].Selected;
}

void TkvrPROJECT0::SetUse(int building, int use, bool selected, std::string_view areaText) {
    BuildingRecord* b = buildingRecord(building);
    if (!b || !ValidUse(use)) return;
    UseEntry& e = b->Uses[use];
    e.Selected = selected;
    if (!selected) {
        e.Area = 0;
        return;
    }
    // A text that is no area the field takes leaves the area as it was: the editor
    // shows it as wrong, and neither a fee nor a saved file takes a guess at it.
    const std::string typed = common::Cp1253ToUtf8(areaText);
    // An empty or all-blank text means area 0; any other text goes to TakeTypedArea.
    if (typed.find_first_not_of(' ') == std::string::npos) {
        e.Area = 0;
    } else {
        TakeTypedArea(typed, e.Area);
    }
}

void TkvrPROJECT0::SetUseArea(int building, int use, float area) {
    BuildingRecord* b = buildingRecord(building);
    if (!b || !ValidUse(use)) return;
    // Selects the use without judging the area; checkComputable's AreaProblem refuses a bad one
    // before a fee is computed.
    b->Uses[use].Selected = true;
    b->Uses[use].Area = area;
}

void TkvrPROJECT0::SetStudy(int building, int study, bool selected, int category) {
    BuildingRecord* b = buildingRecord(building);
    if (!b || !ValidStudy(study)) return;
    StudyEntry& e = b->Studies[study];
    e.Selected = selected;
    // A positive category leaves the per-use entries alone; category 0 or below resets the
    // category and makes every use's entry follow the study's selection.
    if (category > 0) {
        e.Category = static_cast<std::uint8_t>(category);
        return;
    }
    e.Category = static_cast<std::uint8_t>(StudyCatalogue()[study].startCategory());
    for (int u = 0; u < kUseCount; ++u) b->useStudy(u, study).Selected = selected;
}

bool TkvrPROJECT0::GetStudy(int building, int study, int& category, std::string& name) const {
    const BuildingRecord* b = buildingRecord(building);
    if (!b || !ValidStudy(study)) return false;
    category = b->Studies[study].Category;
    name = StudyCatalogue()[study].Name.text();
    return b->Studies[study].Selected;
}

void TkvrPROJECT0::SetUseStudy(int building, int use, bool selected, int study) {
    BuildingRecord* b = buildingRecord(building);
    if (!b || !ValidUse(use) || !ValidStudy(study)) return;
    StudyEntry& e = b->useStudy(use, study);
    e.Selected = selected;
    // The per-use entry keeps the category it copies here; a later change of the study's category
    // reaches it only when SetUseStudy runs again.
    e.Category = b->Studies[study].Category;
}

void TkvrPROJECT0::FillStudyList(std::vector<CheckListItem>& list, int building) const {
    const BuildingRecord* b = buildingRecord(building);
    if (!b) return;
    for (int s = 0; s < kStudyCount; ++s)
        list.push_back(CheckListItem{StudyCatalogue()[s].Name.text(), b->Studies[s].Selected, true});
}

void TkvrPROJECT0::FillUseStudyList(std::vector<CheckListItem>& list, int building, int use) const {
    const BuildingRecord* b = buildingRecord(building);
    if (!b || !ValidUse(use)) return;
    for (int s = 0; s < kStudyCount; ++s)
        list.push_back(
            CheckListItem{StudyCatalogue()[s].Name.text(), b->useStudy(use, s).Selected, b->Studies[s].Selected});
}

void TkvrPROJECT0::ResetCategories(int building) {
    BuildingRecord* b = buildingRecord(building);
    if (!b) return;
    for (int s = 0; s < kStudyCount; ++s)
        b->Studies[s].Category = static_cast<std::uint8_t>(StudyCatalogue()[s].startCategory());
    // The loop above set the architectural category to its starting value; this replaces it.
    // Selected uses with ArchCategory 2 and 4 give 4, no selected use gives 1.
    StudyEntry& arch = b->Studies[kArchitecturalStudy];
    arch.Category = 1;
    for (const UseEntry& e : b->Uses)
        if (e.Selected) arch.Category = std::max(arch.Category, e.Use.ArchCategory);
}

int TkvrPROJECT0::GetCategory(int building, int study) const {
    const BuildingRecord* b = buildingRecord(building);
    return b && ValidStudy(study) ? b->Studies[study].Category : 0;
}

bool TkvrPROJECT0::UseHasStudy(int building, int use, int study) const {
    const BuildingRecord* b = buildingRecord(building);
    if (!b || !ValidUse(use) || !ValidStudy(study)) return false;
    // A study entry for an unselected use does not count.
    return b->Uses[use].Selected && b->useStudy(use, study).Selected;
}

std::string TkvrPROJECT0::image(bool withTag) const {
    // A negative count writes no blocks, and no more blocks are written than there are records.
    const int count = std::clamp(BuildingCount, 0, buildingRecordCount());
    const std::size_t tagSize = withTag ? ParamFileTag.size() : 0;
    // With the tag and two buildings the size is kProjectFileFixedSize plus two blocks; without
    // the tag it is ParamFileTag.size() bytes shorter.
    std::string image(kProjectFileFixedSize - ParamFileTag.size() + tagSize + kBuildingBlockSize * count, '\0');
    FieldWriter out(image.data(), image.size());
    if (withTag) out.copyFrom(ParamFileTag.data(), ParamFileTag.size());
    // The clamped count is written, so the file's count matches the blocks that follow it.
    out.put<std::int32_t>(count);
    out.put(Tk);
    out.put(SpareInts1);
    out.put(SpareInts2);
    for (int i = 0; i < count; ++i) Buildings[i]->writeBlock(out);
    // The name texts follow the building blocks, so their offset depends on the count.
    for (const ShortText<100>& t : NameTexts) t.write(out);
    return image;
}

bool TkvrPROJECT0::WriteData(common::ByteWriter& out) const {
    out.bytes(image(false));
    return true;
}

bool TkvrPROJECT0::ReadData(common::ByteReader& in) {
    // The records go before anything is read, so even a failure in the header ends with no
    // buildings.
    FreeBuildings();
    const std::int32_t count = in.int32();
    const float tk = in.float32();
    std::array<std::int32_t, 11> spare1{}, spare2{};
    for (std::int32_t& v : spare1) v = in.int32();
    for (std::int32_t& v : spare2) v = in.int32();
    // τκ and the spare arrays are replaced only when the whole header was read.
    if (!in.failed()) {
        Tk = tk;
        SpareInts1 = spare1;
        SpareInts2 = spare2;
        // A negative count reads as no buildings. One block at a time, and only
        // while a whole block is there: a hostile count allocates nothing.
        for (std::int32_t i = 0; i < count; ++i) {
            if (in.remaining() < kBuildingBlockSize) {
                in.skip(kBuildingBlockSize);  // marks the read failed
                break;
            }
            // The block overwrites every copied record; what it does not hold starts as in a new building.
            auto b = std::make_unique<BuildingRecord>();
            b->readBlock(in);
            // A block that fails partway is dropped, never kept half-filled.
            if (in.failed()) break;
            Buildings.push_back(std::move(b));
        }
    }
    if (!in.failed()) {
        // The names come from a view of exactly nine fields and replace NameTexts only when
        // nothing failed, so a short tail keeps the previous names.
        FieldReader fields(in.view(9 * ShortText<100>::kFieldSize));
        std::array<ShortText<100>, 9> names;
        for (ShortText<100>& t : names) t.read(fields);
        if (!in.failed()) NameTexts = names;
    }
    if (in.failed()) FreeBuildings();
    // BuildingCount follows the records actually read, never the count in the file.
    BuildingCount = buildingRecordCount();
    return !in.failed();
}

std::string TkvrPROJECT0::fileBytes() const {
    return image(true);
}

bool TkvrPROJECT0::readFileBytes(std::string_view bytes) {
    common::ByteReader in(bytes);
    // The tag is skipped unread; ProjectFileProblem is where a wrong tag is told apart.
    in.skip(ParamFileTag.size());
    return ReadData(in);
}

bool TkvrPROJECT0::SaveToFile(const std::filesystem::path& path, common::MessageSink& sink) const {
    // An empty path is refused without a message.
    if (path.empty()) return false;
    std::string reason;
    if (common::WriteFileAtomically(path, fileBytes(), &reason)) return true;
    sink.error(WriteErrorText(path, reason));
    return false;
}

bool TkvrPROJECT0::LoadFromFile(const std::filesystem::path& path, common::MessageSink& sink) {
    if (path.empty()) return false;
    std::error_code ec;
    // A missing file is first written from the current project; if that write fails, its message
    // has already gone to the sink. When exists reports an error it returns false, so a write is
    // tried then too.
    if (!std::filesystem::exists(path, ec) && !SaveToFile(path, sink)) return false;
    std::string message;
    if (!readFromFile(path, message)) {
        // Emptied here as well because a failure inside ReadFileWithin never reaches ReadData.
        FreeBuildings();
        BuildingCount = 0;
        sink.error(message);
        return false;
    }
    return true;
}

bool TkvrPROJECT0::readFromFile(const std::filesystem::path& path, std::string& message) {
    std::string bytes;
    const common::ReadFailure failure = common::ReadFileWithin(path, kMaxProjectFileBytes, bytes);
    if (failure == common::ReadFailure::None && readFileBytes(bytes)) return true;
    // When the bytes were read but did not parse, ProjectFileProblem says why; otherwise the
    // reader's own failure text does.
    message = ReadErrorText(path, failure == common::ReadFailure::None
                                      ? ProjectFileProblem(bytes)
                                      : common::ReadFailureText(failure, kMaxProjectFileBytes));
    return false;
}

std::string ProjectFileProblem(std::string_view bytes) {
    if (bytes.empty()) return "το αρχείο είναι κενό";
    const std::string_view tag = ParamFileTag;
    // Only as many tag bytes as the file has are compared, so a file shorter than the tag whose
    // bytes match its start is judged by size below.
    if (bytes.substr(0, tag.size()) != tag.substr(0, std::min(tag.size(), bytes.size())))
        return "δεν είναι αρχείο έργου";
    // The size its count of buildings asks for; a count no project file can hold
    // makes no project file.
    std::uint64_t expected = kProjectFileFixedSize;
    // The count is read only when four bytes follow the tag; zero or a negative count adds no
    // blocks. A count of 3 expects kProjectFileFixedSize plus three blocks.
    if (bytes.size() >= tag.size() + 4) {
        common::ByteReader in(bytes.substr(tag.size()));
        const std::int32_t count = in.int32();
        // The product is taken in 64 bits, so the largest int32 count cannot overflow before it is
        // compared with the limit.
        if (count > 0) expected += static_cast<std::uint64_t>(count) * kBuildingBlockSize;
        if (expected > kMaxProjectFileBytes) return "δεν είναι αρχείο έργου";
    }
    if (bytes.size() < expected)
        return "είναι μικρότερο από αρχείο έργου: " + common::FormatNumber(static_cast<long double>(bytes.size()), 0) +
               " από " + common::FormatNumber(static_cast<long double>(expected), 0) + " byte";
    // A file at least as large as its count asks for that still did not read is no project file.
    return "δεν είναι αρχείο έργου";
}

}  // namespace fees

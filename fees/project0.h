#pragma once
// The fee project: one to ten buildings with their uses, studies and options, τκ and
// the project's naming texts; the operations the editor uses to put the user's
// choices in and get them back; and the binary project file.
//
// TkvrPROJECT0 is the base of the project's layers: the fee computation and the
// report composition derive from it and use its fields directly.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fees/building_record.h"
#include "fees/short_text.h"
#include "fees/tables.h"

namespace common {
class ByteReader;
class ByteWriter;
class MessageSink;
}  // namespace common

namespace fees {

// One row of a check list the editor shows: a use or a study.
struct CheckListItem {
    std::string Name;  // cp1253
    bool Checked = false;
    bool Enabled = true;
    friend bool operator==(const CheckListItem&, const CheckListItem&) = default;
};

// A building's study kind, stage, number of applications and four options.
struct BuildingOptions {
    int Kind = 0;
    int Stage = 0;
    int Applications = 1;
    bool Antiseismic = false;
    bool TallStoreys = false;
    bool SafetyPlan = false;
    bool TenderDocs = false;
    friend bool operator==(const BuildingOptions&, const BuildingOptions&) = default;
};

// The project file's fixed part besides the building blocks: tag, count, τκ, two
// spare arrays and the nine name texts.
inline constexpr std::size_t kProjectFileFixedSize = 9 + 4 + 4 + 44 + 44 + 9 * 101;
static_assert(kProjectFileFixedSize == 1014);
// Far above any file the program writes (ten buildings are 2 MB; the spare records
// each raise of the building count adds included): a larger file is not read.
inline constexpr std::uintmax_t kMaxProjectFileBytes = 64u * 1024u * 1024u;

// Why the bytes of a file are no project file that reads, in Greek (UTF-8): empty,
// shorter than the project file its count of buildings makes ("N από M byte"), or
// not a project file at all.
std::string ProjectFileProblem(std::string_view bytes);
// The most applications of a study the editor takes (its spin box's range).
inline constexpr int kMaxApplications = 6000;

class TkvrPROJECT0 {
public:
    // An empty project: no buildings, τκ 1.0. New buildings copy the use table of
    // the given tables, which must outlive the project.
    explicit TkvrPROJECT0(const RegulationTables& tables);
    virtual ~TkvrPROJECT0();
    TkvrPROJECT0(const TkvrPROJECT0&) = delete;
    TkvrPROJECT0& operator=(const TkvrPROJECT0&) = delete;

    // A new project: no buildings, τκ the latest of the τκ table. Title, names,
    // currency and report lines stay as they are.
    virtual void Clear();
    // Frees every building record; BuildingCount stays.
    void FreeBuildings();
    // Appends a new building; returns its index, which also becomes BuildingCount.
    int AddBuilding();

    // Nothing happens for a building that does not exist.
    void SetBuildingOptions(int building, const BuildingOptions& options);
    // False, with kind and stage 0, one application and every option off, when the building does not exist.
    bool GetBuildingOptions(int building, BuildingOptions& options) const;

    // The 51 use names, checked when the building has the use.
    void FillUseList(std::vector<CheckListItem>& list, int building) const;
    // Whether the building has the use, its area and name (cp1253); false and nothing when the indices are invalid.
    bool GetUse(int building, int use, float& area, std::string& name) const;
    // Selects or clears a use; a selected use takes its area from the text as the
    // editor's area field reads it (0 when blank, the previous area when the text
    // is no area: letters, ambiguous, negative), a cleared one gets area 0.
    void SetUse(int building, int use, bool selected, std::string_view areaText);
    // Selects the use with an area given as a number (the tool's JSON).
    void SetUseArea(int building, int use, float area);

    // Selects or clears a study. A category above 0 is stored as it is; category 0
    // restores the study's starting category and makes the study cover every use
    // (or none, when cleared).
    void SetStudy(int building, int study, bool selected, int category);
    bool GetStudy(int building, int study, int& category, std::string& name) const;
    // Whether the study covers the use; the entry takes the study's current category.
    void SetUseStudy(int building, int use, bool selected, int study);
    // The 27 study names, checked when the building needs the study.
    void FillStudyList(std::vector<CheckListItem>& list, int building) const;
    // The 27 study names, checked when the study covers the use, enabled when the building needs the study.
    void FillUseStudyList(std::vector<CheckListItem>& list, int building, int use) const;

    // Every study back to its starting category; the architectural study takes the
    // highest category among the building's selected uses (I when there is none).
    void ResetCategories(int building);
    // 0 when the indices are invalid.
    int GetCategory(int building, int study) const;
    bool UseHasStudy(int building, int use, int study) const;

    // The project data after the tag.
    bool WriteData(common::ByteWriter& out) const;
    // Replaces buildings, τκ, spare arrays and name texts with what is read. Reads
    // building by building as long as the data lasts: a count is never trusted for
    // an allocation. On failure no building is left.
    bool ReadData(common::ByteReader& in);
    // The whole project file: tag and data.
    std::string fileBytes() const;
    // Reads a whole project file image (the tag is not compared).
    bool readFileBytes(std::string_view bytes);

    // Reads a project file of at most kMaxProjectFileBytes; false with the read
    // message (UTF-8) for a file that is missing, no regular file, too large, not to
    // be read or damaged, with the reason (ProjectFileProblem for the damaged ones).
    bool readFromFile(const std::filesystem::path& path, std::string& message);
    // Replaces the file in one step; on failure the write message, the previous file untouched.
    bool SaveToFile(const std::filesystem::path& path, common::MessageSink& sink) const;
    // Reads the file, first writing the current project there when no file exists.
    // A file that cannot be read: the read message and no buildings.
    bool LoadFromFile(const std::filesystem::path& path, common::MessageSink& sink);

    // The use values the parameter dialogs edit (ΣΒν, ΣΑ, Σστ and the ΣΗΜ of every
    // use) are copied into a building when it is created; a later change of the use
    // table reaches the buildings of an open project only through these two.
    // Whether some building record holds other values than the use table.
    bool UseValuesDifferFromTable() const;
    // Every building record takes the use table's values; uses, areas, studies and
    // names stay as they are.
    void TakeUseValuesFromTable();

    BuildingRecord* buildingRecord(int building);
    const BuildingRecord* buildingRecord(int building) const;
    int buildingRecordCount() const { return static_cast<int>(Buildings.size()); }
    const RegulationTables& tables() const { return m_tables; }

    ShortText<100> Title;            // the main window keeps it equal to the first name text
    std::int32_t BuildingCount = 0;  // buildings in use; may be below the number of records
    float Tk = 1.0f;                 // τκ, the adjustment coefficient
    std::array<std::int32_t, 11> SpareInts1{};
    std::array<std::int32_t, 11> SpareInts2{};
    std::vector<std::unique_ptr<BuildingRecord>> Buildings;  // index 0 is building 1
    std::int32_t EuroIndex = 0;                              // currency text of the report; not stored in the file
    bool FeeSummary = true;  // the report closes with the summary of fees; a report setting, not stored in the file
    std::vector<std::string> ReportLines;  // the composed report, cp1253
    // Project name lines 1-3, technical office lines 4-6, address lines 7-9.
    std::array<ShortText<100>, 9> NameTexts;

private:
    // The file image, with or without the tag, built in one buffer.
    std::string image(bool withTag) const;

    const RegulationTables& m_tables;
};

}  // namespace fees

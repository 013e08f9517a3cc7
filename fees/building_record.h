#pragma once
// One building of a fee project: its own copies of the use and study records, what
// the user chose, and what the computation fills in.
#include <array>
#include <cstdint>
#include <memory>

#include "fees/short_text.h"
#include "fees/tables.h"

namespace common {
class ByteReader;
class ByteWriter;
}  // namespace common

namespace fees {

inline constexpr std::size_t kUseEntrySize = 748;
inline constexpr std::size_t kStudyEntrySize = 112;
// A building block of the project file.
inline constexpr std::size_t kBuildingBlockSize = 7 * 4 + kUseCount * kUseEntrySize + kStudyCount * kStudyEntrySize +
                                                  kUseCount * kStudyCount * kStudyEntrySize + 2 * 44;
static_assert(kBuildingBlockSize == 195512);

struct UseEntry {
    UseRecord Use;  // copy of the use table row, taken when the building was created
    bool Selected = false;
    std::array<std::uint8_t, 3> Reserved741{};
    float Area = 0;  // floor area E in m²; 0 when the use is not selected

    void read(FieldReader& in);  // the 748-byte image
    void write(FieldWriter& out) const;
    friend bool operator==(const UseEntry&, const UseEntry&) = default;
};

struct StudyEntry {
    StudyRecord Study;
    bool Selected = false;      // in UseStudies: the study covers the use
    std::uint8_t Category = 0;  // 1..5
    std::array<std::uint8_t, 2> Reserved86{};
    float Kappa = 0;     // κ, set by the computation
    float Mu = 0;        // μ, set by the computation
    double BaseFee = 0;  // before the kind, stage and application factors
    double Fee = 0;      // after them

    void read(FieldReader& in);  // the 112-byte image
    void write(FieldWriter& out) const;
    friend bool operator==(const StudyEntry&, const StudyEntry&) = default;
};

struct BuildingRecord {
    std::array<UseEntry, kUseCount> Uses;
    std::array<StudyEntry, kStudyCount> Studies;
    // Entry kStudyCount * use + study: whether the study covers the use (only Selected is read).
    std::array<StudyEntry, kUseCount * kStudyCount> UseStudies;
    std::uint8_t KindIndex = 0;   // into KindTable
    std::uint8_t StageIndex = 0;  // into StageTable
    std::int32_t Applications = 1;
    float KindFactor = 1.0f;
    float StageFactor = 1.0f;
    float ApplicationsFactor = 1.0f;
    ShortText<32> KindText;
    ShortText<32> StageText;
    ShortText<32> ApplicationsText;
    bool Antiseismic = true;
    bool TallStoreys = false;  // storey height over 4.50 m
    bool SafetyPlan = false;   // ΣΑΥ-ΦΑΥ
    bool TenderDocs = false;
    std::array<std::int32_t, 11> SpareInts1{};
    std::array<std::int32_t, 11> SpareInts2{};
    double StudiesTotal = 0;  // ΣAi
    double SafetyPlanFee = 0;
    double TenderFee = 0;

    StudyEntry& useStudy(int use, int study) { return UseStudies[kStudyCount * use + study]; }
    const StudyEntry& useStudy(int use, int study) const { return UseStudies[kStudyCount * use + study]; }

    // A new building: the uses from the given use table, the studies from the
    // catalogue, nothing selected, no study covering any use, kind and stage 0,
    // one application, factors 1, antiseismic design on.
    // (About 200 KB: always on the heap.)
    static std::unique_ptr<BuildingRecord> create(const UseRows& useTable);

    // The building block of the project file. Reading fills only what the block
    // holds; a failed read leaves the reader failed.
    void readBlock(common::ByteReader& in);
    void writeBlock(FieldWriter& out) const;
};

}  // namespace fees

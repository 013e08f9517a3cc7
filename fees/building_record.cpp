/*
 * Reads and writes one building's block of the project file field by field, and builds a new
 * building from the use table and the study catalogue. readBlock takes the whole block image from
 * the ByteReader in one call. It then reads kind, stage, applications, the four flags, the uses,
 * the studies, the use-study matrix and two spare arrays, in that fixed order. writeBlock writes
 * the same fields in the same order, so a field added to one must go into the other at the same
 * place. The factors, texts and totals are not in the block.
 */
#include "fees/building_record.h"

#include <string>

#include "common/byte_io.h"

namespace fees {
namespace {

// A flag of the building block: an int32 that is 1 exactly when the option is on.
bool ReadFlag(FieldReader& in) {
    // Only 1 reads as on; 0, 2 or any other value reads as off.
    return in.get<std::int32_t>() == 1;
}
void WriteFlag(FieldWriter& out, bool on) {
    out.put<std::int32_t>(on ? 1 : 0);
}

// A boolean byte of a record: any value but 0 is true; written as 1 or 0.
bool ReadBoolByte(FieldReader& in) {
    return in.get<std::uint8_t>() != 0;
}
void WriteBoolByte(FieldWriter& out, bool on) {
    out.put<std::uint8_t>(on ? 1 : 0);
}

}  // namespace

void UseEntry::read(FieldReader& in) {
    Use.read(in);
    Selected = ReadBoolByte(in);
    // Reserved bytes are kept as read, so write puts them back unchanged.
    Reserved741 = in.get<decltype(Reserved741)>();
    Area = in.get<float>();
}

void UseEntry::write(FieldWriter& out) const {
    Use.write(out);
    WriteBoolByte(out, Selected);
    out.put(Reserved741);
    out.put(Area);
}

void StudyEntry::read(FieldReader& in) {
    Study.read(in);
    Selected = ReadBoolByte(in);
    Category = in.get<std::uint8_t>();
    Reserved86 = in.get<decltype(Reserved86)>();
    Kappa = in.get<float>();
    Mu = in.get<float>();
    BaseFee = in.get<double>();
    Fee = in.get<double>();
}

void StudyEntry::write(FieldWriter& out) const {
    Study.write(out);
    WriteBoolByte(out, Selected);
    out.put(Category);
    out.put(Reserved86);
    out.put(Kappa);
    out.put(Mu);
    out.put(BaseFee);
    out.put(Fee);
}

std::unique_ptr<BuildingRecord> BuildingRecord::create(const UseRows& useTable) {
    auto b = std::make_unique<BuildingRecord>();
    for (int u = 0; u < kUseCount; ++u) b->Uses[u].Use = useTable[u];
    for (int s = 0; s < kStudyCount; ++s) b->Studies[s].Study = StudyCatalogue()[s];
    for (int u = 0; u < kUseCount; ++u)
        for (int s = 0; s < kStudyCount; ++s) b->useStudy(u, s) = b->Studies[s];
    return b;
}

void BuildingRecord::readBlock(common::ByteReader& in) {
    const std::string_view image = in.view(kBuildingBlockSize);
    // A short image (the block is 195512 bytes) leaves the whole record untouched rather than
    // half-filled.
    if (image.size() != kBuildingBlockSize) return;  // the reader has failed
    FieldReader fields(image);
    // Only the low byte of the stored int32 is kept: 257 reads as index 1.
    KindIndex = static_cast<std::uint8_t>(fields.get<std::int32_t>() & 0xFF);
    StageIndex = static_cast<std::uint8_t>(fields.get<std::int32_t>() & 0xFF);
    Applications = fields.get<std::int32_t>();
    Antiseismic = ReadFlag(fields);
    TallStoreys = ReadFlag(fields);
    SafetyPlan = ReadFlag(fields);
    TenderDocs = ReadFlag(fields);
    // The sequence must match writeBlock exactly: uses, studies, then the kUseCount × kStudyCount
    // use-study entries by use, then study.
    for (UseEntry& e : Uses) e.read(fields);
    for (StudyEntry& e : Studies) e.read(fields);
    for (StudyEntry& e : UseStudies) e.read(fields);
    SpareInts1 = fields.get<decltype(SpareInts1)>();
    SpareInts2 = fields.get<decltype(SpareInts2)>();
}

void BuildingRecord::writeBlock(FieldWriter& fields) const {
    fields.put<std::int32_t>(KindIndex);
    fields.put<std::int32_t>(StageIndex);
    fields.put(Applications);
    WriteFlag(fields, Antiseismic);
    WriteFlag(fields, TallStoreys);
    WriteFlag(fields, SafetyPlan);
    WriteFlag(fields, TenderDocs);
    for (const UseEntry& e : Uses) e.write(fields);
    for (const StudyEntry& e : Studies) e.write(fields);
    for (const StudyEntry& e : UseStudies) e.write(fields);
    fields.put(SpareInts1);
    fields.put(SpareInts2);
}

}  // namespace fees

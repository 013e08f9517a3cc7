#include "fees/building_record.h"

#include "common/byte_io.h"

namespace fees {
namespace {

// A flag of the building block: an int32 that is 1 exactly when the option is on.
bool ReadFlag(common::ByteReader& in) { return in.int32() == 1; }
void WriteFlag(common::ByteWriter& out, bool on) { out.int32(on ? 1 : 0); }

}  // namespace

void UseEntry::read(common::ByteReader& in) {
    Use.read(in);
    Selected = in.uint8() != 0;
    for (std::uint8_t& b : Reserved741) b = in.uint8();
    Area = in.float32();
}

void UseEntry::write(common::ByteWriter& out) const {
    Use.write(out);
    out.uint8(Selected ? 1 : 0);
    for (std::uint8_t b : Reserved741) out.uint8(b);
    out.float32(Area);
}

void StudyEntry::read(common::ByteReader& in) {
    Study.read(in);
    Selected = in.uint8() != 0;
    Category = in.uint8();
    for (std::uint8_t& b : Reserved86) b = in.uint8();
    Kappa = in.float32();
    Mu = in.float32();
    BaseFee = in.float64();
    Fee = in.float64();
}

void StudyEntry::write(common::ByteWriter& out) const {
    Study.write(out);
    out.uint8(Selected ? 1 : 0);
    out.uint8(Category);
    for (std::uint8_t b : Reserved86) out.uint8(b);
    out.float32(Kappa);
    out.float32(Mu);
    out.float64(BaseFee);
    out.float64(Fee);
}

std::unique_ptr<BuildingRecord> BuildingRecord::New(const UseRows& useTable) {
    auto b = std::make_unique<BuildingRecord>();
    for (int u = 0; u < kUseCount; ++u) b->Uses[u].Use = useTable[u];
    for (int s = 0; s < kStudyCount; ++s) b->Studies[s].Study = StudyCatalogue()[s];
    for (int u = 0; u < kUseCount; ++u)
        for (int s = 0; s < kStudyCount; ++s) b->UseStudy(u, s) = b->Studies[s];
    return b;
}

void BuildingRecord::readBlock(common::ByteReader& in) {
    KindIndex = static_cast<std::uint8_t>(in.int32() & 0xFF);
    StageIndex = static_cast<std::uint8_t>(in.int32() & 0xFF);
    Applications = in.int32();
    Antiseismic = ReadFlag(in);
    TallStoreys = ReadFlag(in);
    SafetyPlan = ReadFlag(in);
    TenderDocs = ReadFlag(in);
    for (UseEntry& e : Uses) e.read(in);
    for (StudyEntry& e : Studies) e.read(in);
    for (StudyEntry& e : UseStudies) e.read(in);
    for (std::int32_t& v : SpareInts1) v = in.int32();
    for (std::int32_t& v : SpareInts2) v = in.int32();
}

void BuildingRecord::writeBlock(common::ByteWriter& out) const {
    out.int32(KindIndex);
    out.int32(StageIndex);
    out.int32(Applications);
    WriteFlag(out, Antiseismic);
    WriteFlag(out, TallStoreys);
    WriteFlag(out, SafetyPlan);
    WriteFlag(out, TenderDocs);
    for (const UseEntry& e : Uses) e.write(out);
    for (const StudyEntry& e : Studies) e.write(out);
    for (const StudyEntry& e : UseStudies) e.write(out);
    for (std::int32_t v : SpareInts1) out.int32(v);
    for (std::int32_t v : SpareInts2) out.int32(v);
}

}  // namespace fees

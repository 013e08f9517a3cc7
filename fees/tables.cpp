/*
 * Turns the regulation's UTF-8 rows into the built-in cp1253 tables, each built once on first call
 * and then shared as a static, and converts the fixed-size binary records of uses and studies to
 * and from bytes field by field. RegulationTables holds the editable use table and the κ/μ table.
 * The constructor and the Reset methods copy the built-in values in. The Load methods replace a
 * table only with a file whose every checked value is in range, and the Save methods write the tag
 * followed by the records. A failed load reports its reason, restores the built-in values and
 * moves the file aside.
 */
#include "fees/tables.h"

#include <cstdio>
#include <system_error>
#include <utility>
#include <vector>

#include "common/byte_io.h"
#include "common/cp1253.h"
#include "common/files.h"
#include "common/message_sink.h"
#include "common/utf8_path.h"
#include "fees/regulation_rows.h"

namespace fees {
namespace {

using common::Cp;
using rows::StudyRow;
using rows::UseRow;

// Fields a row does not set, such as the reserved bytes and the ΣΗΜ entries missing from its list,
// keep the record's defaults. An empty long name stays empty until FillLongNames.
UseRecord MakeUseRecord(const UseRow& row) {
    UseRecord r;
    r.Name.set(Cp(row.name));
    r.Group = static_cast<std::uint8_t>(row.group);
    r.TAo = rows::kTAo;
    r.SBn = row.sbn;
    r.SA = row.sa;
    r.Sst = row.sst;
    r.SHMTotal = row.shmTotal;
    // The rows number installations from 1 and the record's array from 0, so {3, 12.5} sets
    // SHM[2].
    for (const rows::InstallationShare& s : row.shm) r.SHM[s.k - 1] = s.percent;
    r.ArchCategory = static_cast<std::uint8_t>(row.archCategory);
    r.Bytes225 = {3, 2};
    r.LongName1.set(Cp(row.longName1));
    r.LongName2.set(Cp(row.longName2));
    return r;
}

StudyRecord MakeStudyRecord(const StudyRow& row) {
    StudyRecord r;
    r.Name.set(Cp(row.name));
    // Article is stored as given, without the cp1253 conversion applied to Name.
    r.Article.set(row.article);
    r.Byte71 = static_cast<std::uint8_t>(row.byte71);
    r.DefaultCategory = static_cast<std::uint8_t>(row.defaultCategory);
    r.Percent = row.percent;
    r.InstallationIndex = static_cast<std::uint8_t>(row.installationIndex);
    r.HeightSurcharge = static_cast<std::uint8_t>(row.heightSurcharge);
    return r;
}

NamedFactor Named(const rows::FactorRow& row) {
    return NamedFactor{ShortText<32>(Cp(row.name)), row.factor};
}

std::string PathText(const std::filesystem::path& path) {
    return common::PathToUtf8(path);
}

// Moves a parameter file that could not be read out of the way, so that the next
// save writes a fresh file and the damaged one is still there for the user.
// An earlier "<name>.bad" is kept: the later ones are numbered.
void MoveAside(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return;  // a folder in the way is not ours to move
    std::filesystem::path bad = path;
    bad += ".bad";
    // Tries "<name>.bad", then ".bad1" up to ".bad99": with "p.bad" and "p.bad1" present, the file
    // becomes "p.bad2".
    for (int n = 1; std::filesystem::exists(bad, ec) && n < 100; ++n) {
        bad = path;
        bad += ".bad" + std::to_string(n);
    }
    // When even this fails the file stays where it is; the built-in values hold anyway.
    std::filesystem::rename(path, bad, ec);
}

// "τιμή εκτός ορίων 0..10000: ΣΒν = -1".
std::string OutOfBoundsText(const std::string& name, float value) {
    // %g keeps the number short: -1 prints "-1" and 0.5 prints "0.5".
    char number[32];
    std::snprintf(number, sizeof number, "%g", static_cast<double>(value));
    char bounds[32];
    std::snprintf(bounds, sizeof bounds, "0..%g", kLargestParameterValue);
    return std::string("τιμή εκτός ορίων ") + bounds + ": " + name + " = " + number;
}

// Reads a parameter file. Missing file: false and no change, silently. Any
// failure: the read message, the built-in values, the file moved aside.
template <typename ReadBytes, typename Reset>
bool LoadParameterFile(const std::filesystem::path& path, common::MessageSink& sink, ReadBytes readBytes, Reset reset) {
    std::error_code ec;
    // An empty path, or an error while testing for the file, also counts as a missing file.
    if (path.empty() || !std::filesystem::exists(path, ec)) return false;
    std::string bytes;
    const common::ReadFailure failure = common::ReadFileWithin(path, kMaxParameterFileBytes, bytes);
    std::string problem;
    // readBytes runs only when the whole file was read, and it fills problem only for an
    // out-of-range value. A short file therefore gets the message built from failure, which for
    // ReadFailure::None adds no reason.
    if (failure == common::ReadFailure::None && readBytes(bytes, problem)) return true;
    sink.error(problem.empty() ? ReadErrorText(path, failure, kMaxParameterFileBytes) : ReadErrorText(path, problem));
    // Values loaded earlier are dropped as well, so a failed load always leaves the built-in
    // table.
    reset();
    MoveAside(path);
    return false;
}

bool SaveParameterFile(const std::filesystem::path& path, const std::string& bytes, common::MessageSink& sink) {
    // An empty path is refused without a message. A failed write reports the reason
    // WriteFileAtomically gives, if any.
    if (path.empty()) return false;
    std::string reason;
    if (common::WriteFileAtomically(path, bytes, &reason)) return true;
    sink.error(WriteErrorText(path, reason));
    return false;
}

}  // namespace

// The order of reads is the binary layout and must match write below. Reserved fields are read and
// written back unchanged, so a loaded record is saved byte for byte.
void UseRecord::read(FieldReader& in) {
    Name.read(in);
    Group = in.get<std::uint8_t>();
    Reserved122 = in.get<decltype(Reserved122)>();
    TAo = in.get<float>();
    SBn = in.get<float>();
    SA = in.get<float>();
    Sst = in.get<float>();
    SHMTotal = in.get<float>();
    SHM = in.get<decltype(SHM)>();
    ArchCategory = in.get<std::uint8_t>();
    Bytes225 = in.get<decltype(Bytes225)>();
    LongName1.read(in);
    LongName2.read(in);
    Reserved739 = in.get<std::uint8_t>();
}

void UseRecord::write(FieldWriter& out) const {
    Name.write(out);
    out.put(Group);
    out.put(Reserved122);
    out.put(TAo);
    out.put(SBn);
    out.put(SA);
    out.put(Sst);
    out.put(SHMTotal);
    out.put(SHM);
    out.put(ArchCategory);
    out.put(Bytes225);
    LongName1.write(out);
    LongName2.write(out);
    out.put(Reserved739);
}

// The same rule holds for the study record: read and write follow one order, reserved bytes
// included.
void StudyRecord::read(FieldReader& in) {
    Name.read(in);
    Article.read(in);
    Byte71 = in.get<std::uint8_t>();
    DefaultCategory = in.get<std::uint8_t>();
    Reserved73 = in.get<decltype(Reserved73)>();
    Percent = in.get<float>();
    InstallationIndex = in.get<std::uint8_t>();
    HeightSurcharge = in.get<std::uint8_t>();
    Reserved82 = in.get<decltype(Reserved82)>();
}

void StudyRecord::write(FieldWriter& out) const {
    Name.write(out);
    Article.write(out);
    out.put(Byte71);
    out.put(DefaultCategory);
    out.put(Reserved73);
    out.put(Percent);
    out.put(InstallationIndex);
    out.put(HeightSurcharge);
    out.put(Reserved82);
}

void UseRecord::read(common::ByteReader& in) {
    // The field reads work on a view of exactly kUseRecordSize bytes taken from the stream.
    FieldReader fields(in.view(kUseRecordSize));
    read(fields);
}

void UseRecord::write(common::ByteWriter& out) const {
    // The record is built in a record-sized buffer and passed on as one block.
    char image[kUseRecordSize];
    FieldWriter fields(image, sizeof image);
    write(fields);
    out.bytes(std::string_view(image, sizeof image));
}

void StudyRecord::read(common::ByteReader& in) {
    FieldReader fields(in.view(kStudyRecordSize));
    read(fields);
}

void StudyRecord::write(common::ByteWriter& out) const {
    char image[kStudyRecordSize];
    FieldWriter fields(image, sizeof image);
    write(fields);
    out.bytes(std::string_view(image, sizeof image));
}

// Maps a study to its κ/μ group: 0 for architectural, 1 for structural, and 2 for every
// installation study from kFirstInstallationStudy to the last. Any other study gets -1, which is
// no group.
int KmGroupOfStudy(int study) {
    if (study == kArchitecturalStudy) return 0;
    if (study == kStructuralStudy) return 1;
    if (study >= kFirstInstallationStudy && study < kStudyCount) return 2;
    return -1;
}

// The catalogue as the rows give it, with long names unfilled; UseCatalogue is a copy of it with
// them filled. Both are built once, and the language guarantees that a local static's first-call
// initialisation runs once, even with several threads.
const UseRows& RawUseCatalogue() {
    static const UseRows rows = [] {
        UseRows r;
        for (int i = 0; i < kUseCount; ++i) r[i] = MakeUseRecord(rows::kUseRows[i]);
        return r;
    }();
    return rows;
}

// A use without a first long name takes its short name, so a use named "ΓΡΑΦΕΙΑ" gets "ΓΡΑΦΕΙΑ" as
// LongName1.
void FillLongNames(UseRows& rows) {
    for (UseRecord& r : rows)
        if (r.LongName1.empty()) r.LongName1 = ShortText<255>(r.Name.text());
}

const UseRows& UseCatalogue() {
    static const UseRows rows = [] {
        UseRows r = RawUseCatalogue();
        FillLongNames(r);
        return r;
    }();
    return rows;
}

const StudyRows& StudyCatalogue() {
    static const StudyRows rows = [] {
        StudyRows r;
        for (int i = 0; i < kStudyCount; ++i) r[i] = MakeStudyRecord(rows::kStudyRows[i]);
        return r;
    }();
    return rows;
}

const KmPairs& KmDefaults() {
    static const KmPairs pairs = [] {
        KmPairs p;
        for (int i = 0; i < kKmPairCount; ++i) p[i] = rows::kKmRows[i];
        return p;
    }();
    return pairs;
}

const std::array<NamedFactor, kKindCount>& KindTable() {
    static const std::array<NamedFactor, kKindCount> table = [] {
        std::array<NamedFactor, kKindCount> t;
        for (int i = 0; i < kKindCount; ++i) t[i] = Named(rows::kKindRows[i]);
        return t;
    }();
    return table;
}

const std::array<NamedFactor, kStageCount>& StageTable() {
    static const std::array<NamedFactor, kStageCount> table = [] {
        std::array<NamedFactor, kStageCount> t;
        for (int i = 0; i < kStageCount; ++i) t[i] = Named(rows::kStageRows[i]);
        return t;
    }();
    return table;
}

const std::array<ShortText<3>, kCategoryCount + 1>& CategoryNames() {
    static const std::array<ShortText<3>, kCategoryCount + 1> names = [] {
        std::array<ShortText<3>, kCategoryCount + 1> n;
        for (int i = 0; i <= kCategoryCount; ++i) n[i] = ShortText<3>(rows::kCategoryRows[i]);
        return n;
    }();
    return names;
}

const std::array<TkEntry, kTkCount>& TkTable() {
    static const std::array<TkEntry, kTkCount> table = [] {
        std::array<TkEntry, kTkCount> t;
        for (int i = 0; i < kTkCount; ++i) {
            // With entry 2 at 1050 thousandths, the label reads "2007 τκ=1.050" and the value is
            // 1.05f. %03d keeps 1005 as "1.005", not "1.5".
            char label[32];
            std::snprintf(label, sizeof label, "%d %s%d.%03d", rows::kFirstTkYear + i, Cp("τκ=").c_str(),
                          rows::kTkThousandths[i] / 1000, rows::kTkThousandths[i] % 1000);
            // The nearest float to the decimal value: both operands are exact floats.
            t[i] = TkEntry{ShortText<16>(label), static_cast<float>(rows::kTkThousandths[i]) / 1000.0f};
        }
        return t;
    }();
    return table;
}

const std::array<ShortText<5>, kCurrencyCount>& CurrencyTexts() {
    static const std::array<ShortText<5>, kCurrencyCount> texts = [] {
        std::array<ShortText<5>, kCurrencyCount> t;
        for (int i = 0; i < kCurrencyCount; ++i) t[i] = ShortText<5>(Cp(rows::kCurrencyRows[i]));
        return t;
    }();
    return texts;
}

std::string CurrencyText(int index) {
    // An index outside the table falls back to the first currency.
    if (index < 0 || index >= kCurrencyCount) index = 0;
    return CurrencyTexts()[index].text();
}

const std::array<TenderShare, kTenderShareCount>& TenderShares() {
    static const std::array<TenderShare, kTenderShareCount> shares = [] {
        std::array<TenderShare, kTenderShareCount> s;
        for (int i = 0; i < kTenderShareCount; ++i) {
            const rows::ShareRow& row = rows::kTenderShareRows[i];
            s[i] = TenderShare{ShortText<64>(Cp(row.name)), row.percent};
        }
        return s;
    }();
    return shares;
}

std::string ReadErrorText(const std::filesystem::path& path, const std::string& reason) {
    // The Greek message is followed by the path and, when there is one, the reason in parentheses.
    return "Λάθος, δεν μπορεί να διαβάσει αρχείο: " + PathText(path) + (reason.empty() ? "" : " (" + reason + ")");
}

std::string ReadErrorText(const std::filesystem::path& path, common::ReadFailure failure, std::uintmax_t maxBytes) {
    // Damaged contents and an unreadable file have no reason worth adding.
    const bool refused = failure == common::ReadFailure::NotRegularFile || failure == common::ReadFailure::TooLarge;
    return ReadErrorText(path, refused ? common::ReadFailureText(failure, maxBytes) : std::string());
}

std::string WriteErrorText(const std::filesystem::path& path, const std::string& reason) {
    return "Λάθος, δεν μπορεί να γράψει αρχείο: " + PathText(path) + (reason.empty() ? "" : " (" + reason + ")");
}

// A fresh object starts from the built-in use and κ/μ values; the Load methods replace them later.
RegulationTables::RegulationTables() {
    ResetUseTable();
    ResetKmTable();
}

// Groups run 1..12, so a record of any other group is never placed, and slots after the last
// placed one keep what the table held before. Catalogue groups 2, 1, 3, 1 are placed as 1, 1, 2,
// 3.
void RegulationTables::ResetUseTable() {
    // Group by group, keeping the catalogue's order within a group.
    const UseRows& catalogue = UseCatalogue();
    int placed = 0;
    for (int group = 1; group <= 12 && placed < kUseCount; ++group)
        for (const UseRecord& r : catalogue)
            if (r.Group == group && placed < kUseCount) m_useTable[placed++] = r;
}

void RegulationTables::ResetKmTable() {
    m_kmTable = KmDefaults();
}

// Writes the tag, then every use record in table order. kmFileBytes writes the tag, then κ and μ
// of each pair as float32.
std::string RegulationTables::useFileBytes() const {
    common::ByteWriter out;
    out.bytes(ParamFileTag);
    for (const UseRecord& r : m_useTable) r.write(out);
    return out.take();
}

std::string RegulationTables::kmFileBytes() const {
    common::ByteWriter out;
    out.bytes(ParamFileTag);
    for (const KmPair& p : m_kmTable) {
        out.float32(p.Kappa);
        out.float32(p.Mu);
    }
    return out.take();
}

bool IsParameterValue(double value) {
    // Written so that NaN fails too.
    return value >= 0 && value <= kLargestParameterValue;
}

std::string UseValuesProblem(const UseRecord& r) {
    // SHMTotal is not range-checked. The first value out of range, in this order, is the one
    // reported, with its name and value.
    std::vector<std::pair<std::string, float>> values = {{"ΤΑο", r.TAo}, {"ΣΒν", r.SBn}, {"ΣΑ", r.SA}, {"Σστ", r.Sst}};
    for (int k = 1; k <= kInstallationCount; ++k) values.emplace_back("ΣΗΜ " + std::to_string(k), r.shm(k));
    for (const auto& [name, value] : values)
        if (!IsParameterValue(value)) return OutOfBoundsText(name, value);
    return {};
}

bool RegulationTables::readUseFileBytes(std::string_view bytes, std::string* problem) {
    // A file shorter than a full image fails with no problem text, while longer files are read and
    // their extra bytes ignored. The tag is skipped, not compared.
    if (bytes.size() < kUseFileSize) return false;
    common::ByteReader in(bytes);
    in.skip(ParamFileTag.size());
    UseRows read;
    for (UseRecord& r : read) r.read(in);
    if (in.failed()) return false;
    for (int u = 0; u < kUseCount; ++u) {
        const std::string wrong = UseValuesProblem(read[u]);
        if (wrong.empty()) continue;
        if (problem) *problem = wrong + " (χρήση " + std::to_string(u + 1) + ")";
        return false;
    }
    // The table changes only after every record has passed, so a rejected file leaves it as it
    // was. The number in the message counts uses from 1.
    m_useTable = read;
    return true;
}

bool RegulationTables::readKmFileBytes(std::string_view bytes, std::string* problem) {
    // Follows the use file's steps: size, then κ and μ of every pair, then the range check. A
    // failing pair is reported by its 1-based position.
    if (bytes.size() < kKmFileSize) return false;
    common::ByteReader in(bytes);
    in.skip(ParamFileTag.size());
    KmPairs read;
    for (KmPair& p : read) {
        p.Kappa = in.float32();
        p.Mu = in.float32();
    }
    if (in.failed()) return false;
    for (int i = 0; i < kKmPairCount; ++i) {
        for (const auto& [name, value] : {std::pair{"κ", read[i].Kappa}, std::pair{"μ", read[i].Mu}}) {
            if (IsParameterValue(value)) continue;
            if (problem) *problem = OutOfBoundsText(name, value) + " (ζεύγος " + std::to_string(i + 1) + ")";
            return false;
        }
    }
    m_kmTable = read;
    return true;
}

bool RegulationTables::LoadUseTable(const std::filesystem::path& path, common::MessageSink& sink) {
    // The lambdas adapt the member reads to LoadParameterFile, which passes a string for the
    // problem and resets the table on failure.
    return LoadParameterFile(
        path, sink, [this](std::string_view bytes, std::string& problem) { return readUseFileBytes(bytes, &problem); },
        [this] { ResetUseTable(); });
}

bool RegulationTables::LoadKmTable(const std::filesystem::path& path, common::MessageSink& sink) {
    return LoadParameterFile(
        path, sink, [this](std::string_view bytes, std::string& problem) { return readKmFileBytes(bytes, &problem); },
        [this] { ResetKmTable(); });
}

bool RegulationTables::SaveUseTable(const std::filesystem::path& path, common::MessageSink& sink) const {
    return SaveParameterFile(path, useFileBytes(), sink);
}

bool RegulationTables::SaveKmTable(const std::filesystem::path& path, common::MessageSink& sink) const {
    return SaveParameterFile(path, kmFileBytes(), sink);
}

}  // namespace fees

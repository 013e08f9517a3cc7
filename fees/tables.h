#pragma once
// The regulation's tables: the catalogues of building uses and studies, the κ and μ
// coefficients, the study kinds and stages, the category labels, the τκ choices,
// the currency texts and the parts of the tender documents. Coefficients are held
// as 32-bit floats, the way the records store them.
//
// The constant tables are read-only data. The two tables the user may edit, the
// use table and the κμ table, are working copies owned by one RegulationTables
// object for the whole run; the program hands references to it to whoever needs them.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "common/files.h"
#include "fees/short_text.h"

namespace common {
class ByteReader;
class ByteWriter;
class MessageSink;
}  // namespace common

namespace fees {

inline constexpr int kUseCount = 51;
inline constexpr int kStudyCount = 27;
inline constexpr int kInstallationCount = 20;
inline constexpr int kKmGroupCount = 3;
inline constexpr int kCategoryCount = 5;
inline constexpr int kKmPairCount = kKmGroupCount * kCategoryCount;
inline constexpr int kKindCount = 5;
inline constexpr int kStageCount = 7;
inline constexpr int kTkCount = 21;
inline constexpr int kCurrencyCount = 4;
inline constexpr int kTenderShareCount = 9;

inline constexpr int kArchitecturalStudy = 0;
inline constexpr int kStructuralStudy = 1;
inline constexpr int kFirstInstallationStudy = 7;  // study k + 6 has installation index k

// Record sizes in files.
inline constexpr std::size_t kUseRecordSize = 740;
inline constexpr std::size_t kStudyRecordSize = 84;

// One kind of building use.
struct UseRecord {
    ShortText<120> Name;
    std::uint8_t Group = 0;  // 1..12; orders the use table
    std::array<std::uint8_t, 2> Reserved122{};
    float TAo = 0;                                // ΤΑο, money per m² of floor area
    float SBn = 0;                                // ΣΒν, weighting coefficient
    float SA = 0;                                 // ΣΑ, share of the architectural study
    float Sst = 0;                                // Σστ, share of the structural study
    float SHMTotal = 0;                           // total installation share (a fraction); nothing computes with it
    std::array<float, kInstallationCount> SHM{};  // ΣΗΜ in % for installation index k = 1..20 at [k - 1]
    std::uint8_t ArchCategory = 0;                // category 1..5 the use gives to the architectural study
    std::array<std::uint8_t, 2> Bytes225{};       // 3 and 2 in every row; not read
    ShortText<255> LongName1;                     // first line of the name in the report
    ShortText<255> LongName2;                     // second line (often empty)
    std::uint8_t Reserved739 = 0;

    float shm(int k) const { return k >= 1 && k <= kInstallationCount ? SHM[k - 1] : 0.0f; }

    // The 740-byte image.
    void read(FieldReader& in);
    void write(FieldWriter& out) const;
    void read(common::ByteReader& in);
    void write(common::ByteWriter& out) const;
    friend bool operator==(const UseRecord&, const UseRecord&) = default;
};

// One study.
struct StudyRecord {
    ShortText<64> Name;
    ShortText<5> Article;     // article within chapter ΟΙΚ, such as "1.1"
    std::uint8_t Byte71 = 0;  // 0 for the architectural study, 2 for the others; not read
    std::uint8_t DefaultCategory = 0;
    std::array<std::uint8_t, 3> Reserved73{};
    float Percent = 0;                   // the percentage in a special study's name; not read
    std::uint8_t InstallationIndex = 0;  // 1..20 for installation studies, else 0
    std::uint8_t HeightSurcharge = 0;    // 1: the storey-height surcharge applies
    std::array<std::uint8_t, 2> Reserved82{};

    // A study's category starts as the larger of its default and III.
    int startCategory() const { return DefaultCategory > 3 ? DefaultCategory : 3; }

    // The 84-byte image.
    void read(FieldReader& in);
    void write(FieldWriter& out) const;
    void read(common::ByteReader& in);
    void write(common::ByteWriter& out) const;
    friend bool operator==(const StudyRecord&, const StudyRecord&) = default;
};

struct KmPair {
    float Kappa = 0;  // κ
    float Mu = 0;     // μ
    friend bool operator==(const KmPair&, const KmPair&) = default;
};

// A name and a factor: the study kinds and stages.
struct NamedFactor {
    ShortText<32> Name;
    float Factor = 0;
};

struct TkEntry {
    ShortText<16> Label;  // "2025 τκ=1.435"
    float Value = 0;
};

struct TenderShare {
    ShortText<64> Name;
    float Percent = 0;
};

using UseRows = std::array<UseRecord, kUseCount>;
using StudyRows = std::array<StudyRecord, kStudyCount>;
using KmPairs = std::array<KmPair, kKmPairCount>;

// The pair of category c (1..5) in group g (0 architectural, 1 structural, 2 installations).
inline constexpr int KmPairIndex(int group, int category) {
    return kCategoryCount * group + category - 1;
}
// The κμ group of a study: 0 architectural, 1 structural, 2 installations; -1 for the others.
int KmGroupOfStudy(int study);

// The built-in use catalogue as the regulation lists it, before FillLongNames:
// LongName1 is empty except in the rows with a two-line name.
const UseRows& RawUseCatalogue();
// Every record whose LongName1 is empty gets its Name.
void FillLongNames(UseRows& rows);
// The built-in use catalogue with its long names filled (done once, on first use).
const UseRows& UseCatalogue();
const StudyRows& StudyCatalogue();
const KmPairs& KmDefaults();
const std::array<NamedFactor, kKindCount>& KindTable();
const std::array<NamedFactor, kStageCount>& StageTable();
const std::array<ShortText<3>, kCategoryCount + 1>& CategoryNames();  // indexed by category 0..5
const std::array<TkEntry, kTkCount>& TkTable();
inline constexpr int kLatestTkEntry = kTkCount - 1;
const std::array<ShortText<5>, kCurrencyCount>& CurrencyTexts();
// The currency text of a currency index; an index outside 0..3 selects entry 0.
std::string CurrencyText(int index);
const std::array<TenderShare, kTenderShareCount>& TenderShares();

// The 9 bytes that open every parameter file and project file: the byte 8, then "V2007000".
inline constexpr std::string_view ParamFileTag{"\x08V2007000", 9};

inline constexpr std::size_t kUseFileSize = 9 + kUseCount * kUseRecordSize;  // 37749
inline constexpr std::size_t kKmFileSize = 9 + kKmPairCount * 8;             // 129

// The working copies of the two editable tables, and their parameter files.
class RegulationTables {
public:
    // Both working copies hold the built-in values.
    RegulationTables();

    UseRows& UseTable() { return m_useTable; }
    const UseRows& UseTable() const { return m_useTable; }
    KmPairs& KmTable() { return m_kmTable; }
    const KmPairs& KmTable() const { return m_kmTable; }
    const KmPair& km(int group, int category) const { return m_kmTable[KmPairIndex(group, category)]; }

    // UseTable := the catalogue in Group order.
    void ResetUseTable();
    // KmTable := KmDefaults.
    void ResetKmTable();

    // True when the file was read. Missing file: false, silently, and nothing changes.
    // A file that cannot be read (short, unreadable, a value out of bounds): the read message, the built-in
    // values, and the file moved aside as "<name>.bad" (the user's customised values
    // may still be in it); the next save writes a fresh file. The tag is not checked.
    bool LoadUseTable(const std::filesystem::path& path, common::MessageSink& sink);
    bool LoadKmTable(const std::filesystem::path& path, common::MessageSink& sink);
    // An empty path does nothing. The file is replaced in one step; on failure the
    // write message, the previous file untouched and the tables as they are.
    bool SaveUseTable(const std::filesystem::path& path, common::MessageSink& sink) const;
    bool SaveKmTable(const std::filesystem::path& path, common::MessageSink& sink) const;

    // The file images.
    std::string useFileBytes() const;
    std::string kmFileBytes() const;
    // Takes a file image (the tag is not checked); false, and the table unchanged,
    // when it is too short or holds a value the parameter dialogs would not take
    // (IsParameterValue), which problem then names (Greek, UTF-8). Touches no file.
    bool readUseFileBytes(std::string_view bytes, std::string* problem = nullptr);
    bool readKmFileBytes(std::string_view bytes, std::string* problem = nullptr);

private:
    UseRows m_useTable;
    KmPairs m_kmTable;
};

// The values the parameter dialogs take and a parameter file may hold (κ, μ, ΣΒν,
// ΣΑ, Σστ, ΣΗΜ, ΤΑο): a number from 0 to kLargestParameterValue. The regulation's
// own are a few tens at most; a negative, endless or huge one would only make
// fees that are no fees.
inline constexpr double kLargestParameterValue = 10000;
bool IsParameterValue(double value);
// The first value of the use row a parameter file may not hold ("τιμή εκτός ορίων
// 0..10000: ΣΒν = -1"); empty when it may hold them all.
std::string UseValuesProblem(const UseRecord& r);

// A parameter file is a few kilobytes: a larger file is no parameter file and is not read.
inline constexpr std::uintmax_t kMaxParameterFileBytes = 1024u * 1024u;

// "Λάθος, δεν μπορεί να διαβάσει αρχείο: %s" / "... να γράψει ..." with the path (UTF-8);
// a reason, when given, follows in parentheses.
std::string ReadErrorText(const std::filesystem::path& path, const std::string& reason = {});
// The read message of a file that ReadFileWithin refused or whose bytes were no good.
std::string ReadErrorText(const std::filesystem::path& path, common::ReadFailure failure, std::uintmax_t maxBytes);
// The write message, with the reason (WriteFileAtomically's error text) when there is one.
std::string WriteErrorText(const std::filesystem::path& path, const std::string& reason = {});

}  // namespace fees

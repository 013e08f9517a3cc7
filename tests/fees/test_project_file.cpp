/*
 * Checks the project file that SaveToFile writes and LoadFromFile reads, mostly through their
 * in-memory forms fileBytes and readFileBytes. The layout is fixed: a 105-byte header holding the
 * tag, the building count, Tk and two spare arrays of eleven int32 values, then one 195 512-byte
 * block per counted building, then the nine name texts in 101-byte fields, so header and names
 * together make 1 014 bytes. The tests pin sizes and offsets and show that reserved bytes and the
 * bytes after each text survive a round trip. They also cover how flags and indices are
 * normalised, what message each damaged file or bad path gives, and that reading never writes to
 * the file.
 */
#include <gtest/gtest.h>

#include <random>

#include "common/byte_io.h"
#include "common/cp1253.h"
#include "common/message_sink.h"
#include "fees/project0.h"
#include "tests/temp_folder.h"

using common::Cp;
using namespace fees;

namespace {

// 9 + 4 + 4 + 44 + 44 = 105 bytes; each 44-byte array holds eleven int32 values, as SpareInts2[10]
// at offset 9 + 4 + 4 + 44 + 40 shows below.
constexpr std::size_t kHeader = 9 + 4 + 4 + 44 + 44;  // tag, count, τκ, two spare arrays
// The seven options are stored as int32 values, 7 × 4 = 28 bytes, before the uses.
constexpr std::size_t kUsesAt = 28;                   // in a building block
// 51 use entries of 748 bytes each: a 740-byte record, a selected byte, three reserved bytes and a
// float area.
constexpr std::size_t kStudiesAt = kUsesAt + 51 * 748;
// 27 study entries of 112 bytes come next, then 51 × 27 per-use study entries; 28 + 38 148 + 3 024
// + 154 224 = 195 424, and the last 88 bytes of the 195 512-byte block end with SpareInts2[10].
constexpr std::size_t kUseStudiesAt = kStudiesAt + 27 * 112;

// Reads through ByteReader so that the byte order matches the one the project writes.
std::int32_t Int32At(const std::string& bytes, std::size_t offset) {
    common::ByteReader in(bytes);
    in.skip(offset);
    return in.int32();
}

// Overwrites four bytes in place without changing the string's size, so offset + 4 must lie within
// it.
void PutInt32(std::string& bytes, std::size_t offset, std::int32_t value) {
    common::ByteWriter w;
    w.int32(value);
    bytes.replace(offset, 4, w.data());
}

// One building as the editor leaves it: two uses, three studies, one narrowed coverage.
void FillSample(TkvrPROJECT0& project) {
    // Cleared first so that the fixture's project holds only this building.
    project.Clear();
    const int b = project.AddBuilding();
    // AddBuilding leaves the count at the new index, 0; without setting it to 1, no building would
    // be written.
    project.BuildingCount = 1;
    project.SetBuildingOptions(b, BuildingOptions{1, 3, 2, true, false, true, false});
    project.SetUse(b, 0, true, "120.5");
    project.SetUse(b, 16, true, "300");
    // Category 0 covers every use with each of the three studies.
    for (int s : {0, 1, 13}) project.SetStudy(b, s, true, 0);
    // The reset gives the architectural study 4 from uses 0 and 16 and gives study 13 its 4; study
    // 1 is then set to 2.
    project.ResetCategories(b);
    project.SetStudy(b, 1, true, 2);
    // Only use 16 loses study 13; use 0 keeps it, as the round trip checks.
    project.SetUseStudy(b, 16, false, 13);
    project.Tk = 1.218f;
    project.Title.set("Title");
    project.EuroIndex = 3;
    project.ReportLines = {"line"};
    for (int i = 0; i < 9; ++i) project.NameTexts[i].set(Cp("Όνομα ") + std::to_string(i + 1));
}

struct ProjectFile : testing::Test {
    RegulationTables tables;
    TkvrPROJECT0 project{tables};
    TempFolder dir;
    // Collects what the load and save calls report, so that a test can check for no message or for
    // exactly one.
    common::CollectingSink sink;
};

}  // namespace

TEST_F(ProjectFile, OneBuildingRoundTrip) {
    FillSample(project);
    const auto path = dir / "one.OIKKvrData";
    ASSERT_TRUE(project.SaveToFile(path, sink));
    const std::string bytes = TempFolder::Read(path);
    // The 1 014 fixed bytes plus one 195 512-byte building.
    EXPECT_EQ(bytes.size(), 196526u);
    EXPECT_EQ(bytes.substr(0, 9), std::string("\x08V2007000"));
    EXPECT_EQ(Int32At(bytes, 9), 1);

    TkvrPROJECT0 loaded(tables);
    ASSERT_TRUE(loaded.LoadFromFile(path, sink));
    EXPECT_TRUE(sink.messages().empty());
    ASSERT_EQ(loaded.BuildingCount, 1);
    ASSERT_EQ(loaded.buildingRecordCount(), 1);
    EXPECT_EQ(loaded.Tk, 1.218f);
    BuildingOptions options;
    ASSERT_TRUE(loaded.GetBuildingOptions(0, options));
    EXPECT_EQ(options, (BuildingOptions{1, 3, 2, true, false, true, false}));
    float area = 0;
    std::string name;
    EXPECT_TRUE(loaded.GetUse(0, 0, area, name));
    EXPECT_EQ(area, 120.5f);
    EXPECT_TRUE(loaded.GetUse(0, 16, area, name));
    EXPECT_EQ(area, 300.0f);
    EXPECT_FALSE(loaded.GetUse(0, 1, area, name));
    EXPECT_EQ(loaded.GetCategory(0, 0), 4);
    EXPECT_EQ(loaded.GetCategory(0, 1), 2);
    EXPECT_EQ(loaded.GetCategory(0, 13), 4);
    EXPECT_TRUE(loaded.UseHasStudy(0, 0, 13));
    EXPECT_FALSE(loaded.UseHasStudy(0, 16, 13));
    EXPECT_TRUE(loaded.UseHasStudy(0, 16, 1));
    EXPECT_EQ(loaded.NameTexts, project.NameTexts);
    // Not in the file.
    EXPECT_TRUE(loaded.Title.empty());
    EXPECT_EQ(loaded.EuroIndex, 0);
    EXPECT_TRUE(loaded.ReportLines.empty());
    // The loaded project, written again, matches the file byte for byte, so every field the file
    // holds is read back.
    EXPECT_EQ(loaded.fileBytes(), bytes);
}

TEST_F(ProjectFile, OnlyTheCountedBuildingsAreWritten) {
    project.Clear();
    for (int i = 0; i < 3; ++i) project.AddBuilding();
    // Three records exist but the count says two, so the third record and its selected use 6 are
    // not written.
    project.BuildingCount = 2;
    project.SetUse(1, 5, true, "10");
    project.SetUse(2, 6, true, "20");
    const std::string bytes = project.fileBytes();
    EXPECT_EQ(bytes.size(), 1014u + 2 * 195512u);
    EXPECT_EQ(Int32At(bytes, 9), 2);

    TkvrPROJECT0 loaded(tables);
    ASSERT_TRUE(loaded.readFileBytes(bytes));
    // The read keeps the two written records and sets the count to match them.
    EXPECT_EQ(loaded.buildingRecordCount(), 2);
    EXPECT_EQ(loaded.BuildingCount, 2);
    EXPECT_TRUE(loaded.Buildings[1]->Uses[5].Selected);

    // A count above the records writes the records there are.
    project.BuildingCount = 7;
    EXPECT_EQ(Int32At(project.fileBytes(), 9), 3);
    project.BuildingCount = -4;
    // A negative count writes no building, only the 1 014 fixed bytes.
    EXPECT_EQ(project.fileBytes().size(), 1014u);
}

TEST_F(ProjectFile, BuildingBlockLayout) {
    FillSample(project);
    std::string bytes = project.fileBytes();
    // The first building's block starts right after the 105-byte header.
    const std::size_t block = kHeader;
    struct Field {
        const char* what;
        std::size_t offset;
        std::int32_t value;
    };
    // Booleans are written as 0 or 1 in int32 fields, in the order of FillSample's options.
    const Field fields[] = {{"kind", block, 1},
                            {"stage", block + 4, 3},
                            {"applications", block + 8, 2},
                            {"antiseismic", block + 12, 1},
                            {"tall storeys", block + 16, 0},
                            {"safety plan", block + 20, 1},
                            {"tender docs", block + 24, 0}};
    for (const Field& f : fields) EXPECT_EQ(Int32At(bytes, f.offset), f.value) << f.what;
    // Use 16: selected byte after the 740-byte record, then the area as a float.
    EXPECT_EQ(bytes[block + kUsesAt + 16 * 748 + 740], 1);
    common::ByteReader area(bytes);
    area.skip(block + kUsesAt + 16 * 748 + 744);
    EXPECT_EQ(area.float32(), 300.0f);
    // Study 1: selected, category.
    EXPECT_EQ(bytes[block + kStudiesAt + 1 * 112 + 84], 1);
    EXPECT_EQ(bytes[block + kStudiesAt + 1 * 112 + 85], 2);
    // Use 16 is not covered by study 13; use 15 is.
    EXPECT_EQ(bytes[block + kUseStudiesAt + (16 * 27 + 13) * 112 + 84], 0);
    EXPECT_EQ(bytes[block + kUseStudiesAt + (15 * 27 + 13) * 112 + 84], 1);
    // The names close the file.
    EXPECT_EQ(bytes.substr(bytes.size() - 101, 101), project.NameTexts[8].field());
}

TEST_F(ProjectFile, ReservedBytesAndTextTailsAreCarriedThrough) {
    FillSample(project);
    std::string bytes = project.fileBytes();
    // 17 = 9 + 4 + 4, the first spare int32 of the header.
    PutInt32(bytes, 17, 11);                                   // project SpareInts1[0]
    PutInt32(bytes, 9 + 4 + 4 + 44 + 40, -5);                  // project SpareInts2[10]
    bytes[kHeader + kUsesAt + 3 * 748 + 741] = '\x42';         // UseEntry reserved
    bytes[kHeader + kUsesAt + 3 * 748 + 122] = '\x17';         // UseRecord reserved
    bytes[kHeader + kStudiesAt + 5 * 112 + 86] = '\x33';       // StudyEntry reserved
    bytes[kHeader + kUseStudiesAt + 100 * 112 + 75] = '\x44';  // StudyRecord reserved
    bytes[kHeader + kUseStudiesAt + 100 * 112 + 60] = 'q';     // after the study name's text
    // The last four bytes of the first building block.
    PutInt32(bytes, kHeader + 195512 - 4, 99);                 // building SpareInts2[10]
    bytes[bytes.size() - 1] = 'z';                             // after the last name's text
    TkvrPROJECT0 loaded(tables);
    ASSERT_TRUE(loaded.readFileBytes(bytes));
    EXPECT_EQ(loaded.SpareInts1[0], 11);
    EXPECT_EQ(loaded.Buildings[0]->SpareInts2[10], 99);
    // Every altered byte comes back unchanged, so reading keeps reserved bytes and the bytes after
    // a text instead of clearing them.
    EXPECT_EQ(loaded.fileBytes(), bytes);
}

TEST_F(ProjectFile, FlagsAndIndicesAsTheFileGivesThem) {
    struct Case {
        std::size_t offset;  // in the building block
        std::int32_t stored;
        std::int32_t rewritten;
    };
    // A flag is on exactly when it is 1; kind and stage keep their low byte.
    const Case cases[] = {{12, 1, 1}, {12, 2, 0}, {12, -1, 0}, {16, 1, 1}, {0, 0x104, 4}, {4, -1, 255}, {8, -7, -7}};
    FillSample(project);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset << ":" << c.stored);
        std::string bytes = project.fileBytes();
        // The stored int32 is read and written again, and the rewritten value is compared: 2 and
        // -1 as a flag become 0, kind 0x104 keeps its low byte 4, stage -1 becomes 255, and the
        // application count -7 stays as stored.
        PutInt32(bytes, kHeader + c.offset, c.stored);
        TkvrPROJECT0 loaded(tables);
        ASSERT_TRUE(loaded.readFileBytes(bytes));
        EXPECT_EQ(Int32At(loaded.fileBytes(), kHeader + c.offset), c.rewritten);
    }
}

TEST_F(ProjectFile, CutAndCorruptedFiles) {
    FillSample(project);
    project.AddBuilding();
    project.BuildingCount = 2;
    const std::string good = project.fileBytes();
    struct Case {
        const char* what;
        std::string bytes;
        bool loads;
        int buildings;
        std::string reason;  // why it does not read
    };
    // Cuts good to size bytes and writes n as the building count, which needs size to be at least
    // 13.
    auto withCount = [&](std::int32_t n, std::size_t size) {
        std::string b = good.substr(0, size);
        PutInt32(b, 9, n);
        return b;
    };
    // Two buildings make 1 014 + 2 x 195 512 = 392 038 bytes; the header alone 1 014.
    const std::string shorter = "είναι μικρότερο από αρχείο έργου: ";
    const std::string notProject = "δεν είναι αρχείο έργου";
    // Each message gives the bytes present and the bytes the count needs: 1 105 = 105 + 1 000, 195
    // 624 = 105 + 195 512 + 7 and 587 550 = 1 014 + 3 × 195 512. A tag alone gives no count and is
    // measured against 1 014, and a negative count needs no building, so 155 bytes fall short of 1
    // 014. A huge count gives the message for a file that is not a project file.
    const Case cases[] = {
        {"whole file", good, true, 2, ""},
        {"empty", "", false, 0, "το αρχείο είναι κενό"},
        {"tag only", good.substr(0, 9), false, 0, shorter + "9 από 1 014 byte"},
        {"cut in the header", good.substr(0, 50), false, 0, shorter + "50 από 392 038 byte"},
        {"cut in the first building", good.substr(0, kHeader + 1000), false, 0, shorter + "1 105 από 392 038 byte"},
        {"cut in the second building", good.substr(0, kHeader + 195512 + 7), false, 0,
         shorter + "195 624 από 392 038 byte"},
        {"one byte short in the names", good.substr(0, good.size() - 1), false, 0,
         shorter + "392 037 από 392 038 byte"},
        {"count above the data", withCount(3, good.size()), false, 0, shorter + "392 038 από 587 550 byte"},
        {"huge count", withCount(0x7FFFFFFF, good.size()), false, 0, notProject},
        {"negative count, names follow", withCount(-1, good.size()).erase(kHeader, 2 * 195512), true, 0, ""},
        {"negative count, no names", withCount(-100, kHeader + 50), false, 0, shorter + "155 από 1 014 byte"},
        {"count 0", withCount(0, good.size()).erase(kHeader, 2 * 195512), true, 0, ""},
        {"count 1 of 2 with trailing bytes", withCount(1, good.size()), true, 1, ""},
        {"another kind of file", "%PDF-1.4\n" + std::string(2000, 'x'), false, 0, notProject},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto path = dir / "p.OIKKvrData";
        TempFolder::Write(path, c.bytes);
        TkvrPROJECT0 loaded(tables);
        // A record is added before loading so that each failure can be seen to drop it: a failed
        // load leaves no buildings.
        loaded.AddBuilding();
        common::CollectingSink messages;
        // The single error message names the path and then gives the reason in parentheses.
        EXPECT_EQ(loaded.LoadFromFile(path, messages), c.loads);
        EXPECT_EQ(loaded.buildingRecordCount(), c.buildings);
        EXPECT_EQ(loaded.BuildingCount, c.buildings);
        if (c.loads) {
            EXPECT_TRUE(messages.messages().empty());
        } else {
            ASSERT_EQ(messages.messages().size(), 1u);
            EXPECT_EQ(messages.messages()[0].kind, common::MessageKind::Error);
            EXPECT_EQ(messages.messages()[0].text,
                      "Λάθος, δεν μπορεί να διαβάσει αρχείο: " + path.string() + " (" + c.reason + ")");
        }
        EXPECT_EQ(TempFolder::Read(path), c.bytes);  // reading never touches the file
    }
}

TEST_F(ProjectFile, LoadingAMissingFileCreatesIt) {
    FillSample(project);
    const auto path = dir / "new.OIKKvrData";
    // The missing file is written from the current project, and the load succeeds and keeps that
    // project.
    ASSERT_TRUE(project.LoadFromFile(path, sink));
    EXPECT_TRUE(sink.messages().empty());
    // 196 526 bytes, the size of a file with one building.
    EXPECT_EQ(std::filesystem::file_size(path), 196526u);
    EXPECT_EQ(project.BuildingCount, 1);
    EXPECT_TRUE(project.UseHasStudy(0, 0, 13));
}

TEST_F(ProjectFile, UnreadablePathsGiveTheReadMessage) {
    std::filesystem::create_directory(dir / "folder.OIKKvrData");
    project.AddBuilding();
    // A folder with the project extension cannot be read: the load fails with the read message and
    // drops the building added above.
    EXPECT_FALSE(project.LoadFromFile(dir / "folder.OIKKvrData", sink));
    EXPECT_EQ(project.buildingRecordCount(), 0);
    ASSERT_EQ(sink.messages().size(), 1u);
    EXPECT_NE(sink.messages()[0].text.find("δεν μπορεί να διαβάσει"), std::string::npos);
    EXPECT_FALSE(project.LoadFromFile({}, sink));
}

TEST_F(ProjectFile, AFailedSaveKeepsThePreviousFile) {
    FillSample(project);
    const auto path = dir / "p.OIKKvrData";
    ASSERT_TRUE(project.SaveToFile(path, sink));
    const std::string previous = TempFolder::Read(path);

    // An empty path fails without reporting any message.
    EXPECT_FALSE(project.SaveToFile({}, sink));
    EXPECT_TRUE(sink.messages().empty());

    struct Case {
        const char* what;
        std::filesystem::path target;
        std::string reason;
    };
    // in-the-way is made a folder with a child, so the second case tries to save onto a folder.
    std::filesystem::create_directories(dir / "in-the-way" / "x");
    const Case cases[] = {{"missing folder", dir / "missing" / "p.OIKKvrData", " (ο φάκελός του δεν υπάρχει)"},
                          {"a folder in the way", dir / "in-the-way", " (είναι φάκελος)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        common::CollectingSink messages;
        EXPECT_FALSE(project.SaveToFile(c.target, messages));
        ASSERT_EQ(messages.messages().size(), 1u);
        EXPECT_EQ(messages.messages()[0].text, "Λάθος, δεν μπορεί να γράψει αρχείο: " + c.target.string() + c.reason);
    }
    // The earlier file is unchanged after both failed saves.
    EXPECT_EQ(TempFolder::Read(path), previous);
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);
}

// Random damage to a valid file: reading never crashes, never keeps part of a
// building or more buildings than the bytes hold, and what loads writes itself
// back the same way every time.
TEST_F(ProjectFile, RandomMutationsOfAValidFile) {
    FillSample(project);
    project.AddBuilding();
    project.BuildingCount = 2;
    const std::string good = project.fileBytes();
    // A fixed seed makes every round repeatable, and SCOPED_TRACE names the round that fails.
    std::mt19937 random(20170720);
    // Returns a value in [0, n - 1]; n must be above 0, which the non-empty check in the edit loop
    // ensures for the calls that use the size.
    auto below = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
    TkvrPROJECT0 loaded(tables);
    TkvrPROJECT0 second(tables);
    std::string bytes;
    int loadedCount = 0;
    for (int round = 0; round < 10000; ++round) {
        bytes.assign(good);
        const int edits = 1 + static_cast<int>(below(4));
        for (int e = 0; e < edits && !bytes.empty(); ++e) {
            // Seven kinds of edit: overwrite a byte, cut the end, erase a span, insert a run,
            // write a random count, write a count from -1 to 3, or append a run.
            switch (below(7)) {
                case 0:
                    bytes[below(bytes.size())] = static_cast<char>(below(256));
                    break;
                case 1:
                    bytes.resize(below(bytes.size()));
                    break;
                case 2:
                    bytes.erase(below(bytes.size()), 1 + below(300000));
                    break;
                case 3:
                    bytes.insert(below(bytes.size()), std::string(1 + below(64), static_cast<char>(below(256))));
                    break;
                case 4:
                    // Writing the count needs the four bytes at offset 9, hence at least 13 bytes.
                    if (bytes.size() >= 13) PutInt32(bytes, 9, static_cast<std::int32_t>(random()));
                    break;
                case 5:
                    // below(5) - 1 gives counts from -1 to 3, so negative, zero and small counts
                    // occur as well as random ones.
                    if (bytes.size() >= 13) PutInt32(bytes, 9, static_cast<std::int32_t>(below(5)) - 1);
                    break;
                default:
                    bytes.append(below(2000), static_cast<char>(below(256)));
                    break;
            }
        }
        SCOPED_TRACE(round);
        const bool ok = loaded.readFileBytes(bytes);
        // After every read, whether it succeeds or fails, the count equals the number of records.
        ASSERT_EQ(loaded.BuildingCount, loaded.buildingRecordCount());
        if (!ok) {
            ASSERT_EQ(loaded.buildingRecordCount(), 0);
            continue;
        }
        ++loadedCount;
        // Each loaded building has its full 195 512 bytes in the input, besides the fixed 1 014.
        ASSERT_LE(kProjectFileFixedSize + 195512 * static_cast<std::size_t>(loaded.BuildingCount), bytes.size());
        // Writing back is the slow part under the sanitizers: every eighth loaded file is enough.
        if (loadedCount % 8 != 0) continue;
        const std::string again = loaded.fileBytes();
        // Writing back gives exactly the fixed part plus one block per building, and reading that
        // output and writing it again gives the same bytes.
        ASSERT_EQ(again.size(), kProjectFileFixedSize + 195512 * static_cast<std::size_t>(loaded.BuildingCount));
        ASSERT_TRUE(second.readFileBytes(again));
        ASSERT_EQ(second.fileBytes(), again);
    }
    // Both outcomes occur; otherwise the mutations would not test much.
    EXPECT_GT(loadedCount, 100);
    EXPECT_LT(loadedCount, 9900);
}

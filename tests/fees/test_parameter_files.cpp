/*
 * Checks how RegulationTables reads and writes its two parameter files, the use table and the κ-μ
 * table. Each test takes the image from useFileBytes or kmFileBytes, edits it at fixed byte
 * offsets, writes it into a TempFolder, and calls a load or save with a CollectingSink whose
 * messages it then checks. A missing file is silent. A short or out-of-range file resets only that
 * table to its built-in values and is renamed aside with .bad, then .bad1. A save writes the exact
 * image or reports why it could not.
 */
#include <gtest/gtest.h>

#include <limits>

#include "common/byte_io.h"
#include "common/cp1253.h"
#include "common/message_sink.h"
#include "fees/tables.h"
#include "tests/temp_folder.h"

using namespace fees;

namespace {

// Reads the 32-bit float at a byte offset of a file image through common::ByteReader, so a check
// can target a single field.
float FloatAt(const std::string& bytes, std::size_t offset) {
    common::ByteReader in(bytes);
    in.skip(offset);
    return in.float32();
}

}  // namespace

// A missing file is not an error: the load returns false with no message, both tables keep
// UseCatalogue and KmDefaults, and the folder stays empty, so loading writes no default file.
TEST(ParameterFiles, MissingFilesKeepTheBuiltInValuesAndCreateNothing) {
    TempFolder dir;
    RegulationTables tables;
    common::CollectingSink sink;
    EXPECT_FALSE(tables.LoadUseTable(dir / "korvane.SET", sink));
    EXPECT_FALSE(tables.LoadKmTable(dir / "korvane.KMD", sink));
    EXPECT_TRUE(sink.messages().empty());
    EXPECT_EQ(tables.UseTable(), UseCatalogue());
    EXPECT_EQ(tables.KmTable(), KmDefaults());
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(ParameterFiles, LayoutOfBothFiles) {
    const RegulationTables tables;
    const std::string set = tables.useFileBytes();
    // 37749 = 9 + 51 × 740, the nine-byte tag followed by 51 use records of 740 bytes each.
    ASSERT_EQ(set.size(), 37749u);
    EXPECT_EQ(set.substr(0, 9), std::string("\x08V2007000"));
    // The first record opens with its name: a length byte, the cp1253 text, zeros up to 120.
    const std::string name = common::Cp("ΚΤΙΡΙΑ ΚΑΤΟΙΚΙΩΝ (ΜΕΣΗΣ ΚΑΤΗΓΟΡΙΑΣ)");
    // The name field takes 121 bytes: a length byte, then 120 for text and padding, so it ends at
    // record offset 120.
    EXPECT_EQ(set.substr(9, 121), static_cast<char>(name.size()) + name + std::string(120 - name.size(), '\0'));
    EXPECT_EQ(FloatAt(set, 9 + 740 * 50 + 140), 0.3f);  // row 51, total installation share

    const std::string kmd = tables.kmFileBytes();
    // 129 = 9 + 15 × 8: after the tag come 15 float pairs, κ at 9 + 8i and μ four bytes after it.
    ASSERT_EQ(kmd.size(), 129u);
    EXPECT_EQ(kmd.substr(0, 9), std::string("\x08V2007000"));
    struct Pair {
        int index;
        float kappa, mu;
    };
    for (const Pair& p : {Pair{0, 0.8f, 29.0f}, {5, 2.0f, 26.0f}, {13, 2.5f, 45.0f}}) {
        EXPECT_EQ(FloatAt(kmd, 9 + 8 * p.index), p.kappa) << p.index;
        EXPECT_EQ(FloatAt(kmd, 13 + 8 * p.index), p.mu) << p.index;
    }
}

TEST(ParameterFiles, SaveAndLoadReproduceEveryByte) {
    TempFolder dir;
    RegulationTables edited;
    // Reserved bytes and a second name are edited too, so a save that dropped or zeroed any bytes
    // would fail the comparisons below.
    edited.UseTable()[4].SBn = 1.25f;
    edited.UseTable()[4].Reserved122 = {0xAB, 0xCD};
    edited.UseTable()[4].Reserved739 = 0x7F;
    edited.UseTable()[9].SHM[19] = 33.5f;
    edited.UseTable()[50].LongName2.set("second");
    edited.KmTable()[14] = {2.75f, 47.0f};
    common::CollectingSink sink;
    ASSERT_TRUE(edited.SaveUseTable(dir / "k.SET", sink));
    ASSERT_TRUE(edited.SaveKmTable(dir / "k.KMD", sink));
    EXPECT_EQ(TempFolder::Read(dir / "k.SET"), edited.useFileBytes());
    EXPECT_EQ(TempFolder::Read(dir / "k.KMD"), edited.kmFileBytes());

    // A field image whose bytes after the text are not zero comes back as it was.
    std::string set = edited.useFileBytes();
    // Record offset 120 is the name field's last padding byte.
    set[9 + 740 * 2 + 120] = 'Z';
    TempFolder::Write(dir / "k.SET", set);

    RegulationTables loaded;
    EXPECT_TRUE(loaded.LoadUseTable(dir / "k.SET", sink));
    EXPECT_TRUE(loaded.LoadKmTable(dir / "k.KMD", sink));
    EXPECT_TRUE(sink.messages().empty());
    // Comparing the whole image rather than parsed values shows the loader keeps each field's raw
    // bytes.
    EXPECT_EQ(loaded.useFileBytes(), set);
    EXPECT_EQ(loaded.KmTable(), edited.KmTable());
    EXPECT_EQ(loaded.UseTable()[4].SBn, 1.25f);
}

TEST(ParameterFiles, UnreadableFilesAreMovedAsideNotDeleted) {
    const RegulationTables builtIn;
    struct Case {
        const char* name;
        std::string bytes;
        bool isUseFile;
    };
    // Each case is one byte short of full size, empty, or the tag alone, so the size check alone
    // rejects it.
    const Case cases[] = {
        {"short.SET", builtIn.useFileBytes().substr(0, 37748), true},
        {"empty.SET", "", true},
        {"short.KMD", builtIn.kmFileBytes().substr(0, 128), false},
        {"tagonly.KMD", std::string(ParamFileTag), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        const auto path = dir / c.name;
        TempFolder::Write(path, c.bytes);
        RegulationTables tables;
        tables.UseTable()[0].SBn = 9.0f;  // what was there before is overwritten by the built-in values
        tables.KmTable()[0].Kappa = 9.0f;
        common::CollectingSink sink;
        EXPECT_FALSE(c.isUseFile ? tables.LoadUseTable(path, sink) : tables.LoadKmTable(path, sink));
        ASSERT_EQ(sink.messages().size(), 1u);
        EXPECT_EQ(sink.messages()[0].kind, common::MessageKind::Error);
        EXPECT_EQ(sink.messages()[0].text, "Λάθος, δεν μπορεί να διαβάσει αρχείο: " + path.string());
        // Only the table whose file failed is reset; the 9.0 set in the other table survives.
        if (c.isUseFile) {
            EXPECT_EQ(tables.UseTable(), UseCatalogue());
            EXPECT_EQ(tables.KmTable()[0].Kappa, 9.0f);
        } else {
            EXPECT_EQ(tables.KmTable(), KmDefaults());
            EXPECT_EQ(tables.UseTable()[0].SBn, 9.0f);
        }
        // The damaged file is kept beside, under another name; the next save writes a fresh one.
        EXPECT_FALSE(std::filesystem::exists(path));
        auto bad = path;
        bad += ".bad";
        EXPECT_EQ(TempFolder::Read(bad), c.bytes);
        // With the original name freed by the rename, the save creates a full-size file there.
        ASSERT_TRUE(c.isUseFile ? tables.SaveUseTable(path, sink) : tables.SaveKmTable(path, sink));
        EXPECT_EQ(std::filesystem::file_size(path), c.isUseFile ? 37749u : 129u);

        // A second damaged file does not replace the first one kept aside.
        TempFolder::Write(path, "x");
        EXPECT_FALSE(c.isUseFile ? tables.LoadUseTable(path, sink) : tables.LoadKmTable(path, sink));
        EXPECT_EQ(TempFolder::Read(bad), c.bytes);
        auto bad1 = path;
        bad1 += ".bad1";
        // The second damaged file takes .bad1 because .bad is already taken.
        EXPECT_EQ(TempFolder::Read(bad1), "x");
    }
}

// A file of the right size whose values the parameter dialogs would not take is
// damaged like a short one: the message names the value, the built-in values
// hold, the file is kept aside. The values nothing computes with are not checked.
TEST(ParameterFiles, ValuesOutsideTheDialogsBoundsMakeTheFileDamaged) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    // Each use record starts at 9 + 740 × index. Within it the checked floats sit at 124, 128, 132
    // and 136 and the twenty ΣΗΜ values at 144 + 4i, while offset 140 is not checked.
    constexpr std::size_t kUse3 = 9 + 740 * 2;  // the third use's record
    struct Case {
        const char* what;
        bool isUseFile;
        std::size_t offset;
        float value;
        const char* reason;  // empty: the file is read
    };
    // The bound is 0..10000 inclusive, so 0 and 10000 load while 10000.5, negatives, NaN and
    // infinity do not. Pairs and uses are counted from 1 in the message, so offset 9 + 8 × 3 + 4
    // is μ of pair 4.
    const Case cases[] = {
        {"negative κ", false, 9, -0.5f, "τιμή εκτός ορίων 0..10000: κ = -0.5 (ζεύγος 1)"},
        {"negative μ", false, 9 + 8 * 3 + 4, -29.0f, "τιμή εκτός ορίων 0..10000: μ = -29 (ζεύγος 4)"},
        {"NaN κ", false, 9 + 8 * 14, nan, "τιμή εκτός ορίων 0..10000: κ = nan (ζεύγος 15)"},
        {"infinite μ", false, 9 + 4, infinity, "τιμή εκτός ορίων 0..10000: μ = inf (ζεύγος 1)"},
        {"3e38 κ", false, 9 + 8, 3e38f, "τιμή εκτός ορίων 0..10000: κ = 3e+38 (ζεύγος 2)"},
        {"μ just above the bound", false, 9 + 4, 10000.5f, "τιμή εκτός ορίων 0..10000: μ = 10000.5 (ζεύγος 1)"},
        {"μ at the bound", false, 9 + 4, 10000.0f, ""},
        {"zero κ", false, 9, 0.0f, ""},
        {"ΤΑο", true, kUse3 + 124, -9.75f, "τιμή εκτός ορίων 0..10000: ΤΑο = -9.75 (χρήση 3)"},
        {"ΣΒν", true, kUse3 + 128, -1.0f, "τιμή εκτός ορίων 0..10000: ΣΒν = -1 (χρήση 3)"},
        {"ΣΑ", true, kUse3 + 132, nan, "τιμή εκτός ορίων 0..10000: ΣΑ = nan (χρήση 3)"},
        {"Σστ", true, kUse3 + 136, infinity, "τιμή εκτός ορίων 0..10000: Σστ = inf (χρήση 3)"},
        {"last ΣΗΜ of the last use", true, 9 + 740 * 50 + 144 + 4 * 19, 3e38f,
         "τιμή εκτός ορίων 0..10000: ΣΗΜ 20 = 3e+38 (χρήση 51)"},
        {"total installation share", true, kUse3 + 140, nan, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        const auto path = dir / (c.isUseFile ? "korvane.SET" : "korvane.KMD");
        const RegulationTables builtIn;
        std::string bytes = c.isUseFile ? builtIn.useFileBytes() : builtIn.kmFileBytes();
        common::ByteWriter value;
        value.float32(c.value);
        // The rest of the built-in image is valid, so the one replaced float alone decides whether
        // the file loads.
        bytes.replace(c.offset, 4, value.take());
        TempFolder::Write(path, bytes);

        RegulationTables tables;
        tables.UseTable()[0].SBn = 9.0f;
        tables.KmTable()[0].Kappa = 9.0f;
        common::CollectingSink sink;
        const bool read = c.isUseFile ? tables.LoadUseTable(path, sink) : tables.LoadKmTable(path, sink);
        if (std::string(c.reason).empty()) {
            EXPECT_TRUE(read);
            EXPECT_TRUE(sink.messages().empty());
            // An accepted file, even with NaN in the unchecked share, serialises back to the same
            // bytes.
            EXPECT_EQ(c.isUseFile ? tables.useFileBytes() : tables.kmFileBytes(), bytes);
            continue;
        }
        EXPECT_FALSE(read);
        ASSERT_EQ(sink.messages().size(), 1u);
        // The reason follows the path in parentheses; the size errors above end at the path.
        EXPECT_EQ(sink.messages()[0].text,
                  "Λάθος, δεν μπορεί να διαβάσει αρχείο: " + path.string() + " (" + c.reason + ")");
        if (c.isUseFile) {
            EXPECT_EQ(tables.UseTable(), UseCatalogue());
        } else {
            EXPECT_EQ(tables.KmTable(), KmDefaults());
        }
        EXPECT_FALSE(std::filesystem::exists(path));
        auto bad = path;
        bad += ".bad";
        EXPECT_EQ(TempFolder::Read(bad), bytes);
    }
}

TEST(ParameterFiles, TheTagIsNotChecked) {
    TempFolder dir;
    std::string kmd = RegulationTables().kmFileBytes();
    // The nine leading bytes become other text and the file still loads, so only its size and
    // values decide whether it is read.
    kmd.replace(0, 9, "NOT A TAG", 9);
    kmd.replace(9, 4, std::string("\0\0\x80\x3f", 4));  // κ of category I: 1.0
    TempFolder::Write(dir / "k.KMD", kmd);
    RegulationTables tables;
    common::CollectingSink sink;
    EXPECT_TRUE(tables.LoadKmTable(dir / "k.KMD", sink));
    EXPECT_TRUE(sink.messages().empty());
    EXPECT_EQ(tables.KmTable()[0].Kappa, 1.0f);
}

TEST(ParameterFiles, SaveFailures) {
    TempFolder dir;
    const RegulationTables tables;
    common::CollectingSink sink;
    EXPECT_FALSE(tables.SaveUseTable({}, sink));  // an empty path does nothing
    EXPECT_TRUE(sink.messages().empty());

    const auto path = dir / "missing" / "k.KMD";
    // A save into a folder that does not exist fails with the reason in parentheses; the folder is
    // not created.
    EXPECT_FALSE(tables.SaveKmTable(path, sink));
    ASSERT_EQ(sink.messages().size(), 1u);
    EXPECT_EQ(sink.messages()[0].text,
              "Λάθος, δεν μπορεί να γράψει αρχείο: " + path.string() + " (ο φάκελός του δεν υπάρχει)");

    // Something in the way of the file: it stays as it was, and the message comes too.
    const auto blocked = dir / "dir.SET";
    std::filesystem::create_directories(blocked / "inner");
    // A directory at the target path makes the save fail, and the directory and its contents are
    // left in place.
    EXPECT_FALSE(tables.SaveUseTable(blocked, sink));
    EXPECT_EQ(sink.messages().size(), 2u);
    EXPECT_TRUE(std::filesystem::is_directory(blocked / "inner"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);  // no temporary left
}

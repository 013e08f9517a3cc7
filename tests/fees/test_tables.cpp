/*
 * Checks the built-in fee tables against values of the regulation: rows of the use catalogue, the
 * study catalogue, the κ/μ pairs and the small lookup tables, then the byte offsets each record
 * takes when written. Tests build a `RegulationTables` where they need its editable copies and its
 * reset methods, and use the free catalogue functions where a fixed reference is enough. Greek
 * text is compared after `Cp` encodes it, so the tables are expected to hold encoded bytes rather
 * than UTF-8.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "common/byte_io.h"
#include "common/cp1253.h"
#include "fees/tables.h"

using common::Cp;
using namespace fees;

// Rows are spot-checked by the number the regulation gives them. Every checked row also carries
// ΤΑο 9.75 and the bytes 3, 2 in `Bytes225`.
TEST(UseTable, SpotValuesOfTheRegulation) {
    struct Case {
        int row;  // 1-based, as the regulation numbers them
        const char* name;
        int group;
        float sbn, sa, sst, shmTotal;
        int archCategory;
        std::vector<std::pair<int, float>> shm;  // installation index k, %
    };
    // clang-format off
    const Case cases[] = {
        {1, "ΚΤΙΡΙΑ ΚΑΤΟΙΚΙΩΝ (ΜΕΣΗΣ ΚΑΤΗΓΟΡΙΑΣ)", 1, 1.0f, 1.0f, 0.35f, 0.3f, 3, {{1, 2.5f}, {5, 0.0f}, {20, 30.0f}}},
        {7, "ΚΤΙΡΙΑ ΑΝΩΤΑΤΗΣ ΚΑΙ ΑΝΩΤΕΡΗΣ ΕΚΠΑΙΔΕΥΣΗΣ", 2, 1.71f, 1.0f, 0.27f, 0.39f, 4, {{5, 1.5f}, {20, 39.0f}}},
        {17, "ΝΟΣΟΚΟΜΕΙΑ", 6, 3.13f, 1.0f, 0.24f, 0.46f, 4, {{17, 3.0f}, {18, 0.5f}, {20, 46.0f}}},
        {27, "ΧΩΡΟΙ ΜΟYΣΙΚΗΣ", 8, 3.25f, 1.0f, 0.28f, 0.42f, 4, {{12, 2.0f}}},
        {39, "ΔΕΞΑΜΕΝΕΣ ΥΠΟΓΕΙΕΣ", 9, 0.5f, 1.0f, 0.7f, 0.3f, 1, {{1, 20.0f}, {2, 10.0f}, {3, 0.0f}, {20, 30.0f}}},
        {41, "ΥΔΑΤΟΠΥΡΓΟΙ", 9, 3.5f, 1.0f, 0.7f, 0.3f, 3, {{1, 30.0f}, {2, 0.0f}, {20, 30.0f}}},
        {48, "ΓΕΝΙΚΑ ΚΑΘΕ ΦΥΣΕΩΣ ΕΡΓΑ ΠΟΥ ΔΕΝ ΕΜΠΙΠΤΟΥΝ ΣΤΙΣ ΑΛΛΕΣ ΚΑΤΗΓΟΡΙΕΣ", 12, 0.0f, 1.0f, 0.0f, 0.0f, 3,
         {{12, 0.9f}, {20, 37.0f}}},
        {51, "ΙΚΡΙΩΜΑΤΑ ΑΝΤΙΣΤΗΡΙΞΗΣ ΥΦΙΣΤΑΜΕΝΩΝ ΔΟΜΗΜΑΤΩΝ", 12, 0.0f, 0.0f, 0.0f, 0.3f, 4, {{20, 0.0f}}},
    };
    // clang-format on
    const RegulationTables tables;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // The regulation numbers rows from 1 and the table from 0, so row 1 is element 0.
        const UseRecord& r = tables.UseTable()[c.row - 1];
        EXPECT_EQ(r.Name.text(), Cp(c.name));
        EXPECT_EQ(r.Group, c.group);
        EXPECT_EQ(r.TAo, 9.75f);
        EXPECT_EQ(r.SBn, c.sbn);
        EXPECT_EQ(r.SA, c.sa);
        EXPECT_EQ(r.Sst, c.sst);
        EXPECT_EQ(r.SHMTotal, c.shmTotal);
        EXPECT_EQ(r.ArchCategory, c.archCategory);
        EXPECT_EQ(r.Bytes225[0], 3);
        EXPECT_EQ(r.Bytes225[1], 2);
        // `shm(k)` is read by installation index, so k = 20 is the combined study. Sparse lists
        // name only the entries worth checking.
        for (const auto& [k, percent] : c.shm) EXPECT_EQ(r.shm(k), percent) << "k=" << k;
    }
}

TEST(UseTable, GroupsAscendAndInstallationSharesStayBelowTheirTotal) {
    const RegulationTables tables;
    for (int u = 0; u < kUseCount; ++u) {
        SCOPED_TRACE(u);
        const UseRecord& r = tables.UseTable()[u];
        if (u > 0) {
            // `EXPECT_LE` rather than `EXPECT_LT`, because neighbouring rows share a group; rows
            // 39 and 41 are both group 9.
            EXPECT_LE(tables.UseTable()[u - 1].Group, r.Group);
        }
        // The combined study (k = 20) is the whole installation share; each single study is part of it.
        for (int k = 1; k < kInstallationCount; ++k) EXPECT_LE(r.shm(k), r.shm(20)) << "k=" << k;
    }
}

// A name that fits stays on the first line and leaves the second empty. A longer one continues on
// the second line, which starts with a space so that the two lines joined read as one.
TEST(UseTable, LongNames) {
    struct Case {
        int row;
        const char* longName1;
        const char* longName2;
    };
    const Case cases[] = {
        {1, "ΚΤΙΡΙΑ ΚΑΤΟΙΚΙΩΝ (ΜΕΣΗΣ ΚΑΤΗΓΟΡΙΑΣ)", ""},
        {41, "ΥΔΑΤΟΠΥΡΓΟΙ", ""},
        {42, "ΑΡΧΙΤΕΚΤΟΝΙΚΗ ΤΕΚΜΗΡΙΩΣΗ ΚΤΙΡΙΩΝ", " ΧΑΡΑΚΤΗΡΙΣΜΕΝΩΝ ΩΣ ΜΝΗΜΕΙΩΝ ΔΙΑΤΗΡΗΤΕΩΝ Η ΠΑΡΑΔΟΣΙΑΚΩΝ"},
        {45, "ΔΙΑΜΟΡΦΩΣΕΙΣ ΤΟΠΙΟΥ ΚΑΙ ΕΛΕΥΘΕΡΩΝ ΧΩΡΩΝ (ΠΛΑΤΕΙΩΝ, ΚΗΠΩΝ, ΠΑΡΚΩΝ, ΠΕΡΙΒΑΛΛΟΝΤΟΣ ΧΩΡΟΥ ΚΤΙΡΙΟΥ)",
         " ΜΕ ΑΥΞΗΜΕΝΕΣ ΑΠΑΙΤΗΣΕΙΣ ΣΕ ΣΚΛΗΡΕΣ ΕΠΙΦΑΝΕΙΕΣ (ΠΛΑΚΟΣΤΡΩΣΕΙΣ, ΕΠΙΚΑΛΥΨΕΙΣ, ΔΙΑΣΤΡΩΣΕΙΣ, ΧΥΤΕΥΣΕΙΣ ΚΛΠ.)"},
        {47, "ΔΙΑΜΟΡΦΩΣΕΙΣ ΕΛΕΥΘΕΡΩΝ ΧΩΡΩΝ ΠΡΩΤΕΥΟΝΤΟΣ ΑΣΤΙΚΟΥ ΕΝΔΙΑΦΕΡΟΝΤΟΣ Η ΥΠΕΡΤΟΠΙΚΟΥ Η ΙΣΤΟΡΙΚΟΥ ΧΑΡΑΚΤΗΡΑ,",
         " ΚΑΘΩΣ ΚΑΙ Ο ΠΕΡΙΒΑΛΛΩΝ ΧΩΡΟΣ ΣΗΜΑΝΤΙΚΩΝ ΕΡΓΩΝ Η ΜΝΗΜΕΙΩΝ ΜΕ ΑΥΞΗΜΕΝΕΣ ΑΠΑΙΤΗΣΕΙΣ ΣΕ ΣΚΛΗΡΕΣ ΕΠΙΦΑΝΕΙΕΣ"},
        {51, "ΙΚΡΙΩΜΑΤΑ ΑΝΤΙΣΤΗΡΙΞΗΣ ΥΦΙΣΤΑΜΕΝΩΝ ΔΟΜΗΜΑΤΩΝ", ""},
    };
    const RegulationTables tables;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(tables.UseTable()[c.row - 1].LongName1.text(), Cp(c.longName1));
        EXPECT_EQ(tables.UseTable()[c.row - 1].LongName2.text(), Cp(c.longName2));
    }
}

// The raw catalogue has 45 rows without a first long-name line. Row 1 is set to "KEEP" before
// filling to show that a line that is already present is not overwritten.
TEST(UseTable, FillLongNamesFillsOnlyTheEmptyFirstLines) {
    UseRows rows = RawUseCatalogue();
    int empty = 0;
    for (const UseRecord& r : rows) empty += r.LongName1.empty();
    EXPECT_EQ(empty, 45);
    rows[1].LongName1.set("KEEP");
    FillLongNames(rows);
    EXPECT_EQ(rows[0].LongName1.text(), Cp("ΚΤΙΡΙΑ ΚΑΤΟΙΚΙΩΝ (ΜΕΣΗΣ ΚΑΤΗΓΟΡΙΑΣ)"));
    // "KEEP" is plain ASCII, so it is compared without `Cp`.
    EXPECT_EQ(rows[1].LongName1.text(), "KEEP");
    EXPECT_EQ(rows[43].LongName1.text(), Cp("ΔΙΑΜΟΡΦΩΣΕΙΣ ΤΟΠΙΟΥ ΚΑΙ ΕΛΕΥΘΕΡΩΝ ΧΩΡΩΝ (ΠΛΑΤΕΙΩΝ, ΚΗΠΩΝ, ΠΑΡΚΩΝ,"));
}

// Edits to one use field, one name and one κ must all be undone. Both tables are compared with the
// catalogue functions, which the edits to the `RegulationTables` copy do not reach.
TEST(UseTable, ResetRestoresTheCatalogueAfterEdits) {
    RegulationTables tables;
    tables.UseTable()[0].SBn = 5.0f;
    tables.UseTable()[50].Name.set("X");
    tables.KmTable()[3].Kappa = 9.0f;
    tables.ResetUseTable();
    tables.ResetKmTable();
    for (int u = 0; u < kUseCount; ++u) EXPECT_EQ(tables.UseTable()[u], UseCatalogue()[u]) << u;
    EXPECT_EQ(tables.KmTable(), KmDefaults());
}

// Index 12 has two spaces in its name as stored. The expected values show `startCategory()` as 3
// except where `DefaultCategory` is 4.
TEST(StudyCatalogue, SpotValues) {
    struct Case {
        int index;
        const char* name;
        const char* article;
        int byte71, defaultCategory;
        float percent;
        int installationIndex, heightSurcharge, startCategory;
    };
    const Case cases[] = {
        {0, "ΑΡΧΙΤΕΚΤΟΝΙΚΗ ΜΕΛΕΤΗ", "1.1", 0, 0, 0.0f, 0, 0, 3},
        {1, "ΣΤΑΤΙΚΗ ΜΕΛΕΤΗ", "2.1", 2, 0, 0.0f, 0, 0, 3},
        {6, "ΜΕΛΕΤΗ ΔΙΟΙΚΗΣΗΣ ΕΡΓΟΥ", "4.3", 2, 3, 70.0f, 0, 0, 3},
        {12, "ΜΕΛΕΤΗ  ΘΕΡΜΑΝΣΗΣ", "3.1", 2, 3, 0.0f, 6, 1, 3},
        {13, "ΜΕΛΕΤΗ ΚΛΙΜΑΤΙΣΜΟΥ-ΑΕΡΙΣΜΟΥ", "3.1", 2, 4, 0.0f, 7, 1, 4},
        {17, "ΜΕΛΕΤΗ T.V.", "3.1", 2, 2, 0.0f, 11, 0, 3},
        {26, "ΜΕΛΕΤΗ ΣΥΝΟΛΟΥ ΜΕ ΚΛΙΜΑΤΙΣΜΟ", "3.1", 2, 4, 0.0f, 20, 1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const StudyRecord& r = StudyCatalogue()[c.index];
        EXPECT_EQ(r.Name.text(), Cp(c.name));
        EXPECT_EQ(r.Article.text(), c.article);
        EXPECT_EQ(r.Byte71, c.byte71);
        EXPECT_EQ(r.DefaultCategory, c.defaultCategory);
        EXPECT_EQ(r.Percent, c.percent);
        EXPECT_EQ(r.InstallationIndex, c.installationIndex);
        EXPECT_EQ(r.HeightSurcharge, c.heightSurcharge);
        EXPECT_EQ(r.startCategory(), c.startCategory);
    }
    // From the first installation study on, the installation index trails the study index by 6:
    // study 13 gives 7 and study 26 gives 20, as the cases above expect.
    for (int s = kFirstInstallationStudy; s < kStudyCount; ++s) EXPECT_EQ(StudyCatalogue()[s].InstallationIndex, s - 6);
}

// Study 1 gives the same pair for categories 4 and 5. Studies 2 and 6 map to no κ/μ group (-1), so
// `km` cannot be asked for them. Group 2, category 5 is stored at flat index 14.
TEST(KmTable, PairsByGroupAndCategory) {
    struct Case {
        int study, category;
        float kappa, mu;
    };
    // clang-format off
    const Case cases[] = {
        {0, 1, 0.8f, 29.0f},  {0, 3, 2.1f, 50.0f},  {0, 5, 2.9f, 63.0f},  {1, 1, 2.0f, 26.0f},
        {1, 4, 3.7f, 35.0f},  {1, 5, 3.7f, 35.0f},  {7, 1, 1.5f, 20.0f},  {13, 3, 2.3f, 45.0f},
        {26, 5, 2.5f, 45.0f},
    };
    // clang-format on
    const RegulationTables tables;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.study << "/" << c.category);
        const KmPair& p = tables.km(KmGroupOfStudy(c.study), c.category);
        EXPECT_EQ(p.Kappa, c.kappa);
        EXPECT_EQ(p.Mu, c.mu);
    }
    EXPECT_EQ(KmGroupOfStudy(2), -1);
    EXPECT_EQ(KmGroupOfStudy(6), -1);
    EXPECT_EQ(KmPairIndex(2, 5), 14);
}

TEST(SmallTables, KindsStagesCategoriesCurrencies) {
    EXPECT_EQ(KindTable()[0].Name.text(), Cp("Νέο Κτίριο"));
    EXPECT_EQ(KindTable()[3].Factor, 0.75f);
    EXPECT_EQ(KindTable()[4].Name.text(), Cp("Ελεγχος μελέτης"));
    EXPECT_EQ(StageTable()[1].Factor, 0.35f);
    EXPECT_EQ(StageTable()[5].Name.text(), Cp("Μελέτη Σκοπιμότητας"));
    EXPECT_EQ(StageTable()[6].Factor, 0.20f);
    EXPECT_EQ(CategoryNames()[0].text(), " 0 ");
    EXPECT_EQ(CategoryNames()[2].text(), " II");
    EXPECT_EQ(CategoryNames()[5].text(), " V ");

    struct Currency {
        int index;
        std::string text;
    };
    // Indices 4 and -1 lie outside the currency list and get the same text as index 0.
    for (const Currency& c : {Currency{0, "\x80"}, {1, "E"}, {2, "Euro"}, {3, Cp("Ευρώ")}, {4, "\x80"}, {-1, "\x80"}})
        EXPECT_EQ(CurrencyText(c.index), c.text) << c.index;

    float total = 0;
    for (const TenderShare& s : TenderShares()) total += s.Percent;
    // The shares are summed as floats and compared for exact equality, so they must add up to 100
    // without rounding error.
    EXPECT_EQ(total, 100.0f);
    EXPECT_EQ(TenderShares()[2].Name.text(), Cp("Για την ανάλυση τιμών"));
}

TEST(SmallTables, TkLabelsAndValues) {
    struct Case {
        int entry;
        const char* label;
        float value;
    };
    for (const Case& c :
         {Case{0, "2005 τκ=1.000", 1.0f}, {9, "2014 τκ=1.237", 1.237f}, {20, "2025 τκ=1.435", 1.435f}}) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(TkTable()[c.entry].Label.text(), Cp(c.label));
        EXPECT_EQ(TkTable()[c.entry].Value, c.value);
    }
    // `kLatestTkEntry` must name the last entry checked above, whose value is 1.435.
    EXPECT_EQ(TkTable()[kLatestTkEntry].Value, 1.435f);
}

namespace {
// Skips to `offset` in the written image and decodes 4 bytes as a float, so field offsets can be
// checked without a reader for the whole record.
float FloatAt(const std::string& bytes, std::size_t offset) {
    common::ByteReader in(bytes);
    in.skip(offset);
    return in.float32();
}
template <typename Record>
std::string Image(const Record& r) {
    common::ByteWriter out;
    r.write(out);
    return out.take();
}
}  // namespace

// In a use record the ΣΗΜ share for k lies at 144 + 4·(k−1): k = 1 is at 144 and k = 20 is at 220.
// The first long-name line is a 256-byte field at 227, the second starts at 483, and 739 is a
// further 256 bytes on.
TEST(Records, FieldOffsetsOfTheFileLayout) {
    const std::string use = Image(UseCatalogue()[0]);
    ASSERT_EQ(use.size(), kUseRecordSize);
    // Byte 0 is the length of the name that follows it.
    EXPECT_EQ(static_cast<unsigned char>(use[0]), Cp("ΚΤΙΡΙΑ ΚΑΤΟΙΚΙΩΝ (ΜΕΣΗΣ ΚΑΤΗΓΟΡΙΑΣ)").size());
    EXPECT_EQ(use[121], 1);               // Group
    EXPECT_EQ(FloatAt(use, 124), 9.75f);  // ΤΑο
    EXPECT_EQ(FloatAt(use, 128), 1.0f);   // ΣΒν
    EXPECT_EQ(FloatAt(use, 136), 0.35f);  // Σστ
    EXPECT_EQ(FloatAt(use, 140), 0.3f);   // total installation share
    EXPECT_EQ(FloatAt(use, 144), 2.5f);   // ΣΗΜ k = 1
    EXPECT_EQ(FloatAt(use, 220), 30.0f);  // ΣΗΜ k = 20
    EXPECT_EQ(use[224], 3);               // ArchCategory
    EXPECT_EQ(use[225], 3);
    EXPECT_EQ(use[226], 2);
    EXPECT_EQ(use.substr(227, 256), UseCatalogue()[0].LongName1.field());
    EXPECT_EQ(use[483], 0);  // empty second line
    EXPECT_EQ(use[739], 0);

    const std::string study = Image(StudyCatalogue()[13]);
    ASSERT_EQ(study.size(), kStudyRecordSize);
    // The article is stored as a length byte (3) followed by "3.1".
    EXPECT_EQ(study.substr(65, 4), std::string("\x03"
                                               "3.1",
                                               4));
    EXPECT_EQ(study[71], 2);
    EXPECT_EQ(study[72], 4);
    EXPECT_EQ(study[80], 7);
    EXPECT_EQ(study[81], 1);
    EXPECT_EQ(FloatAt(Image(StudyCatalogue()[5]), 76), 20.0f);  // Percent
}

/*
 * Tests for the INI layer. IniText parses settings-file bytes, answers lookups and rewrites single
 * entries. ParseIniInteger reads integer text. IniStore reads and writes named files in a program
 * folder, and the helpers convert path values between UTF-8 and the form stored in the file. Each
 * IniStoreTest test gets a fresh temporary folder, and an IniStore is built over it. Most tests
 * are tables of cases checked in a loop, with SCOPED_TRACE naming the failing case.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "common/cp1253.h"
#include "common/files.h"
#include "common/ini_store.h"
#include "common/ini_text.h"
#include "common/program_folder.h"

using namespace common;
namespace fs = std::filesystem;

namespace {

// Gives each test its own folder, so files written by one test never reach another.
class IniStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        // A random number in the folder name keeps runs that share the temp directory from
        // colliding.
        m_dir = fs::temp_directory_path() / ("korvane_ini_" + std::to_string(rd()));
        fs::create_directories(m_dir);
    }
    void TearDown() override {
        std::error_code ec;
        // The error_code overload makes TearDown report nothing and throw nothing if removal
        // fails.
        fs::remove_all(m_dir, ec);
    }

    // Builds a new store on every call, so a value written through one store and read through
    // another must pass through the file on disk.
    IniStore store() const { return IniStore(ProgramFolder(m_dir)); }
    std::string settingsPath() const { return (m_dir / "korvane.INI").string(); }
    void writeFile(const std::string& path, const std::string& bytes) const {
        // Binary mode writes "\r\n" and other bytes exactly as given, with no newline translation
        // by the platform.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::string readFile(const std::string& path) const {
        std::string bytes;
        ReadWholeFile(path, bytes);
        return bytes;
    }

    fs::path m_dir;
};

// Makes CR and LF visible and breaks after each LF, so a failed comparison shows line by line:
// "a\r\nb" becomes "a\r\n", a real line break, then "b".
std::string Dump(const std::string& bytes) {
    std::string out;
    for (const char c : bytes) {
        if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n\n";
        else
            out += c;
    }
    return out;
}

}  // namespace

TEST(IniText, ReadsWhatWindowsWrites) {
    const std::string file =
        "; settings\r\n"
        "stray=before any section\r\n"
        "[Report]\r\n"
        "Width = 812 \r\n"
        "width=999\r\n"
        "quoted=\"  padded  \"\r\n"
        "single='x'\r\n"
        "lonequote=\"abc\r\n"
        "empty=\r\n"
        ";Height=5\r\n"
        "  [ ENGDATA ] trailing text\r\n"
        "11=" +
        Cp("Γραφείο Μελετών") +
        "\r\n"
        "[" +
        Cp("Ελληνικά") + "]\r\n" + Cp("Κλειδί") +
        "=1\r\n"
        "[report]\r\n"
        "height=600\r\n";
    const std::optional<IniText> text = IniText::parse(file);
    ASSERT_TRUE(text);
    struct Case {
        std::string section, key;
        std::optional<std::string> value;
    };
    // The cases also show what the parser tolerates: "  [ ENGDATA ] trailing text" still opens
    // ENGDATA despite leading blanks, blanks inside the brackets and text after "]", and a lone
    // opening quote is kept as part of the value.
    const Case cases[] = {
        {"REPORT", "WIDTH", "812"},          // letter case ignored, blanks trimmed, first key wins
        {"report", "Quoted", "  padded  "},  // one pair of quotes removed
        {"REPORT", "SINGLE", "x"},
        {"REPORT", "lonequote", "\"abc"},
        {"REPORT", "EMPTY", ""},
        {"REPORT", "Height", std::nullopt},  // commented out; the second [report] is never reached
        {"REPORT", "stray", std::nullopt},
        {"ENGDATA", "11", Cp("Γραφείο Μελετών")},
        {Cp("ΕΛΛΗΝΙΚΆ"), Cp("κλειδί"), "1"},  // Greek letters match across case
        {"MISSING", "WIDTH", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section + "/" + c.key);
        // value() yields nullopt for a missing section or key, which the cases distinguish from an
        // empty value.
        EXPECT_EQ(text->value(c.section, c.key), c.value);
    }
}

// A changed key keeps its line's spelling and spacing ("Index = 3"). A new key goes after the
// section's last entry but before its blank line. A missing section is appended at the end. When
// the last line had no line end, CRLF is added before the new text.
TEST(IniText, WritingOneKeyChangesOnlyThatLine) {
    const std::string file =
        "; kept comment\r\n"
        "[EURO]\r\n"
        "Index = 1\r\n"
        "\r\n"
        "[FONT]\r\n"
        "NAME=Courier New\r\n"
        "\r\n"
        "[REPORT]\r\n"
        "WIDTH=800";  // the last line has no line end
    struct Case {
        const char* section;
        const char* key;
        const char* value;
        std::string expected;
    };
    const Case cases[] = {
        {"euro", "INDEX", "3",
         "; kept comment\r\n[EURO]\r\nIndex = 3\r\n\r\n[FONT]\r\nNAME=Courier New\r\n\r\n[REPORT]\r\nWIDTH=800"},
        {"FONT", "SIZE", "10",
         "; kept comment\r\n[EURO]\r\nIndex = 1\r\n\r\n[FONT]\r\nNAME=Courier "
         "New\r\nSIZE=10\r\n\r\n[REPORT]\r\nWIDTH=800"},
        {"REPORT", "HEIGHT", "600",
         "; kept comment\r\n[EURO]\r\nIndex = 1\r\n\r\n[FONT]\r\nNAME=Courier New\r\n\r\n[REPORT]\r\nWIDTH=800\r\n"
         "HEIGHT=600\r\n"},
        {"MAIN", "FONT", "7",
         "; kept comment\r\n[EURO]\r\nIndex = 1\r\n\r\n[FONT]\r\nNAME=Courier New\r\n\r\n[REPORT]\r\nWIDTH=800\r\n"
         "[MAIN]\r\nFONT=7\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        // Parsed afresh for each case, so one case's edit never leaks into the next.
        std::optional<IniText> text = IniText::parse(file);
        ASSERT_TRUE(text);
        EXPECT_TRUE(text->setValue(c.section, c.key, c.value));
        EXPECT_EQ(Dump(text->bytes()), Dump(c.expected));
        // Reading back through value() checks that the rewritten bytes still parse to the value
        // just set.
        EXPECT_EQ(text->value(c.section, c.key), c.value);
    }
}

// Pure ASCII, as in the "LF" case, reports Cp1253. A lone cp1253 byte is not valid UTF-8 and stays
// Cp1253. Valid multibyte UTF-8 reports Utf8, and a leading mark reports Utf8WithBom. An empty
// file gets CRLF. In UTF-8 files the cp1253 value given to setValue is stored as UTF-8, yet
// value() returns cp1253 again.
TEST(IniText, KeepsLineEndsAndEncodingOfTheFile) {
    struct Case {
        std::string name, file, expected;
        IniText::Encoding encoding;
    };
    const std::string bom = "\xEF\xBB\xBF";
    const Case cases[] = {
        {"LF", "[A]\nx=1\n", "[A]\nx=1\nK=" + Cp("Σελίδα") + "\n", IniText::Encoding::Cp1253},
        {"empty file", "", "[A]\r\nK=" + Cp("Σελίδα") + "\r\n", IniText::Encoding::Cp1253},
        {"cp1253", "[A]\r\nx=" + Cp("ά") + "\r\n", "[A]\r\nx=" + Cp("ά") + "\r\nK=" + Cp("Σελίδα") + "\r\n",
         IniText::Encoding::Cp1253},
        {"UTF-8 with mark", bom + "[A]\r\nx=1\r\n", bom + "[A]\r\nx=1\r\nK=Σελίδα\r\n", IniText::Encoding::Utf8WithBom},
        {"UTF-8 without mark", "[A]\nx=ά\n", "[A]\nx=ά\nK=Σελίδα\n", IniText::Encoding::Utf8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<IniText> text = IniText::parse(c.file);
        ASSERT_TRUE(text);
        EXPECT_EQ(text->encoding(), c.encoding);
        ASSERT_TRUE(text->setValue("A", "K", Cp("Σελίδα")));
        EXPECT_EQ(Dump(text->bytes()), Dump(c.expected));
        EXPECT_EQ(text->value("a", "k"), Cp("Σελίδα"));
    }
}

// Leading or trailing blanks force quotes, so read-side trimming cannot eat them. A value already
// wrapped in quotes gets one more pair, because reading strips only one. Each CR and LF becomes a
// blank, so "a\r\n[EVIL]" turns into "a  [EVIL]" on one line.
TEST(IniText, ValuesReadBackAsWrittenAndStayOnOneLine) {
    struct Case {
        std::string value, line, readBack;
    };
    const Case cases[] = {
        {"plain", "K=plain", "plain"},
        {" padded ", "K=\" padded \"", " padded "},
        {"\"quoted\"", "K=\"\"quoted\"\"", "\"quoted\""},
        {"'q'", "K=\"'q'\"", "'q'"},
        {"a\r\n[EVIL]\r\nx=1", "K=a  [EVIL]  x=1", "a  [EVIL]  x=1"},
        {"", "K=", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        std::optional<IniText> text = IniText::parse("[S]\r\n");
        ASSERT_TRUE(text);
        ASSERT_TRUE(text->setValue("S", "K", c.value));
        EXPECT_EQ(Dump(text->bytes()), Dump("[S]\r\n" + c.line + "\r\n"));
        EXPECT_EQ(text->value("S", "K"), c.readBack);
        // Confirms that the line-break value did not open a section of its own.
        EXPECT_EQ(text->value("EVIL", "x"), std::nullopt);
    }
}

// setValue returns false and leaves the bytes unchanged for names that would not parse back as the
// same entry: empty names, "]" in a section, "=" in a key, a key starting with "[" or ";", or any
// line break.
TEST(IniText, RefusesNamesThatCannotBeWrittenAsOneEntry) {
    struct Case {
        const char* section;
        const char* key;
    };
    for (const Case c : {Case{"", "K"},
                         {"S", ""},
                         {"A]B", "K"},
                         {"S", "a=b"},
                         {"S", "[K"},
                         {"S", ";K"},
                         {"S\r\n", "K"},
                         {"S", "K\nX"}}) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        std::optional<IniText> text = IniText::parse("[S]\r\nK=1\r\n");
        ASSERT_TRUE(text);
        EXPECT_FALSE(text->setValue(c.section, c.key, "2"));
        EXPECT_EQ(text->bytes(), "[S]\r\nK=1\r\n");
    }
}

// The explicit length of 8 or 10 is needed because the literals hold NUL bytes, at which a plain
// const char* constructor would stop. Two inputs begin with a UTF-16 byte-order mark, and one has
// a NUL inside a value.
TEST(IniText, RejectsTextItCannotRewriteSafely) {
    for (const std::string& bytes : {std::string("\xFF\xFE[\0S\0]\0", 8), std::string("\xFE\xFF\0[\0S\0]", 8),
                                     std::string("[S]\r\nK=\0\r\n", 10)}) {
        EXPECT_FALSE(IniText::parse(bytes));
    }
}

// Signs and surrounding blanks are allowed. "0x" or "$" selects hexadecimal, and hex up to 32 bits
// wraps into int, so 0xFFFFFFFF gives -1. Decimal text beyond int range, and hex longer than eight
// digits, are refused.
TEST(ParseIniInteger, AcceptsOnlyWholeIntegers) {
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    for (const Case c : {Case{"42", true, 42},
                         {"-7", true, -7},
                         {"+7", true, 7},
                         {" 12 ", true, 12},
                         {"2147483647", true, 2147483647},
                         {"-2147483648", true, -2147483647 - 1},
                         {"0x1F", true, 31},
                         {"$ff", true, 255},
                         {"0xFFFFFFFF", true, -1},
                         {"2147483648", false, 0},
                         {"0x123456789", false, 0},
                         {"12a", false, 0},
                         {"1.5", false, 0},
                         {"", false, 0},
                         {"-", false, 0},
                         {"0x", false, 0},
                         {"$", false, 0},
                         {"1 2", false, 0}}) {
        SCOPED_TRACE(c.text);
        int value = 0;
        EXPECT_EQ(ParseIniInteger(c.text, value), c.ok);
        // The output value is only checked on success, because the cases fix no value for
        // failures.
        if (c.ok) {
            EXPECT_EQ(value, c.value);
        }
    }
}

TEST_F(IniStoreTest, ShortFileNamesMeanTheSettingsFile) {
    const IniStore s = store();
    EXPECT_EQ(s.SettingsIniName(), settingsPath());
    EXPECT_EQ(s.DefaultSettingsIniName(), (m_dir / "korvane.DefaultINI").string());
    // Each of these names, including the empty one, resolves to the settings file, while "a.ini"
    // is used as given.
    for (const char* name : {"", "a", "abcd", "αβγδ"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(s.ResolveIniFileName(name), settingsPath());
    }
    EXPECT_EQ(s.ResolveIniFileName("a.ini"), "a.ini");

    // A write through "abcd" lands in the settings file, where both "" and ReadSettingsInteger
    // find it, matching the section and key in any letter case.
    EXPECT_TRUE(s.WriteIniInteger("abcd", "EURO", "INDEX", 2));
    EXPECT_EQ(s.ReadIniInteger("", "euro", "index", 0), 2);
    EXPECT_EQ(s.ReadSettingsInteger("EURO", "INDEX", 0), 2);
    // A newly created file gets CRLF line ends, with the section and key spelled as they were
    // written.
    EXPECT_EQ(readFile(settingsPath()), "[EURO]\r\nINDEX=2\r\n");
}

TEST_F(IniStoreTest, MissingFileReadsDefaultsAndTheFirstWriteCreatesIt) {
    const IniStore s = store();
    EXPECT_EQ(s.ReadIniInteger("", "REPORT", "WIDTH", 812), 812);
    EXPECT_EQ(s.ReadIniString("", "FONT", "NAME", "Courier new"), "Courier new");
    // Reads with a missing file return the defaults and do not create the file.
    EXPECT_FALSE(fs::exists(settingsPath()));

    EXPECT_TRUE(s.WriteIniString("", "FONT", "NAME", "Arial"));
    EXPECT_TRUE(s.WriteSettingsInteger("REPORT", "WIDTH", 900));
    EXPECT_EQ(s.ReadIniString("", "FONT", "NAME", "Courier new"), "Arial");
    EXPECT_EQ(s.ReadIniInteger("", "REPORT", "WIDTH", 812), 900);
    EXPECT_EQ(s.ReadIniInteger("", "REPORT", "HEIGHT", 600), 600);
}

TEST_F(IniStoreTest, ValueThatIsNoIntegerReadsAsTheDefault) {
    // Holds text that is not a whole integer, an empty value, a number beyond int range, and one
    // valid entry as a control.
    writeFile(settingsPath(), "[REPORT]\r\nWIDTH=wide\r\nHEIGHT=12.5\r\nTOP=\r\nBIG=99999999999\r\nOK=7\r\n");
    const IniStore s = store();
    for (const char* key : {"WIDTH", "HEIGHT", "TOP", "BIG", "NONE"}) {
        SCOPED_TRACE(key);
        // "NONE" is absent from the file, so a missing key and a bad value both give the same
        // default.
        EXPECT_EQ(s.ReadIniInteger("", "REPORT", key, -5), -5);
    }
    EXPECT_EQ(s.ReadIniInteger("", "REPORT", "OK", -5), 7);
}

TEST_F(IniStoreTest, ExchangeReadsWithTheVariableAsDefaultAndWritesWithFlagOne) {
    const IniStore s = store();
    const std::string defaults = (m_dir / "korvane.DefaultINI").string();
    writeFile(defaults, "[MAIN]\r\nFONT=9\r\n");

    // Returns 9 from korvane.DefaultINI. When the key is missing, as with "OTHER", the variable's
    // own value of 3 serves as the default and stays.
    int font = 3;
    s.ExchangeDefaultIniInteger("MAIN", "FONT", font, 0);
    EXPECT_EQ(font, 9);
    int missing = 3;
    s.ExchangeDefaultIniInteger("MAIN", "OTHER", missing, 2);
    EXPECT_EQ(missing, 3);

    int contents = 7;
    // With flag 1 the variable's value is written. With flag 0 it is read back, so contents goes
    // from 0 to the 7 stored before.
    s.ExchangeIniInteger("", "REPORTSET", "CONTENTSYES", 1, contents);
    contents = 0;
    s.ExchangeIniInteger("", "REPORTSET", "CONTENTSYES", 0, contents);
    EXPECT_EQ(contents, 7);
    // The exchange wrote only to the settings file, so the defaults file keeps its exact bytes.
    EXPECT_EQ(readFile(defaults), "[MAIN]\r\nFONT=9\r\n");
}

TEST_F(IniStoreTest, FileItCannotRewriteSafelyIsLeftAsItIs) {
    // The length of 30 is given because the text holds NUL bytes.
    const std::string utf16("\xFF\xFE[\0E\0U\0R\0O\0]\0\r\0\n\0I\0N\0D\0E\0X\0=\0\x31\0", 30);
    writeFile(settingsPath(), utf16);
    const IniStore s = store();
    EXPECT_EQ(s.ReadIniInteger("", "EURO", "INDEX", 4), 4);
    EXPECT_FALSE(s.WriteIniInteger("", "EURO", "INDEX", 2));
    // The refused write leaves the file byte for byte as it was.
    EXPECT_EQ(readFile(settingsPath()), utf16);

    // A folder with the file's name cannot be read or written as a file, so reads give the default
    // and writes fail.
    const std::string folderNamedLikeTheFile = (m_dir / "other.INI").string();
    fs::create_directory(folderNamedLikeTheFile);
    EXPECT_EQ(s.ReadIniString(folderNamedLikeTheFile, "A", "B", "def"), "def");
    EXPECT_FALSE(s.WriteIniString(folderNamedLikeTheFile, "A", "B", "x"));
}

TEST_F(IniStoreTest, MissingFolderKeepsDefaultsAndIsNotCreated) {
    const IniStore gone(ProgramFolder(m_dir / "no" / "such"));
    EXPECT_FALSE(gone.WriteIniInteger("", "EURO", "INDEX", 1));
    EXPECT_EQ(gone.ReadIniInteger("", "EURO", "INDEX", 3), 3);
    // The failed write did not create the missing folders.
    EXPECT_FALSE(fs::exists(m_dir / "no"));
}

// Regression: a value whose cp1253 bytes happen to form UTF-8 ("ΓΡΑΦΕΙΟ»" ends in
// 0xCF 0xBB, "ΒΌ" is 0xC2 0xBC) was written as cp1253 and read back as UTF-8, "?".
TEST(IniText, EveryPairOfGreekBytesThatFormsUtf8ReadsBackAsWritten) {
    // What the store does with a file: parse it, set one value, write it out.
    const auto rewritten = [](const std::string& file, const std::string& key, const std::string& value) {
        // EXPECT_TRUE inside the lambda marks the test failed if parsing or setting fails, and the
        // lambda returns an empty text so the checks after it still run.
        std::optional<IniText> text = IniText::parse(file);
        EXPECT_TRUE(text && text->setValue("Office", key, value));
        return text ? text->bytes() : std::string();
    };
    const auto read = [](const std::string& file, const std::string& key) {
        const std::optional<IniText> text = IniText::parse(file);
        return text ? text->value("Office", key).value_or("(none)") : "(unreadable)";
    };
    int pairs = 0;
    // Tries every pair of high bytes and keeps only the pairs that form valid UTF-8 on their own,
    // the values most easily mistaken for UTF-8 when read.
    for (int a = 0x80; a <= 0xFF; ++a) {
        for (int b = 0x80; b <= 0xFF; ++b) {
            const std::string value{static_cast<char>(a), static_cast<char>(b)};
            if (!IsValidUtf8(value)) continue;
            ++pairs;
            SCOPED_TRACE(testing::Message() << std::hex << a << " " << b);
            // Starts from an empty file, so the value alone decides the encoding of the new file.
            const std::string once = rewritten("", "Name", value);
            EXPECT_EQ(read(once, "Name"), value);
            // More text, which alone would stay cp1253, keeps the file in one encoding.
            const std::string twice = rewritten(once, "Street", Cp("οδός Αθηνάς"));
            EXPECT_EQ(read(twice, "Name"), value);
            EXPECT_EQ(read(twice, "Street"), Cp("οδός Αθηνάς"));
            // The whole file must stay valid UTF-8, which shows it was written in UTF-8 rather
            // than as mixed cp1253.
            EXPECT_TRUE(IsValidUtf8(twice));
        }
    }
    EXPECT_EQ(pairs, 30 * 64);  // a lead byte 0xC2..0xDF before one of 0x80..0xBF
}

TEST_F(IniStoreTest, NamesWhoseBytesFormUtf8ReadBackAsWritten) {
    const IniStore s = store();
    for (const std::string& value : {Cp("ΓΡΑΦΕΙΟ»"), Cp("ΒΌ"), Cp("«ΓΡΑΦΕΙΟ»"), Cp("Ο» και ά")}) {
        // Traces in UTF-8, so the failure output is readable.
        SCOPED_TRACE(Cp1253ToUtf8(value));
        ASSERT_TRUE(s.WriteIniString("", "Office", "Name", value));
        EXPECT_EQ(s.ReadIniString("", "Office", "Name", ""), value);
    }
}

// When an ASCII-only file takes a value whose cp1253 bytes would read as UTF-8, the whole file is
// written again as UTF-8 with a mark, and its comment and other lines keep their text.
TEST_F(IniStoreTest, CodePageFileThatWouldReadAsUtf8IsRewrittenWholeInUtf8WithAMark) {
    const IniStore s = store();
    writeFile(settingsPath(), "; settings\r\n[Report]\r\nFont=Arial\r\n");
    ASSERT_TRUE(s.WriteIniString("", "Report", "Font", Cp("Arial ΒΌ")));
    EXPECT_EQ(readFile(settingsPath()), "\xEF\xBB\xBF; settings\r\n[Report]\r\nFont=Arial ΒΌ\r\n");
    EXPECT_EQ(s.ReadIniString("", "Report", "Font", ""), Cp("Arial ΒΌ"));

    // Lower-case Greek never forms UTF-8 in cp1253: such a file stays cp1253.
    const std::string greek = "; " + Cp("ρυθμίσεις") + "\r\n[Report]\r\nFont=Arial\r\n";
    writeFile(settingsPath(), greek);
    ASSERT_TRUE(s.WriteIniString("", "Report", "Font", Cp("Arial ΒΌ")));
    EXPECT_EQ(readFile(settingsPath()), "; " + Cp("ρυθμίσεις") + "\r\n[Report]\r\nFont=" + Cp("Arial ΒΌ") + "\r\n");
    EXPECT_EQ(s.ReadIniString("", "Report", "Font", ""), Cp("Arial ΒΌ"));
}

// A user who edits the settings in a text editor saves UTF-8, with or without a mark.
TEST_F(IniStoreTest, FileSavedAsUtf8ByATextEditorStaysUtf8) {
    const std::string bom = "\xEF\xBB\xBF";
    // Runs once with the UTF-8 mark and once without, so both kinds of file are checked.
    for (const std::string& mark : {bom, std::string()}) {
        SCOPED_TRACE(mark.empty() ? "without mark" : "with mark");
        const std::string file = mark + "[Γραφείο]\nΌνομα=«Μελετητική» Α.Ε.\nΠόλη=Θεσσαλονίκη\n";
        writeFile(settingsPath(), file);
        const IniStore s = store();
        // The name lookups match across letter case and accents: "ΓΡΑΦΕΊΟ" finds the section
        // written "Γραφείο".
        EXPECT_EQ(s.ReadIniString("", Cp("ΓΡΑΦΕΊΟ"), Cp("όνομα"), ""), Cp("«Μελετητική» Α.Ε."));
        ASSERT_TRUE(s.WriteIniString("", Cp("Γραφείο"), Cp("Πόλη"), Cp("ΒΌΛΟΣ»")));
        // The rewrite keeps the mark, or its absence, and the LF line ends. The new value is
        // stored as UTF-8, and the other entries keep their bytes.
        EXPECT_EQ(readFile(settingsPath()), mark + "[Γραφείο]\nΌνομα=«Μελετητική» Α.Ε.\nΠόλη=ΒΌΛΟΣ»\n");
        EXPECT_EQ(s.ReadIniString("", Cp("Γραφείο"), Cp("Πόλη"), ""), Cp("ΒΌΛΟΣ»"));
        EXPECT_EQ(s.ReadIniString("", Cp("Γραφείο"), Cp("Όνομα"), ""), Cp("«Μελετητική» Α.Ε."));
    }
}

// Regression: a recent file named with a character the Greek code page lacks came
// back with '?' in its place and could not be opened again.
TEST_F(IniStoreTest, PathsOutsideTheCodePageReadBackWhole) {
    // IniValueOfUtf8 stores a path that fits cp1253 as plain cp1253 bytes. Any other path gets the
    // "utf-8:" prefix, with each non-ASCII byte and each "%" percent-escaped, so "%" becomes
    // "%25". Utf8OfIniValue undoes both forms.
    struct Case {
        const char* path;   // UTF-8
        const char* value;  // as the settings file holds it (cp1253 bytes)
    };
    const std::string greek = Cp("C:\\Μελέτες\\Σπίτι");
    for (const Case c : {
             Case{"C:\\Μελέτες\\Σπίτι", greek.c_str()},  // as older files hold it
             {"/home/a/Müller 100%.OIKKvrData", "utf-8:/home/a/M%C3%BCller 100%25.OIKKvrData"},
             {"C:\\Проекты\\дом", "utf-8:C:\\%D0%9F%D1%80%D0%BE%D0%B5%D0%BA%D1%82%D1%8B\\%D0%B4%D0%BE%D0%BC"},
             {"/tmp/σπίτι 🏠", "utf-8:/tmp/%CF%83%CF%80%CE%AF%CF%84%CE%B9 %F0%9F%8F%A0"},
             {"utf-8:Σ", "utf-8:utf-8:%CE%A3"},  // a name that looks like the mark keeps it
         }) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(IniValueOfUtf8(c.path), c.value);
        EXPECT_EQ(Utf8OfIniValue(c.value), c.path);
        // Written through one store and read through a fresh one, so the value must survive the
        // file.
        ASSERT_TRUE(store().WriteIniString("", "DATAFILENAME", "1", IniValueOfUtf8(c.path)));
        EXPECT_EQ(Utf8OfIniValue(store().ReadIniString("", "DATAFILENAME", "1", "")), c.path);
    }
    // A value of an older file is cp1253, a "%" in it included; a "%" that starts
    // no escape stands for itself.
    EXPECT_EQ(Utf8OfIniValue(Cp("Δ:\\100%")), "Δ:\\100%");
    // A "%" that has no two hex digits after it, like "%2" at the end or "%zz", is kept as it
    // stands, while later valid escapes such as "%41" are still decoded.
    EXPECT_EQ(Utf8OfIniValue("utf-8:a%2"), "a%2");
    EXPECT_EQ(Utf8OfIniValue("utf-8:%zz%41"), "%zzA");
}

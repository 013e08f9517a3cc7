/*
 * Tests how TReport writes and reads its settings file. The file holds a signature, the class name
 * TReport, an empty object name, one record per property (a length-prefixed name and a typed
 * value) and two zero bytes that close the properties and the child list. The fixture from
 * settings_fixture.h supplies the sink, the ini store, the path prn(), and helpers that split a
 * file into records and build byte strings. The tests cover the standard layout, records written
 * only when set, a byte-exact round trip, files from another writer, faulty records and headers,
 * cut files and random damage.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/cp1253.h"
#include "report/component_stream.h"
#include "report/report.h"
#include "settings_fixture.h"

using namespace report;
using namespace settings_test;

namespace {

// Writes a report to bytes in memory, either after ResetToDefaults or after FillEveryProperty, so
// that each test starts from a known file.
class SettingsFile : public SettingsFolder {
protected:
    std::string standardFile() {
        TReport r(sink, ini);
        r.ResetToDefaults();
        std::string bytes;
        r.WriteToStream(bytes);
        return bytes;
    }
    std::string fullFile() {
        TReport r(sink, ini);
        FillEveryProperty(r);
        std::string bytes;
        r.WriteToStream(bytes);
        return bytes;
    }
};

// The record names a settings file holds, in order, for parts without picture
// or pitch.
std::vector<std::string> StandardRecordNames() {
    // There are ten page records, then 17 parts with 13 properties each, then 27 general ones: 258
    // names in all. The standard file holds no Tag, Picture.Data or font.Pitch record.
    std::vector<std::string> names{"PageWidthMM", "LeftMarginMM", "RightMarginMM", "TopMarginMM", "BottomMarginMM",
                                   "TopBandMM",   "BottomBandMM", "Orientation",   "Paper",       "PreviewType"};
    for (const char* part : {"TopImg", "TopProject", "TopTitle", "TopPage", "TopLine", "BottomImg", "BottomLine",
                             "BottomKelta1", "BottomKelta2", "BottomLogo", "Bottomfile", "Bottomdate", "Bottomtitle",
                             "CoverPerigramma", "CoverText1", "CoverText2", "CoverPicture"}) {
        for (const char* prop : {"visible", "leftMM", "TopMM", "BottomMM", "RightMM", "LineThickness", "font.Charset",
                                 "font.Color", "font.Height", "font.Name", "font.Style", "text", "color"})
            names.push_back(std::string(part) + "." + prop);
    }
    for (const char* name :
         {"LineDistanceMM", "ThickLine1",     "ThickLine2",     "FontSize123",   "GraphFontSize", "Duplex",
          "GraphGridYesNO", "CADgraphsYesNO", "ParagraphYesNo", "PrintErrorRed", "PrintNewPage",  "RepInt1",
          "RepInt2",        "RepInt3",        "RepInt4",        "RepInt5",       "Paragr0",       "Paragr1",
          "Paragr2",        "Paragr3",        "Paragr4",        "Paragr5",       "Font.Charset",  "Font.Color",
          "Font.Height",    "Font.Name",      "Font.Style"})
        names.push_back(name);
    return names;
}

}  // namespace

TEST_F(SettingsFile, StandardLayout) {
    const std::string file = standardFile();
    // The header is 13 bytes: the four-byte signature, the length 7 and TReport, then a zero
    // length for the empty object name.
    EXPECT_EQ(file.substr(0, 13), std::string("TPF0\x07TReport\x00", 13));
    EXPECT_EQ(file.substr(file.size() - 2), std::string(2, '\0'));  // end of properties, no children

    // The names must match StandardRecordNames exactly and in order, so adding, dropping or moving
    // a written property breaks this test.
    const std::vector<Record> records = Records(file);
    std::vector<std::string> names;
    for (const Record& r : records) names.push_back(r.name);
    EXPECT_EQ(names, StandardRecordNames());

    struct Case {
        const char* name;
        std::string value;
    };
    // Each value starts with a type byte, and an integer takes the narrowest form that holds it.
    // 20 fits in one byte, while 210 and 145 exceed 127 and take two bytes, low byte first (210,
    // 0). Enumerations, colours and character sets are identifiers after a length byte. A font
    // style is a set of names closed by a zero byte, so the empty set is 11 then 0.
    const Case cases[] = {
        {"PageWidthMM", Bytes({3, 210, 0})},
        {"LeftMarginMM", Bytes({2, 20})},
        {"Orientation", Bytes({7, 10}) + "poPortrait"},
        {"Paper", Bytes({7, 4}) + "rpA4"},
        {"PreviewType", Bytes({7, 4}) + "rpQR"},
        {"TopImg.visible", Bytes({8})},
        {"TopProject.visible", Bytes({9})},
        {"TopPage.leftMM", Bytes({3, 145, 0})},
        {"TopPage.text", Bytes({6, 4}) + common::Cp("Σελ.")},
        {"TopPage.font.Name", Bytes({6, 5}) + "Arial"},
        {"TopPage.font.Height", Bytes({2, 0xF5})},  // 8 points
        {"TopPage.font.Color", Bytes({7, 7}) + "clBlack"},
        {"TopPage.font.Charset", Bytes({7, 15}) + "DEFAULT_CHARSET"},
        {"TopPage.font.Style", Bytes({11, 0})},
        {"TopProject.font.Style", Bytes({11, 6}) + "fsBold" + Bytes({0})},
        {"TopLine.color", Bytes({7, 7}) + "clBlack"},
        {"TopImg.text", Bytes({6, 0})},
        {"BottomLogo.text", Bytes({6, 26}) + common::Cp("Τεχνικό Γραφείο ..........")},
        {"CoverText2.TopMM", Bytes({3, 200, 0})},
        {"CoverPicture.font.Height", Bytes({2, 0})},
        {"GraphGridYesNO", Bytes({8})},
        {"CADgraphsYesNO", Bytes({9})},
        {"GraphFontSize", Bytes({2, 12})},
        {"Paragr4", Bytes({2, 5})},
        {"Font.Name", Bytes({6, 11}) + "Courier New"},
        {"Font.Height", Bytes({2, 0xF5})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Record* r = Find(records, c.name);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->value, c.value);
    }
}

TEST_F(SettingsFile, OptionalRecordsAppearOnlyWhenSet) {
    TReport r(sink, ini);
    r.ResetToDefaults();
    // A tag of -2 fits in one signed byte, 0xFE, and the Tag record comes first, before
    // PageWidthMM.
    r.setTag(-2);
    r.TopImg.Picture = {"TBitmap", Bytes({4, 0, 0, 0}) + "BMxx"};
    r.TopImg.font.pitch = TFontPitch::fpFixed;
    r.Font.charset = GREEK_CHARSET;
    // 0x0000C0 is 192, which is above 127, so it goes out as a two-byte integer (0xC0, 0) rather
    // than as a colour identifier.
    r.BottomLine.color = 0x0000C0;  // no name: a number
    // A numeric charset of 238 is written as the identifier EASTEUROPE_CHARSET, which is 18
    // letters long.
    r.Bottomdate.font.charset = 238;
    std::string bytes;
    r.WriteToStream(bytes);
    const std::vector<Record> records = Records(bytes);

    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.front().name, "Tag");
    EXPECT_EQ(records.front().value, Bytes({2, 0xFE}));
    ASSERT_NE(Find(records, "TopImg.Picture.Data"), nullptr);
    // The binary length 16 counts the class name's length byte (1), TBitmap (7) and the picture's
    // own 8 bytes.
    EXPECT_EQ(Find(records, "TopImg.Picture.Data")->value,
              Bytes({10, 16, 0, 0, 0, 7}) + "TBitmap" + Bytes({4, 0, 0, 0}) + "BMxx");
    EXPECT_EQ(Find(records, "TopProject.Picture.Data"), nullptr);
    ASSERT_NE(Find(records, "TopImg.font.Pitch"), nullptr);
    EXPECT_EQ(Find(records, "TopImg.font.Pitch")->value, Bytes({7, 7}) + "fpFixed");
    EXPECT_EQ(Find(records, "TopProject.font.Pitch"), nullptr);
    EXPECT_EQ(Find(records, "Font.Charset")->value, Bytes({7, 13}) + "GREEK_CHARSET");
    EXPECT_EQ(Find(records, "BottomLine.color")->value, Bytes({3, 0xC0, 0}));
    EXPECT_EQ(Find(records, "Bottomdate.font.Charset")->value, Bytes({7, 18}) + "EASTEUROPE_CHARSET");
    // The picture record sits between the font and the text of its part.
    std::size_t font = 0, pic = 0, text = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (records[i].name == "TopImg.font.Style") font = i;
        if (records[i].name == "TopImg.Picture.Data") pic = i;
        if (records[i].name == "TopImg.text") text = i;
    }
    EXPECT_TRUE(font < pic && pic < text);
}

// Writes a fully filled report, reads it into a fresh one and compares the properties, tag and
// name. It then writes the copy again and expects the very same bytes.
TEST_F(SettingsFile, RoundTripReproducesEveryPropertyAndByte) {
    TReport written(sink, ini);
    FillEveryProperty(written);
    written.setTag(70000);
    written.setName("Report1");
    written.WriteToFile(prn());
    const std::string first = readFile(prn());

    TReport read(sink, ini);
    read.ReadFromFile(prn());
    EXPECT_TRUE(sink.messages().empty());
    // This compares only the ReportPageProperties part of the two reports; the tag and name are
    // checked on their own below.
    EXPECT_TRUE(static_cast<const ReportPageProperties&>(read) == static_cast<const ReportPageProperties&>(written));
    EXPECT_EQ(read.tag(), 70000);
    EXPECT_EQ(read.name(), "Report1");
    EXPECT_EQ(read.TopImg.font.charset, GREEK_CHARSET);
    EXPECT_EQ(read.TopProject.font.charset, 163);
    EXPECT_EQ(read.TopPage.Picture.className, "TIcon");
    EXPECT_EQ(read.TopPage.text, std::string(120, '\xE1'));

    // Writing what was read must give the first file byte for byte, so reading may drop nothing
    // that the writer emits.
    read.WriteToFile(prn());
    EXPECT_EQ(readFile(prn()), first);
}

// A file as another writer may lay it out: wider integers than needed, booleans
// as identifiers, long and wide strings, names in other letter case, records
// left out (their properties keep their values) and a tag.
TEST_F(SettingsFile, FileOfAnotherWriterLoads) {
    std::string file = std::string("TPF0\x07TReport\x00", 13);
    // Appends one record: the name's length byte, the name, then the given value bytes.
    const auto record = [&file](const std::string& name, const std::string& value) {
        file += static_cast<char>(name.size()) + name + value;
    };
    // A tag of 3, written in four bytes where one would do.
    record("Tag", Bytes({4, 3, 0, 0, 0}));
    record("PageWidthMM", Bytes({4, 210, 0, 0, 0}));
    // The name in capitals still matches LeftMarginMM, and 25 comes in two bytes.
    record("LEFTMARGINMM", Bytes({3, 25, 0}));
    record("Orientation", Bytes({7, 11}) + "poLandscape");
    // A long string with a four-byte length of 6.
    record("TopPage.text", Bytes({12, 6, 0, 0, 0}) + common::Cp("Σελίδα"));
    // A wide string of 5 two-byte characters, which reads back as Tahom.
    record("TopPage.Font.Name", Bytes({18, 5, 0, 0, 0, 'T', 0, 'a', 0, 'h', 0, 'o', 0, 'm', 0}));
    // A colour given as a plain integer; the bytes 0x56, 0x34, 0x12, 0 come low byte first and
    // read as 0x123456.
    record("TopPage.font.Color", Bytes({4, 0x56, 0x34, 0x12, 0}));
    record("TopPage.font.Style", Bytes({11, 8}) + "fsItalic" + Bytes({11}) + "fsStrikeOut" + Bytes({0}));
    // A boolean given as the identifier False instead of its own type byte.
    record("TopPage.visible", Bytes({7, 5}) + "False");
    // The binary length 12 counts the length byte, the 10-letter class name and one data byte.
    record("CoverPicture.Picture.Data", Bytes({10, 12, 0, 0, 0, 10}) + "TJPEGImage" + "\xFF");
    record("PrintErrorRed", Bytes({8}));
    // A character set given as the number 100 rather than as a name.
    record("Font.Charset", Bytes({2, 100}));
    file += Bytes({0, 0});

    writeFile(prn(), file);
    TReport r(sink, ini);
    r.ResetToDefaults();
    r.ReadFromFile(prn());
    EXPECT_TRUE(sink.messages().empty());
    EXPECT_EQ(r.tag(), 3);
    EXPECT_EQ(r.PageWidthMM, 210);
    EXPECT_EQ(r.LeftMarginMM, 25);
    EXPECT_EQ(r.Orientation, TPrinterOrientation::poLandscape);
    EXPECT_EQ(common::Cp1253ToUtf8(r.TopPage.text), "Σελίδα");
    EXPECT_EQ(r.TopPage.font.name, "Tahom");
    EXPECT_EQ(r.TopPage.font.color, 0x123456);
    EXPECT_EQ(r.TopPage.font.style, fsItalic | fsStrikeOut);
    EXPECT_FALSE(r.TopPage.visible);
    EXPECT_EQ(r.CoverPicture.Picture.className, "TJPEGImage");
    EXPECT_EQ(r.CoverPicture.Picture.data, "\xFF");
    EXPECT_FALSE(r.PrintErrorRed);
    EXPECT_EQ(r.Font.charset, 100);
    // Not in the file: unchanged.
    EXPECT_EQ(r.RightMarginMM, 3);
    EXPECT_EQ(r.Font.name, "Courier New");
}

// Each fault stops the reading at its record with the error message; the
// records before it are in force, the ones after it are not read.
TEST_F(SettingsFile, FaultyRecordStopsTheReading) {
    struct Case {
        const char* what;
        const char* name;
        std::string value;
    };
    // The bytes 0x00, 0x01 make 256, one past a byte's range, and 0xFF in one byte is -1. The
    // picture cases give a class name of length 0, and a 9-letter class in a 2-byte record.
    const Case cases[] = {
        {"unknown property", "PageHeightMM", Bytes({2, 1})},
        {"unknown sub-property", "TopPage.width", Bytes({2, 1})},
        {"unknown font property", "TopPage.font.Size", Bytes({2, 8})},
        {"object without property", "TopPage", Bytes({2, 1})},
        {"property of a plain value", "PageWidthMM.x", Bytes({2, 1})},
        {"text for an integer", "TopMarginMM", Bytes({6, 1, '5'})},
        {"integer for a boolean", "PrintNewPage", Bytes({2, 1})},
        {"byte out of range", "LineDistanceMM", Bytes({3, 0x00, 0x01})},
        {"negative byte", "Paragr1", Bytes({2, 0xFF})},
        {"unknown enumeration value", "Paper", Bytes({7, 4}) + "rpA5"},
        {"enumeration as number", "Paper", Bytes({2, 1})},
        {"unknown colour", "TopLine.color", Bytes({7, 6}) + "clPink"},
        {"character set out of range", "Font.Charset", Bytes({3, 0x00, 0x01})},
        {"unknown character set", "Font.Charset", Bytes({7, 9}) + "X_CHARSET"},
        {"unknown font style", "Font.Style", Bytes({11, 6}) + "fsBlod" + Bytes({0})},
        {"picture without class", "TopImg.Picture.Data", Bytes({10, 1, 0, 0, 0, 0})},
        {"picture class past its record", "TopImg.Picture.Data", Bytes({10, 2, 0, 0, 0, 9, 'T'})},
        {"picture as text", "TopImg.Picture.Data", Bytes({6, 1, 'x'})},
        {"floating-point value", "PageWidthMM", Bytes({5, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F})},
    };
    // Each file holds RightMarginMM 12, then the faulty record, then BottomMarginMM 33. Afterwards
    // 12 must be in force and BottomMarginMM must keep its default of 10.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ComponentWriter w;
        w.signature();
        w.shortString("TReport");
        w.shortString("");
        w.propertyName("RightMarginMM");
        w.integer(12);
        w.propertyName(c.name);
        std::string bytes = w.data() + c.value;
        ComponentWriter tail;
        tail.propertyName("BottomMarginMM");
        tail.integer(33);
        bytes += tail.data() + Bytes({0, 0});
        writeFile(prn(), bytes);

        sink.clear();
        TReport r(sink, ini);
        r.ResetToDefaults();
        r.ReadFromFile(prn());
        ASSERT_EQ(errors().size(), 1u);
        // One Greek line that names the file and the setting at fault.
        const std::string error = errors()[0];
        // rfind from position 0 returns 0 only when the message starts with the fixed text, the
        // path and an opening parenthesis.
        EXPECT_EQ(error.rfind("Λάθος, δεν μπορεί να διαβάσει αρχείο ρυθμίσεων τεύχους: " + prn().string() + " (", 0),
                  0u)
            << error;
        EXPECT_NE(error.find(std::string("«") + c.name + "»"), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        EXPECT_EQ(r.RightMarginMM, 12);
        EXPECT_EQ(r.BottomMarginMM, 10);
    }
}

// A header or ending that breaks the format must give exactly one message, starting with the fixed
// text and the path.
TEST_F(SettingsFile, FaultyHeaderOrEnd) {
    const std::string good = standardFile();
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The child case drops the last zero byte, so a child object of class TReport follows the
    // properties. The last case drops that byte and leaves the child list unclosed.
    const Case cases[] = {
        {"empty file", ""},
        {"other signature", "TPF1" + good.substr(4)},
        {"text form", "object Report1: TReport\r\nend\r\n"},
        {"object name no identifier", std::string("TPF0\x07TReport\x03", 13) + "a b" + Bytes({0, 0})},
        {"a child object", good.substr(0, good.size() - 1) + Bytes({7}) + "TReport" + Bytes({0, 0, 0, 0})},
        {"no end of children", good.substr(0, good.size() - 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(prn(), c.bytes);
        sink.clear();
        TReport r(sink, ini);
        r.ReadFromFile(prn());
        ASSERT_EQ(errors().size(), 1u);
        EXPECT_EQ(errors()[0].rfind("Λάθος, δεν μπορεί να διαβάσει αρχείο ρυθμίσεων τεύχους: " + prn().string(), 0), 0u)
            << errors()[0];
        EXPECT_EQ(errors()[0].find('\n'), std::string::npos) << errors()[0];
    }
}

// A file cut anywhere is a fault; what was read before the cut stays in force.
TEST_F(SettingsFile, EveryCutIsReported) {
    const std::string file = fullFile();
    TReport full(sink, ini);
    FillEveryProperty(full);
    TReport reader(sink, ini);
    // Every proper prefix of the full file, from empty to one byte short, must make ReadFromStream
    // return false.
    for (std::size_t cut = 0; cut < file.size(); ++cut)
        ASSERT_FALSE(reader.ReadFromStream(std::string_view(file).substr(0, cut))) << "cut at " << cut;

    // Cut inside the first record of BottomLogo: the parts before it are read, the rest keeps the defaults.
    const std::size_t at = file.find("BottomLogo.visible") + 5;
    writeFile(prn(), file.substr(0, at));
    sink.clear();
    TReport r(sink, ini);
    r.ResetToDefaults();
    r.ReadFromFile(prn());
    EXPECT_EQ(errors().size(), 1u);
    // Records before the cut carry the full file's values. BottomLogo.text, FontSize123 and
    // Font.name come after the cut and keep their defaults.
    EXPECT_EQ(r.PageWidthMM, 297);
    EXPECT_EQ(r.TopPage, full.TopPage);
    EXPECT_EQ(r.BottomKelta2, full.BottomKelta2);
    EXPECT_EQ(common::Cp1253ToUtf8(r.BottomLogo.text), "Τεχνικό Γραφείο ..........");
    EXPECT_EQ(r.FontSize123, 1);
    EXPECT_EQ(r.Font.name, "Courier New");
}

// Random damage to a full file never crashes or reads out of bounds; whatever
// reads without a fault writes again to a file that reads back the same.
TEST_F(SettingsFile, DamagedFilesNeverCrash) {
    const std::string file = fullFile();
    // A fixed seed for the xorshift steps below, so every run applies the same damage.
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
    const auto next = [&state]() {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    int cleanReads = 0;
    TReport r(sink, ini);
    TReport back(sink, ini);
    for (int round = 0; round < 3000; ++round) {
        std::string bytes = file;
        const int changes = 1 + static_cast<int>(next() % 4);
        for (int k = 0; k < changes && !bytes.empty(); ++k) {
            const std::size_t at = next() % bytes.size();
            // There are five kinds of damage: a random byte, one flipped bit, 1 to 8 bytes erased,
            // 1 to 4 copies of one byte inserted, or a byte set to 0xFF or 0x7F.
            switch (next() % 5) {
                case 0:
                    bytes[at] = static_cast<char>(next());
                    break;
                case 1:
                    bytes[at] = static_cast<char>(bytes[at] ^ (1 << (next() % 8)));
                    break;
                case 2:
                    bytes.erase(at, 1 + next() % 8);
                    break;
                case 3:
                    bytes.insert(at, std::string(1 + next() % 4, static_cast<char>(next())));
                    break;
                case 4:
                    bytes[at] = static_cast<char>(next() % 2 ? 0xFF : 0x7F);
                    break;
            }
        }
        r.ResetToDefaults();
        // A failed read is allowed; only reads that succeed must write again and read back to the
        // same bytes.
        if (!r.ReadFromStream(bytes)) continue;
        ++cleanReads;
        std::string again;
        r.WriteToStream(again);
        // Records left out (a tag of 0, no picture, the default pitch) keep what the object has.
        back.ResetToDefaults();
        back.setTag(0);
        ASSERT_TRUE(back.ReadFromStream(again)) << "round " << round;
        std::string third;
        back.WriteToStream(third);
        ASSERT_EQ(third, again) << "round " << round;
    }
    EXPECT_GT(cleanReads, 0);  // some damage lands in texts and pictures and still reads
}

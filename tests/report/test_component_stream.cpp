/*
 * Checks the component stream's writer and reader against exact byte layouts. Each value is
 * written with ComponentWriter, compared with the expected bytes, then read back through
 * ComponentReader::value into a StreamValue whose kind and field must match. A failed read is
 * latched, so failed() stays true and later reads fail too. The same file checks the
 * graphic_values helpers that turn colours, charsets, font sizes and pictures into identifiers and
 * stored records and back.
 */
#include <gtest/gtest.h>

#include <string>

#include "report/component_stream.h"
#include "report/graphic_values.h"

using namespace report;

namespace {

// Builds a byte string from small integers, each cut to one char, so expected data can hold zero
// bytes and values above 0x7F without escapes.
std::string Bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s.push_back(static_cast<char>(v));
    return s;
}

}  // namespace

// The writer picks the narrowest signed width that holds the value, and the tag before it tells
// the reader which: 2 for one byte, 3 for two, 4 for four, low byte first. For example, 210
// exceeds 127, so it takes two bytes, D2 00. -11 is 256-11 = 245 = F5 in one byte, and 8421504 =
// 0x808080 needs four.
TEST(ComponentStream, IntegersTakeTheSmallestWidth) {
    struct Case {
        std::int32_t value;
        std::string bytes;
    };
    const Case cases[] = {
        {0, Bytes({2, 0})},
        {127, Bytes({2, 0x7F})},
        {-128, Bytes({2, 0x80})},
        {-11, Bytes({2, 0xF5})},
        {128, Bytes({3, 0x80, 0x00})},
        {210, Bytes({3, 0xD2, 0x00})},
        {-129, Bytes({3, 0x7F, 0xFF})},
        {32767, Bytes({3, 0xFF, 0x7F})},
        {32768, Bytes({4, 0x00, 0x80, 0x00, 0x00})},
        {-32769, Bytes({4, 0xFF, 0x7F, 0xFF, 0xFF})},
        {8421504, Bytes({4, 0x80, 0x80, 0x80, 0x00})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        ComponentWriter w;
        w.integer(c.value);
        EXPECT_EQ(w.data(), c.bytes);
        ComponentReader r(w.data());
        StreamValue v;
        ASSERT_TRUE(r.value(v));
        EXPECT_EQ(v.kind, StreamValue::Kind::Integer);
        EXPECT_EQ(v.integer, c.value);
    }
}

// Short strings carry a one-byte length after tag 6. The 256-byte string overflows that and takes
// tag 12 with a four-byte length, 00 01 00 00 read low first as 256. A set gives each name a
// length byte and ends with a zero byte, so the empty set is just 11 0.
TEST(ComponentStream, ValueEncodings) {
    ComponentWriter w;
    w.boolean(true);
    w.boolean(false);
    w.ident("rpA4");
    w.string("\xD3\xE5\xEB.");  // "Σελ." in cp1253
    w.string(std::string(256, 'x'));
    w.set({"fsBold", "fsItalic"});
    w.set({});
    w.binary(Bytes({1, 2, 3}));

    std::string expected = Bytes({9, 8, 7, 4}) + "rpA4" + Bytes({6, 4}) + "\xD3\xE5\xEB.";
    expected += Bytes({12, 0x00, 0x01, 0x00, 0x00}) + std::string(256, 'x');
    expected += Bytes({11, 6}) + "fsBold" + Bytes({8}) + "fsItalic" + Bytes({0});
    expected += Bytes({11, 0});
    expected += Bytes({10, 3, 0, 0, 0, 1, 2, 3});
    EXPECT_EQ(w.data(), expected);

    ComponentReader r(w.data());
    StreamValue v;
    ASSERT_TRUE(r.value(v));
    EXPECT_TRUE(v.kind == StreamValue::Kind::Boolean && v.boolean);
    ASSERT_TRUE(r.value(v));
    EXPECT_TRUE(v.kind == StreamValue::Kind::Boolean && !v.boolean);
    ASSERT_TRUE(r.value(v));
    EXPECT_EQ(v.kind, StreamValue::Kind::Ident);
    EXPECT_EQ(v.text, "rpA4");
    ASSERT_TRUE(r.value(v));
    EXPECT_EQ(v.kind, StreamValue::Kind::String);
    EXPECT_EQ(v.text, "\xD3\xE5\xEB.");
    ASSERT_TRUE(r.value(v));
    EXPECT_EQ(v.text, std::string(256, 'x'));
    ASSERT_TRUE(r.value(v));
    EXPECT_EQ(v.kind, StreamValue::Kind::Set);
    EXPECT_EQ(v.set, (std::vector<std::string>{"fsBold", "fsItalic"}));
    ASSERT_TRUE(r.value(v));
    EXPECT_TRUE(v.set.empty());
    ASSERT_TRUE(r.value(v));
    EXPECT_EQ(v.kind, StreamValue::Kind::Binary);
    EXPECT_EQ(v.text, Bytes({1, 2, 3}));
}

// Tags 18 and 20 hold a four-byte count followed by UTF-16 units or UTF-8 bytes. The reader
// converts both to cp1253, so the two values compare equal to the same two bytes.
TEST(ComponentStream, WideAndUtf8StringsReadAsCp1253) {
    // "Σε" as UTF-16 units and as UTF-8.
    const std::string data =
        Bytes({18, 2, 0, 0, 0, 0xA3, 0x03, 0xB5, 0x03}) + Bytes({20, 4, 0, 0, 0, 0xCE, 0xA3, 0xCE, 0xB5});
    ComponentReader r(data);
    StreamValue v;
    ASSERT_TRUE(r.value(v));
    EXPECT_EQ(v.text, "\xD3\xE5");
    ASSERT_TRUE(r.value(v));
    EXPECT_EQ(v.text, "\xD3\xE5");
}

// Lengths that run past the end fail before anything is allocated for them, and
// every cut value fails instead of reading past the data.
TEST(ComponentStream, CutOrOversizedValuesFail) {
    const std::string cases[] = {
        Bytes({}),
        Bytes({3, 0x01}),
        Bytes({4, 0x01, 0x02, 0x03}),
        Bytes({6, 5, 'a', 'b'}),
        Bytes({7}),
        Bytes({10, 0xFF, 0xFF, 0xFF, 0x7F, 1}),
        Bytes({10, 0x00, 0x00, 0x00, 0x80}),  // negative length
        Bytes({12, 0xFF, 0xFF, 0xFF, 0x7F}),
        Bytes({18, 0xFF, 0xFF, 0xFF, 0x3F, 0x41, 0x00}),
        Bytes({20, 0x10, 0, 0, 0}),
        Bytes({11, 6, 'f', 's'}),
        Bytes({11, 1, 'a'}),                       // a set without its end
        Bytes({5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),  // floating-point values are no property's
        Bytes({0x42}),
    };
    for (const std::string& data : cases) {
        SCOPED_TRACE(testing::PrintToString(data));
        ComponentReader r(data);
        StreamValue v;
        EXPECT_FALSE(r.value(v));
        EXPECT_TRUE(r.failed());
        EXPECT_FALSE(r.value(v));  // stays failed
    }
}

TEST(ComponentStream, HeaderAndPrefix) {
    // The length 14 is given because the data holds zero bytes: four signature bytes, one length
    // byte, seven name bytes and two trailing zeros.
    const std::string plainBytes("TPF0\x07TReport\x00\x00", 14);
    ComponentReader plain(plainBytes);
    std::string name;
    EXPECT_TRUE(plain.signature());
    // With no flags byte present, prefix consumes nothing, so the name's length byte 7 is read
    // next.
    EXPECT_TRUE(plain.prefix());
    ASSERT_TRUE(plain.shortString(name));
    EXPECT_EQ(name, "TReport");

    // An inherited, child-positioned object carries a flags byte and a position.
    const std::string flagged = std::string("TPF0") + Bytes({0xF3, 2, 5, 1}) + "X";
    // Here prefix takes the flags byte 0xF3 and the position, written as tag 2 with the one-byte
    // integer 5. That leaves 1 'X' for shortString.
    ComponentReader withFlags(flagged);
    EXPECT_TRUE(withFlags.signature());
    EXPECT_TRUE(withFlags.prefix());
    ASSERT_TRUE(withFlags.shortString(name));
    EXPECT_EQ(name, "X");

    // The signature needs all four bytes and matches case-sensitively, so a short header, a
    // changed digit and lower case are all rejected.
    for (const char* bad : {"TPF", "TPF1\x07TReport", "tpf0"}) {
        ComponentReader r(bad);
        EXPECT_FALSE(r.signature()) << bad;
    }
}

// Lookups return an optional: a colour or charset with no identifier gives none. Identifiers match
// regardless of case. Charset 163 is read from its identifier but written back as a number.
TEST(GraphicValues, ColourAndCharsetIdentifiers) {
    EXPECT_EQ(ColorToIdent(clBlack), "clBlack");
    EXPECT_EQ(ColorToIdent(clRed), "clRed");
    EXPECT_EQ(ColorToIdent(clWindowText), "clWindowText");
    EXPECT_EQ(ColorToIdent(clNone), "clNone");
    EXPECT_FALSE(ColorToIdent(0x123456).has_value());
    EXPECT_EQ(IdentToColor("CLGRAY"), clGray);
    EXPECT_EQ(IdentToColor("clBtnFace"), static_cast<TColor>(0xFF00000F));
    EXPECT_FALSE(IdentToColor("clPink").has_value());

    EXPECT_EQ(CharsetToIdent(GREEK_CHARSET), "GREEK_CHARSET");
    EXPECT_EQ(CharsetToIdent(DEFAULT_CHARSET), "DEFAULT_CHARSET");
    EXPECT_FALSE(CharsetToIdent(163).has_value());  // written as a number
    EXPECT_FALSE(CharsetToIdent(100).has_value());
    EXPECT_EQ(IdentToCharset("VIETNAMESE_CHARSET"), 163);
    EXPECT_EQ(IdentToCharset("russian_charset"), RUSSIAN_CHARSET);
}

TEST(GraphicValues, FontSizeAndHeight) {
    struct Case {
        int points;
        std::int32_t height;
    };
    // Heights are pixels at 96 per inch, rounded to the nearest.
    for (const Case c : {Case{8, -11}, {10, -13}, {6, -8}, {14, -19}, {12, -16}, {0, 0}, {7, -9}, {9, -12}}) {
        SCOPED_TRACE(c.points);
        FontRecord f;
        // For example, 8 points at 96 per inch is 8*96/72 = 10.67 pixels, rounded to 11 and stored
        // negated as -11. size() turns the height back into points.
        f.setSize(c.points);
        EXPECT_EQ(f.height, c.height);
        EXPECT_EQ(f.size(), c.points);
    }
    // MulDiv rounds halves away from zero and gives -1 both for a zero divisor and for a result
    // that does not fit 32 bits.
    EXPECT_EQ(MulDiv(3, 1, 2), 2);  // halves away from zero
    EXPECT_EQ(MulDiv(-3, 1, 2), -2);
    EXPECT_EQ(MulDiv(5, 1, 0), -1);
    EXPECT_EQ(MulDiv(0x7FFFFFFF, 4, 1), -1);
}

TEST(GraphicValues, PictureFromImageFile) {
    const std::string bmp = std::string("BM") + std::string(60, '\x01');
    // The stored data is the file with four bytes before it. The class comes from the file's
    // leading bytes: BM gives TBitmap and FF D8 FF gives TJPEGImage.
    const PictureRecord p = PictureRecord::fromImageFile(bmp);
    EXPECT_EQ(p.className, "TBitmap");
    EXPECT_EQ(p.data.size(), bmp.size() + 4);
    EXPECT_EQ(p.imageFileBytes(), bmp);

    const std::string jpeg = std::string("\xFF\xD8\xFF\xE0") + std::string(20, 'j');
    EXPECT_EQ(PictureRecord::fromImageFile(jpeg).className, "TJPEGImage");
    EXPECT_EQ(PictureRecord::fromImageFile(jpeg).imageFileBytes(), jpeg);

    EXPECT_FALSE(PictureRecord::fromImageFile("\x89PNG\r\n").hasGraphic());
    // The four leading bytes claim far more data than the two that follow, and imageFileBytes
    // returns only what is present.
    PictureRecord cut{"TBitmap", Bytes({0xFF, 0xFF, 0, 0, 'B', 'M'})};
    EXPECT_EQ(cut.imageFileBytes(), "BM");  // a length past the data gives what is there
}

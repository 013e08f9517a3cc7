// The preview's rendered-report files: what is saved comes back whole, and nothing
// that is not such a file, whatever its bytes, is read (or crashes the reader).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>

#include "common/byte_io.h"
#include "report/qrp_file.h"
#include "tests/report/page_set_fixture.h"
#include "tests/temp_folder.h"

using namespace report;

namespace {

SavedReport Sample() {
    SavedReport saved;
    saved.pages = report::testing::SamplePages(3);
    saved.pages.paper = {215.9, 279.4};
    saved.pages.pictures["TopImage"] = PictureRecord{"TBitmap", std::string("\x04\0\0\0BMxy", 8)};
    saved.pages.pages[1].items[0].font.style = kBold | kUnderline;
    saved.pages.pages[2].items[3].color = kBlue;
    saved.title = "REPORT";
    saved.resolution = 600;
    return saved;
}

std::string Body(const std::string& file) {
    return file.substr(kQrpHeaderBytes);
}

// A body from its fields, for files that are well formed up to the one field a test spoils.
struct BodyWriter {
    common::ByteWriter out;
    BodyWriter& text(const std::string& t) {
        out.uint32(static_cast<std::uint32_t>(t.size()));
        out.bytes(t);
        return *this;
    }
    BodyWriter& u32(std::uint32_t v) {
        out.uint32(v);
        return *this;
    }
    BodyWriter& f64(double v) {
        out.float64(v);
        return *this;
    }
    // Title, resolution, an A4 paper and no pictures.
    BodyWriter& start() { return text("T").u32(600).f64(210).f64(297).u32(0); }
    // One text item at (x, y).
    BodyWriter& item(double x, double y, const std::string& t = "a") {
        out.uint8(0);
        f64(x).f64(y).f64(10).f64(3);
        text(t).text("Arial").f64(9);
        out.uint8(0);
        out.uint8(161);
        out.uint8(0);
        return u32(0).f64(0.2).text("");
    }
};

}  // namespace

TEST(QrpFile, WhatIsSavedComesBack) {
    const SavedReport saved = Sample();
    SavedReport read;
    std::string error;
    ASSERT_TRUE(ReadQrp(QrpBytes(saved), read, error)) << error;
    EXPECT_EQ(read.pages, saved.pages);
    EXPECT_EQ(read.title, saved.title);
    EXPECT_EQ(read.resolution, 600);

    TempFolder folder;
    ASSERT_TRUE(SaveQrpFile(folder / "ΤΕΥΧΟΣ.QRP", saved, error)) << error;
    ASSERT_TRUE(LoadQrpFile(folder / "ΤΕΥΧΟΣ.QRP", read, error)) << error;
    EXPECT_EQ(read.pages, saved.pages);
}

TEST(QrpFile, ForeignDamagedAndNewerFilesAreRefusedWithTheirReason) {
    const std::string good = QrpBytes(Sample());
    std::string flipped = good;
    flipped[kQrpHeaderBytes + 10] ^= 0x20;
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"empty", "", "δεν είναι τεύχος"},
        {"a text file", "Τεύχος αμοιβών\r\n", "δεν είναι τεύχος"},
        {"the mark alone", good.substr(0, 8), "δεν είναι τεύχος"},
        {"a newer version", WrapQrpBody(Body(good), kQrpVersion + 1), "νεότερη έκδοση"},
        {"version 0", WrapQrpBody(Body(good), 0), "νεότερη έκδοση"},
        {"cut short", good.substr(0, good.size() - 7), "κατεστραμμένο"},
        {"a changed byte", flipped, "κατεστραμμένο"},
        {"a byte more", good + "x", "κατεστραμμένο"},
        {"bytes after the body", WrapQrpBody(Body(good) + "x"), "κατεστραμμένο"},
        {"no pages", WrapQrpBody(BodyWriter().start().u32(0).out.data()), "κατεστραμμένο"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SavedReport read;
        read.title = "left over";
        std::string error;
        EXPECT_FALSE(ReadQrp(c.bytes, read, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_TRUE(read.pages.pages.empty());
        EXPECT_TRUE(read.title.empty());
    }
}

// Counts and values a hostile file may hold behind a correct checksum: none of them
// makes the reader allocate what the file cannot hold, or accept what no page has.
TEST(QrpFile, HostileFieldsBehindACorrectChecksumAreRefused) {
    struct Case {
        const char* name;
        std::string body;
    };
    const Case cases[] = {
        {"four billion pages", BodyWriter().start().u32(0xFFFFFFFFu).out.data()},
        {"pages beyond the bytes", BodyWriter().start().u32(1000).u32(1).u32(0).out.data()},
        {"four billion items", BodyWriter().start().u32(1).u32(1).u32(0xFFFFFFFFu).out.data()},
        {"a title longer than the file", BodyWriter().u32(1000).out.data() + "TTTTT"},
        {"a title length of four gigabytes", BodyWriter().u32(0xFFFFFFFFu).out.data()},
        {"a billion pictures", BodyWriter().text("T").u32(600).f64(210).f64(297).u32(1000000000).out.data()},
        {"paper of no size", BodyWriter().text("T").u32(600).f64(0).f64(297).u32(0).u32(1).u32(1).u32(0).out.data()},
        {"a coordinate that is no number", BodyWriter().start().u32(1).u32(1).u32(1).item(std::nan(""), 10).out.data()},
        {"an endless coordinate", BodyWriter().start().u32(1).u32(1).u32(1).item(HUGE_VAL, 10).out.data()},
        {"text that is no UTF-8", BodyWriter().start().u32(1).u32(1).u32(1).item(10, 10, "\xC3(").out.data()},
        {"a negative resolution", BodyWriter().text("T").u32(0x80000000u).f64(210).f64(297).u32(0).out.data()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SavedReport read;
        std::string error;
        EXPECT_FALSE(ReadQrp(WrapQrpBody(c.body), read, error));
        EXPECT_TRUE(read.pages.pages.empty());
    }
    // The writer of these bodies writes a readable file when nothing is spoiled.
    SavedReport read;
    std::string error;
    EXPECT_TRUE(ReadQrp(WrapQrpBody(BodyWriter().start().u32(1).u32(1).u32(1).item(10, 10).out.data()), read, error))
        << error;
}

// Random damage, seeded so that a failure repeats: the reader never crashes (the
// sanitizer build runs this too), and a file it accepts is one it would write again.
TEST(QrpFile, SurvivesRandomDamage) {
    const std::string good = QrpBytes(Sample());
    const std::string body = Body(good);
    std::mt19937 random(20261213);
    const auto below = [&](std::size_t n) {
        return n ? std::uniform_int_distribution<std::size_t>(0, n - 1)(random) : 0;
    };
    int accepted = 0;
    for (int round = 0; round < 4000; ++round) {
        // Half the rounds spoil the body and give it a correct checksum, so that the
        // damage reaches the fields behind the checksum.
        const bool behindChecksum = round % 2 == 0;
        std::string bytes = behindChecksum ? body : good;
        const int changes = 1 + static_cast<int>(below(4));
        for (int c = 0; c < changes && !bytes.empty(); ++c) {
            switch (below(6)) {
                case 0:
                    bytes[below(bytes.size())] ^= static_cast<char>(1 << below(8));
                    break;
                case 1:
                    bytes[below(bytes.size())] = static_cast<char>(below(2) ? 0xFF : 0);
                    break;
                case 2:
                    bytes.insert(below(bytes.size() + 1), below(16) + 1, static_cast<char>(below(256)));
                    break;
                case 3:
                    bytes.erase(below(bytes.size()), below(32) + 1);
                    break;
                case 4:
                    bytes.resize(below(bytes.size()));
                    break;
                default: {
                    // A count or length turned large.
                    if (bytes.size() < 4) break;
                    const std::uint32_t large = below(2) ? 0xFFFFFFFFu : 0x7FFFFFF0u;
                    std::memcpy(bytes.data() + below(bytes.size() - 3), &large, 4);
                }
            }
        }
        SavedReport read;
        std::string error;
        const bool ok = ReadQrp(behindChecksum ? WrapQrpBody(bytes) : bytes, read, error);
        if (!ok) {
            EXPECT_FALSE(error.empty());
            EXPECT_TRUE(read.pages.pages.empty());
            continue;
        }
        ++accepted;
        SavedReport again;
        ASSERT_TRUE(ReadQrp(QrpBytes(read), again, error)) << "round " << round;
        EXPECT_EQ(again.pages, read.pages);
    }
    // Damage to a text or a colour can leave a valid file: some rounds are read.
    EXPECT_GT(accepted, 0);
    EXPECT_LT(accepted, 4000);
}

TEST(QrpFile, FileErrorsNameTheFile) {
    TempFolder folder;
    SavedReport read;
    std::string error;
    EXPECT_FALSE(LoadQrpFile(folder / "missing.QRP", read, error));
    EXPECT_NE(error.find("Λάθος, δεν μπορεί να διαβάσει αρχείο: "), std::string::npos) << error;
    EXPECT_NE(error.find("missing.QRP"), std::string::npos) << error;

    // A file too large for a report is refused before it is read.
    const auto large = folder / "large.QRP";
    TempFolder::Write(large, "x");
    std::filesystem::resize_file(large, kMaxQrpFileBytes + 1);
    EXPECT_FALSE(LoadQrpFile(large, read, error));
    EXPECT_NE(error.find("πολύ μεγάλο"), std::string::npos) << error;

    TempFolder::Write(folder / "text.QRP", "not a report");
    EXPECT_FALSE(LoadQrpFile(folder / "text.QRP", read, error));
    EXPECT_NE(error.find("δεν είναι τεύχος"), std::string::npos) << error;

    EXPECT_FALSE(SaveQrpFile(folder / "no such folder" / "a.QRP", Sample(), error));
    EXPECT_NE(error.find("Λάθος, δεν μπορεί να γράψει αρχείο: "), std::string::npos) << error;
}

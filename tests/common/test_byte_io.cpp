/*
 * Tests a little-endian byte writer and reader and a file layer: the writer's record layout and
 * the reader's round trip, the reader's sticky failure that yields zeros, the cutting of
 * fixed-size text fields, and atomic file replacement that leaves no temporary file and keeps the
 * old file when it fails. FilesTest gives each test its own empty temporary folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/byte_io.h"
#include "common/files.h"

using namespace common;

TEST(ByteIo, RecordRoundTripAndLayout) {
    ByteWriter w;
    w.uint8(8);
    w.int32(-2);
    w.float32(2.3f);
    w.float64(13342.64);
    w.shortText("\xC1\xC2", 5);
    w.float80(1.06L);
    // One byte, two four-byte values, an eight-byte double, a text field of one length byte plus
    // five bytes of room, and ten bytes for the long double: 33 bytes in all.
    ASSERT_EQ(w.size(), 1u + 4 + 4 + 8 + 6 + 10);
    EXPECT_EQ(w.data().substr(1, 4), std::string("\xFE\xFF\xFF\xFF", 4));
    // The text field starts at 1 + 4 + 4 + 8 = 17: length 2, the two bytes, then three zero bytes
    // that fill the five bytes of room.
    EXPECT_EQ(w.data().substr(17, 6), std::string("\x02\xC1\xC2\0\0\0", 6));

    ByteReader r(w.data());
    EXPECT_EQ(r.uint8(), 8);
    EXPECT_EQ(r.int32(), -2);
    EXPECT_EQ(r.float32(), 2.3f);
    EXPECT_EQ(r.float64(), 13342.64);
    EXPECT_EQ(r.shortText(5), "\xC1\xC2");
    EXPECT_EQ(r.float80(), 1.06L);
    EXPECT_FALSE(r.failed());
    EXPECT_TRUE(r.atEnd());
}

TEST(ByteIo, ReadingPastTheEndFailsWithZeros) {
    const std::string bytes("\x01\x02\x03", 3);
    ByteReader r(bytes);
    // Only three bytes are there, so the four-byte read fails whole and gives 0 rather than a
    // partial value.
    EXPECT_EQ(r.int32(), 0);
    EXPECT_TRUE(r.failed());
    EXPECT_EQ(r.uint8(), 0);  // stays failed
    ByteReader r2(bytes);
    EXPECT_EQ(r2.bytes(1000).size(), 0u);
    EXPECT_TRUE(r2.failed());
}

TEST(ByteIo, ShortTextWithAnOverlongLengthByteIsCut) {
    const std::string field(
        "\xFF"
        "abc",
        4);
    ByteReader r(field);
    // The length byte says 255 but the field holds at most three bytes, so the reader keeps three.
    EXPECT_EQ(r.shortText(3), "abc");
    ByteWriter w;
    w.shortText("abcdef", 3);
    EXPECT_EQ(w.data(), std::string("\x03"
                                    "abc",
                                    4));
}

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The random seed and the test name give each test its own folder; removing it first
        // clears what an earlier run left behind.
        m_dir = std::filesystem::temp_directory_path() /
                ("korvane-files-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }
    std::filesystem::path m_dir;
};

TEST_F(FilesTest, AtomicWriteReplacesAndLeavesNoTemporaryFile) {
    const auto path = m_dir / "a.bin";
    ASSERT_TRUE(WriteFileAtomically(path, "first"));
    ASSERT_TRUE(WriteFileAtomically(path, std::string("second\0x", 8)));
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(path, bytes));
    EXPECT_EQ(bytes, std::string("second\0x", 8));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_dir), {}), 1);
}

TEST_F(FilesTest, FailedAtomicWriteKeepsTheOldFile) {
    const auto path = m_dir / "a.bin";
    ASSERT_TRUE(WriteFileAtomically(path, "old"));
    std::string error;
    // A missing folder: the temporary file cannot even be created.
    EXPECT_FALSE(WriteFileAtomically(m_dir / "missing" / "a.bin", "new", &error));
    EXPECT_FALSE(error.empty());
    // A directory in the way of the rename.
    std::filesystem::create_directories(m_dir / "dir" / "inner");
    EXPECT_FALSE(WriteFileAtomically(m_dir / "dir", "new", &error));
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(path, bytes));
    EXPECT_EQ(bytes, "old");
    EXPECT_FALSE(ReadWholeFile(m_dir / "nothing", bytes, &error));
}

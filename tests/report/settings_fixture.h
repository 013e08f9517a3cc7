/*
 * Each test gets its own folder under the system temp directory, and the fixture's destructor
 * deletes it again, so files written by one test never reach another. The INI store and the
 * settings file path both point into that folder, and errors() reads back only the Error messages
 * that reached the sink while the test ran. Records walks a settings file the way the component
 * reader expects: a header, the class and object names, then name and value pairs up to the list
 * end. It keeps each value as raw bytes, so tests can compare encodings byte for byte.
 * FillEveryProperty produces a page whose saved file should differ from a default one in every
 * property.
 */
#pragma once
// Shared by the page settings tests: a temporary program folder with its INI
// store, a collecting message sink, and a reader that splits a settings file
// into its property records.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "common/files.h"
#include "common/ini_store.h"
#include "common/message_sink.h"
#include "report/component_stream.h"

namespace settings_test {

namespace fs = std::filesystem;

// Two random draws go into the name, which makes a clash between tests running at the same time
// unlikely.
inline fs::path MakeTempFolder() {
    std::random_device rd;
    fs::path dir = fs::temp_directory_path() / ("korvane_prn_" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(dir);
    return dir;
}

class SettingsFolder : public ::testing::Test {
protected:
    ~SettingsFolder() override {
        // The error_code overload keeps a failed removal from throwing out of a destructor, where
        // a throw would end the program.
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }

    fs::path prn() const { return m_dir / "korvane.PRN"; }
    std::string readFile(const fs::path& path) const {
        std::string bytes;
        common::ReadWholeFile(path, bytes);
        return bytes;
    }
    // Binary mode writes the bytes with no newline translation; the temporary stream is flushed
    // and closed at the end of the statement.
    void writeFile(const fs::path& path, const std::string& bytes) const {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // Keeps the texts in the order the sink received them and skips every other message kind.
    std::vector<std::string> errors() const {
        std::vector<std::string> out;
        for (const auto& m : sink.messages())
            if (m.kind == common::MessageKind::Error) out.push_back(m.text);
        return out;
    }

    // Declared before ini on purpose, because members start up in declaration order and ini builds
    // its paths from m_dir.
    fs::path m_dir = MakeTempFolder();
    common::IniStore ini{(m_dir / "korvane.INI").string(), (m_dir / "korvane.DefaultINI").string()};
    common::CollectingSink sink;
};

// The property records of a settings file: each name with its raw value bytes.
struct Record {
    std::string name;
    std::string value;  // type byte and data
};

// Returns an empty list if the header, class name or object name cannot be read; a broken record
// stops the loop and keeps the records read before it.
inline std::vector<Record> Records(const std::string& file) {
    report::ComponentReader r(file);
    std::string cls, obj;
    std::vector<Record> out;
    if (!r.signature() || !r.prefix() || !r.shortString(cls) || !r.shortString(obj)) return out;
    while (!r.listEnd()) {
        Record rec;
        if (!r.shortString(rec.name)) break;
        // The position is taken before value() so the slice begins at the type byte; for example,
        // a value starting at offset 30 with the reader ending at 35 gives 5 bytes.
        const std::size_t start = r.position();
        report::StreamValue v;
        if (!r.value(v)) break;
        rec.value = file.substr(start, r.position() - start);
        out.push_back(std::move(rec));
    }
    return out;
}

// Returns the first record with that name, or nullptr; the pointer stays valid only while the
// vector is alive and unchanged.
inline const Record* Find(const std::vector<Record>& records, const std::string& name) {
    for (const Record& r : records)
        if (r.name == name) return &r;
    return nullptr;
}

// Each int is cut to a char, so values 0 to 255 become the matching raw bytes; for example, {0x41,
// 0xFF} gives a two-byte string.
inline std::string Bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s.push_back(static_cast<char>(v));
    return s;
}

}  // namespace settings_test

#include "common/cp1253.h"
#include "report/report_page.h"

namespace settings_test {

// Gives every stored property a value other than its default, and the ones that
// have several encodings (colours, character sets, pitch, pictures) each kind.
inline void FillEveryProperty(report::ReportPageProperties& p) {
    using namespace report;
    p.PageWidthMM = 297;
    p.LeftMarginMM = 15;
    p.RightMarginMM = 10;
    p.TopMarginMM = 12;
    p.BottomMarginMM = 14;
    p.TopBandMM = 7;
    p.BottomBandMM = 11;
    p.Orientation = TPrinterOrientation::poLandscape;
    p.Paper = TPaperType::rpLegal;
    p.PreviewType = TPreviewType::rpKelta;
    // The part index drives every variation, so neighbouring parts differ and any mix-up between
    // parts changes the bytes.
    const auto parts = p.parts();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        TReportPart& part = *parts[i];
        const auto n = static_cast<std::int32_t>(i);
        part.visible = i % 2 == 0;
        part.leftMM = 100 + n;
        // Negative and growing values, so a field that is read as unsigned, or swapped with
        // another field, would show.
        part.TopMM = -n;
        part.BottomMM = 40000 + n;  // needs 32 bits
        part.RightMM = 300 + n;     // needs 16 bits
        part.LineThickness = 2 + n;
        part.font.name = i % 3 == 0 ? "Times New Roman" : "Arial";
        part.font.height = -9 - n;
        part.font.style = static_cast<std::uint8_t>(i % 16);
        // Odd parts use a named colour and even parts a plain RGB number, which covers both colour
        // forms.
        part.font.color = i % 2 ? clRed : 0x123456;
        part.font.charset = i % 3 == 0 ? GREEK_CHARSET : (i % 3 == 1 ? 163 : 100);
        part.font.pitch = static_cast<TFontPitch>(i % 3);
        // One part in four gets an image built from bitmap bytes and another one in four gets an
        // icon; the rest keep no picture.
        if (i % 4 == 1) part.Picture = PictureRecord::fromImageFile(std::string("BM") + std::string(40 + i, '\x7F'));
        if (i % 4 == 3) part.Picture = {"TIcon", std::string("\0\0\1\0", 4) + std::string(i, '\xEE')};
        // Cp turns the Greek word into code page 1253 bytes, and the index makes each part's text
        // unique.
        part.text = common::Cp("Κείμενο ") + std::to_string(i);
        part.color = i % 2 ? 0x808080 : -1;
    }
    p.TopPage.text = std::string(120, '\xE1');  // the longest text
    p.LineDistanceMM = 5;
    p.ThickLine1 = 3;
    p.ThickLine2 = 200;
    p.FontSize123 = 3;
    p.GraphFontSize = 10;
    p.Duplex = 2;
    p.GraphGridYesNO = true;
    p.CADgraphsYesNO = false;
    p.ParagraphYesNo = false;
    p.PrintErrorRed = false;
    p.PrintNewPage = true;
    p.RepInt1 = 1;
    // These values sit just past or right at the 8-bit and 16-bit signed limits, so each integer
    // width the stream offers is tried.
    p.RepInt2 = -70000;
    p.RepInt3 = 8422504;
    p.RepInt4 = 127;
    p.RepInt5 = -32768;
    p.Paragr0 = 1;
    // 255 is the top of an unsigned byte.
    p.Paragr1 = 255;
    p.Paragr2 = 7;
    p.Paragr3 = 8;
    p.Paragr4 = 9;
    p.Paragr5 = 10;
    p.Font.name = "Lucida Console";
    p.Font.height = -13;
    p.Font.style = fsItalic;
    p.Font.color = clBlue;
    p.Font.charset = RUSSIAN_CHARSET;
    p.Font.pitch = TFontPitch::fpFixed;
}

}  // namespace settings_test

/*
 * Reads the RTF of a rendered report back into paragraphs of styled runs for tests. ReadWrittenRtf
 * first collects the font table (name and charset by position) and the color table, then walks the
 * body one control at a time. A paragraph mark opens a paragraph, and "\plain \f" starts a run
 * from a fresh state. Size, color, style and superscript controls update both that state and the
 * last run, and hex escapes append raw bytes to its text. Any spelling it does not expect records
 * a test failure and ends the walk, returning what was read so far.
 */
#pragma once
// Reads back the RTF that TRichText writes (and only that), so that tests can state
// what a rendered report holds as paragraphs of runs instead of raw bytes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "report/rich_text.h"

namespace report::testing {

// One stretch of text with the attributes in force when it was read; style bits only accumulate
// until the next "\plain" resets the whole run.
struct WrittenRun {
    std::string font;
    // Stays -1 only in a default-built run; every run started by "\plain \f" takes the charset
    // from the font table.
    int charset = -1;
    int halfPoints = 0;
    FontStyles style = kNoStyle;
    Color color = kBlack;
    bool superscript = false;
    std::string text;  // cp1253
};

struct WrittenParagraph {
    std::vector<WrittenRun> runs;
    // Joins the runs' texts in order and drops their attributes, so a paragraph can be compared as
    // one string.
    std::string Text() const {
        std::string t;
        for (const WrittenRun& r : runs) t += r.text;
        return t;
    }
};

struct WrittenDocument {
    std::vector<WrittenParagraph> paragraphs;  // text before the first paragraph mark is lost
};

inline WrittenDocument ReadWrittenRtf(std::string_view doc) {
    WrittenDocument out;
    std::vector<TRTFFontInfo> fonts;
    std::vector<Color> colors;

    // Font table entries, each on a line of its own: "{\fN\fswiss\fcharsetC NAME;}".
    const std::size_t fontTable = doc.find("{\\fonttbl ");
    // The color table is searched with its leading space, and the font loop stops at its position.
    const std::size_t colorTable = doc.find(" {\\colortbl");
    EXPECT_NE(fontTable, std::string_view::npos);
    EXPECT_NE(colorTable, std::string_view::npos);
    // Entries are appended in file order, and a later "\fN" is looked up as position N in this
    // vector, so the table must list fonts from 0 upward.
    for (std::size_t p = doc.find("\n{\\f", fontTable); p < colorTable; p = doc.find("\n{\\f", p + 1)) {
        // Adding 9 skips "\fcharset"; the charset runs to the next space and the name from there
        // to ";}". For "{\f0\fswiss\fcharset0 Courier New;}" this gives charset 0 and name
        // "Courier New".
        const std::size_t cs = doc.find("\\fcharset", p) + 9;
        const std::size_t space = doc.find(' ', cs);
        const std::size_t semi = doc.find(";}", space);
        fonts.push_back({std::string(doc.substr(space + 1, semi - space - 1)),
                         static_cast<std::uint8_t>(std::atoi(std::string(doc.substr(cs, space - cs)).c_str()))});
    }
    const std::size_t tableEnd = doc.find(" }", colorTable);
    std::string_view table = doc.substr(colorTable, tableEnd - colorTable);
    // Each "\redR\greenG\blueB;" becomes one color in order, so "\cfN" indexes this vector from 0;
    // "\red255\green0\blue0;" gives RgbColor(255, 0, 0).
    for (std::size_t p = table.find("\\red"); p != std::string_view::npos; p = table.find("\\red", p + 1)) {
        int r = 0, g = 0, b = 0;
        std::sscanf(std::string(table.substr(p)).c_str(), "\\red%d\\green%d\\blue%d;", &r, &g, &b);
        colors.push_back(
            RgbColor(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)));
    }

    // Skips the " }" that closes the color table, then drops the document's closing brace so the
    // loop sees only controls and text.
    std::string_view body = doc.substr(tableEnd + 2);
    EXPECT_FALSE(body.empty());
    EXPECT_EQ(body.back(), '}');
    body.remove_suffix(1);

    WrittenRun state;
    // Null before the first paragraph or before its first run; controls seen then change only the
    // state, and the next "\plain" discards them.
    auto current = [&]() -> WrittenRun* {
        if (out.paragraphs.empty() || out.paragraphs.back().runs.empty()) return nullptr;
        return &out.paragraphs.back().runs.back();
    };
    auto word = [&](std::string_view w) { return body.substr(0, w.size()) == w; };
    // Reads decimal digits from `from` and reports how many through `used`; with no digits, used
    // is 0 and the value is 0.
    auto number = [&](std::size_t from, std::size_t& used) {
        std::size_t end = from;
        while (end < body.size() && body[end] >= '0' && body[end] <= '9') ++end;
        used = end - from;
        return std::atoi(std::string(body.substr(from, used)).c_str());
    };
    while (!body.empty()) {
        std::size_t used = 0;
        if (word("\r\n")) {
            body.remove_prefix(2);
        } else if (word("\\par\\pard\\ql ")) {
            out.paragraphs.push_back({});
            body.remove_prefix(std::string_view("\\par\\pard\\ql ").size());
        } else if (word("\\plain \\f")) {
            // "\plain \f" is 9 characters; after the digits, one delimiter is also consumed, so
            // "\plain \f2 " takes 11 characters. fonts.at throws on an index past the table.
            const int f = number(9, used);
            state = WrittenRun{};
            state.font = fonts.at(static_cast<std::size_t>(f)).name;
            state.charset = fonts.at(static_cast<std::size_t>(f)).charset;
            // A run begun before the first paragraph mark is not kept.
            if (!out.paragraphs.empty()) out.paragraphs.back().runs.push_back(state);
            body.remove_prefix(9 + used + 1);
        } else if (word("\\fs")) {
            state.halfPoints = number(3, used);
            if (current()) current()->halfPoints = state.halfPoints;
            body.remove_prefix(3 + used + 1);
        } else if (word("\\cf")) {
            state.color = colors.at(static_cast<std::size_t>(number(3, used)));
            if (current()) current()->color = state.color;
            body.remove_prefix(3 + used + 1);
        } else if (word("\\b ") || word("\\i ") || word("\\ul ") || word("\\strike ")) {
            // Bits are OR-ed into the state and never cleared here; only "\plain" starts again
            // from kNoStyle.
            const FontStyles s = word("\\b ")    ? kBold
                                 : word("\\i ")  ? kItalic
                                 : word("\\ul ") ? kUnderline
                                                 : kStrikeOut;
            state.style |= s;
            if (current()) current()->style = state.style;
            body.remove_prefix(body.find(' ') + 1);
        } else if (word("\\'")) {
            // An escape is always 4 characters: "\'e1" appends the single byte 0xE1.
            if (current()) current()->text += static_cast<char>(std::stoi(std::string(body.substr(2, 2)), nullptr, 16));
            body.remove_prefix(4);
        } else if (word("\\nosupersub ")) {
            // Skipped without effect: a run marked superscript stays marked.
            body.remove_prefix(std::string_view("\\nosupersub ").size());
        } else if (word("\\super ")) {
            // The superscript covers exactly one following character: a hex escape (4 characters),
            // a backslash-escaped character (2) or a plain one (1). It marks the whole current
            // run.
            body.remove_prefix(7);
            char c = body.front();
            std::size_t n = 1;
            if (c == '\\' && body.size() > 1 && body[1] == '\'') {
                c = static_cast<char>(std::stoi(std::string(body.substr(2, 2)), nullptr, 16));
                n = 4;
            } else if (c == '\\') {
                c = body[1];
                n = 2;
            }
            if (current()) {
                current()->superscript = true;
                current()->text += c;
            }
            body.remove_prefix(n);
        } else {
            // Shows up to 40 characters of the unread text, then stops.
            ADD_FAILURE() << "unexpected RTF at: " << std::string(body.substr(0, 40));
            break;
        }
    }
    return out;
}

}  // namespace report::testing

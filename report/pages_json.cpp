/*
 * Writes a PageSet as hand-built JSON text. PagesJson walks the pages and their items, and
 * AppendItem writes each item's kind, its box and the members that only its kind has. Small
 * helpers format lengths, colours and flags. Strings are quoted by the common JSON writer, and
 * font names are converted from code page 1253 to UTF-8 first. Lengths are rounded to hundredths
 * with trailing zeros trimmed, so the same layout always gives the same text.
 */
#include "report/pages_json.h"

#include <cmath>
#include <cstdio>

#include "common/cp1253.h"
#include "common/json.h"

namespace report {
namespace {

// Hundredths of a millimetre, always with a decimal point: "20.0", "61.25".
std::string Millimetres(double value) {
    // NaN and infinity have no JSON form, so they are written as 0.
    if (!std::isfinite(value)) value = 0;
    double rounded = std::round(value * 100) / 100;
    if (rounded == 0) rounded = 0;  // no "-0.0"
    char text[48];
    std::snprintf(text, sizeof text, "%.2f", rounded);
    // Trailing zeros go, but one digit always stays after the point: 20.00 becomes 20.0, 61.20
    // becomes 61.2, and 61.25 stays.
    std::string out = text;
    while (out.size() > 1 && out.back() == '0' && out[out.size() - 2] != '.') out.pop_back();
    return out;
}

// A whole number without decimals, otherwise as millimetres.
std::string Plain(double value) {
    // Whole values such as a paper width of 210 or a font size of 9 print with no point. The 1e9
    // bound keeps the cast to long long in range.
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e9)
        return std::to_string(static_cast<long long>(value));
    return Millimetres(value);
}

std::string Quoted(const std::string& utf8) {
    return common::WriteJsonCompact(common::JsonValue(utf8));
}

std::string ColorText(Color color) {
    char text[8];
    // The colour keeps red in its low byte, and it is written as #RRGGBB, so 0x0000FF gives
    // "#FF0000".
    std::snprintf(text, sizeof text, "#%02X%02X%02X", color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
    return text;
}

const char* Bool(bool value) {
    return value ? "true" : "false";
}

const char* KindName(PageItemKind kind) {
    switch (kind) {
        case PageItemKind::Text:
            return "text";
        case PageItemKind::Line:
            return "line";
        case PageItemKind::Rect:
            return "rect";
        case PageItemKind::Picture:
            return "picture";
    }
    // Reached only for a value outside the enumerators.
    return "text";
}

void AppendItem(std::string& out, const PageItem& item) {
    out += "{\"kind\": \"";
    out += KindName(item.kind);
    out += "\", \"x\": " + Millimetres(item.x) + ", \"y\": " + Millimetres(item.y) + ", \"w\": " + Millimetres(item.w) +
           ", \"h\": " + Millimetres(item.h);
    switch (item.kind) {
        case PageItemKind::Text:
            out += ", \"text\": " + Quoted(item.text);
            out += ", \"font\": " + Quoted(common::Cp1253ToUtf8(item.font.name));
            out += ", \"size\": " + Plain(item.font.size);
            out += std::string(", \"bold\": ") + Bool(item.font.style & kBold);
            out += std::string(", \"italic\": ") + Bool(item.font.style & kItalic);
            out += std::string(", \"underline\": ") + Bool(item.font.style & kUnderline);
            out += std::string(", \"strike\": ") + Bool(item.font.style & kStrikeOut);
            out += ", \"color\": \"" + ColorText(item.color) + "\"";
            break;
        case PageItemKind::Line:
        case PageItemKind::Rect:
            out += ", \"color\": \"" + ColorText(item.color) + "\"";
            break;
        case PageItemKind::Picture:
            out += ", \"name\": " + Quoted(item.picture);
            break;
    }
    out += "}";
}

}  // namespace

std::string PagesJson(const PageSet& pages) {
    std::string out = "{\"paper_mm\": [" + Plain(pages.paper.width) + ", " + Plain(pages.paper.height) + "],\n";
    out += " \"pages\": [";
    for (std::size_t p = 0; p < pages.pages.size(); ++p) {
        const Page& page = pages.pages[p];
        // Only the first entry gets a bare newline, and every later one gets a comma and a newline
        // first, so each page and each item starts a line of its own.
        out += p ? ",\n  " : "\n  ";
        out += "{\"number\": " + std::to_string(page.number) + ",\n   \"items\": [";
        for (std::size_t i = 0; i < page.items.size(); ++i) {
            out += i ? ",\n    " : "\n    ";
            AppendItem(out, page.items[i]);
        }
        out += "]}";
    }
    out += "]}\n";
    return out;
}

}  // namespace report

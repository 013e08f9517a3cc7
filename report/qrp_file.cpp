/*
 * Writes a rendered report as a checked binary file and reads one back. QrpBytes serialises the
 * title, resolution, paper, named pictures and pages into a body, and WrapQrpBody puts the mark,
 * version, length and CRC-32 before it. ReadQrp checks that header before handing the body to
 * ReadBody, which walks it in the same order through a BodyReader. The reader's first failed check
 * marks it bad, and the result is then false. SaveQrpFile and LoadQrpFile add the file access and
 * the messages naming the file.
 */
#include "report/qrp_file.h"

#include <array>
#include <cmath>
#include <system_error>

#include "common/byte_io.h"
#include "common/cp1253.h"
#include "common/files.h"
#include "fees/tables.h"

namespace report {
namespace {

constexpr std::string_view kMark("\x89QRP\r\n\x1a\n", 8);
constexpr std::size_t kHeaderBytes = kQrpHeaderBytes;

// Bounds of what a report can hold; anything beyond is a damaged or foreign file.
constexpr std::uint32_t kMaxPages = 100000;
constexpr std::uint32_t kMaxPictures = 1000;
constexpr std::uint32_t kMaxShortText = 4096;     // names, fonts, titles (bytes)
constexpr std::uint32_t kMaxItemText = 1u << 20;  // one item's text (bytes)
constexpr std::int32_t kMaxPageNumber = 10000000;
constexpr double kMaxPositionMM = 100000;
constexpr double kMaxPaperMM = 10000;
constexpr double kMaxFontPoints = 2000;
constexpr double kMaxPenMM = 1000;
constexpr int kMaxResolution = 100000;
// The fewest bytes a page and an item take in the body: no count can promise more
// entries than the bytes left could hold.
constexpr std::size_t kMinPageBytes = 4 + 4;
// Kind byte, four coordinates, an empty text (its length alone), a font with an empty name
// (length, size, style, charset, pitch), colour, pen and an empty picture name: 68 bytes, the
// smallest item WriteItem can write.
constexpr std::size_t kMinItemBytes = 1 + 4 * 8 + 4 + (4 + 8 + 3) + 4 + 8 + 4;
// A picture takes at least the three lengths of its name, class name and data.
constexpr std::size_t kMinPictureBytes = 3 * 4;

const std::string kDamaged = "Το αρχείο είναι κατεστραμμένο ή ατελές: δεν είναι τεύχος που μπορεί να διαβαστεί.";

// Table-driven CRC-32 over the given bytes; the table is built once, on the first call, and the
// register starts and ends inverted.
std::uint32_t Crc32(std::string_view bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char b : bytes) crc = table[(crc ^ static_cast<unsigned char>(b)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// A length-prefixed byte string: the uint32 size, then the bytes unchanged, as BodyReader::text
// reads it back.
void WriteText(common::ByteWriter& out, std::string_view text) {
    out.uint32(static_cast<std::uint32_t>(text.size()));
    out.bytes(text);
}

void WriteFont(common::ByteWriter& out, const LabelFont& font) {
    WriteText(out, font.name);
    out.float64(font.size);
    out.uint8(font.style);
    out.uint8(font.charset);
    out.uint8(font.fixedPitch ? 1 : 0);
}

// The field order here is the order ReadItem reads; changing one without the other breaks every
// saved file.
void WriteItem(common::ByteWriter& out, const PageItem& item) {
    out.uint8(static_cast<std::uint8_t>(item.kind));
    out.float64(item.x);
    out.float64(item.y);
    out.float64(item.w);
    out.float64(item.h);
    WriteText(out, item.text);
    WriteFont(out, item.font);
    out.uint32(item.color);
    out.float64(item.pen);
    WriteText(out, item.picture);
}

// Reads the body; every read is checked, the first failure ends it.
class BodyReader {
public:
    explicit BodyReader(std::string_view body) : m_in(body) {}

    // m_bad stays set once any check fails, so later reads still run but the final ok() reports
    // the failure.
    bool ok() const { return !m_bad && !m_in.failed(); }
    bool atEnd() const { return m_in.atEnd(); }

    std::string text(std::uint32_t limit, bool utf8) {
        const std::uint32_t size = m_in.uint32();
        // The size is checked against both the limit and the bytes left before the string is made,
        // so a damaged length cannot cause a large allocation.
        if (!ok() || size > limit || size > m_in.remaining()) return fail();
        std::string value(m_in.view(size));
        if (utf8 && !common::IsValidUtf8(value)) return fail();
        return value;
    }
    double number(double low, double high) {
        const double value = m_in.float64();
        // NaN and infinities fail as well as values outside the range; 0 is returned in their
        // place.
        if (!ok() || !std::isfinite(value) || value < low || value > high) {
            m_bad = true;
            return 0;
        }
        return value;
    }
    // A count of entries that take at least minBytes each.
    std::uint32_t count(std::uint32_t limit, std::size_t minBytes) {
        const std::uint32_t value = m_in.uint32();
        // Dividing the bytes left by the smallest entry bounds the count: with 100 bytes left and
        // items of at least 68 bytes, any count above 1 fails. The 0 returned stops the caller's
        // loop.
        if (!ok() || value > limit || value > m_in.remaining() / minBytes) {
            m_bad = true;
            return 0;
        }
        return value;
    }
    std::uint8_t byte(std::uint8_t highest) {
        const std::uint8_t value = m_in.uint8();
        if (!ok() || value > highest) m_bad = true;
        return value;
    }
    std::uint8_t anyByte() { return m_in.uint8(); }
    std::int32_t int32(std::int32_t low, std::int32_t high) {
        const std::int32_t value = m_in.int32();
        if (!ok() || value < low || value > high) m_bad = true;
        return value;
    }
    std::uint32_t color() {
        const std::uint32_t value = m_in.uint32();
        // Colours take three bytes; a value with the fourth byte set fails.
        if (value > 0xFFFFFFu) m_bad = true;
        return value;
    }

private:
    std::string fail() {
        m_bad = true;
        return {};
    }

    common::ByteReader m_in;
    bool m_bad = false;
};

LabelFont ReadFont(BodyReader& in) {
    LabelFont font;
    font.name = in.text(kMaxShortText, false);
    font.size = in.number(0, kMaxFontPoints);
    // The style byte may not exceed the numeric value of all four style flags combined.
    font.style = in.byte(kBold | kItalic | kUnderline | kStrikeOut);
    font.charset = in.anyByte();
    font.fixedPitch = in.byte(1) != 0;
    return font;
}

PageItem ReadItem(BodyReader& in) {
    PageItem item;
    // The kind may not exceed the numeric value of Picture.
    item.kind = static_cast<PageItemKind>(in.byte(static_cast<std::uint8_t>(PageItemKind::Picture)));
    item.x = in.number(-kMaxPositionMM, kMaxPositionMM);
    item.y = in.number(-kMaxPositionMM, kMaxPositionMM);
    item.w = in.number(-kMaxPositionMM, kMaxPositionMM);
    item.h = in.number(-kMaxPositionMM, kMaxPositionMM);
    // Item texts and the title must be valid UTF-8; picture names and font names are taken as
    // bytes.
    item.text = in.text(kMaxItemText, true);
    item.font = ReadFont(in);
    item.color = in.color();
    item.pen = in.number(0, kMaxPenMM);
    item.picture = in.text(kMaxShortText, false);
    return item;
}

bool ReadBody(std::string_view body, SavedReport& report) {
    BodyReader in(body);
    // Reads in the order QrpBytes writes.
    report.title = in.text(kMaxShortText, true);
    report.resolution = in.int32(0, kMaxResolution);
    PageSet& pages = report.pages;
    pages.paper.width = in.number(1, kMaxPaperMM);
    pages.paper.height = in.number(1, kMaxPaperMM);

    const std::uint32_t pictures = in.count(kMaxPictures, kMinPictureBytes);
    for (std::uint32_t i = 0; i < pictures && in.ok(); ++i) {
        std::string name = in.text(kMaxShortText, false);
        PictureRecord picture;
        picture.className = in.text(static_cast<std::uint32_t>(PictureRecord::kMaxClassNameBytes), false);
        picture.data = in.text(static_cast<std::uint32_t>(kMaxQrpFileBytes), false);
        // A picture name seen twice makes the whole file damaged.
        if (in.ok() && !pages.pictures.emplace(std::move(name), std::move(picture)).second) return false;
    }

    const std::uint32_t pageCount = in.count(kMaxPages, kMinPageBytes);
    // A report without pages is rejected.
    if (!in.ok() || pageCount == 0) return false;
    // The counts were bounded by the bytes left, so these reserves stay within what the file's own
    // size allows.
    pages.pages.reserve(pageCount);
    for (std::uint32_t p = 0; p < pageCount && in.ok(); ++p) {
        Page page;
        page.number = in.int32(-kMaxPageNumber, kMaxPageNumber);
        // Items have no limit of their own: only the bytes left bound their count.
        const std::uint32_t items = in.count(UINT32_MAX, kMinItemBytes);
        page.items.reserve(items);
        for (std::uint32_t i = 0; i < items && in.ok(); ++i) page.items.push_back(ReadItem(in));
        pages.pages.push_back(std::move(page));
    }
    // Trailing bytes after the last page also count as damage.
    return in.ok() && in.atEnd();
}

}  // namespace

std::string QrpBytes(const SavedReport& report) {
    common::ByteWriter body;
    WriteText(body, report.title);
    body.int32(report.resolution);
    body.float64(report.pages.paper.width);
    body.float64(report.pages.paper.height);
    // Pictures are written in the container's own iteration order, each as name, class name and
    // data.
    body.uint32(static_cast<std::uint32_t>(report.pages.pictures.size()));
    for (const auto& [name, picture] : report.pages.pictures) {
        WriteText(body, name);
        WriteText(body, picture.className);
        WriteText(body, picture.data);
    }
    body.uint32(static_cast<std::uint32_t>(report.pages.pages.size()));
    for (const Page& page : report.pages.pages) {
        body.int32(page.number);
        body.uint32(static_cast<std::uint32_t>(page.items.size()));
        for (const PageItem& item : page.items) WriteItem(body, item);
    }

    return WrapQrpBody(body.data());
}

std::string WrapQrpBody(std::string_view body, std::uint32_t version) {
    common::ByteWriter file;
    file.bytes(kMark);
    file.uint32(version);
    file.int64(static_cast<std::int64_t>(body.size()));
    // The checksum covers the body only, not the header.
    file.uint32(Crc32(body));
    file.bytes(body);
    return file.take();
}

bool ReadQrp(std::string_view bytes, SavedReport& report, std::string& error) {
    // The output is cleared first so that every false return leaves it empty.
    report = SavedReport{};
    error.clear();
    if (bytes.size() < kHeaderBytes || bytes.substr(0, kMark.size()) != kMark) {
        error = "Το αρχείο δεν είναι τεύχος του προγράμματος (QRP).";
        return false;
    }
    // The 16 header bytes after the mark: version, body length and checksum.
    common::ByteReader header(bytes.substr(kMark.size(), kHeaderBytes - kMark.size()));
    const std::uint32_t version = header.uint32();
    const auto bodySize = static_cast<std::uint64_t>(header.int64());
    const std::uint32_t crc = header.uint32();
    // Versions outside 1..kQrpVersion are refused before the body is looked at.
    if (version == 0 || version > kQrpVersion) {
        error = "Το τεύχος γράφτηκε από νεότερη έκδοση του προγράμματος και δεν μπορεί να διαβαστεί εδώ.";
        return false;
    }
    const std::string_view body = bytes.substr(kHeaderBytes);
    // Size, declared length and CRC-32 are checked first, so ReadBody only parses bytes whose
    // checksum matches; a parse failure clears the partly filled report.
    if (bytes.size() > kMaxQrpFileBytes || bodySize != body.size() || Crc32(body) != crc || !ReadBody(body, report)) {
        report = SavedReport{};
        error = kDamaged;
        return false;
    }
    return true;
}

bool SaveQrpFile(const std::filesystem::path& fileName, const SavedReport& report, std::string& error) {
    std::string reason;
    if (common::WriteFileAtomically(fileName, QrpBytes(report), &reason)) return true;
    error = fees::WriteErrorText(fileName, reason);
    return false;
}

bool LoadQrpFile(const std::filesystem::path& fileName, SavedReport& report, std::string& error) {
    report = SavedReport{};
    std::error_code ec;
    // The size is asked for first, so that an oversized file is refused without being read; if
    // asking fails, ec stays set and is reported below with the read error.
    const std::uintmax_t size = std::filesystem::file_size(fileName, ec);
    if (!ec && size > kMaxQrpFileBytes) {
        error = fees::ReadErrorText(fileName) + "\nΤο αρχείο είναι πολύ μεγάλο για τεύχος.";
        return false;
    }
    std::string bytes;
    std::string reason;
    if (ec || !common::ReadWholeFile(fileName, bytes, &reason)) {
        error = fees::ReadErrorText(fileName) + (reason.empty() ? "" : "\n" + reason);
        return false;
    }
    if (ReadQrp(bytes, report, reason)) return true;
    error = fees::ReadErrorText(fileName) + "\n" + reason;
    return false;
}

}  // namespace report

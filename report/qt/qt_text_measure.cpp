/*
 * Measures report text in millimetres for the layout and chooses the families it prints in. A name
 * from the settings becomes a family the system has or a Liberation family with the same metrics,
 * built unhinted, unkerned and as outlines, so widths do not depend on the device. metrics caches
 * each font's advance per byte and its ascent and descent in ems, keyed by name, bold, italic and
 * byte reading. textWidth, lineHeight and ascent scale those ems by the point size into
 * millimetres. The last key is remembered, so runs of text in one font skip the map lookup.
 */
#include "report/qt/qt_text_measure.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QSet>
#include <utility>

#include "common/cp1253.h"
#include "report/printed_text.h"

namespace report {
namespace {

// Fonts are measured at this many pixels to the em, the design grid of TrueType
// fonts, and scaled: the widths do not depend on any device's resolution.
constexpr int kMeasurePixels = 2048;
constexpr double kMillimetresPerPoint = 25.4 / 72;

QString Lower(const std::string& name) {
    return QString::fromStdString(common::Cp1253ToUtf8(name)).trimmed().toLower();
}

bool SystemHasFamily(const QString& family) {
    // The lowercased list of families is built once, on the first call, and kept for the rest of
    // the program.
    static const QSet<QString> families = [] {
        QSet<QString> all;
        for (const QString& f : QFontDatabase::families()) all.insert(f.toLower());
        return all;
    }();
    return families.contains(family.toLower());
}

int ByteReading(const LabelFont& font) {
    // Symbol fonts read bytes as -1 whatever their charset, so every charset of a symbol font
    // shares one metrics entry.
    return IsSymbolFont(font.name) ? -1 : font.charset;
}

}  // namespace

QString MetricFamily(MetricFont font) {
    // The original where the system has it (Windows), else Liberation with the same
    // metrics, which fontconfig also gives for the original's name.
    static const std::array<QString, 3> chosen = [] {
        const std::array<std::pair<QString, QString>, 3> pairs{{
            {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")},
            {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")},
            {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")},
        }};
        std::array<QString, 3> families;
        for (std::size_t i = 0; i < pairs.size(); ++i)
            families[i] = SystemHasFamily(pairs[i].first) ? pairs[i].first : pairs[i].second;
        return families;
    }();
    // The enum value indexes the array, so it must follow the pairs' order: mono, sans, serif.
    return chosen[static_cast<std::size_t>(font)];
}

QString PrintFamily(const std::string& settingsName, bool fixedPitch) {
    const QString name = Lower(settingsName);
    if (name == u"courier new" || name == u"courier") return MetricFamily(MetricFont::Mono);
    if (name == u"arial" || name == u"helvetica" || name == u"ms sans serif") return MetricFamily(MetricFont::Sans);
    if (name == u"times new roman" || name == u"times" || name == u"symbol") return MetricFamily(MetricFont::Serif);
    // A name the system has keeps its settings spelling, trimmed. An empty or unknown name falls
    // back to mono for fixed-pitch fonts and to sans otherwise.
    if (!name.isEmpty() && SystemHasFamily(name))
        return QString::fromStdString(common::Cp1253ToUtf8(settingsName)).trimmed();
    return MetricFamily(fixedPitch ? MetricFont::Mono : MetricFont::Sans);
}

QFont PrintFont(const LabelFont& font) {
    QFont qfont(PrintFamily(font.name, font.fixedPitch));
    qfont.setPointSizeF(font.size > 0 ? font.size : 1);
    qfont.setBold(font.style & kBold);
    qfont.setItalic(font.style & kItalic);
    qfont.setUnderline(font.style & kUnderline);
    qfont.setStrikeOut(font.style & kStrikeOut);
    qfont.setKerning(false);
    qfont.setHintingPreference(QFont::PreferNoHinting);
    qfont.setStyleStrategy(QFont::PreferOutline);
    return qfont;
}

struct QtTextMeasure::Metrics {
    std::array<double, 256> advance{};  // per byte, in ems
    double ascent = 0;                  // ems
    double descent = 0;
};

QtTextMeasure::QtTextMeasure() = default;
QtTextMeasure::~QtTextMeasure() = default;

const QtTextMeasure::Metrics& QtTextMeasure::metrics(const LabelFont& font) {
    // Only bold and italic enter the key, and the font built below drops underline and strike-out
    // to match. Size is absent too, because the metrics are per em.
    Key key{font.name, (font.style & kBold) != 0, (font.style & kItalic) != 0, ByteReading(font)};
    if (m_last && key == m_lastKey) return *m_last;
    auto& slot = m_metrics[key];
    if (!slot) {
        LabelFont design = font;
        design.style &= kBold | kItalic;
        QFont qfont = PrintFont(design);
        qfont.setPixelSize(kMeasurePixels);
        const QFontMetricsF fm(qfont);
        slot = std::make_unique<Metrics>();
        for (int b = 0; b < 256; ++b) {
            const char32_t cp = PrintedCodePoint(static_cast<unsigned char>(b), font);
            const QString text = QString::fromUcs4(&cp, 1);
            // Each byte is mapped to the code point it prints as under this font's reading. Its
            // advance at 2048 pixels divided by 2048 gives ems; for example, 1229 pixels is 0.6
            // em.
            slot->advance[static_cast<std::size_t>(b)] = fm.horizontalAdvance(text) / kMeasurePixels;
        }
        slot->ascent = fm.ascent() / kMeasurePixels;
        slot->descent = fm.descent() / kMeasurePixels;
    }
    m_lastKey = std::move(key);
    m_last = slot.get();
    return *slot;
}

double QtTextMeasure::textWidth(const std::string& text, const LabelFont& font) {
    const Metrics& m = metrics(font);
    double ems = 0;
    for (const char c : text) ems += m.advance[static_cast<unsigned char>(c)];
    // The width is ems times points times 25.4/72; for example, 10 ems at 12 points is 10 x 12 x
    // 0.3528, about 42.3 mm.
    return ems * font.size * kMillimetresPerPoint;
}

double QtTextMeasure::lineHeight(const LabelFont& font) {
    const Metrics& m = metrics(font);
    return (m.ascent + m.descent) * font.size * kMillimetresPerPoint;
}

double QtTextMeasure::ascent(const LabelFont& font) {
    return metrics(font).ascent * font.size * kMillimetresPerPoint;
}

}  // namespace report

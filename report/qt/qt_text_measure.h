#pragma once
// Text measurement of the printed report with the fonts that draw it. Widths are
// taken from the fonts' design metrics (no hinting, no kerning), so that the layout
// is the same on the screen, the printer and in a PDF, at any resolution.
#include <QFont>
#include <QString>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "report/band.h"

namespace report {

// The three families the report's layout is measured with.
enum class MetricFont { Mono, Sans, Serif };

// Courier New, Arial or Times New Roman where the system has them (Windows), else
// the Liberation font of the same metrics (Liberation Mono, Sans, Serif): the pages
// come out the same either way.
QString MetricFamily(MetricFont font);

// The family that draws a font of the settings: Courier New, Arial and Times New
// Roman, and the Symbol font's characters (which the labels' text turns into
// Unicode), by MetricFamily. A family the system does not have becomes the
// monospaced or the sans-serif one by its pitch.
QString PrintFamily(const std::string& settingsName, bool fixedPitch);

// The font a label draws with, at its point size.
QFont PrintFont(const LabelFont& font);

class QtTextMeasure : public TextMeasure {
public:
    QtTextMeasure();
    ~QtTextMeasure() override;

    double textWidth(const std::string& text, const LabelFont& font) override;
    double lineHeight(const LabelFont& font) override;
    // From a line's top to its baseline, millimetres.
    double ascent(const LabelFont& font);

private:
    struct Metrics;
    const Metrics& metrics(const LabelFont& font);

    // By family, bold, italic, and how the bytes are read (Symbol, or the character set).
    using Key = std::tuple<std::string, bool, bool, int>;
    std::map<Key, std::unique_ptr<Metrics>> m_metrics;
    const Metrics* m_last = nullptr;
    Key m_lastKey;
};

}  // namespace report

#pragma once
// An RTF document whose every run has a colour of its own: the worst case for a
// reader that keeps the formats it made.
#include <QColor>
#include <string>

namespace report::testing {

// The colour of run n: all different for the first 16.7 million runs.
inline QColor DistinctColour(int run) {
    return QColor(run % 256, (run / 256) % 256, (run / 65536) % 256);
}

// `runs` one-letter runs "x", run n in colour table entry n + 1.
inline std::string DistinctColourRunsRtf(int runs) {
    std::string rtf = "{\\rtf1\\ansi{\\colortbl;";
    for (int run = 0; run < runs; ++run) {
        const QColor c = DistinctColour(run);
        rtf += "\\red" + std::to_string(c.red()) + "\\green" + std::to_string(c.green()) + "\\blue" +
               std::to_string(c.blue()) + ";";
    }
    rtf += "}\n";
    for (int run = 0; run < runs; ++run) rtf += "\\cf" + std::to_string(run + 1) + " x";
    rtf += "}";
    return rtf;
}

}  // namespace report::testing

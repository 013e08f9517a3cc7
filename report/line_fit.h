#pragma once
// A laid-out report line made to fit the text width: where it would pass the right
// edge, its text continues on further rows, indented, broken where a reader expects
// it (at a blank, before a term; before a label, never between its "=" and its
// amount) and never inside a number.
#include <string>
#include <vector>

#include "report/band.h"

namespace report {

// How far right the labels and pictures reach, millimetres from the text's left edge.
double LineExtent(const std::vector<BandLabel>& labels, const std::vector<BandPicture>& pictures);

// Breaks the line (its labels and pictures, all on one row) into rows that end
// inside width, each rowDistance below the one before; returns the rows added. A row
// that no break can bring inside (a number wider than the text) is set smaller.
int WrapLine(std::vector<BandLabel>& labels, std::vector<BandPicture>& pictures, double width, double rowDistance,
             TextMeasure& measure);

// The text a continuation row starts from, millimetres right of the line's first label.
inline constexpr double kContinuationIndentMM = 5;

// Text too wide for its room is set tighter in steps of half a point, down to three
// quarters of its size and never below 6 points (a font of a smaller size stays as it is).
inline constexpr double kTighterStepPoints = 0.5;
double TightestPoints(double points);

}  // namespace report

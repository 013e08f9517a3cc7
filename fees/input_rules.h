#pragma once
// What the values a user enters may be: one set of rules for the editor's fields,
// the save and compute commands and the command-line tool, so that no value the
// window refuses is priced or printed elsewhere. Messages are Greek, UTF-8; an
// empty message means the value is fine.
#include <string>

#include "common/typed_number.h"

namespace fees {

// The largest area (m²) taken: anything above is a typing error.
inline constexpr double kMaxArea = 1e9;

// The readings a typed text may mean (common::ReadTypedNumber): an area of 1.2 m²
// and one of 1 200 m² both are; a τκ of 1 435 is none (τκ has stayed near 1).
inline constexpr common::PlausibleRange kAreaReadings{0, kMaxArea};
inline constexpr common::PlausibleRange kTkReadings{0.01L, 100};
// The parameter tables' coefficients are a few tens at most: "1.200" in a cell is 1.2.
inline constexpr common::PlausibleRange kParameterReadings{0, 100};

// A floor area in m²: a number from 0 to kMaxArea.
std::string AreaProblem(long double area);
// τκ: a number above 0 that the fee formulas can hold.
std::string TkProblem(long double tk);

// The typed text's value as a field of that kind takes it: false (value untouched)
// when the text is empty, no number, ambiguous, or a value the rule refuses.
bool TakeTypedArea(std::string_view utf8, float& value);
bool TakeTypedTk(std::string_view utf8, float& value);

}  // namespace fees

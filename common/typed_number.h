#pragma once
// How a number typed by the user is read, for every field that takes one (areas,
// τκ, parameter cells). Greek offices write "1.200" for twelve hundred and "1,2"
// for one point two; programs write "1.2". A text is therefore read by the
// positions of its separators:
// - blanks (also the no-break, thin and narrow no-break spaces) separate groups of
//   three digits: "1 200", "1 200,50";
// - with both a point and a comma, the last one is the decimal separator and the
//   other separates thousands: "1.200,50" and "1,200.50" are 1200.5;
// - one separator used more than once separates thousands: "1.200.000";
// - one separator used once is decimal, unless three digits follow it and a
//   non-zero integer part of one to three digits comes before it ("1.200",
//   "12,500"): then it has two readings a factor of 1000 apart. The reading that
//   lies within the field's plausible range is taken; when both do, the text is
//   ambiguous and no value is taken from it.
// Exponents, letters and misplaced groups are no number. Texts are UTF-8.
#include <string>
#include <string_view>

namespace common {

struct TypedNumber {
    enum class Kind {
        Number,     // value holds the reading
        Empty,      // nothing but blanks
        Ambiguous,  // value is the decimal reading, thousands the other one
        NotNumber,  // letters, an exponent, separators where no number has them
    };
    Kind kind = Kind::Empty;
    long double value = 0;
    long double thousands = 0;

    bool isNumber() const { return kind == Kind::Number; }
};

// The readings a field takes as meant; a reading outside them is taken only when
// no other reading is left (the field's own check then names it).
struct PlausibleRange {
    long double low = 0;
    long double high = 0;
};

TypedNumber ReadTypedNumber(std::string_view utf8, PlausibleRange plausible);

// The value as an area field shows it: the shortest decimals that read back as the
// same float, blanks between thousands, no trailing zero decimals ("1 200", "240",
// "120.5"); a value with exactly three decimals and no group gets a fourth digit
// ("1.2340"), which no reader takes for thousands.
std::string ShownTypedValue(float value);

}  // namespace common

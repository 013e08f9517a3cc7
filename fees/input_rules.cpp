/*
 * Checks typed areas and τκ values. Take reads the text against a plausible range and applies the
 * matching rule. It stores the value as a float only when both pass.
 */
#include "fees/input_rules.h"

#include <cmath>
#include <limits>

namespace fees {
namespace {

bool Take(std::string_view utf8, common::PlausibleRange readings, std::string (*problem)(long double), float& value) {
    const common::TypedNumber read = common::ReadTypedNumber(utf8, readings);
    // On any failure value keeps what it held.
    if (!read.isNumber() || !problem(read.value).empty()) return false;
    value = static_cast<float>(read.value);
    return true;
}

}  // namespace

std::string AreaProblem(long double area) {
    if (std::isnan(area)) return "δεν είναι αριθμός";
    if (area < 0) return "αρνητικό εμβαδόν";
    if (area > kMaxArea) return "πάνω από 1 000 000 000 m²";
    return {};
}

std::string TkProblem(long double tk) {
    if (std::isnan(tk)) return "δεν είναι αριθμός";
    // Catches 0 and negatives; NaN was caught above.
    if (!(tk > 0)) return "ο τκ πρέπει να είναι πάνω από 0";
    // Above the float maximum, the cast in Take would not keep the value.
    if (tk > std::numeric_limits<float>::max()) return "πολύ μεγάλος αριθμός";
    return {};
}

bool TakeTypedArea(std::string_view utf8, float& value) {
    return Take(utf8, kAreaReadings, AreaProblem, value);
}

bool TakeTypedTk(std::string_view utf8, float& value) {
    return Take(utf8, kTkReadings, TkProblem, value);
}

}  // namespace fees

/*
 * Converts the packed page settings to and from what the setup dialogs show: the error colour with
 * its stored value, the two-sided box and number, and the report font's size index.
 */
#include "report/setup_options.h"

#include <algorithm>

namespace report {

ErrorColorShown ErrorColorFromSetting(std::int32_t repInt3) {
    ErrorColorShown shown{clRed, repInt3};
    // For example, 1255 shows colour 255 and keeps 1255 as the setting, while 1000 or less stays
    // red.
    if (repInt3 > 1000) shown.color = repInt3 - 1000;
    if (shown.color == clWhite) {
        shown.setting = 0;
        shown.color = clRed;
    }
    return shown;
}

std::int32_t ErrorColorSetting(TColor color) {
    if (color == clWhite) color = clRed;
    return color == clRed ? 0 : color + 1000;
}

DuplexControls DuplexToControls(std::uint8_t duplex) {
    return {duplex != 0, std::clamp(static_cast<int>(duplex) - 1, 0, 2)};
}

std::uint8_t DuplexFromControls(DuplexControls controls) {
    if (!controls.ticked) return 0;
    if (controls.number < 1) return 1;
    return static_cast<std::uint8_t>(std::min(controls.number, 2) + 1);
}

int SizeIndexForPoints(int points) {
    if (points == 8) return 1;
    return points < 8 ? 0 : 2;
}

}  // namespace report

#pragma once
// The number and date format of the whole run. The program fixes kind 0 at
// start (decimal ".", thousands a blank, date "dd/MM/yyyy") whatever the
// system's regional settings say; report texts are formatted by the core with
// the same separators.
#include <QChar>
#include <QString>

namespace app {

struct NumberFormat {
    QChar decimalSeparator;
    QChar thousandSeparator;
    QChar dateSeparator;
    QString shortDateFormat;
};

// Kind 1: decimal ",", thousands blank; 2: "," and "."; 3: "." and ",";
// any other: "." and blank. The date is always "/" and "dd/MM/yyyy".
NumberFormat NumberFormatFor(int kind);

// Makes the format of the kind the one in force, and gives the widgets
// (spin boxes, validators) a default locale with the same decimal separator
// that groups no digits.
void SetNumberFormat(int kind);

const NumberFormat& CurrentNumberFormat();

}  // namespace app

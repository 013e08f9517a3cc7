#include "app/number_format.h"

#include <QLocale>

namespace app {
namespace {

NumberFormat& Current() {
    static NumberFormat format = NumberFormatFor(0);
    return format;
}

}  // namespace

NumberFormat NumberFormatFor(int kind) {
    NumberFormat f{QLatin1Char('.'), QLatin1Char(' '), QLatin1Char('/'), QStringLiteral("dd/MM/yyyy")};
    switch (kind) {
        case 1:
            f.decimalSeparator = QLatin1Char(',');
            break;
        case 2:
            f.decimalSeparator = QLatin1Char(',');
            f.thousandSeparator = QLatin1Char('.');
            break;
        case 3:
            f.thousandSeparator = QLatin1Char(',');
            break;
        default:
            break;
    }
    return f;
}

void SetNumberFormat(int kind) {
    Current() = NumberFormatFor(kind);
    // Qt's locales cannot take arbitrary separators: pick one with the right
    // decimal separator and switch grouping off, so that what the widgets show
    // parses back with the program's own routines.
    QLocale locale =
        Current().decimalSeparator == QLatin1Char(',') ? QLocale(QLocale::Greek, QLocale::Greece) : QLocale::c();
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    QLocale::setDefault(locale);
}

const NumberFormat& CurrentNumberFormat() {
    return Current();
}

}  // namespace app

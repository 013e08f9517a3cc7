/*
 * Formats a version string year.month.day.build by kind: kinds 1 and 3 prefix the version
 * unchanged, kinds 2, 4, 7 and 22 rebuild it as a day.month.year date, and any other kind returns
 * it as it is.
 */
#include "app/version_text.h"

#include <QStringList>

#include "common/numeric_text.h"
#include "common/version.h"

namespace app {
namespace {

const QString kVersionWord = QStringLiteral("Έκδοση");

QString TwoDigits(const QString& part) {
    const int n = common::ParseInteger(0, part.toStdString());
    // Pads to two digits with zeros: 1 gives "01", 28 stays "28".
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

}  // namespace

QString VersionText(int kind, const QString& version) {
    switch (kind) {
        case 1:
            return kVersionWord + QLatin1Char(' ') + version;
        case 3:
            return QStringLiteral("V ") + version;
        case 2:
        case 4:
        case 7:
        case 22:
            break;
        default:
            return version;
    }
    // Each part keeps a blank where the point before and after it stood; the
    // year only the one after it.
    const QStringList parts = version.isEmpty() ? QStringList() : version.split(QLatin1Char('.'));
    QString year;
    // Example: "2026.1.28.8" splits into four parts, so year is "2026 " with its blank, month
    // "01", day "28", and the date "28.01.2026 "; the build part is dropped.
    if (!parts.isEmpty()) year = parts.size() > 1 ? parts[0] + QLatin1Char(' ') : parts[0];
    // A year under four characters gets "00" inserted after its first character; an empty year
    // becomes "00".
    if (year.size() < 4) year.insert(qMin<qsizetype>(1, year.size()), QStringLiteral("00"));
    const QString month = TwoDigits(parts.size() > 1 ? parts[1] : QString());
    const QString day = TwoDigits(parts.size() > 2 ? parts[2] : QString());
    const QString date = day + QLatin1Char('.') + month + QLatin1Char('.') + year;
    switch (kind) {
        case 4:
            return QStringLiteral("Vers.") + date;
        case 7:
            return date;
        default:
            return kVersionWord + QLatin1Char(' ') + date;
    }
}

// Formats the build's own version, common::kVersionText.
QString VersionText(int kind) {
    return VersionText(kind, QString::fromLatin1(common::kVersionText));
}

}  // namespace app

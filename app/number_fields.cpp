#include "app/number_fields.h"

#include <QLineEdit>
#include <QPalette>
#include <QRegularExpression>
#include <cmath>
#include <limits>

#include "common/numeric_text.h"
#include "common/report_format.h"
#include "ui_common/qt_text.h"

namespace app {
namespace {

// Bounds above this are no number a user types; the message leaves them out.
constexpr double kMaxShownBound = 1e12;

// Digits with at most one decimal separator, nothing else (blanks removed first).
bool IsPlainNumber(const QString& text) {
    static const QRegularExpression plain(QStringLiteral("^-?(\\d+([.,]\\d*)?|[.,]\\d+)$"));
    return plain.match(text).hasMatch();
}

QString Shown(double value) {
    return QString::fromStdString(common::Format("%.3f", {value})).trimmed();
}

// What the forgiving parser makes of the text, for the message.
QString ReadAs(const QString& text) {
    const long double none = std::numeric_limits<long double>::quiet_NaN();
    const long double value = common::ParseDecimal(ui_common::ToCp(text), none);
    if (std::isnan(value)) return QStringLiteral("μένει η προηγούμενη τιμή");
    return QStringLiteral("διαβάζεται %1").arg(Shown(static_cast<double>(value)));
}

NumberCheck Check(const QString& what, const QString& text, double low, bool lowAllowed, double high) {
    QString compact = text;
    compact.remove(QLatin1Char(' '));
    const QString quoted = QStringLiteral("%1 «%2»: ").arg(what, text.trimmed());
    if (compact.isEmpty()) return {false, quoted + QStringLiteral("κενό, ") + ReadAs(text)};
    if (!IsPlainNumber(compact)) return {false, quoted + QStringLiteral("δεν είναι αριθμός, ") + ReadAs(text)};
    const double value = compact.replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    if (value < low || (value == low && !lowAllowed))
        return {false, quoted + (lowAllowed ? QStringLiteral("αρνητικός αριθμός")
                                            : QStringLiteral("πρέπει να είναι πάνω από 0"))};
    if (!(value <= high)) {
        QString tooLarge = QStringLiteral("πολύ μεγάλος αριθμός");
        if (high < kMaxShownBound) tooLarge += QStringLiteral(" (το πολύ %1)").arg(Shown(high));
        return {false, quoted + tooLarge};
    }
    return {};
}

}  // namespace

NumberCheck CheckArea(const QString& text) {
    return Check(QStringLiteral("Εμβαδόν"), text, 0, true, kMaxArea);
}

NumberCheck CheckTk(const QString& text) {
    return Check(QStringLiteral("τκ"), text, 0, false, std::numeric_limits<float>::max());
}

void ShowNumberCheck(QLineEdit& field, const NumberCheck& check, const QString& baseHint) {
    field.setProperty("numberValid", check.valid);
    if (check.valid) {
        field.setPalette(QPalette());
        field.setToolTip(baseHint);
        field.setAccessibleDescription(QString());
        return;
    }
    QPalette wrong = field.palette();
    wrong.setColor(QPalette::Base, QColor(255, 205, 205));
    wrong.setColor(QPalette::Text, Qt::black);
    field.setPalette(wrong);
    field.setToolTip(baseHint + QLatin1Char('\n') + check.problem);
    field.setAccessibleDescription(check.problem);
}

}  // namespace app

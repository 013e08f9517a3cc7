/*
 * Checks the area and τκ texts of the main window and shows the result on the field. CheckArea and
 * CheckTk both go through Check. Check reads the text with common::ReadTypedNumber within a set of
 * plausible readings and turns each non-number outcome into a Greek message. It then asks a fees
 * problem function whether the value can be priced. ShowNumberCheck paints a field from a
 * NumberCheck. KeepFocusWhileAmbiguous runs a check again when editing ends and takes the focus
 * back for an ambiguous text.
 */
#include "app/number_fields.h"

#include <QLineEdit>
#include <QPalette>
#include <QTimer>
#include <string>

#include "common/typed_number.h"
#include "fees/input_rules.h"

namespace app {
namespace {

// The decimal reading as a Greek reader writes it ("1,2").
QString GreekDecimal(long double value) {
    // The value goes through float before ShownTypedValue formats it, and every '.' in the result
    // becomes ','.
    QString text = QString::fromStdString(common::ShownTypedValue(static_cast<float>(value)));
    return text.replace(QLatin1Char('.'), QLatin1Char(','));
}

QString Plain(long double value) {
    // The same formatting with every blank removed, giving a text the user can type as it stands.
    return QString::fromStdString(common::ShownTypedValue(static_cast<float>(value))).remove(QLatin1Char(' '));
}

NumberCheck Check(const QString& what, const QString& text, common::PlausibleRange readings,
                  std::string (*problem)(long double)) {
    const common::TypedNumber read = common::ReadTypedNumber(text.toStdString(), readings);
    // The field name and the trimmed text as typed open every message except the empty-field one.
    const QString quoted = QStringLiteral("%1 «%2»: ").arg(what, text.trimmed());
    const QString noValue = QStringLiteral(" Το πεδίο μένει χωρίς τιμή ώσπου να διορθωθεί.");
    switch (read.kind) {
        case common::TypedNumber::Kind::Empty:
            return {false, what + QStringLiteral(": κενό πεδίο.") + noValue};
        case common::TypedNumber::Kind::NotNumber:
            return {false, quoted + QStringLiteral("δεν είναι αριθμός (μόνο ψηφία, υποδιαστολή «,» ή «.»).") + noValue};
        // The message names both readings: the thousands reading as shown and the decimal one with
        // a comma. It suggests the blank-free thousands text or the comma text, and the third
        // member marks the check as ambiguous.
        case common::TypedNumber::Kind::Ambiguous:
            return {false,
                    quoted +
                        QStringLiteral("%1 ή %2; Γράψτε %3 ή %2.")
                            .arg(QString::fromStdString(common::ShownTypedValue(static_cast<float>(read.thousands))),
                                 GreekDecimal(read.value), Plain(read.thousands)) +
                        noValue,
                    true};
        case common::TypedNumber::Kind::Number:
            break;
    }
    // Reached only for Kind::Number. An empty string from the problem function means the value is
    // accepted, and the default NumberCheck is valid with no problem.
    const std::string wrong = problem(read.value);
    if (!wrong.empty()) return {false, quoted + QString::fromStdString(wrong) + QLatin1Char('.') + noValue};
    return {};
}

}  // namespace

NumberCheck CheckArea(const QString& text) {
    return Check(QStringLiteral("Εμβαδόν"), text, fees::kAreaReadings, fees::AreaProblem);
}

NumberCheck CheckTk(const QString& text) {
    return Check(QStringLiteral("τκ"), text, fees::kTkReadings, fees::TkProblem);
}

void KeepFocusWhileAmbiguous(QLineEdit& field, NumberCheck (*check)(const QString&)) {
    // The field is the connection's context, so the lambda that holds a reference to it is
    // disconnected when the field is destroyed.
    QObject::connect(&field, &QLineEdit::editingFinished, &field, [&field, check] {
        // A valid or plainly wrong text lets the focus go; only the ambiguous case pulls it back.
        if (!check(field.text()).ambiguous) return;
        // After the focus change that ended the editing has run its course.
        QTimer::singleShot(0, &field, [&field] {
            field.setFocus(Qt::OtherFocusReason);
            field.selectAll();
        });
    });
}

void ShowNumberCheck(QLineEdit& field, const NumberCheck& check, const QString& baseHint) {
    // A dynamic property keeps the result on the widget itself.
    field.setProperty("numberValid", check.valid);
    if (check.valid) {
        // A default-constructed palette drops the red colours, and the tool tip returns to the
        // field's own hint.
        field.setPalette(QPalette());
        field.setToolTip(baseHint);
        field.setAccessibleDescription(QString());
        return;
    }
    QPalette wrong = field.palette();
    wrong.setColor(QPalette::Base, QColor(255, 205, 205));
    // The text is set to black so that it stays readable on the light red base whatever the
    // style's text colour is.
    wrong.setColor(QPalette::Text, Qt::black);
    field.setPalette(wrong);
    field.setToolTip(baseHint + QLatin1Char('\n') + check.problem);
    field.setAccessibleDescription(check.problem);
}

}  // namespace app

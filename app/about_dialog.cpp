/*
 * Builds the about box's plain text and shows it in a dialog beside the application's window icon
 * and display name. AboutBoxText puts together the main window's title, the version line, a notice
 * line, the licence, the regulation texts the fees follow, the last entry of the τκ table and the
 * program folder. AboutDialog shows whatever text it is given, so callers pass it the result of
 * AboutBoxText. Close rejects the dialog.
 */
#include "app/about_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/notice_line.h"
#include "app/version_text.h"
#include "common/version.h"
#include "fees/tables.h"
#include "ui_common/qt_text.h"

namespace app {

QString AboutBoxText(const QString& mainTitle, const QString& programFolder) {
    // The label of the τκ table's entry at fees::kLatestTkEntry, converted from the code page with
    // FromCp, tells the reader how far the table reaches.
    const QString latestTk = ui_common::FromCp(fees::TkTable()[fees::kLatestTkEntry].Label.text());
    QStringList lines = {
        mainTitle.trimmed(),
        VersionText(1),
        ui_common::FromCp(NoticeLine()),
        QString(),
        QStringLiteral("Άδεια χρήσης: GNU General Public License, έκδοση 3 ή νεότερη (%1). Ελεύθερο "
                       "λογισμικό: μπορείτε να το αλλάξετε και να το αναδιανείμετε με τους όρους της. "
                       "Διατίθεται χωρίς καμία εγγύηση· τις αμοιβές τις ελέγχει και τις υπογράφει ο "
                       "μηχανικός.")
            .arg(QString::fromLatin1(common::kLicenseSpdx)),
        QString(),
        QStringLiteral("Οι αμοιβές υπολογίζονται κατά:"),
        QStringLiteral("  ΦΕΚ 2519/Β/20-7-2017, κεφάλαιο Ζ (μελέτες κτιριακών έργων)"),
        QStringLiteral("  ΦΕΚ 407/Β/9-4-2010 (μελέτη ενεργειακής απόδοσης)"),
        QStringLiteral("Συντελεστής τκ: ο πίνακας φτάνει ως το ") + latestTk,
        QString(),
        QStringLiteral("Φάκελος προγράμματος: ") + programFolder,
    };
    // The empty QString entries become blank lines between the blocks, because the body label
    // shows the text as plain text.
    return lines.join(QLatin1Char('\n'));
}

AboutDialog::AboutDialog(QWidget* parent, const QString& title, const QString& text) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutDialog"));
    setWindowTitle(title);
    setAccessibleName(title);

    auto* icon = new QLabel;
    icon->setObjectName(QStringLiteral("AboutIcon"));
    // The application-wide window icon is scaled to 64×64 pixels. If no icon is set, the pixmap is
    // null and the label stays empty.
    icon->setPixmap(QApplication::windowIcon().pixmap(64, 64));
    icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    icon->setAccessibleName(QStringLiteral("Εικονίδιο του προγράμματος"));

    auto* name = new QLabel(QApplication::applicationDisplayName());
    name->setObjectName(QStringLiteral("AboutName"));
    QFont bold = name->font();
    bold.setBold(true);
    // The name is shown at 1.4 times its default size, so 9 pt becomes 12.6 pt.
    bold.setPointSizeF(bold.pointSizeF() * 1.4);
    name->setFont(bold);
    name->setAccessibleName(name->text());

    auto* body = new QLabel(text);
    body->setObjectName(QStringLiteral("AboutText"));
    // The folder's path may hold any character: never read as markup.
    body->setTextFormat(Qt::PlainText);
    body->setWordWrap(true);
    body->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The body is at least about 80 average characters wide, so word wrap breaks long lines at a
    // readable width instead of squeezing the label.
    body->setMinimumWidth(body->fontMetrics().averageCharWidth() * 80);
    body->setAccessibleName(QStringLiteral("Πληροφορίες για το πρόγραμμα"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    buttons->setObjectName(QStringLiteral("AboutButtons"));
    QPushButton* close = buttons->button(QDialogButtonBox::Close);
    close->setText(QStringLiteral("Κλείσιμο"));
    close->setAccessibleName(close->text());
    // Close has the reject role, so clicking it emits rejected and the dialog ends with
    // QDialog::Rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* column = new QVBoxLayout;
    column->addWidget(name);
    column->addWidget(body, 1);
    auto* row = new QHBoxLayout;
    row->addWidget(icon);
    row->addSpacing(12);
    // The column takes all the stretch, so the icon keeps its own width, 12 pixels from the text.
    row->addLayout(column, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row, 1);
    layout->addWidget(buttons);
}

}  // namespace app

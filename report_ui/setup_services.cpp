/*
 * Implements SetupServices with Qt dialogs: choosers for colour, font with colour, fixed-pitch
 * font and picture, the PDF offer, confirm and message boxes, the printer setup dialog, and the
 * screen and printer font lists. Each chooser returns nullopt when the user cancels, so the caller
 * keeps its current value. FontAndColorDialog embeds a QFontDialog and adds a colour button
 * beneath it. SetupServicesSink forwards a common message sink to a services object, and
 * PictureFileFilter builds the picture filter from the image formats Qt can read.
 */
#include "report_ui/setup_services.h"

#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QImageReader>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui_common/message_box_sink.h"
#include "ui_common/print_problem.h"

namespace report_ui {
namespace {

QIcon ColorSwatch(const QColor& color) {
    QPixmap pixmap(16, 16);
    pixmap.fill(color);
    QPainter painter(&pixmap);
    painter.setPen(Qt::gray);
    // With a one-pixel pen, the rectangle from 0 to 15 outlines the outermost pixels of the
    // 16-pixel swatch.
    painter.drawRect(0, 0, 15, 15);
    return QIcon(pixmap);
}

// The platform's font dialog has no colour; this one adds it below the font choice.
class FontAndColorDialog : public QDialog {
public:
    // The colour starts as the initial one and changes only when the colour dialog returns a valid
    // colour.
    FontAndColorDialog(QWidget* parent, const ChosenFont& initial) : QDialog(parent), m_color(initial.color) {
        setWindowTitle(QStringLiteral("Γραμματοσειρά"));
        setAccessibleName(windowTitle());
        m_fonts = new QFontDialog(initial.font, this);
        // The Widget flag makes the font dialog an ordinary child inside this dialog rather than a
        // window of its own. NoButtons removes its own buttons, so only the outer OK and Cancel
        // close the dialog.
        m_fonts->setWindowFlags(Qt::Widget);
        m_fonts->setOption(QFontDialog::NoButtons);
        m_colorButton = new QPushButton(QStringLiteral("Χρώμα ..."), this);
        m_colorButton->setIcon(ColorSwatch(m_color));
        connect(m_colorButton, &QPushButton::clicked, this, [this] {
            const QColor c = QColorDialog::getColor(m_color, this, QStringLiteral("Χρώμα"));
            // QColorDialog returns an invalid colour when cancelled; the earlier colour and its
            // swatch are then kept.
            if (!c.isValid()) return;
            m_color = c;
            m_colorButton->setIcon(ColorSwatch(m_color));
        });
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Άκυρο"));
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        auto* row = new QHBoxLayout;
        row->addWidget(m_colorButton);
        row->addStretch();
        row->addWidget(buttons);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(m_fonts);
        layout->addLayout(row);
    }
    // Reads the embedded dialog's current font at call time, so it is meant to be read after exec
    // has been accepted.
    ChosenFont chosen() const { return {m_fonts->currentFont(), m_color}; }

private:
    QFontDialog* m_fonts = nullptr;
    QPushButton* m_colorButton = nullptr;
    QColor m_color;
};

}  // namespace

std::optional<QColor> QtSetupServices::chooseColor(QWidget* parent, const QColor& initial) {
    const QColor c = QColorDialog::getColor(initial, parent, QStringLiteral("Χρώμα"));
    if (!c.isValid()) return std::nullopt;
    return c;
}

std::optional<ChosenFont> QtSetupServices::chooseFont(QWidget* parent, const ChosenFont& initial) {
    FontAndColorDialog dialog(parent, initial);
    // Any result other than Accepted, including closing the window, counts as cancel.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.chosen();
}

QString FixedPitchFontsTitle() {
    return QStringLiteral("Γραμματοσειρές σταθερού πλάτους");
}

std::optional<QFont> QtSetupServices::chooseFixedPitchFont(QWidget* parent, const QFont& initial) {
    bool ok = false;
    // Only monospaced, scalable families are listed; ok stays false when the user cancels.
    const QFont font = QFontDialog::getFont(&ok, initial, parent, FixedPitchFontsTitle(),
                                            QFontDialog::MonospacedFonts | QFontDialog::ScalableFonts);
    if (!ok) return std::nullopt;
    return font;
}

std::optional<QString> QtSetupServices::choosePicture(QWidget* parent, const QString& folder, const QString& fileName) {
    QFileDialog dialog(parent, QStringLiteral("Επιλογή Εικόνας"), folder, PictureFileFilter());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setSizeGripEnabled(true);
    // An existing name is preselected; with an empty name the dialog opens on the folder alone.
    if (!fileName.isEmpty()) dialog.selectFile(fileName);
    // Cancelling, or accepting with no file, gives nullopt. Otherwise the first selected path is
    // returned, normalised by cleanPath, which removes duplicate separators and "." and ".."
    // parts.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return QDir::cleanPath(dialog.selectedFiles().first());
}

std::optional<QString> QtSetupServices::offerPdfFile(QWidget* parent, const QString& proposed) {
    return ui_common::AskPdfInsteadOfPrinter(parent, proposed);
}

bool QtSetupServices::confirm(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Information, QString(), text, QMessageBox::Ok | QMessageBox::Cancel, parent);
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Άκυρο"));
    // Only the Ok button counts as agreement; Cancel, Escape or closing the box all give false.
    return box.exec() == QMessageBox::Ok;
}

void QtSetupServices::message(QWidget* parent, common::MessageKind kind, const QString& text) {
    ui_common::MessageBoxSink(parent).show(kind, text.toStdString());
}

void QtSetupServices::printProblem(QWidget* parent) {
    ui_common::ShowPrintProblem(parent);
}

bool QtSetupServices::printerInstalled() {
    return !QPrinterInfo::availablePrinters().isEmpty();
}

bool QtSetupServices::printerSetup(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Ιδιότητες Εκτυπωτή"));
    // Clears every print-dialog option, so page ranges, selection, current page and print to file
    // are not offered; the dialog serves only to pick and set up the printer.
    dialog.setOptions({});
    // The button box exists only in Qt's own widget dialog; with a native dialog findChild returns
    // null and the label is left as it is.
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) ok->setText(QStringLiteral("OK"));
    return dialog.exec() == QDialog::Accepted;
}

QStringList QtSetupServices::screenFonts() {
    // Every family is listed, scalable or not, unlike printerFonts.
    return QFontDatabase::families();
}

QStringList QtSetupServices::printerFonts() {
    // A printer draws outlines: the fonts that scale to any size.
    QStringList fonts;
    for (const QString& family : QFontDatabase::families())
        if (QFontDatabase::isScalable(family)) fonts << family;
    // The report's fonts keep the names the settings files have always carried; the
    // Liberation fonts print them, so they are offered under those names as well.
    const std::pair<const char*, const char*> standIns[] = {
        {"Arial", "Liberation Sans"}, {"Courier New", "Liberation Mono"}, {"Times New Roman", "Liberation Serif"}};
    // For example, if Liberation Sans is installed and no family named Arial exists in any letter
    // case, "Arial" is appended. If Arial is already listed, nothing is added, so no name appears
    // twice.
    for (const auto& [name, standIn] : standIns) {
        const QString windowsName = QString::fromLatin1(name);
        if (fonts.contains(QString::fromLatin1(standIn)) && !fonts.contains(windowsName, Qt::CaseInsensitive))
            fonts << windowsName;
    }
    // Sorting comes last, so the appended names take their alphabetical places rather than sitting
    // at the end.
    fonts.sort(Qt::CaseInsensitive);
    return fonts;
}

void SetupServicesSink::show(common::MessageKind kind, const std::string& text) {
    // Every sink message goes to the services with the parent the sink was created with.
    m_services.message(m_parent, kind, QString::fromStdString(text));
}

QString PictureFileFilter() {
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    return QStringLiteral("Εικόνες (%1);;Εικόνες BMP (*.bmp)").arg(patterns.join(QLatin1Char(' ')));
}

}  // namespace report_ui

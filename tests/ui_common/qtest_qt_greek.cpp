// Qt's own dialogs speak Greek with the translation the program carries: the file
// dialog and its columns, the buttons of message boxes, the edit menu of a text
// field. The test runs under an English system language (set by CMake).
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>
#include <memory>

#include "ui_common/file_dialog_columns.h"
#include "ui_common/qt_translation.h"

namespace {

// Keeps the button captions with their & mnemonic markers, since the tests compare them literally.
QStringList Texts(const QList<QAbstractButton*>& buttons) {
    QStringList texts;
    for (const QAbstractButton* b : buttons) texts << b->text();
    return texts;
}

}  // namespace

class QtGreekTest : public QObject {
    Q_OBJECT
private slots:
    // Installs the Greek Qt translation once for every test in the file; if it fails, no other
    // check can pass.
    void initTestCase() { QVERIFY(ui_common::InstallQtGreek(*QCoreApplication::instance())); }

    // Each row pairs an accept mode with the expected accept caption, mnemonic included.
    void fileDialog_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("accept");
        QTest::newRow("open") << int(QFileDialog::AcceptOpen) << QStringLiteral("Άν&οιγμα");
        QTest::newRow("save") << int(QFileDialog::AcceptSave) << QStringLiteral("Α&ποθήκευση");
    }
    void fileDialog() {
        QFETCH(int, mode);
        QFETCH(QString, accept);
        QFileDialog dialog(nullptr, QStringLiteral("Άνοιγμα ..."), QDir::tempPath(),
                           QStringLiteral("Αρχεία OIK Korvane (*.OIKKvrData)"));
        // Forces Qt's own widget dialog so its buttons and labels exist as child widgets to find;
        // a native dialog would have none.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptMode(mode));
        dialog.show();
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        QVERIFY(buttons);
        QStringList texts = Texts(buttons->buttons());
        // On failure, all captions are printed joined with '|'.
        QVERIFY2(texts.contains(accept), qPrintable(texts.join(QLatin1Char('|'))));
        QVERIFY(texts.contains(QStringLiteral("Ακύρωση")));
        QStringList labels;
        for (const QLabel* label : dialog.findChildren<QLabel*>()) labels << label->text();
        QVERIFY2(labels.contains(QStringLiteral("Ό&νομα αρχείου:")), qPrintable(labels.join(QLatin1Char('|'))));
        QVERIFY(labels.contains(QStringLiteral("Τύπος αρχείων:")));
    }

    // Regression: under an English system the columns read "unknown", "Dec" and a
    // size cut after "Ki".
    void fileDialogColumns() {
        // A 1536-byte file with a fixed modification time gives known values for the size, type
        // and date columns.
        QTemporaryDir folder;
        QFile project(folder.filePath(QStringLiteral("Μελέτη.OIKKvrData")));
        QVERIFY(project.open(QIODevice::WriteOnly));
        project.write(QByteArray(1536, 'x'));
        project.close();
        const QDateTime modified(QDate(2026, 12, 14), QTime(9, 30));
        // setFileTime needs an open file, hence reopening it read-write after the write.
        QVERIFY(project.open(QIODevice::ReadWrite));
        QVERIFY(project.setFileTime(modified, QFileDevice::FileModificationTime));
        project.close();

        QFileDialog dialog(nullptr, QStringLiteral("Άνοιγμα ..."), folder.path());
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setViewMode(QFileDialog::Detail);
        dialog.show();
        auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
        QVERIFY(view);
        QAbstractItemModel* model = view->model();
        // The file system model loads in the background, so the row count is polled until the one
        // file appears.
        QTRY_COMPARE(model->rowCount(view->rootIndex()), 1);
        const auto shown = [&](int column) { return model->index(0, column, view->rootIndex()).data().toString(); };
        const QLocale greek(QLocale::Greek, QLocale::Greece);
        // The expected texts come from a Greek locale rather than fixed strings, so they match
        // what Qt formats for 1536 bytes and for the date.
        QCOMPARE(shown(1), greek.formattedDataSize(1536, 1, QLocale::DataSizeTraditionalFormat));
        QCOMPARE(shown(2), QStringLiteral("Αρχείο OIKKvrData"));
        QCOMPARE(shown(3), greek.toString(modified, QLocale::ShortFormat));
        // Every column must be at least as wide as its text; the size column is polled because
        // widths can settle only after the model loads.
        QTRY_VERIFY(view->header()->sectionSize(1) >= view->fontMetrics().horizontalAdvance(shown(1)));
        for (int column : {2, 3})
            QVERIFY2(view->header()->sectionSize(column) >= view->fontMetrics().horizontalAdvance(shown(column)),
                     qPrintable(shown(column)));
        QCOMPARE(model->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Τροποποίηση"));
    }

    void messageBoxButtons() {
        QMessageBox box(QMessageBox::Question, QString(), QStringLiteral("Να γίνει;"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Ναι"));
        QCOMPARE(box.button(QMessageBox::No)->text(), QStringLiteral("Ό&χι"));
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Ακύρωση"));
    }

    void editMenuOfATextField() {
        QLineEdit field(QStringLiteral("κείμενο"));
        // The caller owns the menu createStandardContextMenu returns, hence the unique_ptr.
        std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
        QStringList texts;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator()) texts << action->text().section(QLatin1Char('\t'), 0, 0);
        QVERIFY2(texts.contains(QStringLiteral("Αντι&γραφή")), qPrintable(texts.join(QLatin1Char('|'))));
        QVERIFY(texts.contains(QStringLiteral("&Επικόλληση")));
        QVERIFY(texts.contains(QStringLiteral("Επιλογή όλων")));
    }
};

QTEST_MAIN(QtGreekTest)
#include "qtest_qt_greek.moc"

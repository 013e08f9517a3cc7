// The keyboard of the main window: the keys of its commands, F1, the Alt letters of
// its menus, and a Tab order that stops only where something can be seen.
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>

#include "tests/ui_common/shared_state.h"
#include "ui_common/help_system.h"
#include "ui_common/help_window.h"
#include "window_fixture.h"

using test::WindowFixture;

namespace {

void Activate(QWidget* window) {
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

// The letter after the single "&" of a caption, upper case; a null character when
// the caption marks none.
QChar AltLetter(const QString& text) {
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text[i + 1].toUpper();
    }
    return {};
}

// Every visible item of the menu (and of its submenus) marks a letter of its own.
void CheckAltLetters(const QString& where, const QList<QAction*>& actions) {
    QHash<QChar, QString> taken;
    for (const QAction* action : actions) {
        if (action->isSeparator() || !action->isVisible()) continue;
        const QString caption = test::Caption(action);
        const QChar letter = AltLetter(action->text());
        QVERIFY2(!letter.isNull(), qPrintable(where + QStringLiteral(": «") + caption + QStringLiteral("» has none")));
        QVERIFY2(!taken.contains(letter),
                 qPrintable(where + QStringLiteral(": «") + caption + QStringLiteral("» and «") + taken.value(letter) +
                            QStringLiteral("» share ") + letter));
        taken.insert(letter, caption);
        if (const QMenu* sub = action->menu()) CheckAltLetters(caption, sub->actions());
    }
}

}  // namespace

class MainWindowKeys : public QObject {
    Q_OBJECT

private:
    ui_common_test::SharedStateSnapshot m_saved;

private slots:
    void init() { m_saved = ui_common_test::SharedStateSnapshot(); }
    void cleanup() { m_saved.restore(); }

    void fileCommandKeys_data() {
        QTest::addColumn<QKeySequence>("key");
        QTest::addColumn<QString>("dialog");  // the title of the file dialog it opens
        QTest::newRow("Ctrl+N") << QKeySequence(Qt::CTRL | Qt::Key_N) << QStringLiteral("Δημιουργία ...");
        QTest::newRow("Ctrl+O") << QKeySequence(Qt::CTRL | Qt::Key_O) << QStringLiteral("Άνοιγμα ...");
        // A project without a file is given one.
        QTest::newRow("Ctrl+S") << QKeySequence(Qt::CTRL | Qt::Key_S) << QStringLiteral("Αποθήκευση Ως ...");
        QTest::newRow("Ctrl+Shift+S") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)
                                      << QStringLiteral("Αποθήκευση Ως ...");
    }
    void fileCommandKeys() {
        QFETCH(QKeySequence, key);
        QFETCH(QString, dialog);
        WindowFixture f;
        Activate(f.window.get());
        QTest::keySequence(f.window.get(), key);
        QCOMPARE(f.services.fileRequests.size(), std::size_t(1));
        QCOMPARE(f.services.fileRequests[0].title, dialog);
    }

    void f9Computes() {
        WindowFixture f;
        int computed = 0;
        f.window->setReportHandler(0, [&](const ui_common::ReportRequest&) { ++computed; });
        Activate(f.window.get());
        QTest::keyClick(f.find<QLineEdit>("EdProject"), Qt::Key_F9);
        QCOMPARE(computed, 1);
    }

    void f1ShowsTheHelpOfTheMainWindow() {
        WindowFixture f;
        ui_common::HelpSystem help(f.folder.path().toStdString());
        Activate(f.window.get());
        QTest::keyClick(f.find<QLineEdit>("EdTk"), Qt::Key_F1);
        QVERIFY(help.window());
        QCOMPARE(help.window()->currentTopic(), QStringLiteral("PrgUse"));
    }

    void everyMenuItemHasItsOwnAltLetter() {
        WindowFixture f;
        CheckAltLetters(QStringLiteral("menu bar"), f.window->menuBar()->actions());
    }

    // Tab goes round the window once, stopping only at controls that can be seen
    // (not at a scroll box, nor at a row scrolled out of view), area before its
    // studies button.
    void tabStopsOnlyWhereSomethingShows() {
        WindowFixture f;
        f.setBuildings(2);
        f.chooseStudies(1, {0, 1});
        f.chooseUses(1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19});
        Activate(f.window.get());
        QWidget* start = f.find<QLineEdit>("EdProject");
        start->setFocus();
        QStringList order;
        for (int i = 0; i < 300; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* now = QApplication::focusWidget();
            QVERIFY(now);
            if (now == start) break;
            order << now->objectName();
            QVERIFY2(now->isVisible() && !now->visibleRegion().isEmpty(), qPrintable(now->objectName()));
            QVERIFY2(!qobject_cast<QScrollArea*>(now), qPrintable(now->objectName()));
        }
        QCOMPARE(QApplication::focusWidget(), start);
        const qsizetype firstArea = order.indexOf(QStringLiteral("edx1_0_1"));
        const qsizetype lastArea = order.indexOf(QStringLiteral("edx1_19_1"));
        QVERIFY2(firstArea >= 0 && lastArea > firstArea, qPrintable(order.join(QLatin1Char(' '))));
        QCOMPARE(order.indexOf(QStringLiteral("btx1_0_1")), firstArea + 1);
    }

    // Regression: Tab went τκ → ΕΡΓΟ → help → number of buildings. Along the top bar it
    // goes from left to right, then down into the building page.
    void tabCrossesTheTopBarFromLeftToRight() {
        WindowFixture f;
        Activate(f.window.get());
        QWidget* topBar = f.find<QWidget>("PnlTop");
        QWidget* start = f.find<QLineEdit>("EdTk");
        start->setFocus();
        QStringList order{start->objectName()};
        int lastX = start->mapTo(topBar, QPoint(0, 0)).x();
        QWidget* now = start;
        for (int i = 0; i < 20 && topBar->isAncestorOf(now); ++i) {
            QTest::keyClick(now, Qt::Key_Tab);
            now = QApplication::focusWidget();
            QVERIFY(now);
            order << now->objectName();
            if (!topBar->isAncestorOf(now)) break;
            const int x = now->mapTo(topBar, QPoint(0, 0)).x();
            QVERIFY2(x > lastX, qPrintable(order.join(QStringLiteral(" → "))));
            lastX = x;
        }
        QVERIFY2(order.contains(QStringLiteral("SpinKtiriaN")), qPrintable(order.join(QStringLiteral(" → "))));
        QVERIFY2(order.indexOf(QStringLiteral("SpinKtiriaN")) < order.indexOf(QStringLiteral("EdProject")),
                 qPrintable(order.join(QStringLiteral(" → "))));
        // Out of the top bar, into what stands below it.
        QVERIFY(!topBar->isAncestorOf(now));
        QVERIFY2(now->mapTo(f.window.get(), QPoint(0, 0)).y() >=
                     topBar->mapTo(f.window.get(), QPoint(0, 0)).y() + topBar->height(),
                 qPrintable(order.join(QStringLiteral(" → "))));
    }
};

QTEST_MAIN(MainWindowKeys)
#include "qtest_main_window_keys.moc"

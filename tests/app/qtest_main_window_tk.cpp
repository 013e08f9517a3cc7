// The τκ coefficient of the top bar: how a stored value is shown, how a choice of
// the list and a typed text reach the project.
#include "common/message_sink.h"
#include "fees/project0.h"
#include "window_fixture.h"

using test::WindowFixture;

namespace {

QString WriteProjectWithTk(const WindowFixture& f, float tk, const QString& name = QStringLiteral("tk")) {
    const QString file = f.meletes(name + QStringLiteral(".OIKKvrData"));
    fees::RegulationTables tables;
    fees::TkvrPROJECT0 project(tables);
    project.AddBuilding();
    project.BuildingCount = 1;
    project.Tk = tk;
    common::SilentSink sink;
    project.SaveToFile(file.toStdString(), sink);
    return file;
}

float StoredTk(const QString& file) {
    fees::RegulationTables tables;
    fees::TkvrPROJECT0 project(tables);
    common::SilentSink sink;
    project.LoadFromFile(file.toStdString(), sink);
    return project.Tk;
}

}  // namespace

class MainWindowTk : public QObject {
    Q_OBJECT

private slots:
    void storedTkSelectsTheFirstEntryWithinFiveThousandths_data() {
        QTest::addColumn<float>("stored");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("shown");
        // The list starts on "2010 τκ=1.159": a value of no entry shows "άλλη τιμή", never a year.
        QTest::newRow("no entry near 1.3") << 1.3f << QStringLiteral("άλλη τιμή") << QStringLiteral(" 1.300");
        QTest::newRow("1.420") << 1.42f << QStringLiteral("άλλη τιμή") << QStringLiteral(" 1.420");
        QTest::newRow("2016 opens as 2015") << 1.203f << QStringLiteral("2015 τκ=1.205") << QStringLiteral(" 1.205");
        QTest::newRow("2019 opens as 2011") << 1.218f << QStringLiteral("2011 τκ=1.219") << QStringLiteral(" 1.219");
        QTest::newRow("2021 opens as 2016") << 1.199f << QStringLiteral("2016 τκ=1.203") << QStringLiteral(" 1.203");
        QTest::newRow("2022 opens as 2013") << 1.260f << QStringLiteral("2013 τκ=1.259") << QStringLiteral(" 1.259");
        QTest::newRow("2025") << 1.435f << QStringLiteral("2025 τκ=1.435") << QStringLiteral(" 1.435");
        QTest::newRow("2005") << 1.0f << QStringLiteral("2005 τκ=1.000") << QStringLiteral(" 1.000");
        QTest::newRow("zero") << 0.0f << QStringLiteral("άλλη τιμή") << QStringLiteral(" 0.000");
    }
    void storedTkSelectsTheFirstEntryWithinFiveThousandths() {
        QFETCH(float, stored);
        QFETCH(QString, selected);
        QFETCH(QString, shown);
        WindowFixture f;
        const QString file = WriteProjectWithTk(f, stored);
        f.find<QComboBox>("TkCombo")->setCurrentIndex(5);
        f.openFile(file);
        QCOMPARE(f.find<QComboBox>("TkCombo")->currentText(), selected);
        QCOMPARE(f.find<QLineEdit>("EdTk")->text(), shown);
    }

    // Every table value opens as its own entry, except those with an earlier entry
    // within 0.005 of them.
    void everyTableValueOpensAsTheFirstEntryNearIt() {
        const int expected[fees::kTkCount] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10, 13, 6, 15, 11, 8, 18, 19, 20};
        WindowFixture f;
        for (int i = 0; i < fees::kTkCount; ++i) {
            const QString file = WriteProjectWithTk(f, fees::TkTable()[i].Value, QString::number(i));
            f.openFile(file);
            QCOMPARE(f.find<QComboBox>("TkCombo")->currentIndex(), expected[i]);
        }
    }

    // The value shown is the one the next save writes.
    void theShownValueIsSaved() {
        WindowFixture f;
        const QString file = WriteProjectWithTk(f, 1.203f);
        f.openFile(file);
        f.trigger("SaveMenu");
        QCOMPARE(StoredTk(file), 1.205f);
    }

    void aChoiceInTheListShowsItsValue() {
        WindowFixture f;
        auto* combo = f.find<QComboBox>("TkCombo");
        combo->setCurrentIndex(6);
        emit combo->activated(6);
        QCOMPARE(f.find<QLineEdit>("EdTk")->text(), QStringLiteral(" 1.219"));
        f.window->WindowToProject();
        QCOMPARE(f.window->project().Tk, 1.219f);
    }

    void typedTkReachesTheProject_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<float>("tk");
        QTest::newRow("comma") << QStringLiteral("1,25") << 1.25f;
        QTest::newRow("point") << QStringLiteral("1.25") << 1.25f;
        QTest::newRow("leading blank") << QStringLiteral(" 1.300") << 1.3f;
        QTest::newRow("1,420") << QStringLiteral("1,420") << 1.42f;  // τκ 1 420 is none
        // A field that holds no τκ leaves the project's.
        QTest::newRow("empty") << QString() << 1.435f;
        QTest::newRow("no digits") << QStringLiteral("abc") << 1.435f;
        QTest::newRow("digits and letters") << QStringLiteral("1,2x") << 1.435f;
        QTest::newRow("lone minus keeps the previous value") << QStringLiteral("-") << 1.435f;
    }
    // Regression: reopening a project of τκ 1.420 showed the field 1.420 beside the
    // list's "2025 τκ=1.435", and so did a typed value.
    void theListShowsTheYearOfTheFieldsValue() {
        WindowFixture f;
        auto* combo = f.find<QComboBox>("TkCombo");
        QCOMPARE(combo->currentText(), QStringLiteral("2025 τκ=1.435"));
        f.typeInto(QStringLiteral("EdTk"), QStringLiteral("1.42"));
        QCOMPARE(combo->currentText(), QStringLiteral("άλλη τιμή"));
        f.typeInto(QStringLiteral("EdTk"), QStringLiteral("1,219"));
        QCOMPARE(combo->currentText(), QStringLiteral("2011 τκ=1.219"));
        f.typeInto(QStringLiteral("EdTk"), QStringLiteral("abc"));
        QCOMPARE(combo->currentText(), QStringLiteral("άλλη τιμή"));
        // Choosing "άλλη τιμή" keeps the field's value.
        f.typeInto(QStringLiteral("EdTk"), QStringLiteral("1.42"));
        combo->setCurrentIndex(fees::kTkCount);
        emit combo->activated(fees::kTkCount);
        QCOMPARE(f.find<QLineEdit>("EdTk")->text(), QStringLiteral("1.42"));

        // Δημιουργία starts the new project from the latest τκ, shown in both.
        f.openFile(WriteProjectWithTk(f, 1.42f));
        QCOMPARE(combo->currentText(), QStringLiteral("άλλη τιμή"));
        f.create(f.meletes(QStringLiteral("new.OIKKvrData")));
        QCOMPARE(f.find<QLineEdit>("EdTk")->text(), QStringLiteral(" 1.435"));
        QCOMPARE(combo->currentText(), QStringLiteral("2025 τκ=1.435"));
    }

    void typedTkReachesTheProject() {
        QFETCH(QString, typed);
        QFETCH(float, tk);
        WindowFixture f;
        QCOMPARE(f.window->project().Tk, 1.435f);
        f.find<QLineEdit>("EdTk")->setText(typed);
        f.window->WindowToProject();
        QCOMPARE(f.window->project().Tk, tk);
    }
};

QTEST_MAIN(MainWindowTk)
#include "qtest_main_window_tk.moc"

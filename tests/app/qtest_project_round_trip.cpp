// A project built through the editor, saved, and read back: the file holds what was
// entered (as the command-line tool's dump shows it), and opening and saving it
// again changes nothing.
#include <QCheckBox>
#include <sstream>

#include "cli/cli.h"
#include "common/json.h"
#include "window_fixture.h"

using test::WindowFixture;

namespace {

// The project file as `korvane-report dump` prints it, in one normalised line.
QString Dump(const QString& file) {
    std::ostringstream out;
    std::ostringstream err;
    const int code = cli::Run({"dump", file.toStdString()}, out, err);
    if (code != 0) return QStringLiteral("exit %1: %2").arg(code).arg(QString::fromStdString(err.str()));
    common::JsonValue json;
    std::string error;
    if (!common::ParseJson(out.str(), json, error)) return QString::fromStdString(error);
    return QString::fromStdString(common::WriteJsonCompact(json));
}

QString Normalised(const char* json) {
    common::JsonValue value;
    std::string error;
    if (!common::ParseJson(json, value, error)) return QString::fromStdString(error);
    return QString::fromStdString(common::WriteJsonCompact(value));
}

// What the editing below enters, written out by hand.
const char* const kExpected = R"({
  "tk": 1.399,
  "names": ["ΣΧΟΛΕΙΟ", "", "", "", "", "", "", "", ""],
  "buildings": [
    {"kind": 1, "stage": 2, "applications": 2,
     "antiseismic": true, "tall_storeys": false, "safety_plan": true, "tender_docs": false,
     "uses": [{"use": 0, "area": 150.25}, {"use": 16, "area": 80}],
     "studies": [{"study": 0, "category": 5}, {"study": 1, "category": 3}, {"study": 13, "category": 4}],
     "use_studies": [{"use": 0, "studies": [0, 1, 13]}, {"use": 16, "studies": [0, 13]}]},
    {"kind": 0, "stage": 0, "applications": 1,
     "antiseismic": false, "tall_storeys": false, "safety_plan": false, "tender_docs": true,
     "uses": [{"use": 2, "area": 40.5}],
     "studies": [{"study": 0, "category": 3}],
     "use_studies": [{"use": 2, "studies": [0]}]}
  ]
})";

}  // namespace

class ProjectRoundTrip : public QObject {
    Q_OBJECT

private slots:
    void aProjectBuiltInTheEditorComesBackAsEntered() {
        WindowFixture f;
        const QString file = f.meletes(QStringLiteral("school.OIKKvrData"));
        f.create(file);
        f.find<QLineEdit>("EdProject")->setText(QStringLiteral("ΣΧΟΛΕΙΟ"));
        f.find<QLineEdit>("EdTk")->setText(QStringLiteral("1,399"));
        f.setBuildings(2);

        // Building 1: two uses, three studies, one of them narrowed for one use.
        f.find<QTabWidget>("KtirioTab")->setCurrentIndex(0);
        f.chooseStudies(0, {0, 1, 13});
        f.chooseUses(0, {0, 16});
        f.typeInto(QStringLiteral("edx0_0_1"), QStringLiteral("150,25"));
        f.typeInto(QStringLiteral("edx0_16_1"), QStringLiteral("80"));
        f.find<QSpinBox>("cmelKat_0_0_1")->setValue(5);
        f.click(QStringLiteral("btx0_16_1"));
        f.tick("ListMeletesXrisis", {1}, false);
        f.click(QStringLiteral("CloseMeletesXrisisBtn"));
        f.find<QComboBox>("cmelkind_0")->setCurrentIndex(1);
        f.find<QComboBox>("cmelstadia_0")->setCurrentIndex(2);
        f.find<QSpinBox>("cmelpolapl_0")->setValue(2);
        f.find<QCheckBox>("CkSay_0")->setChecked(true);

        // Building 2: one use, the architectural study.
        f.find<QTabWidget>("KtirioTab")->setCurrentIndex(1);
        f.chooseUses(1, {2});
        f.typeInto(QStringLiteral("edx1_2_1"), QStringLiteral("40.5"));
        f.chooseStudies(1, {0});
        f.find<QCheckBox>("CkSesm_1")->setChecked(false);
        f.find<QCheckBox>("CkTeyx_1")->setChecked(true);

        f.trigger("SaveMenu");
        const QString saved = Dump(file);
        QCOMPARE(saved, Normalised(kExpected));

        // Opened in a new run and saved again, the file is the same.
        const QByteArray bytes = [&] {
            QFile in(file);
            in.open(QIODevice::ReadOnly);
            return in.readAll();
        }();
        f.reopen();
        f.openFile(file);
        QCOMPARE(f.find<QLineEdit>("EdProject")->text(), QStringLiteral("ΣΧΟΛΕΙΟ"));
        QCOMPARE(f.find<QLineEdit>("EdTk")->text(), QStringLiteral(" 1.399"));
        QCOMPARE(f.find<QLineEdit>("edx0_0_1")->text(), QStringLiteral("150.25"));
        QCOMPARE(f.find<QSpinBox>("cmelKat_0_0_1")->value(), 5);
        QCOMPARE(f.find<QComboBox>("cmelstadia_0")->currentIndex(), 2);
        f.trigger("SaveMenu");
        QCOMPARE(Dump(file), saved);
        QFile again(file);
        QVERIFY(again.open(QIODevice::ReadOnly));
        QCOMPARE(again.readAll(), bytes);
    }
};

QTEST_MAIN(ProjectRoundTrip)
#include "qtest_project_round_trip.moc"

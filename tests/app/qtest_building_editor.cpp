// The editor of buildings, uses and studies, driven through the controls of the
// main window: the number of buildings, the three floating check lists, the rows
// they build, and what reaches the project.
#include <QCheckBox>
#include <QLabel>
#include <QScrollArea>
#include <numeric>

#include "app/layout_metrics.h"
#include "common/message_sink.h"
#include "fees/project0.h"
#include "window_fixture.h"

using test::WindowFixture;

namespace {

// Returns false for a name that matches no widget. It uses isVisibleTo the window, so a widget
// counts as shown even when the test window is not on screen, but not when it sits on a hidden tab
// page.
bool Shown(const WindowFixture& f, const QString& name) {
    QWidget* w = f.window->findChild<QWidget*>(name);
    return w && w->isVisibleTo(f.window.get());
}

// This looks the list up by its object name, which is given in Latin-1.
QListWidget* List(const WindowFixture& f, const char* name) {
    return f.find<QListWidget>(QString::fromLatin1(name));
}

}  // namespace

class BuildingEditorTest : public QObject {
    Q_OBJECT

private slots:
    // Raising the count to three adds pages captioned from the second building on. Building 1's
    // buttons keep the caption with a trailing space and nothing after it, while buildings 2 and 3
    // get "ΚΤΙΡΙΟ 2" and "ΚΤΙΡΙΟ 3" appended to text and tooltip.
    void raisingTheCountAddsPages() {
        WindowFixture f;
        f.setBuildings(3);
        auto* tabs = f.find<QTabWidget>("KtirioTab");
        QCOMPARE(tabs->count(), 3);
        QCOMPARE(tabs->tabText(1), QStringLiteral("ΚΤΙΡΙΟ 2"));
        QCOMPARE(tabs->tabText(2), QStringLiteral("ΚΤΙΡΙΟ 3"));
        // Regression: the new building's page came forward, so the next click
        // edited a building the user had not chosen.
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(f.window->project().BuildingCount, 3);
        QVERIFY(f.pageButton(0, QStringLiteral("ΧΡΗΣΕΙΣ")));
        QCOMPARE(f.pageButton(0, QStringLiteral("ΧΡΗΣΕΙΣ"))->text(), QStringLiteral("ΧΡΗΣΕΙΣ "));
        QCOMPARE(f.pageButton(0, QStringLiteral("ΜΕΛΕΤΕΣ"))->text(), QStringLiteral("ΜΕΛΕΤΕΣ "));
        QCOMPARE(f.pageButton(1, QStringLiteral("ΧΡΗΣΕΙΣ"))->text(), QStringLiteral("ΧΡΗΣΕΙΣ ΚΤΙΡΙΟ 2"));
        QCOMPARE(f.pageButton(2, QStringLiteral("ΜΕΛΕΤΕΣ"))->text(), QStringLiteral("ΜΕΛΕΤΕΣ ΚΤΙΡΙΟ 3"));
        QCOMPARE(f.pageButton(2, QStringLiteral("ΧΡΗΣΕΙΣ"))->toolTip(), QStringLiteral("Επιλογή χρήσεων ΚΤΙΡΙΟ 3"));
    }

    // Control names carry the building and the table index. Here edx2_5_1 is the area of use 5 in
    // building 2, and cmelKat_2_1_1 is the category of study 1 there. Lowering the count to two
    // only hides the third tab, so raising it again brings back the same rows and the typed 80.
    void loweringAndRaisingTheCountKeepsTheBuilding() {
        WindowFixture f;
        f.setBuildings(3);
        f.chooseUses(2, {5});
        f.chooseStudies(2, {1});
        f.typeInto(QStringLiteral("edx2_5_1"), QStringLiteral("80"));
        f.setBuildings(2);
        auto* tabs = f.find<QTabWidget>("KtirioTab");
        QVERIFY(!tabs->isTabVisible(2));
        QCOMPARE(f.window->project().BuildingCount, 2);
        // The last page left came forward when the third went; it stays in front.
        QCOMPARE(tabs->currentIndex(), 1);
        f.setBuildings(3);
        QVERIFY(tabs->isTabVisible(2));
        QCOMPARE(tabs->currentIndex(), 1);
        // The third page must be made current before the Shown checks, because widgets on a page
        // that is not current are not visible to the window.
        tabs->setCurrentIndex(2);
        QVERIFY(Shown(f, QStringLiteral("edx2_5_1")));
        QVERIFY(Shown(f, QStringLiteral("cmelKat_2_1_1")));
        // WindowToProject copies the controls into the project, and only after that can GetUse
        // read the typed area.
        f.window->WindowToProject();
        float area = 0;
        std::string name;
        QVERIFY(f.window->project().GetUse(2, 5, area, name));
        QCOMPARE(area, 80.0f);
    }

    // Pages outlive the buildings they showed. When the building behind a page is a new
    // one (another project was opened, or a file could not be read), the page shows it
    // empty: no use or study of the earlier project reaches it.
    void aNewBuildingShowsNothingOfAnEarlierProject_data() {
        QTest::addColumn<bool>("readable");
        QTest::newRow("a project of one building") << true;
        QTest::newRow("a file that cannot be read") << false;
    }
    void aNewBuildingShowsNothingOfAnEarlierProject() {
        QFETCH(bool, readable);
        WindowFixture f;
        // The next project file is written inside its own block, so the QFile is closed before the
        // window opens the file.
        const QString next = f.meletes(QStringLiteral("next.OIKKvrData"));
        {
            fees::RegulationTables tables;
            fees::TkvrPROJECT0 project(tables);
            project.AddBuilding();
            project.BuildingCount = 1;
            QFile file(next);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // For the unreadable case plain text is written in place of a project's bytes. Both
            // cases must leave the pages empty.
            file.write(readable ? QByteArray::fromStdString(project.fileBytes()) : QByteArray("not a project file"));
        }
        // The first project gets two buildings. Building 1 holds study 1, use 3 and area 77, and
        // building 0 holds study 0 and use 5.
        f.create(f.meletes(QStringLiteral("first.OIKKvrData")));
        f.setBuildings(2);
        f.chooseStudies(1, {1});
        f.chooseUses(1, {3});
        f.typeInto(QStringLiteral("edx1_3_1"), QStringLiteral("77"));
        f.find<QTabWidget>("KtirioTab")->setCurrentIndex(0);
        f.chooseStudies(0, {0});
        f.chooseUses(0, {5});

        f.openFile(next);
        QVERIFY(!Shown(f, QStringLiteral("edx0_5_1")));
        QVERIFY(!Shown(f, QStringLiteral("cmelKat_0_0_1")));
        // Raising the count again brings back building 1's page. Its earlier row edx1_3_1 and
        // category cmelKat_1_1_1 must not come back with it.
        f.setBuildings(2);
        QVERIFY(!Shown(f, QStringLiteral("edx1_3_1")));
        QVERIFY(!Shown(f, QStringLiteral("cmelKat_1_1_1")));

        f.window->WindowToProject();
        const auto& project = f.window->project();
        // The area starts at -1, so the final comparison proves that GetUse sets it to 0 even
        // while it returns false.
        float area = -1;
        std::string name;
        int category = 0;
        QVERIFY(!project.GetUse(0, 5, area, name));
        QVERIFY(!project.GetStudy(0, 0, category, name));
        QVERIFY(!project.GetUse(1, 3, area, name));
        QCOMPARE(area, 0.0f);
        QVERIFY(!project.GetStudy(1, 1, category, name));
    }

    // The uses are ticked as {16, 0} yet appear in table order, with row 0 above row 16. Column 1
    // holds the name, column 2 "E=" and column 3 the unit, and each new area starts at "0".
    void tickedUsesBecomeRowsInTableOrder() {
        WindowFixture f;
        f.chooseStudies(0, {0, 13});
        f.chooseUses(0, {16, 0});
        auto* first = f.find<QLabel>("lbx0_0_1");
        auto* second = f.find<QLabel>("lbx0_16_1");
        QVERIFY(first && second);
        QVERIFY(first->y() < second->y());
        QCOMPARE(first->text(), QStringLiteral("ΚΤΙΡΙΑ ΚΑΤΟΙΚΙΩΝ (ΜΕΣΗΣ ΚΑΤΗΓΟΡΙΑΣ)"));
        QCOMPARE(f.find<QLineEdit>("edx0_0_1")->text(), QStringLiteral("0"));
        QCOMPARE(f.find<QLineEdit>("edx0_16_1")->text(), QStringLiteral("0"));
        QCOMPARE(f.find<QLabel>("lbx0_0_2")->text(), QStringLiteral("E="));
        QCOMPARE(f.find<QLabel>("lbx0_0_3")->text(), QStringLiteral("m²"));
        // The architectural study takes the higher category of the two uses (3 and 4),
        // the air-conditioning study its own starting category.
        QCOMPARE(f.find<QSpinBox>("cmelKat_0_0_1")->value(), 4);
        QCOMPARE(f.find<QSpinBox>("cmelKat_0_13_1")->value(), 4);
        // No WindowToProject precedes this check, so choosing the uses must itself have put
        // category 4 into the project.
        QCOMPARE(f.window->project().GetCategory(0, 0), 4);
    }

    // A use the regulation prices with no weight (ΣΒν 0, a church) gives its studies
    // 0.00 €: its row says so.
    void aUseWithoutAFeeIsMarked() {
        // Use 28 is the one without a fee. Use 0 shows that the note appears only on such rows.
        WindowFixture f;
        f.chooseUses(0, {0, 28});
        const QString noFee = QStringLiteral("ο Κανονισμός δεν δίνει αμοιβή με τον τύπο για αυτή τη χρήση");
        QCOMPARE(f.find<QLabel>("lbx0_28_1")->toolTip(), noFee);
        QCOMPARE(f.find<QLabel>("lbx0_28_1")->accessibleDescription(), noFee);
        QVERIFY(f.find<QLabel>("lbx0_0_1")->toolTip().isEmpty());
    }

    // Regression: opening the uses panel again used to put the stored area back over
    // the one just typed.
    void aTypedAreaStaysWhenTheUsesAreChosenAgain() {
        // The area is typed with a decimal comma, and the project later reads "120,5" as 120.5.
        WindowFixture f;
        f.chooseUses(0, {0});
        f.typeInto(QStringLiteral("edx0_0_1"), QStringLiteral("120,5"));
        // The uses panel is opened twice without changing the choice, and the typed text must
        // survive both times.
        f.clickPage(0, QStringLiteral("ΧΡΗΣΕΙΣ"));
        f.clickPage(0, QStringLiteral("ΧΡΗΣΕΙΣ"));
        QCOMPARE(f.find<QLineEdit>("edx0_0_1")->text(), QStringLiteral("120,5"));

        // Another use chosen: the rows are built again, the typed area with them.
        f.chooseUses(0, {3});
        QCOMPARE(f.find<QLineEdit>("edx0_0_1")->text(), QStringLiteral("120,5"));
        QCOMPARE(f.find<QLineEdit>("edx0_3_1")->text(), QStringLiteral("0"));
        float area = 0;
        std::string name;
        // Again there is no WindowToProject, so the rebuild of the rows has already placed the
        // area in the project.
        QVERIFY(f.window->project().GetUse(0, 0, area, name));
        QCOMPARE(area, 120.5f);
    }

    // Regression: closing a panel without a change reset the categories set by hand,
    // and the next save stored the reset ones.
    void aCategorySetByHandStaysUntilTheChoiceChanges_data() {
        QTest::addColumn<QString>("open");   // the button that opens the panel
        QTest::addColumn<QString>("close");  // the button that closes it
        QTest::newRow("uses, X") << QStringLiteral("ΧΡΗΣΕΙΣ") << QStringLiteral("CloseXriseisBtn");
        QTest::newRow("uses, OK") << QStringLiteral("ΧΡΗΣΕΙΣ") << QStringLiteral("OKXriseisBtn");
        QTest::newRow("studies, OK") << QStringLiteral("ΜΕΛΕΤΕΣ") << QStringLiteral("OKMeletesBtn");
        QTest::newRow("studies of a use") << QStringLiteral("btx0_0_1") << QStringLiteral("OKMeletesXrisisBtn");
    }
    // Each data row opens and closes a panel in a different way, with the choice unchanged. The
    // hand-set categories 4 and 2 must survive this on screen, in the project and in the saved
    // file.
    void aCategorySetByHandStaysUntilTheChoiceChanges() {
        QFETCH(QString, open);
        QFETCH(QString, close);
        WindowFixture f;
        const QString file = f.meletes(QStringLiteral("k.OIKKvrData"));
        f.create(file);
        f.chooseStudies(0, {0, 1});
        f.chooseUses(0, {0});
        auto* arch = f.find<QSpinBox>("cmelKat_0_0_1");
        // Use 0 is category 3. Both studies then get changed by hand.
        QCOMPARE(arch->value(), 3);  // the category of the use
        arch->setValue(4);
        f.find<QSpinBox>("cmelKat_0_1_1")->setValue(2);

        // btx0_0_1 is the button in use 0's row and is clicked directly. The other names are page
        // buttons of building 0.
        if (open.startsWith(QStringLiteral("btx")))
            f.click(open);
        else
            f.clickPage(0, open);
        f.click(close);
        QCOMPARE(f.find<QSpinBox>("cmelKat_0_0_1")->value(), 4);
        QCOMPARE(f.find<QSpinBox>("cmelKat_0_1_1")->value(), 2);
        QVERIFY(f.window->project().UseHasStudy(0, 0, 1));
        // Saving and then loading into a separate Project checks what reached the file, not just
        // what the window holds.
        f.trigger("SaveMenu");
        app::Project saved(f.window->tables());
        common::SilentSink sink;
        QVERIFY(saved.LoadFromFile(file.toStdString(), sink));
        QCOMPARE(saved.GetCategory(0, 0), 4);
        QCOMPARE(saved.GetCategory(0, 1), 2);

        // A use added is a real change: the categories follow the uses again.
        f.find<QSpinBox>("cmelKat_0_0_1")->setValue(5);
        f.chooseUses(0, {16});
        // After the hand-set 5, adding use 16 puts the derived value back. That value is 4, the
        // higher of use 0's 3 and use 16's 4 seen earlier.
        QCOMPARE(f.find<QSpinBox>("cmelKat_0_0_1")->value(), 4);
    }

    // The area of use 3 is written to the project before use 3 is unticked. The row must then be
    // destroyed, not just hidden, and the project must lose the use, with GetUse reporting area 0.
    void untickingAUseRemovesItsRowAndArea() {
        WindowFixture f;
        f.chooseUses(0, {0, 3});
        f.typeInto(QStringLiteral("edx0_3_1"), QStringLiteral("55"));
        f.window->WindowToProject();
        f.clickPage(0, QStringLiteral("ΧΡΗΣΕΙΣ"));
        f.tick("ListKtiria", {3}, false);
        f.click(QStringLiteral("OKXriseisBtn"));
        QVERIFY(!f.window->findChild<QLineEdit*>(QStringLiteral("edx0_3_1")));
        QVERIFY(Shown(f, QStringLiteral("edx0_0_1")));
        float area = -1;
        std::string name;
        QVERIFY(!f.window->project().GetUse(0, 3, area, name));
        QCOMPARE(area, 0.0f);
    }

    // The studies panel for use 0 lists all 27 studies. Only the building's studies 0 and 1 are
    // enabled and ticked there. Unticking 1 removes it from this use only, and ticking the
    // disabled 5 changes nothing.
    void studiesOfOneUseAreThoseOfTheBuilding() {
        WindowFixture f;
        f.chooseStudies(0, {0, 1});
        f.chooseUses(0, {0});
        f.click(QStringLiteral("btx0_0_1"));
        QVERIFY(Shown(f, QStringLiteral("PnlMeletesXrisis")));
        QCOMPARE(f.window->CurrentUse(), 0);
        QListWidget* list = List(f, "ListMeletesXrisis");
        QCOMPARE(list->count(), 27);
        for (int s = 0; s < 27; ++s) {
            const bool ofTheBuilding = s == 0 || s == 1;
            QCOMPARE(bool(list->item(s)->flags() & Qt::ItemIsEnabled), ofTheBuilding);
            // A study chosen for the building covers every use.
            QCOMPARE(list->item(s)->checkState() == Qt::Checked, ofTheBuilding);
        }
        f.tick("ListMeletesXrisis", {1}, false);
        f.tick("ListMeletesXrisis", {5}, true);  // not the building's: stays as it is
        f.click(QStringLiteral("OKMeletesXrisisBtn"));
        QVERIFY(!Shown(f, QStringLiteral("PnlMeletesXrisis")));
        const auto& project = f.window->project();
        QVERIFY(project.UseHasStudy(0, 0, 0));
        QVERIFY(!project.UseHasStudy(0, 0, 1));
        QVERIFY(!project.UseHasStudy(0, 0, 5));
    }

    // The uses panel and the building's studies panel close each other and apply the choice when
    // they close. This is why row edx0_1_1 exists right after the studies page is clicked.
    void panelsCloseOneAnother() {
        WindowFixture f;
        f.chooseStudies(0, {0});
        f.chooseUses(0, {0});
        f.clickPage(0, QStringLiteral("ΧΡΗΣΕΙΣ"));
        QVERIFY(Shown(f, QStringLiteral("PnlKtiria")));
        f.tick("ListKtiria", {1});
        // Opening the studies closes the uses panel and applies its choice.
        f.clickPage(0, QStringLiteral("ΜΕΛΕΤΕΣ"));
        QVERIFY(!Shown(f, QStringLiteral("PnlKtiria")));
        QVERIFY(Shown(f, QStringLiteral("PnlMeletes")));
        QVERIFY(Shown(f, QStringLiteral("edx0_1_1")));
        // The two study panels may stand open together.
        f.click(QStringLiteral("btx0_0_1"));
        QVERIFY(!Shown(f, QStringLiteral("PnlMeletes")));
        QVERIFY(Shown(f, QStringLiteral("PnlMeletesXrisis")));
        f.clickPage(0, QStringLiteral("ΜΕΛΕΤΕΣ"));
        QVERIFY(Shown(f, QStringLiteral("PnlMeletes")));
        QVERIFY(Shown(f, QStringLiteral("PnlMeletesXrisis")));
        // The uses panel closes both.
        f.clickPage(0, QStringLiteral("ΧΡΗΣΕΙΣ"));
        QVERIFY(Shown(f, QStringLiteral("PnlKtiria")));
        QVERIFY(!Shown(f, QStringLiteral("PnlMeletes")));
        QVERIFY(!Shown(f, QStringLiteral("PnlMeletesXrisis")));
    }

    // Study 0 allows category 5, while studies 1 and 26 stop at 4. The 5 that is set reaches the
    // project unchanged.
    void categoriesGoUpToFiveForTheArchitecturalStudyOnly() {
        WindowFixture f;
        f.chooseStudies(0, {0, 1, 26});
        QCOMPARE(f.find<QSpinBox>("cmelKat_0_0_1")->maximum(), 5);
        QCOMPARE(f.find<QSpinBox>("cmelKat_0_1_1")->maximum(), 4);
        QCOMPARE(f.find<QSpinBox>("cmelKat_0_26_1")->maximum(), 4);
        f.find<QSpinBox>("cmelKat_0_0_1")->setValue(5);
        f.window->WindowToProject();
        QCOMPARE(f.window->project().GetCategory(0, 0), 5);
    }

    // Kind 2, stage 3 and five applications, with the three ticked boxes, reach BuildingOptions in
    // this order. They also survive a save to a new file and a reopen.
    void optionsReachTheProjectAndComeBack() {
        WindowFixture f;
        f.find<QComboBox>("cmelkind_0")->setCurrentIndex(2);
        f.find<QComboBox>("cmelstadia_0")->setCurrentIndex(3);
        f.find<QSpinBox>("cmelpolapl_0")->setValue(5);
        f.find<QCheckBox>("CkSesm_0")->setChecked(false);
        f.find<QCheckBox>("CkSay_0")->setChecked(true);
        f.find<QCheckBox>("CkTeyx_0")->setChecked(true);
        f.window->WindowToProject();
        fees::BuildingOptions o;
        QVERIFY(f.window->project().GetBuildingOptions(0, o));
        QCOMPARE(o, (fees::BuildingOptions{2, 3, 5, false, false, true, true}));

        const QString file = f.meletes(QStringLiteral("options.OIKKvrData"));
        // This queues the name that the save-as dialog will return from the test services.
        f.services.files.push_back(file);
        f.trigger("SaveAsMenu");
        // A fresh window reads its values from the file, not from controls left over from before.
        f.reopen();
        f.openFile(file);
        QCOMPARE(f.find<QComboBox>("cmelkind_0")->currentIndex(), 2);
        QCOMPARE(f.find<QComboBox>("cmelstadia_0")->currentIndex(), 3);
        QCOMPARE(f.find<QSpinBox>("cmelpolapl_0")->value(), 5);
        QVERIFY(!f.find<QCheckBox>("CkSesm_0")->isChecked());
        QVERIFY(f.find<QCheckBox>("CkTeyx_0")->isChecked());
    }

    // Values the controls cannot show fall back to what they can: kind and stage to
    // their first entry, applications to 1. The hidden tall-storeys box keeps its value.
    void storedOptionsOutsideTheListsAndTheHiddenBox() {
        WindowFixture f;
        const QString file = f.meletes(QStringLiteral("odd.OIKKvrData"));
        {
            fees::RegulationTables tables;
            fees::TkvrPROJECT0 project(tables);
            project.AddBuilding();
            project.BuildingCount = 1;
            project.Buildings[0]->KindIndex = 9;
            project.Buildings[0]->StageIndex = 200;
            project.Buildings[0]->Applications = 0;
            project.Buildings[0]->TallStoreys = true;
            common::SilentSink sink;
            QVERIFY(project.SaveToFile(file.toStdString(), sink));
        }
        f.openFile(file);
        QCOMPARE(f.find<QComboBox>("cmelkind_0")->currentIndex(), 0);
        QCOMPARE(f.find<QComboBox>("cmelstadia_0")->currentIndex(), 0);
        QCOMPARE(f.find<QSpinBox>("cmelpolapl_0")->value(), 1);
        // CkEgk is hidden but still shows the stored true. The save that follows writes the
        // fallback values 0, 0 and 1 in place of 9, 200 and 0, while the tall-storeys flag stays
        // true.
        QVERIFY(!Shown(f, QStringLiteral("CkEgk_0")));
        QVERIFY(f.find<QCheckBox>("CkEgk_0")->isChecked());
        f.trigger("SaveMenu");

        fees::RegulationTables tables;
        fees::TkvrPROJECT0 project(tables);
        common::SilentSink sink;
        QVERIFY(project.LoadFromFile(file.toStdString(), sink));
        fees::BuildingOptions o;
        QVERIFY(project.GetBuildingOptions(0, o));
        QCOMPARE(o, (fees::BuildingOptions{0, 0, 1, true, true, false, false}));
    }

    void rowsStayInViewAt1024By768() {
        WindowFixture f;
        f.window->resize(1024, 768);
        // qWait(0) lets the resize be handled before the rows are built and measured.
        QTest::qWait(0);
        f.chooseUses(0, {0});
        f.chooseStudies(0, {4});
        auto* useBox = f.find<QScrollArea>("UseBox_0");
        auto* studyBox = f.find<QScrollArea>("StudyBox_0");
        QWidget* studies = f.find<QPushButton>("btx0_0_1");
        QWidget* category = f.find<QSpinBox>("cmelKat_0_4_1");
        // The right edge of the last control in each row must lie within the width of its scroll
        // area's viewport, so no horizontal scrolling is needed.
        QVERIFY2(studies->x() + studies->width() <= useBox->viewport()->width(), "the use row is cut off");
        QVERIFY2(category->x() + category->width() <= studyBox->viewport()->width(), "the study row is cut off");
    }

    // Regression: with every use chosen each row was some 60 pixels high, so only
    // about 11 fitted, and in a wide window the headings sat centred far from the rows.
    void manyUsesShowCompactlyUnderTheirHeading_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<int>("rowsInView");  // at least
        QTest::newRow("1024 × 768") << QSize(1024, 768) << 15;
        QTest::newRow("maximised, 1920 × 1050") << QSize(1920, 1050) << 25;
    }
    void manyUsesShowCompactlyUnderTheirHeading() {
        QFETCH(QSize, window);
        QFETCH(int, rowsInView);
        WindowFixture f;
        f.window->resize(window);
        QTest::qWait(0);
        // iota numbers every use from 0 to kUseCount - 1. Each one is ticked straight on the list
        // items rather than through the tick helper.
        std::vector<int> all(fees::kUseCount);
        std::iota(all.begin(), all.end(), 0);
        f.clickPage(0, QStringLiteral("ΧΡΗΣΕΙΣ"));
        auto* list = f.find<QListWidget>("ListKtiria");
        for (int u : all) list->item(u)->setCheckState(Qt::Checked);
        f.click(QStringLiteral("OKXriseisBtn"));

        auto* box = f.find<QScrollArea>("UseBox_0");
        int shown = 0;
        for (int u : all) {
            const QWidget* area = f.find<QLineEdit>(QString::asprintf("edx0_%d_1", u));
            // A row counts as in view when the bottom of its area field, mapped into viewport
            // coordinates, is at or above the viewport's bottom.
            if (area->mapTo(box->viewport(), QPoint(0, area->height())).y() <= box->viewport()->height()) ++shown;
        }
        QVERIFY2(shown >= rowsInView, qPrintable(QString::number(shown)));

        const QWidget* firstName = f.find<QLabel>("lbx0_0_1");
        const QWidget* studies = f.find<QPushButton>("btx0_0_1");
        QLabel* heading = nullptr;
        // The heading is taken from the direct children of the scroll area's widget, as the label
        // starting with "Χρήσεις". Its centre must fall between the left of the first name and the
        // right of the studies button.
        for (QLabel* label : box->widget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (label->text().startsWith(QStringLiteral("Χρήσεις"))) heading = label;
        QVERIFY(heading);
        const int middle = heading->geometry().center().x();
        QVERIFY2(middle > firstName->x() && middle < studies->x() + studies->width(),
                 qPrintable(QStringLiteral("heading at %1, rows from %2 to %3")
                                .arg(middle)
                                .arg(firstName->x())
                                .arg(studies->x() + studies->width())));
    }

    void panelsMoveWithinTheirBounds_data() {
        QTest::addColumn<QRect>("panel");
        QTest::addColumn<QPoint>("step");  // the drag step (dx, dy): the mouse moved by (-dx, -dy)
        QTest::addColumn<QPoint>("topLeft");
        // Bounds of a 1000 × 800 window: x from 1 to 900, y from 1 to 720.
        QTest::newRow("right") << QRect(100, 100, 200, 300) << QPoint(-10, 0) << QPoint(110, 100);
        QTest::newRow("left") << QRect(100, 100, 200, 300) << QPoint(10, 0) << QPoint(90, 100);
        // At x = 1 a step of 10 would give -9, so the left edge stays at the bound of 1.
        QTest::newRow("left edge at the bound") << QRect(1, 100, 200, 300) << QPoint(10, 0) << QPoint(1, 100);
        // The right, top and bottom limits apply to the centre. Here 800 + 200/2 = 900 is already
        // at the right bound, so x stays 800.
        QTest::newRow("centre at the right bound") << QRect(800, 100, 200, 300) << QPoint(-10, 0) << QPoint(800, 100);
        QTest::newRow("up") << QRect(100, 100, 200, 300) << QPoint(0, 10) << QPoint(100, 90);
        // -149 + 300/2 = 1 puts the centre on the top bound, so moving up is refused.
        QTest::newRow("centre at the top bound") << QRect(100, -149, 200, 300) << QPoint(0, 10) << QPoint(100, -149);
        QTest::newRow("down") << QRect(100, 100, 200, 300) << QPoint(0, -10) << QPoint(100, 110);
        // 570 + 150 = 720 puts the centre on the bottom bound, so moving down is refused.
        QTest::newRow("centre at the bottom bound") << QRect(100, 570, 200, 300) << QPoint(0, -10) << QPoint(100, 570);
    }
    void panelsMoveWithinTheirBounds() {
        QFETCH(QRect, panel);
        QFETCH(QPoint, step);
        QFETCH(QPoint, topLeft);
        const app::DragBounds bounds = app::DragBounds::fromWindowSize(1000, 800);
        QCOMPARE(app::MoveControlBy(panel, step.x(), step.y(), bounds), topLeft);
    }

    void aPanelFollowsTheMouseOnItsTitle() {
        WindowFixture f;
        f.clickPage(0, QStringLiteral("ΧΡΗΣΕΙΣ"));
        QWidget* panel = f.find<QWidget>("PnlKtiria");
        QWidget* title = f.find<QWidget>("LbXrisisTop");
        const QPoint before = panel->pos();
        // The press at (10, 5) and the move to (40, 25) on the title differ by (30, 20), and the
        // panel moves by exactly that much. The move event is built by hand so that it carries the
        // held left button.
        QTest::mousePress(title, Qt::LeftButton, {}, QPoint(10, 5));
        QMouseEvent move(QEvent::MouseMove, QPointF(40, 25), title->mapToGlobal(QPointF(40, 25)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(title, &move);
        QTest::mouseRelease(title, Qt::LeftButton, {}, QPoint(40, 25));
        QCOMPARE(panel->pos(), before + QPoint(30, 20));
    }

    // Compute stays disabled until a report handler is set for mode 0. After that, only the
    // compute action and page button are enabled, and the booklet actions are not.
    void computeClosesThePanelsAndHandsOverTheProject() {
        WindowFixture f;
        QVERIFY(!f.action("ComputeKvrMenu")->isEnabled());
        std::vector<ui_common::ReportRequest> requests;
        f.window->setReportHandler(0, [&](const ui_common::ReportRequest& r) { requests.push_back(r); });
        QVERIFY(f.action("ComputeKvrMenu")->isEnabled());
        QVERIFY(f.pageButton(0, QStringLiteral("Υπολογισμός"))->isEnabled());
        QVERIFY(!f.action("Teuxosmenu")->isEnabled());
        QVERIFY(!f.action("PrintTeyxosMenu")->isEnabled());

        f.find<QLineEdit>("EdProject")->setText(QStringLiteral("ΣΧΟΛΕΙΟ"));
        f.find<QLineEdit>("EdTk")->setText(QStringLiteral("1,399"));
        f.clickPage(0, QStringLiteral("ΜΕΛΕΤΕΣ"));
        f.tick("ListMeletes", {0});
        // Computing closes the open studies panel and applies its tick, which is why the study-0
        // row exists. It then hands exactly one request carrying the project and titles.
        f.trigger("ComputeKvrMenu");
        QCOMPARE(requests.size(), std::size_t(1));
        QVERIFY(!Shown(f, QStringLiteral("PnlMeletes")));
        QVERIFY(Shown(f, QStringLiteral("cmelKat_0_0_1")));
        const ui_common::ReportRequest& r = requests[0];
        QCOMPARE(r.mode, 0);
        QCOMPARE(r.projectTitle, QStringLiteral("ΣΧΟΛΕΙΟ"));
        QCOMPARE(r.mainTitle, QStringLiteral("ΑΜΟΙΒΕΣ ΜΕΛΕΤΩΝ ΚΤΙΡΙΑΚΩΝ ΕΡΓΩΝ ΦΕΚ 2519/Β/2017 "));
        QVERIFY(r.printUtilities);
        // The Tk field was typed as "1,399" and is read as 1.399.
        QCOMPARE(r.project->Tk, 1.399f);
        QCOMPARE(test::Utf8(r.project->Title.text()), QStringLiteral("ΣΧΟΛΕΙΟ"));
        int category = 0;
        std::string name;
        QVERIFY(r.project->GetStudy(0, 0, category, name));
    }
};

QTEST_MAIN(BuildingEditorTest)
#include "qtest_building_editor.moc"

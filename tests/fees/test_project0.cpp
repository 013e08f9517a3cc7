/*
 * Exercises the in-memory project model that the editor drives. A fixture builds a TkvrPROJECT0
 * over a RegulationTables, and each building copies the use values in those tables when
 * AddBuilding creates it, keeping that copy until TakeUseValuesFromTable is called. The tests
 * follow the calls a dialog makes: add a building, set its options, select uses with their area
 * text, select studies with categories, reset categories, narrow per-use coverage and fill check
 * lists. Every per-building call needs AddBuilding first, since no index is valid before it. A
 * building, use or study index out of range leaves the data as it was and yields false, 0 or an
 * empty list.
 */
#include <gtest/gtest.h>

#include "common/cp1253.h"
#include "fees/project0.h"

using common::Cp;
using namespace fees;

namespace {

// Study indices; 13 is confirmed as the air-conditioning study by the catalogue name that GetStudy
// returns for it below.
constexpr int kHeating = 12;
constexpr int kAirConditioning = 13;

// tables is declared before project, so it is constructed first and is ready when project is
// initialised from it; the tests later change tables to see when buildings pick up the change.
struct ProjectFixture : testing::Test {
    RegulationTables tables;
    TkvrPROJECT0 project{tables};
};

}  // namespace

TEST_F(ProjectFixture, CreateAndClear) {
    EXPECT_EQ(project.buildingRecordCount(), 0);
    EXPECT_EQ(project.BuildingCount, 0);
    EXPECT_EQ(project.Tk, 1.0f);
    EXPECT_EQ(project.EuroIndex, 0);
    EXPECT_TRUE(project.Title.empty());

    project.Title.set("T");
    project.NameTexts[4].set("Office");
    project.EuroIndex = 2;
    project.ReportLines.push_back("x");
    project.AddBuilding();
    // Clear drops the building records and the count but, as checked below, keeps the title, the
    // name texts, EuroIndex and the report lines.
    project.Clear();
    EXPECT_EQ(project.buildingRecordCount(), 0);
    EXPECT_EQ(project.BuildingCount, 0);
    // Clear sets Tk to 1.435 while a new project starts at 1.0, so a cleared project and a fresh
    // one differ in this value.
    EXPECT_EQ(project.Tk, 1.435f);
    EXPECT_EQ(project.Title.text(), "T");
    EXPECT_EQ(project.NameTexts[4].text(), "Office");
    EXPECT_EQ(project.EuroIndex, 2);
    EXPECT_EQ(project.ReportLines.size(), 1u);
}

TEST_F(ProjectFixture, AddBuildingStartsFromTheUseTableOfTheMoment) {
    // AddBuilding returns the new record's index: 0 for the first, 1 for the second.
    EXPECT_EQ(project.AddBuilding(), 0);
    EXPECT_EQ(project.BuildingCount, 0);  // the index, not the number: the editor sets the count
    // Changing the table between the two calls shows that each building copies the use table when
    // it is created: the first keeps SBn 1.0, the second gets 7.0.
    tables.UseTable()[0].SBn = 7.0f;
    EXPECT_EQ(project.AddBuilding(), 1);
    EXPECT_EQ(project.BuildingCount, 1);

    const BuildingRecord& first = *project.Buildings[0];
    const BuildingRecord& second = *project.Buildings[1];
    EXPECT_EQ(first.Uses[0].Use.SBn, 1.0f);
    EXPECT_EQ(second.Uses[0].Use.SBn, 7.0f);
    EXPECT_EQ(first.Studies[5].Study, StudyCatalogue()[5]);
    // useStudy(u, s) reaches the use-by-study grid; use 50 and study 26 are its last cell, and
    // each cell starts from the catalogue's study.
    EXPECT_EQ(first.useStudy(50, 26).Study, StudyCatalogue()[26]);
    // New buildings start antiseismic, with one application and every factor at 1.
    EXPECT_TRUE(first.Antiseismic);
    EXPECT_FALSE(first.TallStoreys || first.SafetyPlan || first.TenderDocs);
    EXPECT_EQ(first.Applications, 1);
    EXPECT_EQ(first.KindFactor, 1.0f);
    EXPECT_EQ(first.StageFactor, 1.0f);
    EXPECT_EQ(first.ApplicationsFactor, 1.0f);
    for (int u = 0; u < kUseCount; ++u) {
        EXPECT_FALSE(first.Uses[u].Selected);
        // With no use selected, UseHasStudy is false for every pair.
        for (int s = 0; s < kStudyCount; ++s) EXPECT_FALSE(project.UseHasStudy(0, u, s));
    }
}

TEST_F(ProjectFixture, BuildingsTakeChangedUseValuesOnlyWhenAsked) {
    project.AddBuilding();
    project.AddBuilding();
    // Selection, area and an own name are set first so the take below can be shown to leave them
    // alone.
    project.SetUse(1, 0, true, "120");
    project.Buildings[1]->Uses[0].Use.Name.set("OWN NAME");
    // A name that differs from the table does not count as a difference in use values.
    EXPECT_FALSE(project.UseValuesDifferFromTable());

    // The four kinds of value the parameter dialogs edit, each alone.
    struct Case {
        const char* what;
        void (*change)(UseRecord&);
    };
    // The table is not reset between cases, so by the end all four changes are in it; each case
    // checks that its one change alone is detected and that taking the values clears it.
    for (const Case c : {Case{"SBn", [](UseRecord& u) { u.SBn = 1.2f; }},
                         {"SA", [](UseRecord& u) { u.SA = 0.9f; }},
                         {"Sst", [](UseRecord& u) { u.Sst = 0.4f; }},
                         {"SHM", [](UseRecord& u) { u.SHM[19] = 4.5f; }}}) {
        SCOPED_TRACE(c.what);
        c.change(tables.UseTable()[0]);
        EXPECT_TRUE(project.UseValuesDifferFromTable());
        project.TakeUseValuesFromTable();
        EXPECT_FALSE(project.UseValuesDifferFromTable());
    }
    const UseEntry& taken = project.Buildings[1]->Uses[0];
    EXPECT_EQ(taken.Use.SBn, 1.2f);
    EXPECT_EQ(taken.Use.SA, 0.9f);
    EXPECT_EQ(taken.Use.Sst, 0.4f);
    EXPECT_EQ(taken.Use.SHM[19], 4.5f);
    // What the building chose and its own record besides those values stay.
    EXPECT_TRUE(taken.Selected);
    EXPECT_EQ(taken.Area, 120.0f);
    EXPECT_EQ(taken.Use.Name.text(), "OWN NAME");
    // Building 0, which never selected the use, takes the value too: the take reaches every
    // building.
    EXPECT_EQ(project.Buildings[0]->Uses[0].Use.SBn, 1.2f);
}

TEST_F(ProjectFixture, BuildingOptions) {
    project.AddBuilding();
    const BuildingOptions set{3, 6, 2, false, true, true, true};
    project.SetBuildingOptions(0, set);
    BuildingOptions got;
    EXPECT_TRUE(project.GetBuildingOptions(0, got));
    EXPECT_EQ(got, set);

    // got is preset to the stored values so that the reset on failure is visible.
    got = set;
    EXPECT_FALSE(project.GetBuildingOptions(1, got));
    // A missing building returns false and puts the defaults into the output, so a caller reads no
    // leftover values.
    EXPECT_EQ(got, (BuildingOptions{0, 0, 1, false, false, false, false}));
    EXPECT_FALSE(project.GetBuildingOptions(-1, got));
    project.SetBuildingOptions(5, set);  // no such building: nothing happens
}

TEST_F(ProjectFixture, SetUseTakesTheAreaText) {
    project.AddBuilding();
    struct Step {
        bool selected;
        const char* text;
        float area;
    };
    // A text that is no area the editor takes keeps the previous area (never 12 for
    // "abc12", never a negative one); a blank field is 0; clearing the use sets 0.
    const Step steps[] = {{true, "120.5", 120.5f},  {true, "80,25", 80.25f}, {true, "-", 80.25f},
                          {true, "1 000", 1000.0f}, {true, "2e3", 1000.0f},  {true, "abc12", 1000.0f},
                          {true, "1.200", 1000.0f}, {true, "-180", 1000.0f}, {true, "1.200,50", 1200.5f},
                          {true, "7", 7.0f},        {false, "55", 0.0f},     {true, "", 0.0f}};
    // Each step starts from the area the previous step left, so the order is part of the test:
    // "2e3" after "1 000" keeps 1000. "80,25" gives 80.25 with a comma decimal, "1 000" gives 1000
    // with a space, and "1.200,50" gives 1200.5 with dot grouping and a comma decimal, while a
    // lone "1.200" is refused.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.text);
        project.SetUse(0, 16, s.selected, s.text);
        // -1 is no value the steps expect, so each check proves that GetUse wrote the area.
        float area = -1;
        std::string name;
        EXPECT_EQ(project.GetUse(0, 16, area, name), s.selected);
        EXPECT_EQ(area, s.area);
        // The name comes from the use's record and is returned whether or not the use is selected.
        EXPECT_EQ(name, Cp("ΝΟΣΟΚΟΜΕΙΑ"));
    }
}

TEST_F(ProjectFixture, SetStudyWithCategoryZeroCoversEveryUse) {
    project.AddBuilding();
    // Category 0 makes SetStudy put in the study's default, 3 for the structural study, and cover
    // every use.
    project.SetStudy(0, kStructuralStudy, true, 0);
    EXPECT_EQ(project.GetCategory(0, kStructuralStudy), 3);
    for (int u = 0; u < kUseCount; ++u) EXPECT_TRUE(project.Buildings[0]->useStudy(u, kStructuralStudy).Selected) << u;

    project.SetStudy(0, kStructuralStudy, true, 2);
    EXPECT_EQ(project.GetCategory(0, kStructuralStudy), 2);
    EXPECT_TRUE(project.Buildings[0]->useStudy(7, kStructuralStudy).Selected);

    // A category above 0 leaves the coverage alone, also when the study is cleared.
    project.SetStudy(0, kStructuralStudy, false, 2);
    EXPECT_TRUE(project.Buildings[0]->useStudy(7, kStructuralStudy).Selected);
    // Clearing with category 0 removes the coverage from every use again.
    project.SetStudy(0, kStructuralStudy, false, 0);
    EXPECT_FALSE(project.Buildings[0]->useStudy(7, kStructuralStudy).Selected);

    project.SetStudy(0, kAirConditioning, true, 0);
    int category = 0;
    std::string name;
    EXPECT_TRUE(project.GetStudy(0, kAirConditioning, category, name));
    // Air conditioning's default category is 4.
    EXPECT_EQ(category, 4);
    EXPECT_EQ(name, Cp("ΜΕΛΕΤΗ ΚΛΙΜΑΤΙΣΜΟΥ-ΑΕΡΙΣΜΟΥ"));
}

TEST_F(ProjectFixture, ResetCategoriesFollowsTheSelectedUses) {
    project.AddBuilding();
    struct Case {
        std::vector<int> uses;  // 0-based
        int architectural;
    };
    // Rows 1 and 17 give III and IV; row 39 gives I; row 38 gives V; no use gives I.
    const Case cases[] = {{{}, 1}, {{0}, 3}, {{0, 16}, 4}, {{38}, 1}, {{38, 37}, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.uses));
        // Every use is cleared first because the same building carries over from case to case.
        for (int u = 0; u < kUseCount; ++u) project.SetUse(0, u, false, "");
        for (int u : c.uses) project.SetUse(0, u, true, "100");
        // Both categories are set to 1 first so the reset can be seen to replace them.
        project.SetStudy(0, kAirConditioning, true, 1);
        project.SetStudy(0, kHeating, true, 1);
        // The architectural category is the highest class among the selected uses, for example
        // max(3, 4) = 4 for {0, 16}, and 1 with none selected; the other studies return to the
        // same values whatever was set before.
        project.ResetCategories(0);
        EXPECT_EQ(project.GetCategory(0, kArchitecturalStudy), c.architectural);
        EXPECT_EQ(project.GetCategory(0, kStructuralStudy), 3);
        EXPECT_EQ(project.GetCategory(0, kHeating), 3);
        EXPECT_EQ(project.GetCategory(0, kAirConditioning), 4);
        EXPECT_EQ(project.GetCategory(0, 26), 4);
    }
}

TEST_F(ProjectFixture, UseStudiesAndTheirLists) {
    project.AddBuilding();
    project.SetUse(0, 2, true, "50");
    project.SetStudy(0, kHeating, true, 0);
    // Category 0 first covers every use; the call with 2 then sets the category and keeps that
    // coverage, so only use 2 is narrowed below.
    project.SetStudy(0, kHeating, true, 2);
    project.SetUseStudy(0, 2, false, kHeating);
    EXPECT_FALSE(project.UseHasStudy(0, 2, kHeating));
    project.SetUseStudy(0, 2, true, kHeating);
    EXPECT_TRUE(project.UseHasStudy(0, 2, kHeating));
    // The use's study takes the building study's category.
    EXPECT_EQ(project.Buildings[0]->useStudy(2, kHeating).Category, 2);
    // Covered, but the use itself is not selected.
    EXPECT_FALSE(project.UseHasStudy(0, 3, kHeating));

    std::vector<CheckListItem> uses;
    project.FillUseList(uses, 0);
    // One item per use, 51 in all, whether the use is selected or not.
    ASSERT_EQ(uses.size(), 51u);
    EXPECT_EQ(uses[2], (CheckListItem{Cp("ΚΑΤΑΣΤΗΜΑΤΑ"), true, true}));
    EXPECT_FALSE(uses[3].Checked);

    std::vector<CheckListItem> studies{{"kept", false, true}};  // the list is appended to
    project.FillStudyList(studies, 0);
    // One item per study, 27 in all, after the item already there, so study s sits at 1 + s.
    ASSERT_EQ(studies.size(), 28u);
    EXPECT_EQ(studies[1 + kHeating], (CheckListItem{Cp("ΜΕΛΕΤΗ  ΘΕΡΜΑΝΣΗΣ"), true, true}));
    EXPECT_FALSE(studies[1].Checked);

    std::vector<CheckListItem> perUse;
    project.SetUseStudy(0, 2, true, 0);  // covers, but the architectural study is not selected
    // In the per-use list Checked shows coverage and Enabled shows whether the building's study is
    // selected: the architectural study covers use 2 but is off.
    project.FillUseStudyList(perUse, 0, 2);
    ASSERT_EQ(perUse.size(), 27u);
    EXPECT_EQ(perUse[kHeating], (CheckListItem{Cp("ΜΕΛΕΤΗ  ΘΕΡΜΑΝΣΗΣ"), true, true}));
    EXPECT_EQ(perUse[0], (CheckListItem{Cp("ΑΡΧΙΤΕΚΤΟΝΙΚΗ ΜΕΛΕΤΗ"), true, false}));
    EXPECT_FALSE(perUse[1].Checked || perUse[1].Enabled);
}

TEST_F(ProjectFixture, OutOfRangeIndicesChangeAndReturnNothing) {
    project.AddBuilding();
    struct Case {
        int building, use, study;
    };
    // Only one building exists, so building 1 is already out of range; 51 and 27 are one past the
    // last use and the last study.
    const Case cases[] = {{1, 0, 0}, {-1, 0, 0}, {0, 51, 0}, {0, -1, 0}, {0, 0, 27}, {0, 0, -1}};
    // Each case has one bad index; every operation that takes it is called.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.building << "/" << c.use << "/" << c.study);
        const bool badBuilding = c.building != 0, badUse = c.use != 0, badStudy = c.study != 0;
        float area = 0;
        std::string name;
        int category = 9;
        std::vector<CheckListItem> list;
        // Only the calls that take the bad index are made, so no call in this loop has all-valid
        // indices that could rightly change building 0.
        if (badBuilding || badUse) {
            project.SetUse(c.building, c.use, true, "10");
            EXPECT_FALSE(project.GetUse(c.building, c.use, area, name));
            project.FillUseStudyList(list, c.building, c.use);
        }
        if (badBuilding || badStudy) {
            project.SetStudy(c.building, c.study, true, 0);
            EXPECT_FALSE(project.GetStudy(c.building, c.study, category, name));
            EXPECT_EQ(project.GetCategory(c.building, c.study), 0);
        }
        project.SetUseStudy(c.building, c.use, true, c.study);
        EXPECT_FALSE(project.UseHasStudy(c.building, c.use, c.study));
        if (badBuilding) {
            project.ResetCategories(c.building);
            project.FillUseList(list, c.building);
            project.FillStudyList(list, c.building);
        }
        // No fill function appended anything for a bad index.
        EXPECT_TRUE(list.empty());
    }
    // Building 0 is untouched.
    for (int u = 0; u < kUseCount; ++u) EXPECT_FALSE(project.Buildings[0]->Uses[u].Selected);
    for (int s = 0; s < kStudyCount; ++s) EXPECT_FALSE(project.Buildings[0]->Studies[s].Selected);
    for (const StudyEntry& e : project.Buildings[0]->UseStudies) EXPECT_FALSE(e.Selected);
}

#pragma once
// The building editor's second layer: the study rows with their categories, the
// building's studies panel and the panel of the studies of one use.
#include "app/tkorvane_oik01.h"

namespace app {

class TkorvaneOIK02 : public TkorvaneOIK01 {
    Q_OBJECT

public:
    // The use whose studies panel is open; -1 before the first one.
    int CurrentUse() const { return m_editor ? m_editor->currentUse() : -1; }

protected:
    using TkorvaneOIK01::TkorvaneOIK01;

    void FormCreate() override;

    void OnMeletesClick() override;
    void OnXriseisMeletesClick(int use) override;
    void OnMelKindClick() override {}
    void OnMelStadioClick() override {}
    void CloseMeletesBtnClick() override;
    void CloseMeletesXrisisBtnClick() override;
    void RefreshCategories(int building) override;

    void ClearStudyRows(int page);
    void ShowBuildingStudies(int building);
    void ApplyStudyChoice();
    void ApplyUseStudyChoice();
    void StoreStudyCategory(int building, int study);
    void StoreAllStudyCategories(int building);

    void buildPage(int page) override;
    void syncView() override;
    void placeRows(int page) override;

private:
    void syncStudyRows(int page);
};

}  // namespace app

#pragma once
// The regulation's constant rows as it lists them, texts in UTF-8. The tables of
// tables.h are built from these rows (texts turned into cp1253 records); nothing
// else reads them.
#include <initializer_list>

#include "fees/tables.h"

namespace fees::rows {

struct InstallationShare {
    int k;  // installation index 1..20
    float percent;
};

struct UseRow {
    int group;
    const char* name;
    float sbn, sa, sst, shmTotal;
    int archCategory;
    const char* longName1;
    const char* longName2;
    std::initializer_list<InstallationShare> shm;
};

struct StudyRow {
    const char* name;
    const char* article;
    int byte71;
    int defaultCategory;
    float percent;
    int installationIndex;
    int heightSurcharge;
};

struct FactorRow {
    const char* name;
    float factor;
};

struct ShareRow {
    const char* name;
    float percent;
};

// ΤΑο of every use, in money per m².
inline constexpr float kTAo = 9.75f;

// Rows: Group, Name, ΣΒν, ΣΑ, Σστ, SHMTotal, ArchCategory, LongName1 (empty: filled
// from Name), LongName2, ΣΗΜ {k, %}.
extern const UseRow kUseRows[kUseCount];
// Rows: Name, Article, byte 71, DefaultCategory, Percent, InstallationIndex, HeightSurcharge.
extern const StudyRow kStudyRows[kStudyCount];
// κ and μ; groups architectural, structural, installations, categories I..V in each.
extern const KmPair kKmRows[kKmPairCount];
extern const FactorRow kKindRows[kKindCount];
extern const FactorRow kStageRows[kStageCount];
// Indexed by category 0..5.
extern const char* const kCategoryRows[kCategoryCount + 1];
// The year of τκ entry 0; each later entry is the next year.
inline constexpr int kFirstTkYear = 2005;
// τκ per year, in thousandths.
extern const int kTkThousandths[kTkCount];
extern const char* const kCurrencyRows[kCurrencyCount];
extern const ShareRow kTenderShareRows[kTenderShareCount];

}  // namespace fees::rows

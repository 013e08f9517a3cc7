/*
 * Checks the fee arithmetic of fees/fee_steps.h directly, without composing a report. It covers
 * the general fee formula and its cutoff, the factor for repeated applications, the survey kind
 * factor, the safety plan percentage and the tender-document fee with its parts. Amounts the
 * report prints to the cent are compared exactly, so any change in where rounding happens shows up
 * here.
 */
#include <gtest/gtest.h>

#include "fees/fee_steps.h"

using namespace fees;

TEST(FeeFormula, WorkedExamplesToTheCent) {
    struct Case {
        const char* what;
        long double a, k;
        long double mu, kappa;
        double q, g;
        long double fee;
    };
    for (const Case& c : {
             Case{"house 100 m², architectural III", 975.00L, 975.00L, 50, 2.1L, 381.0670, 7.249930, 13342.64L},
             {"house 100 m², structural III", 341.25L, 341.25L, 37, 3.0L, 133.3735, 5.109242, 5316.26L},
         }) {
        SCOPED_TRACE(c.what);
        const FeeFormulaSteps s = EvaluateFeeFormula(c.a, c.k, c.mu, c.kappa, 1.435L);
        EXPECT_TRUE(s.computed);
        EXPECT_NEAR(static_cast<double>(s.q), c.q, 1e-4);
        EXPECT_NEAR(static_cast<double>(s.g), c.g, 1e-6);
        // The intermediate q and g only need to be close, but the fee must equal the printed
        // amount exactly, which holds only if the returned fee is already rounded to the cent.
        EXPECT_EQ(s.fee, c.fee);
    }
}

TEST(FeeFormula, NoFeeUpToATenthOfK) {
    // 0, 0.05 and 0.1 all give no fee while 0.11 gives one, so with these arguments the cutoff is
    // at 0.1 inclusive.
    for (const long double k : {0.0L, 0.05L, 0.1L}) {
        const FeeFormulaSteps s = EvaluateFeeFormula(1000, k, 50, 2.1L, 1.435L);
        EXPECT_FALSE(s.computed) << static_cast<double>(k);
        EXPECT_EQ(s.fee, 0);
    }
    EXPECT_TRUE(EvaluateFeeFormula(1000, 0.11L, 50, 2.1L, 1.435L).computed);
}

TEST(ApplicationsFactor, ByNumberOfApplications) {
    struct Case {
        int n;
        float factor;
    };
    // Up to one application, including zero and negative counts, the factor is 1. From 1500 it
    // grows by 0.005 per application, so 1501 gives 151.605 and 3000 gives 151.6 + 1500 × 0.005 =
    // 159.1, the cap that holds for any larger count.
    for (const Case c : {Case{-3, 1.0f},
                         {0, 1.0f},
                         {1, 1.0f},
                         {2, 1.5f},
                         {3, 1.8f},
                         {4, 2.0f},
                         {5, 2.1f},
                         {14, 3.0f},
                         {1500, 151.6f},
                         {1501, 151.605f},
                         {3000, 159.1f},
                         {3001, 159.1f},
                         {2000000000, 159.1f}}) {
        EXPECT_EQ(ApplicationsFactorFor(c.n), c.factor) << c.n;
    }
}

TEST(KindFactor, SurveyIsThreeQuartersOfThePreliminaryStageAsAFloat) {
    // 0.75 × 0.35 = 0.2625, compared as floats with no tolerance.
    EXPECT_EQ(SurveyKindFactor(0.35f), 0.2625f);
}

TEST(SafetyPlan, WorkedExampleAndNothingToPlan) {
    const SafetyPlanSteps s = EvaluateSafetyPlan(13342.64L, 1.435L);
    EXPECT_NEAR(static_cast<double>(s.x), 76.24366, 1e-5);
    EXPECT_NEAR(static_cast<double>(s.c), 4.240345, 1e-6);
    EXPECT_EQ(s.beta, 2.29L);
    EXPECT_EQ(s.fee, 438.46L);

    // A zero or negative study total gives β and fee both exactly 0.
    for (const long double total : {0.0L, -5.0L}) {
        const SafetyPlanSteps none = EvaluateSafetyPlan(total, 1.435L);
        EXPECT_EQ(none.beta, 0.0L) << static_cast<double>(total);
        EXPECT_EQ(none.fee, 0.0L) << static_cast<double>(total);
    }
}

TEST(TenderDocs, EightPercentSplitIntoRoundedParts) {
    // 1067.4112 is printed, and split, as 1067.41.
    const long double fee = TenderDocsFee(13342.64L);
    EXPECT_EQ(fee, 1067.41L);
    const long double percents[] = {10, 30, 25, 13, 1, 10, 5, 1, 5};
    const long double parts[] = {106.74L, 320.22L, 266.85L, 138.76L, 10.67L, 106.74L, 53.37L, 10.67L, 53.37L};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(TenderDocsPart(percents[i], fee), parts[i]) << "part " << i + 1;
    }
}

#pragma once
// The arithmetic of the fee formulas, apart from the report lines that show it.
//
// The report is checked with a calculator from the figures it prints, so the
// arithmetic is that of the printed figures: every coefficient, area and factor
// enters as the decimal it stands for (common::ShortestDecimal of the float the
// tables and files hold), every step runs in extended precision with decimal
// constants (1.06L), and an amount is rounded to cents where the report prints it,
// as it prints it (common::RoundCents); later steps take the rounded amount.
namespace fees {

// Α = {κ + μ / ∛[K·100/(178.3·τκ)]} × 1.06 × A × τκ, rounded to cents.
struct FeeFormulaSteps {
    bool computed = false;  // false when K ≤ 0.1: the fee is 0 and no formula is shown
    long double q = 0;      // 100·K / (178.3·τκ)
    long double g = 0;      // ∛q
    long double fee = 0;
};
FeeFormulaSteps EvaluateFeeFormula(long double a, long double k, long double mu, long double kappa, long double tk);

// The factor of a study applied n times (1 for n ≤ 1), as the building record keeps it.
float ApplicationsFactorFor(int applications);

// The ΣΑΥ-ΦΑΥ fee from the sum S of a building's study fees.
struct SafetyPlanSteps {
    long double x = 0;     // S / 175
    long double c = 0;     // ∛x
    long double beta = 0;  // 8/c + 0.4 in %, rounded to 2 decimals (0 for a vanishing c)
    long double fee = 0;   // rounded to cents
};
SafetyPlanSteps EvaluateSafetyPlan(long double studiesTotal, long double tk);

// The tender documents fee: 8 % of S, rounded to cents.
long double TenderDocsFee(long double studiesTotal);
// One part of the tender documents fee, pct % of it, rounded to cents.
long double TenderDocsPart(long double percent, long double tenderFee);

// Kind "Αποτύπωση" is priced as three quarters of the preliminary stage; the
// building record keeps it as a float.
float SurveyKindFactor(float preliminaryStageFactor);

}  // namespace fees

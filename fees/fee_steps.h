#pragma once
// The arithmetic of the fee formulas, apart from the report lines that show it.
//
// Precision matters to the cent: the values the regulation's tables hold are
// 32-bit floats, a few intermediate steps are held as floats on purpose (their
// rounding shows in the fees), and everything else runs in extended precision
// with extended constants (1.06L, never 1.06), as the fees were always computed.
namespace fees {

// Α = {κ + μ / ∛[K·100/(178.3·τκ)]} × 1.06 × A × τκ, rounded to 2 decimals.
struct FeeFormulaSteps {
    bool computed = false;  // false when K ≤ 0.1: the fee is 0 and no formula is shown
    float q = 0;            // 100·K / (178.3·τκ)
    float g = 0;            // ∛q
    long double fee = 0;
};
FeeFormulaSteps EvaluateFeeFormula(long double a, long double k, float mu, float kappa, float tk);

// The factor of a study applied n times (1 for n ≤ 1).
float ApplicationsFactorFor(int applications);

// The ΣΑΥ-ΦΑΥ fee from the sum S of a building's study fees.
struct SafetyPlanSteps {
    float x = 0;     // S / 175
    float c = 0;     // ∛x
    float beta = 0;  // 8/c + 0.4 in %, rounded to 2 decimals (0 for a vanishing c)
    long double fee = 0;
};
SafetyPlanSteps EvaluateSafetyPlan(double studiesTotal, float tk);

// The tender documents fee: 8 % of S, not rounded.
long double TenderDocsFee(double studiesTotal);
// One part of the tender documents fee, pct % of it, rounded to 2 decimals.
long double TenderDocsPart(float percent, double tenderFee);

// Kind "Αποτύπωση" is priced as three quarters of the preliminary stage.
float SurveyKindFactor(float preliminaryStageFactor);

}  // namespace fees

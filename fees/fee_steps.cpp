/*
 * Works the fee formulas in long double steps and keeps the intermediate values for the report to
 * print. Each amount is rounded to cents as it would be printed.
 */
#include "fees/fee_steps.h"

#include <cmath>

#include "common/exact_decimal.h"

namespace fees {

using common::RoundCents;
using common::ShortestDecimal;

FeeFormulaSteps EvaluateFeeFormula(long double a, long double k, long double mu, long double kappa, long double tk) {
    FeeFormulaSteps s;
    // For K ≤ 0.1 every step stays 0 and computed stays false.
    if (k <= 0.1L) return s;
    s.computed = true;
    s.q = 100.0L * k / (178.3L * tk);
    s.g = std::cbrt(s.q);
    s.fee = RoundCents((kappa + mu / s.g) * 1.06L * a * tk);
    return s;
}

float ApplicationsFactorFor(int n) {
    if (n <= 1) return 1.0f;
    if (n == 2) return 1.5f;
    if (n == 3) return 1.8f;
    if (n == 4) return 2.0f;
    // Linear past four: 5 gives 2.1 and 1500 gives 151.6, where the next piece starts. 3000 gives
    // 159.1, which holds from there on.
    if (n <= 1500) return static_cast<float>(2.0L + 0.1L * (n - 4));
    if (n <= 3000) return static_cast<float>(151.6L + 0.005L * (n - 1500));
    return static_cast<float>(159.1L);
}

SafetyPlanSteps EvaluateSafetyPlan(long double studiesTotal, long double tk) {
    SafetyPlanSteps s;
    s.x = studiesTotal / 175.0L;
    s.c = std::cbrt(s.x);
    // β as the regulation's table prints it, to 2 decimals; also 0 for a sum that is no number.
    s.beta = s.c > 0.001L ? common::RoundAsShown(8.0L / s.c + 0.4L, 2) : 0.0L;
    s.fee = RoundCents(0.01L * studiesTotal * s.beta * tk);
    return s;
}

long double TenderDocsFee(long double studiesTotal) {
    return RoundCents(studiesTotal * 0.08L);
}

long double TenderDocsPart(long double percent, long double tenderFee) {
    return RoundCents(percent * tenderFee / 100.0L);
}

float SurveyKindFactor(float preliminaryStageFactor) {
    // The stage factor enters as its shortest decimal, so the product follows the printed figure
    // rather than the float's binary value.
    return static_cast<float>(0.75L * ShortestDecimal(preliminaryStageFactor));
}

}  // namespace fees

#include "fees/fee_steps.h"

#include <cmath>

#include "common/numeric_text.h"

namespace fees {
namespace {

// The cube root as a power, in extended precision; callers hold the result as a float.
long double CubeRoot(long double x) {
    return std::pow(x, 1.0L / 3.0L);
}

}  // namespace

FeeFormulaSteps EvaluateFeeFormula(long double a, long double k, float mu, float kappa, float tk) {
    FeeFormulaSteps s;
    if (k <= 0.1L) return s;
    s.computed = true;
    s.q = static_cast<float>(100.0L * k / (178.3L * tk));
    s.g = static_cast<float>(CubeRoot(s.q));
    const long double kl = kappa;
    s.fee = common::RoundDecimals(2, (kl + mu / static_cast<long double>(s.g)) * 1.06L * a * tk);
    return s;
}

float ApplicationsFactorFor(int n) {
    if (n <= 1) return 1.0f;
    if (n == 2) return 1.5f;
    if (n == 3) return 1.8f;
    if (n == 4) return 2.0f;
    if (n <= 1500) return static_cast<float>(2.0L + 0.1L * (n - 4));
    if (n <= 3000) return static_cast<float>(151.6L + 0.005L * (n - 1500));
    return static_cast<float>(159.1L);
}

SafetyPlanSteps EvaluateSafetyPlan(double studiesTotal, float tk) {
    SafetyPlanSteps s;
    s.x = static_cast<float>(studiesTotal / 175.0L);
    s.c = static_cast<float>(CubeRoot(s.x));
    if (!(s.c > 0.001L)) {  // also a sum that is no number
        s.beta = 0;
    } else {
        s.beta = static_cast<float>(8.0L / s.c + 0.4L);
        s.beta = static_cast<float>(common::RoundDecimals(2, s.beta));
    }
    s.fee = common::RoundDecimals(2, 0.01L * studiesTotal * s.beta * tk);
    return s;
}

long double TenderDocsFee(double studiesTotal) {
    return studiesTotal * 0.08L;
}

long double TenderDocsPart(float percent, double tenderFee) {
    return common::RoundDecimals(2, percent * static_cast<long double>(tenderFee) / 100.0L);
}

float SurveyKindFactor(float preliminaryStageFactor) {
    return static_cast<float>(0.75L * preliminaryStageFactor);
}

}  // namespace fees

#pragma once
// Numbers as a checker of the fee report reads them.
//
// The regulation's coefficients and the areas are kept as 32-bit floats (that is
// how the files hold them), yet each stands for a short decimal: 0.35f is the
// decimal 0.35 that the user typed and the report prints, not 0.3499999940…
// The fee arithmetic takes that decimal, in extended precision, and rounds an
// amount exactly as the report prints it, so that every printed figure follows
// from the figures printed beside it.
namespace common {

// The shortest decimal that reads back as the same float (what std::to_chars
// writes for it), as the nearest long double: 0.35f gives 0.35L, 1.4f gives 1.4L.
// Infinities and NaN come back as they are.
long double ShortestDecimal(float value);

// The value as the report's "%.Nf" and "%.Nn" show it (0 ≤ decimals ≤ 6): brought
// to 18 significant digits, then rounded with halves away from zero, so 499.005
// gives 499.01 whatever binary noise the product carries. Values too large for
// the decimals to matter (|value|·10^decimals ≥ 10^17), infinities and NaN come
// back unchanged.
long double RoundAsShown(long double value, int decimals);

// An amount of money as the report prints it: RoundAsShown to 2 decimals.
inline long double RoundCents(long double amount) {
    return RoundAsShown(amount, 2);
}

}  // namespace common

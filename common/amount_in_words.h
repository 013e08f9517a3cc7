#pragma once
// An amount of euros written out in Greek words, as a tender document states its
// decisive amount: "διακόσιες ογδόντα τέσσερις χιλιάδες εκατόν εβδομήντα επτά ευρώ
// και ογδόντα πέντε λεπτά".
#include <string>

namespace common {

// The amount in cents, 0 to 999 999 999 99, in UTF-8 words. The thousands
// (χιλιάδες) take the feminine numerals ("τρεις", "τέσσερις", "μία",
// "διακόσιες"), everything else the neuter. No euros reads as the cents alone
// ("πενήντα λεπτά"), no cents as the euros alone ("χίλια ευρώ"), nothing at all as
// "μηδέν ευρώ". Outside the range: an empty text.
std::string AmountInWords(long long cents);

inline constexpr long long kLargestAmountInWords = 99'999'999'999;  // cents

}  // namespace common

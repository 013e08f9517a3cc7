/*
 * Spells a cent amount in Greek words. The euros are split into millions, thousands and units, and
 * Below1000 spells each group of up to three digits in the gender its noun needs. The cents follow
 * as λεπτά. Append joins the words, so the empty table entries for zero leave no double spaces.
 */
#include "common/amount_in_words.h"

#include <array>

namespace common {
namespace {

// The thousands group takes feminine numerals because χιλιάδες is feminine; millions, units and
// cents stay neuter.
enum class Gender { Neuter, Feminine };

// 0 to 19; the feminine forms differ only in 1, 3, 4, 13 and 14.
constexpr std::array<const char*, 20> kSmallNeuter = {
    "",     "ένα",    "δύο",    "τρία",     "τέσσερα",     "πέντε",     "έξι",     "επτά",     "οκτώ",     "εννέα",
    "δέκα", "έντεκα", "δώδεκα", "δεκατρία", "δεκατέσσερα", "δεκαπέντε", "δεκαέξι", "δεκαεπτά", "δεκαοκτώ", "δεκαεννέα"};
constexpr std::array<const char*, 20> kSmallFeminine = {"",          "μία",     "δύο",      "τρεις",     "τέσσερις",
                                                        "πέντε",     "έξι",     "επτά",     "οκτώ",      "εννέα",
                                                        "δέκα",      "έντεκα",  "δώδεκα",   "δεκατρείς", "δεκατέσσερις",
                                                        "δεκαπέντε", "δεκαέξι", "δεκαεπτά", "δεκαοκτώ",  "δεκαεννέα"};
constexpr std::array<const char*, 10> kTens = {"",        "",       "είκοσι",    "τριάντα", "σαράντα",
                                               "πενήντα", "εξήντα", "εβδομήντα", "ογδόντα", "ενενήντα"};
// 200 to 900; one hundred is "εκατό" alone and "εκατόν" before more.
constexpr std::array<const char*, 10> kHundredsNeuter = {
    "", "", "διακόσια", "τριακόσια", "τετρακόσια", "πεντακόσια", "εξακόσια", "επτακόσια", "οκτακόσια", "εννιακόσια"};
constexpr std::array<const char*, 10> kHundredsFeminine = {
    "",          "",           "διακόσιες",  "τριακόσιες", "τετρακόσιες", "πεντακόσιες",
    "εξακόσιες", "επτακόσιες", "οκτακόσιες", "εννιακόσιες"};

// Skips empty words, such as the blank entries for zero, and puts a space only between two words,
// never at the start.
void Append(std::string& out, const std::string& word) {
    if (word.empty()) return;
    if (!out.empty()) out += ' ';
    out += word;
}

// 1 to 999.
std::string Below1000(int n, Gender gender) {
    const bool feminine = gender == Gender::Feminine;
    std::string out;
    // Example: 284 in the feminine gives hundreds 2 ("διακόσιες") and rest 84, which splits into
    // kTens[8] "ογδόντα" and small[4] "τέσσερις".
    const int hundreds = n / 100;
    const int rest = n % 100;
    if (hundreds == 1)
        out = rest == 0 ? "εκατό" : "εκατόν";
    else if (hundreds > 1)
        out = feminine ? kHundredsFeminine[hundreds] : kHundredsNeuter[hundreds];
    const auto& small = feminine ? kSmallFeminine : kSmallNeuter;
    // Below 20 the small table holds the whole word, which is why kTens is blank at 0 and 1.
    if (rest < 20) {
        Append(out, small[rest]);
    } else {
        Append(out, kTens[rest / 10]);
        Append(out, small[rest % 10]);
    }
    return out;
}

}  // namespace

std::string AmountInWords(long long cents) {
    // The upper bound keeps the millions below 1000, so Below1000 can spell them.
    if (cents < 0 || cents > kLargestAmountInWords) return {};
    const long long euros = cents / 100;
    const int rest = static_cast<int>(cents % 100);
    if (euros == 0 && rest == 0) return "μηδέν ευρώ";

    std::string out;
    if (euros > 0) {
        const int millions = static_cast<int>(euros / 1'000'000);
        const int thousands = static_cast<int>(euros / 1000 % 1000);
        const int units = static_cast<int>(euros % 1000);
        if (millions == 1)
            out = "ένα εκατομμύριο";
        else if (millions > 1)
            out = Below1000(millions, Gender::Neuter) + " εκατομμύρια";
        // One thousand is the single word "χίλια", not a numeral followed by "χιλιάδες".
        if (thousands == 1)
            Append(out, "χίλια");
        else if (thousands > 1)
            Append(out, Below1000(thousands, Gender::Feminine) + " χιλιάδες");
        if (units > 0) Append(out, Below1000(units, Gender::Neuter));
        out += " ευρώ";
    }
    if (rest > 0) {
        // With no euros the cents stand alone: 50 cents gives "πενήντα λεπτά".
        if (!out.empty()) out += " και ";
        out += rest == 1 ? "ένα λεπτό" : Below1000(rest, Gender::Neuter) + " λεπτά";
    }
    return out;
}

}  // namespace common

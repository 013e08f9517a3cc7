/*
 * Builds fee report lines as plain data, with no tables or project behind them. Each line starts
 * with a one-character code ('2', '*', '+', '_', 'X'), and bare "|" and "$" lines stand alone. The
 * `withCurrency` lambda puts the encoded currency sign in place of each '#'. The `study` lambda
 * writes one numbered section and appends its fee to `fees`. For each building it is called for
 * studies 0–26 with study 4 held to the end, and the totals block maps `fees` back into study
 * order. The output depends only on `buildings` and `uses`, so equal arguments give identical
 * lines.
 */
#pragma once
// A fee report line list in the shape the fee composition writes: the heading and
// citation, the project's names, then per building its option lines, one section per
// study with every use's term, the category and formula lines, the factor lines and
// the fee line, the totals and the safety-plan and tender sections. The numbers are
// made up; the line forms, codes and lengths are those of a real report. With 10
// buildings and 51 uses it is as large as a report gets.
#include <string>
#include <vector>

#include "common/cp1253.h"
#include "common/report_format.h"

namespace report::testing {

// The defaults give the largest report: 10 buildings, each using all 51 uses.
inline std::vector<std::string> LargeFeeReportLines(int buildings = 10, int uses = 51) {
    using common::Cp;
    using common::Format;
    std::vector<std::string> lines;
    const auto add = [&](const std::string& line) { lines.push_back(line); };
    const std::string euro = Cp("€");
    // After each replacement the search resumes past the inserted text, so the sign's own bytes
    // are never searched again.
    const auto withCurrency = [&](std::string format) {
        for (std::size_t p = format.find('#'); p != std::string::npos; p = format.find('#', p + euro.size())) {
            format.replace(p, 1, euro);
        }
        return format;
    };
    // 1.435 is the same value the tk table tests expect from the latest entry.
    const long double tk = 1.435L;

    for (const char* text : {
             "2Υπολογισμός Αμοιβών Μελετών", " ",
             "*Υπολογισµός αµοιβών μελετών σύµφωνα µε την Υπουργική Απόφαση ΔΝΣγ /32129/ΦΝ 466",
             "*«Έγκριση Κανονισµού Προεκτιµώµενων Αµοιβών µελετών και παροχής τεχνικών και λοιπών",
             "*συναφών επιστηµονικών υπηρεσιών κατά τη διαδικασία της παρ. 8 δ του άρθρου 53",
             "*του ν. 4412/2016 (Α' 147)», ΦΕΚ 2519/Β/20-7-2017, Κεφάλαιο Ζ: ",
             "*Αμοιβές Μελετών Κτιριακών Έργων (αρχιτεκτονικών, στατικών, Η/Μ εγκαταστάσεων)",
             "*και διαμόρφωσης ελευθέρων χώρων, καθώς και του Κανονισμού Ενεργειακής",
             "*Απόδοσης Κτιρίων (ΦΕΚ 407/8/9-4-2010).", " "}) {
        add(Cp(text));
    }
    add(Format(Cp("2  Τρέχουσα ισχύουσα τιμή τκ=%.3f"), {tk}));
    add(" ");
    add(Format(Cp("+ ΕΡΓΟ : %s"), {Cp("Συγκρότημα κατοικιών και γραφείων")}));
    add(Format(Cp("+        %s"), {Cp("Οδός Ερμού 12, Αθήνα")}));
    add(" ");
    add(Format(Cp("+ ΤΕΧΝΙΚΟ ΓΡΑΦΕΙΟ : %s"), {Cp("Γραφείο Μελετών Παπαδόπουλος")}));
    add(" ");
    add(Format(Cp("+ ΔΙΕΥΘΥΝΣΗ       : %s"), {Cp("Πατησίων 100, Αθήνα")}));
    add("|");
    // The complex heading and its note appear only for more than one building.
    if (buildings > 1) {
        add(Format(Cp("_Συγκρότημα %d κτιρίων"), {buildings}));
        add(Format(Cp("*Η αμοιβή κάθε επί μέρους μελέτης υπολογίζεται για κάθε κτίριο χωριστά %s5.6"),
                   {Cp("Άρθ.ΟΙΚ.")}));
    }
    add("|");

    // Uses cycle through 17 names, and the group is u / 17 + 1, so 51 uses give groups 1 to 3.
    const char* useNames[] = {"Κατοικία", "Γραφεία", "Καταστήματα", "Σχολεία", "Νοσοκομεία", "Ξενοδοχεία",
                              "Αποθήκες", "Βιομηχανικά κτίρια", "Αθλητικές εγκαταστάσεις", "Θέατρα", "Μουσεία",
                              "Εκκλησίες", "Χώροι στάθμευσης", "Εστιατόρια", "Τράπεζες", "Βιβλιοθήκες",
                              "Εργαστήρια"};
    const char* studyNames[] = {"ΑΡΧΙΤΕΚΤΟΝΙΚΗ ΜΕΛΕΤΗ", "ΣΤΑΤΙΚΗ ΜΕΛΕΤΗ", "ΠΑΘΗΤΙΚΗ ΠΥΡΟΠΡΟΣΤΑΣΙΑ",
                                "ΕΝΕΡΓΗΤΙΚΗ ΠΥΡΟΠΡΟΣΤΑΣΙΑ", "ΕΝΕΡΓΕΙΑΚΗ ΜΕΛΕΤΗ", "ΧΡΟΝΟΠΡΟΓΡΑΜΜΑΤΙΣΜΟΣ",
                                "ΔΙΑΧΕΙΡΙΣΗ ΕΡΓΟΥ"};
    // Studies 0–6 have fixed names. From 7 on the number is s − 6, so study 7 is installation 1
    // and study 26 is installation 20.
    const auto studyName = [&](int s) {
        if (s < 7) return Cp(studyNames[s]);
        return Format(Cp("Η/Μ ΕΓΚΑΤΑΣΤΑΣΗ %d"), {s - 6});
    };
    // Pads with spaces up to `width` and never cuts longer text.
    const auto padded = [](std::string text, std::size_t width) {
        if (text.size() < width) text.append(width - text.size(), ' ');
        return text;
    };

    for (int b = 0; b < buildings; ++b) {
        // With several buildings each number carries the building number, e.g. building index 2
        // gives "3." and its sections "3.1.", "3.2."; a single building has no prefix.
        const std::string prefix = buildings > 1 ? Format("%d.", {b + 1}) : std::string();
        if (buildings > 1) add(Format(Cp("2%s ΚΤΙΡΙΟ %d"), {prefix, b + 1}));
        add(Format(Cp("+Είδος μελέτης     : %s "), {Cp("Νέα μελέτη")}));
        add(Format(Cp("+Στάδιο μελέτης    : %s "), {Cp("Οριστική μελέτη")}));
        add(Format(Cp("+Πολλαπλή εφαρμογή : %s "), {Format(" %d", {2})}));
        add("|");

        // Restarts for each building, so the totals and the two closing sections continue the
        // numbering after that building's studies.
        int section = 0;
        std::vector<long double> fees;
        const auto study = [&](int s) {
            const std::string number = prefix + Format("%d.", {++section});
            // Study 4 cites a fixed text. The others get "Άρθ.ΟΙΚ." followed by 1 + s/7 and 1 +
            // s%7, so study 9 gives "2.3".
            const std::string article =
                s == 4 ? Cp("ΦΕΚ 407/Β/9-42010") : Cp("Άρθ.ΟΙΚ.") + Format("%d.%d", {1 + s / 7, 1 + s % 7});
            // All articles except study 4's are cut to at most 13 bytes in the heading.
            add(Format(Cp("2%s %s %s"), {number, studyName(s), s == 4 ? article : article.substr(0, 13)}));
            add(" ");
            // Studies 2, 3, 5 and 6 get the percentage-of-ΤΑο line and skip the category line
            // further down.
            const bool special = s == 2 || s == 3 || s == 5 || s == 6;
            const std::string suffix = s == 0 ? Cp("Α") : s == 1 ? Cp("στ") : Cp("ΗΜ");
            // Every study except the architectural one starts with the multi-use note.
            if (s != 0) {
                add(Format(Cp("*Κτίριο με περισσότερες χρήσεις, σύμφωνα με τις Γενικές και Ειδικές Διατάξεις %s5.2"),
                           {Cp("Άρθ.ΟΙΚ.")}));
                add(Format(Cp("*Η αμοιβή υπολογίζεται με ΣΒν=%.2f το μέγιστο των χρήσεων"), {1.4}));
                add(" ");
            }
            if (special) {
                add(Format(withCurrency(Cp("*Σύμφωνα με %s η αμοιβή υπολογίζεται με %sΤΑο=%.2fx%.2f=%.4f# και κ=%5.2f, "
                                           "μ=%5.2f")),
                           {article, Cp("(3%)x"), 0.03, 950.0, 28.5, 2.3, 45.0}));
                add(" ");
            }
            long double sumE = 0, sumK = 0, sumA = 0;
            for (int u = 0; u < uses; ++u) {
                // Made-up terms. For u = 0, b = 0: E = 100, ΤΑο = 950, k = 950·1.4·100/1000 = 133,
                // and for s = 0, a = 133·0.35 = 46.55.
                const long double e = 100.0L + 7.25L * u + b;
                const long double tao = 950.0L + 10 * (u % 9);
                const long double k = tao * 1.4L * e / 1000;
                const long double a = k * (0.35L + 0.01L * (s % 5));
                // Every third use (0, 3, 6, …) gets an extra line, so sections differ in length.
                add(Format(Cp("_Χρήση: %s"), {Format(Cp("%s (ομάδα %d)"), {Cp(useNames[u % 17]), u / 17 + 1})}));
                if (u % 3 == 0) add(Format(Cp("_ %s"), {Cp("με υπόγειους βοηθητικούς χώρους")}));
                add(Format(withCurrency(Cp("*ΤΑο=%6.4f#, ΣΒν=%4.2f, Σ%s=%5.3f, E=%8.3fm², E·(ΤΑο)·ΣΒν=%10.2n#, "
                                           "E·(ΤΑο)·ΣΒν·Σ%s=%10.2n#")),
                           {tao, 1.4, suffix, 0.35, e, k, suffix, a}));
                sumE += e;
                sumK += k;
                sumA += a;
            }
            add(Cp("*                               -----------------------------------------------------------------"));
            add(Format(withCurrency(Cp("*Σύνολα                            E=%8.3fm², E·(ΤΑο)·ΣΒν=%10.2n#, "
                                       "E·(ΤΑο)·ΣΒν·Σ%s=%10.2n#")),
                       {sumE, sumK, suffix, sumA}));
            add(" ");
            add(Format(Cp("*Κτίριο με περισσότερες χρήσεις, σύμφωνα με τις Γενικές και Ειδικές Διατάξεις %s5.2"),
                       {Cp("Άρθ.ΟΙΚ.")}));
            add(Format(withCurrency(Cp("*Η αμοιβή υπολογίζεται με E·(ΤΑο)·ΣΒν=%10.2n#, E·(ΤΑο)·ΣΒν·ΣΑ=%10.2n#")),
                       {sumK, sumA}));
            add(" ");
            if (!special) {
                add(Format(Cp("*Κατηγορία μελέτης %s,  συντελεστές κ=%5.2f, μ=%5.2f, συντελεστής του Αρθρ.ΓΕΝ.3 "
                              "τκ=%5.3f"),
                           {Cp("ΙΙΙ"), 2.1, 50.0, tk}));
            }
            // Invented fee: for s = 0, b = 0 it is 1000 + ΣA/100.
            const long double fee = 1000.0L + 137.77L * s + 1013.5L * b + sumA / 100;
            add(Format(withCurrency(Cp("XΑμοιβή={%5.2f+%5.2f/@[%8.2fx100/(%5.1fx%5.3f)]^0.33}x%5.2fx%10.2fx%5.3f="
                                       "%10.2n #")),
                       {2.1, 50.0, sumK, 178.3, tk, 1.06, sumA, tk, fee}));
            // Only study 1 gets the seismic surcharge line, and only studies from 7 on get the
            // height surcharge line.
            if (s == 1) {
                add(Format(withCurrency(Cp("*Προσαύξηση %s λόγω αντισεισμικού %s2.2.1, Αμοιβή μελέτης "
                                           "=%5.2fx%10.2f=%10.2n#")),
                           {"80%", Cp("Άρθ.ΟΙΚ."), 1.8, fee, fee * 1.8L}));
            }
            if (s >= 7) {
                add(Format(withCurrency(Cp("*Υψος ορόφων >4.50μ            προσαύξηση %s %s3.1.6, Αμοιβή "
                                           "=%5.2fx%10.2f=%10.2n#")),
                           {"20%", Cp("Άρθ.ΟΙΚ."), 1.2, fee, fee * 1.2L}));
            }
            add(" ");
            add(Format(withCurrency(Cp("*Στάδιο μελέτης    :%32s Αμοιβή=%6.4fx%10.2n =&%10.2n #")),
                       {Cp("Οριστική μελέτη     "), 0.45, fee, fee * 0.45L}));
            add(Format(withCurrency(Cp("*Πολλαπλή εφαρμογή :%32s Αμοιβή=%6.4fx%10.2n =&%10.2n #")),
                       {Cp("Εφαρμογή μελέτης (2) φορές"), 1.5, fee * 0.45L, fee * 0.675L}));
            add(" ");
            add(Format(withCurrency(Cp("+%s %40s   %10.2n #")),
                       {Cp("Αμοιβή μελέτης"), padded(studyName(s), 40), fee * 0.675L}));
            add(" ");
            add("|");
            // The value pushed is the fee after the stage factor 0.45 and the application factor
            // 1.5, the same figure as the section's closing line.
            fees.push_back(fee * 0.675L);
        };
        // Study 4 is written last, so `fees` holds studies 0–3, then 5–26, then study 4 at
        // position 26.
        for (int s = 0; s < 27; ++s) {
            if (s != 4) study(s);
        }
        study(4);

        add("$");
        const std::string number = prefix + Format("%d.", {++section});
        if (buildings > 1) {
            add(Format(Cp("2%sΣύνολα Αμοιβών ΚΤΙΡΙΟ %d"), {number, b + 1}));
        } else {
            add(Format(Cp("2%sΣύνολα Αμοιβών ΚΤΙΡΙΟΥ"), {number}));
        }
        long double total = 0;
        for (int s = 0; s < 27; ++s) {
            // Maps a study back to its call position: s < 4 keeps s, s = 4 reads position 26,
            // later studies read s − 1 (study 5 reads position 4).
            const long double fee = fees[static_cast<std::size_t>(s < 4 ? s : s == 4 ? 26 : s - 1)];
            add(" ");
            add(Format(withCurrency(Cp("+%s %40s   %10.2n #")), {"", padded(studyName(s), 40), fee}));
            total += fee;
        }
        add(Format("*%s  ----------------", {std::string(41, ' ')}));
        add(Format(withCurrency(Cp("+Συνολική αμοιβή μελέτης %s %10.2n #")), {std::string(19, ' '), total}));
        add("|");
        add(Format(Cp("2%s %s %s"), {prefix + Format("%d.", {++section}), Cp("Αμοιβή σύνταξης μελέτης ΣΑΥ-ΦΑΥ"),
                                     Cp("Άρθ.ΓΕΝ.6")}));
        add(Format(withCurrency(Cp("*Αμοιβή ΣΑΥ-ΦΑΥ = %5.2f%% x %10.2n = %10.2n #")), {1.5, total, total * 0.015L}));
        add("|");
        add(Format(Cp("2%s %s %s"), {prefix + Format("%d.", {++section}), Cp("*Αμοιβή σύνταξης Τευχών Δημοπράτησης"),
                                     Cp("Άρθ.ΓΕΝ.7")}));
        add(Format(withCurrency(Cp("*Αμοιβή τευχών = %5.2f%% x %10.2n = %10.2n #")), {2.0, total, total * 0.02L}));
        add("|");
        // The extra "$" follows each building only in the multi-building report.
        if (buildings > 1) add("$");
    }
    return lines;
}

}  // namespace report::testing

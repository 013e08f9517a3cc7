// The report is checked with a calculator from the figures it prints: every printed
// product of printed factors, rounded to cents (halves away from zero), is the printed
// result, every step takes the amount printed above it, and every total is the sum of
// the printed amounts it adds. The checker below reads only the report's text and
// computes in exact decimals (or, for the cube roots, in long double from the printed
// figures), independently of the program's own arithmetic.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "report_fixture.h"

using namespace fees_test;

namespace {

// 128 bits hold every product of printed figures exactly.
__extension__ typedef __int128 Wide;

// A printed decimal: m × 10^-scale, exact.
struct Dec {
    Wide m = 0;
    int scale = 0;
};

Wide Pow10(int n) {
    Wide p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

Dec Mul(Dec a, Dec b) {
    return {a.m * b.m, a.scale + b.scale};
}

Dec Add(Dec a, Dec b) {
    const int scale = std::max(a.scale, b.scale);
    return {a.m * Pow10(scale - a.scale) + b.m * Pow10(scale - b.scale), scale};
}

// Cents, halves away from zero (the printed amounts are never negative here).
std::int64_t Cents(Dec d) {
    if (d.scale <= 2) return static_cast<std::int64_t>(d.m * Pow10(2 - d.scale));
    const Wide div = Pow10(d.scale - 2);
    Wide q = d.m / div;
    if (2 * (d.m % div) >= div) ++q;
    return static_cast<std::int64_t>(q);
}

std::int64_t ExactCents(Dec d) {
    EXPECT_LE(d.scale, 2);
    return Cents(d);
}

long double Value(Dec d) {
    return static_cast<long double>(d.m) / static_cast<long double>(Pow10(d.scale));
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Every number printed in a report line from `from` on, thousands groups ("13 342.64") joined.
std::vector<Dec> Numbers(const std::string& line, std::size_t from = 0) {
    std::vector<Dec> out;
    std::size_t i = from;
    while (i < line.size()) {
        if (!IsDigit(line[i])) {
            ++i;
            continue;
        }
        Dec d;
        const auto digits = [&] {
            while (i < line.size() && IsDigit(line[i])) d.m = d.m * 10 + (line[i++] - '0');
        };
        digits();
        // A blank then exactly three digits continues the number.
        while (i + 3 < line.size() && line[i] == ' ' && IsDigit(line[i + 1]) && IsDigit(line[i + 2]) &&
               IsDigit(line[i + 3]) && (i + 4 == line.size() || !IsDigit(line[i + 4]))) {
            ++i;
            digits();
        }
        if (i + 1 < line.size() && line[i] == '.' && IsDigit(line[i + 1])) {
            ++i;
            const std::size_t start = i;
            digits();
            d.scale = static_cast<int>(i - start);
        }
        out.push_back(d);
    }
    return out;
}

bool StartsWith(const std::string& line, const std::string& prefix) {
    return line.compare(0, prefix.size(), prefix) == 0;
}

bool Has(const std::string& line, const std::string& part) {
    return line.find(part) != std::string::npos;
}

// The printed cents of a formula evaluated in long double from printed figures, or -1
// when the value lies too near a half cent to say.
std::int64_t FormulaCents(long double value) {
    const long double scaled = value * 100.0L;
    if (std::fabs(scaled - std::floor(scaled) - 0.5L) < 1e-6L) return -1;
    return static_cast<std::int64_t>(std::floor(scaled + 0.5L));
}

// Checks one report; every disagreement is a test failure naming the line.
class ReportChecker {
public:
    int checks = 0;

    void check(const std::vector<std::string>& lines) {
        for (std::size_t n = 0; n < lines.size(); ++n) {
            m_line = &lines[n];
            SCOPED_TRACE(*m_line);
            line(*m_line);
        }
    }

private:
    void expect(std::int64_t printed, std::int64_t byHand, const char* what) {
        ++checks;
        EXPECT_EQ(printed, byHand) << what;
    }

    void line(const std::string& l) {
        const std::vector<Dec> v = Numbers(l);
        if (StartsWith(l, "2")) {  // a heading: the next study or section
            m_sumE = m_sumK = m_sumA = {};
            m_amount = 0;
        } else if (StartsWith(l, "*ΤΑο=")) {
            ASSERT_EQ(v.size(), 6u);
            expect(ExactCents(v[4]), Cents(Mul(Mul(v[0], v[1]), v[3])), "E·ΤΑο·ΣΒν");
            expect(ExactCents(v[5]), Cents(Mul(v[4], v[2])), "E·ΤΑο·ΣΒν·Σ");
            m_sumE = Add(m_sumE, v[3]);
            m_sumK = Add(m_sumK, v[4]);
            m_sumA = Add(m_sumA, v[5]);
        } else if (StartsWith(l, "*Σύνολα ")) {
            ASSERT_EQ(v.size(), 3u);
            expect(static_cast<std::int64_t>(v[0].m), static_cast<std::int64_t>(m_sumE.m * Pow10(3 - m_sumE.scale)),
                   "ΣE");
            expect(ExactCents(v[1]), ExactCents(m_sumK), "ΣK");
            expect(ExactCents(v[2]), ExactCents(m_sumA), "ΣA");
        } else if (StartsWith(l, "XΑμοιβή={")) {
            // κ, μ, K, 100, 178.3, τκ, 0.33, 1.06, A, τκ, fee
            ASSERT_EQ(v.size(), 11u);
            const long double q = 100.0L * Value(v[2]) / (178.3L * Value(v[5]));
            const long double fee = (Value(v[0]) + Value(v[1]) / std::cbrt(q)) * 1.06L * Value(v[8]) * Value(v[9]);
            const std::int64_t byHand = FormulaCents(fee);
            if (byHand >= 0) expect(ExactCents(v[10]), byHand, "fee formula");
            m_amount = ExactCents(v[10]);
        } else if (Has(l, "προσαύξηση") || Has(l, "Προσαύξηση")) {
            ASSERT_GE(v.size(), 3u);
            const Dec factor = v[v.size() - 3], old = v[v.size() - 2], fee = v[v.size() - 1];
            expect(ExactCents(old), m_amount, "surcharge takes the amount above");
            expect(ExactCents(fee), Cents(Mul(factor, old)), "surcharge");
            m_amount = ExactCents(fee);
        } else if (Has(l, " =&")) {  // kind, stage, applications
            const std::vector<Dec> w = Numbers(l, l.find("Αμοιβή="));
            ASSERT_EQ(w.size(), 3u);
            expect(ExactCents(w[1]), m_amount, "factor takes the amount above");
            expect(ExactCents(w[2]), Cents(Mul(w[0], w[1])), "factor");
            m_amount = ExactCents(w[2]);
        } else if (StartsWith(l, "*Αρχιτεκτονικά+Παθητική Πυροπροστασία :")) {
            ASSERT_GE(v.size(), 1u);
            Dec sum;
            for (std::size_t i = 0; i + 1 < v.size(); ++i) sum = Add(sum, v[i]);
            expect(ExactCents(v.back()), ExactCents(sum), "architectural + passive fire");
            m_energyD = ExactCents(v.back());
            m_list = {};
        } else if (StartsWith(l, "*Σύνολο Μηχανολογικά :") || StartsWith(l, "*  ") || StartsWith(l, "* +") ||
                   StartsWith(l, "* =")) {
            // The installation fees, on one line or on three.
            const bool last = Has(l, "=");
            for (std::size_t i = 0; i + (last ? 1 : 0) < v.size(); ++i) m_list = Add(m_list, v[i]);
            if (last) {
                expect(ExactCents(v.back()), ExactCents(m_list), "installation fees");
                m_energyE = ExactCents(v.back());
            }
        } else if (StartsWith(l, "*Σύνολο Μελετών Αρχιτεκτονικά")) {
            ASSERT_EQ(v.size(), 1u);
            expect(ExactCents(v[0]), m_energyD + m_energyE, "energy base");
            m_energyBase = ExactCents(v[0]);
        } else if (StartsWith(l, "*Αμοιβή μελέτης  = ")) {
            ASSERT_EQ(v.size(), 3u);
            expect(ExactCents(v[0]), m_energyBase, "energy base carried");
            expect(ExactCents(v[2]), Cents(Mul(v[0], {v[1].m, 2})), "energy fee");
            m_amount = ExactCents(v[2]);
        } else if (StartsWith(l, "+Αμοιβή μελέτης ")) {
            ASSERT_GE(v.size(), 1u);
            expect(ExactCents(v.back()), m_amount, "fee line is the last amount");
            m_labelled.push_back(ExactCents(v.back()));
        } else if (StartsWith(l, "+ ") && Has(l, " €") && !Has(l, "ΣΑΥ-ΦΑΥ") && !Has(l, "Τευχών")) {
            ASSERT_GE(v.size(), 1u);
            m_totalLines.push_back(ExactCents(v.back()));
        } else if (StartsWith(l, "+Συνολική αμοιβή μελέτης")) {
            ASSERT_EQ(v.size(), 1u);
            std::int64_t sum = 0;
            for (const std::int64_t fee : m_totalLines) sum += fee;
            expect(ExactCents(v[0]), sum, "building total");
            // The totals list the studies' fees, the energy study in index order.
            std::vector<std::int64_t> a = m_labelled, b = m_totalLines;
            std::sort(a.begin(), a.end());
            std::sort(b.begin(), b.end());
            ++checks;
            EXPECT_EQ(a, b) << "the totals list the fee lines above";
            m_total = ExactCents(v[0]);
            m_labelled.clear();
            m_totalLines.clear();
        } else if (StartsWith(l, "Xβ=")) {
            // 0.40, 8.00, S, 175, 0.33, β
            ASSERT_EQ(v.size(), 6u);
            expect(ExactCents(v[2]), m_total, "ΣAi");
            const long double c = std::cbrt(Value(v[2]) / 175.0L);
            const std::int64_t byHand = c > 0.001L ? FormulaCents(8.0L / c + 0.4L) : 0;
            if (byHand >= 0) expect(ExactCents(v[5]), byHand, "β");
        } else if (StartsWith(l, "*Αμοιβή A=ΣAi")) {
            // S, β, 100, τκ, fee
            ASSERT_EQ(v.size(), 5u);
            expect(ExactCents(v[0]), m_total, "ΣAi");
            expect(ExactCents(v[4]), Cents(Mul(Mul(Mul(v[0], v[1]), {1, 2}), v[3])), "ΣΑΥ-ΦΑΥ");
        } else if (StartsWith(l, "*Αμοιβή A=8.0%x")) {
            ASSERT_EQ(v.size(), 3u);
            expect(ExactCents(v[1]), m_total, "ΣAi");
            expect(ExactCents(v[2]), Cents(Mul(v[1], {8, 2})), "tender documents");
            m_tender = ExactCents(v[2]);
        } else if (StartsWith(l, "*Σύμφωνα με ")) {
            // p × ΤΑο of a special study, printed with 4 decimals
            const std::vector<Dec> w = Numbers(l, l.find("ΤΑο="));
            ASSERT_EQ(w.size(), 5u);
            const Dec product = Mul(w[0], w[1]);
            ++checks;
            EXPECT_EQ(static_cast<std::int64_t>(w[2].m * Pow10(product.scale - w[2].scale)),
                      static_cast<std::int64_t>(product.m))
                << "p × ΤΑο";
        } else if (Has(l, "%)x")) {
            const std::vector<Dec> w = Numbers(l, l.find('('));
            ASSERT_EQ(w.size(), 3u);
            expect(ExactCents(w[1]), m_tender, "tender fee carried");
            expect(ExactCents(w[2]), Cents(Mul(w[0], Mul(w[1], {1, 2}))), "tender part");
        }
    }

    const std::string* m_line = nullptr;
    Dec m_sumE, m_sumK, m_sumA, m_list;
    std::int64_t m_amount = 0, m_energyD = 0, m_energyE = 0, m_energyBase = 0, m_total = 0, m_tender = 0;
    std::vector<std::int64_t> m_labelled, m_totalLines;
};

using CheckableFigures = ReportFixture;

}  // namespace

// The figures a checker reported, each computed by hand (Python's decimal module at
// 30 digits from the printed inputs, halves away from zero):
//   house 150 m², structural III, τκ 1.399: K = 9.75 × 1 × 150 = 1 462.50, A = 1 462.50 × 0.35
//     = 511.875 → 511.88, fee 7 038.94; with the antiseismic 80 %: 1.8 × 7 038.94 = 12 670.09;
//   house 853 m², heating II, τκ 1.218: K = 8 316.75, A = 8 316.75 × 0.06 = 499.005 → 499.01,
//     fee 4 970.04;
//   house 100 m², Προμελέτη, antiseismic, τκ 1.435: architectural 13 342.64 × 0.35 = 4 669.92,
//     structural 9 569.27 × 0.35 = 3 349.24, heating 1 615.50 × 0.35 = 565.43, total 8 584.59.
TEST_F(CheckableFigures, FiguresACheckerComputedByHand) {
    struct Case {
        const char* what;
        int area;
        int study;
        int category;
        bool antiseismic;
        int stage;
        float tk;
        std::vector<std::string> lines;  // each must appear in the report
        double fee;
    };
    const Case cases[] = {
        {"house 150 m², structural, τκ 1.399",
         150,
         kStructural,
         3,
         false,
         0,
         1.399f,
         {"*ΤΑο=9.7500€, ΣΒν=1.00, Σστ=0.350, E= 150.000m², E·(ΤΑο)·ΣΒν=  1 462.50€, E·(ΤΑο)·ΣΒν·Σστ=    511.88€",
          "XΑμοιβή={ 3.00+37.00/@[  511.88x100/(178.3x1.399)]^0.33}x 1.06x    511.88x1.399=  7 038.94 €"},
         7038.94},
        {"the same with antiseismic design",
         150,
         kStructural,
         3,
         true,
         0,
         1.399f,
         {"*Προσαύξηση 80% λόγω αντισεισμικού Άρθ.ΟΙΚ.2.2.1, Αμοιβή μελέτης = 1.80x   7038.94= 12 670.09€"},
         12670.09},
        {"house 853 m², heating, τκ 1.218",
         853,
         kHeating,
         2,
         false,
         0,
         1.218f,
         {"*ΤΑο=9.7500€, ΣΒν=1.00, ΣΗΜ=0.060, E= 853.000m², E·(ΤΑο)·ΣΒν=  8 316.75€, E·(ΤΑο)·ΣΒν·ΣΗΜ=    499.01€",
          "XΑμοιβή={ 2.00+35.00/@[  499.01x100/(178.3x1.218)]^0.33}x 1.06x    499.01x1.218=  4 970.04 €"},
         4970.04},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        project.Clear();
        const int b = AddBuilding({{kHouse, std::to_string(c.area).c_str()}}, {c.study});
        project.SetStudy(b, c.study, true, c.category);
        Building(b).Antiseismic = c.antiseismic;
        Building(b).StageIndex = c.stage;
        project.Tk = c.tk;
        const std::vector<std::string> lines = Compose();
        for (const std::string& line : c.lines) EXPECT_TRUE(Contains(lines, line)) << line;
        EXPECT_EQ(Building(b).Studies[c.study].Fee, c.fee);
    }
}

// Regression: ΣΗΜ 12.75 % was printed "ΣΗΜ=0.128", and 5 733.00 × 0.128 = 733.82 is
// not the 730.96 printed beside it. A ΣΗΜ of whole hundredths keeps its three decimals;
// a ΣΗΜ other than the regulation's is marked as changed.
TEST_F(CheckableFigures, AShareIsPrintedWithEveryDecimalItHas) {
    for (const auto& [shm, line] : std::vector<std::pair<float, std::string>>{
             {12.75f,
              "*ΤΑο=9.7500€, ΣΒν=1.00, ΣΗΜ=0.1275*, E= 588.000m², E·(ΤΑο)·ΣΒν=  5 733.00€, E·(ΤΑο)·ΣΒν·ΣΗΜ=    "
              "730.96€"},
             {6.0f,
              "*ΤΑο=9.7500€, ΣΒν=1.00, ΣΗΜ=0.060, E= 588.000m², E·(ΤΑο)·ΣΒν=  5 733.00€, E·(ΤΑο)·ΣΒν·ΣΗΜ=    "
              "343.98€"}}) {
        SCOPED_TRACE(line);
        project.Clear();
        const int b = AddBuilding({{kHouse, "588"}}, {kHeating});
        Building(b).Uses[kHouse].Use.SHM[fees::StudyCatalogue()[kHeating].InstallationIndex - 1] = shm;
        const std::vector<std::string> lines = Compose();
        EXPECT_TRUE(Contains(lines, line));
        ReportChecker checker;
        checker.check(lines);
    }
}

TEST_F(CheckableFigures, APreliminaryStudyWhoseLinesAddUpToItsTotal) {
    const int b = AddBuilding({{kHouse, "100"}}, {kArchitectural, kStructural, kHeating});
    Building(b).StageIndex = 1;  // Προμελέτη, 0.35
    Building(b).Antiseismic = true;
    const std::vector<std::string> lines = Compose();
    for (const std::string& line : std::vector<std::string>{
             "*Στάδιο μελέτης    :            Προμελέτη            Αμοιβή=0.3500x 13 342.64 =&  4 669.92 €",
             "*Στάδιο μελέτης    :            Προμελέτη            Αμοιβή=0.3500x  9 569.27 =&  3 349.24 €",
             "*Στάδιο μελέτης    :            Προμελέτη            Αμοιβή=0.3500x  1 615.50 =&    565.43 €",
             "+Συνολική αμοιβή μελέτης " + Blanks(19) + "   8 584.59 €",
         }) {
        EXPECT_TRUE(Contains(lines, line)) << line;
    }
    EXPECT_EQ(Building(b).StudiesTotal, 8584.59);
    ReportChecker checker;
    checker.check(lines);
    EXPECT_GT(checker.checks, 10);
}

// Random buildings of every kind, stage and option, with areas as typed, checked
// from their printed figures; `coefficients` may set the buildings' use values and
// the κμ table first. Returns the number of buildings.
template <typename Coefficients>
int CheckRandomProjects(ReportFixture& f, ReportChecker& checker, unsigned seed, int projects,
                        Coefficients coefficients) {
    std::mt19937 random(seed);
    const auto pick = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
    int buildings = 0;
    for (int p = 0; p < projects; ++p) {
        f.project.Clear();
        const int count = pick(1, 10);
        for (int i = 0; i < count; ++i) {
            const int b = f.project.AddBuilding();
            const int uses = pick(1, 4);
            for (int u = 0; u < uses; ++u) {
                std::ostringstream area;
                area << pick(1, 20000);
                if (pick(0, 1)) area << '.' << pick(0, 99);
                f.project.SetUse(b, pick(0, fees::kUseCount - 1), true, area.str());
            }
            for (int s = 0; s < fees::kStudyCount; ++s) {
                if (pick(0, 2) == 0) f.project.SetStudy(b, s, true, 0);
            }
            f.project.ResetCategories(b);
            for (int s = 0; s < fees::kStudyCount; ++s) {
                if (f.Building(b).Studies[s].Selected && pick(0, 3) == 0) f.project.SetStudy(b, s, true, pick(1, 5));
            }
            const int applications[] = {1, 1, 1, 2, 3, 4, 7, 1499, 1503, 3001};
            f.project.SetBuildingOptions(
                b, {pick(0, fees::kKindCount - 1), pick(0, fees::kStageCount - 1), applications[pick(0, 9)],
                    pick(0, 1) == 1, pick(0, 1) == 1, pick(0, 1) == 1, pick(0, 1) == 1});
            coefficients(f.Building(b), pick);
        }
        f.project.Tk = fees::TkTable()[static_cast<std::size_t>(pick(0, fees::kTkCount - 1))].Value;
        buildings += count;
        checker.check(f.Compose());
        if (testing::Test::HasFailure()) break;
    }
    return buildings;
}

TEST_F(CheckableFigures, EveryPrintedFigureOfRandomBuildingsFollowsFromThePrintedOnes) {
    ReportChecker checker;
    const int buildings = CheckRandomProjects(*this, checker, 20170720, 500, [](fees::BuildingRecord&, auto&) {});
    EXPECT_GE(buildings, 2500);
    EXPECT_GT(checker.checks, 100000);
}

// The parameter dialogs show two decimals and take what is typed: ΣΗΜ 12.75 % is a
// share of 0.1275, Σστ and ΣΑ of two decimals, ΣΒν, ΤΑο, κ and μ with more decimals
// than their lines show by default. Every such factor is printed as it enters the
// product.
TEST_F(CheckableFigures, EveryPrintedFigureFollowsWithTheCoefficientsTheDialogsAccept) {
    // A value from `from` to from + range with `places` decimals, as a typed text
    // becomes the float nearest to it.
    const auto decimals = [](auto& pick, int from, int range, int places) {
        int scale = 1;
        for (int i = 0; i < places; ++i) scale *= 10;
        return static_cast<float>(static_cast<double>(from * scale + pick(0, range * scale)) / scale);
    };
    std::mt19937 random(2519);
    for (fees::KmPair& pair : tables.KmTable()) {
        const auto pick = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
        pair.Kappa = decimals(pick, 1, 3, pick(2, 3));
        pair.Mu = decimals(pick, 20, 40, pick(2, 3));
    }
    ReportChecker checker;
    const int buildings =
        CheckRandomProjects(*this, checker, 1275, 300, [&](fees::BuildingRecord& building, auto& pick) {
            for (fees::UseEntry& use : building.Uses) {
                use.Use.SA = decimals(pick, 0, 1, 2);
                use.Use.Sst = decimals(pick, 0, 1, 2);
                use.Use.SBn = decimals(pick, 0, 2, pick(2, 3));
                use.Use.TAo = decimals(pick, 5, 20, pick(2, 4));
                for (float& shm : use.Use.SHM) shm = decimals(pick, 0, 30, 2);
            }
        });
    EXPECT_GE(buildings, 1500);
    EXPECT_GT(checker.checks, 50000);
}

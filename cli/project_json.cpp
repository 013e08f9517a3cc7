/*
 * Converts a fee project to and from the JSON form for scripts. ProjectToJson walks the building
 * records and writes only what is selected. ProjectFromJson works in two passes: PlanReader checks
 * the whole document into a ProjectPlan and stops at the first fault. Only a plan read in full is
 * applied to the project, so a bad document leaves the project unchanged.
 */
#include "cli/project_json.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <vector>

#include "common/cp1253.h"
#include "fees/input_rules.h"
#include "fees/project0.h"

namespace cli {
namespace {

using common::JsonValue;

// Upper bound on the buildings array, checked in PlanReader::read together with a lower bound of
// one.
constexpr int kMaxBuildings = 10;
// Number of name slots; ProjectFromJson sets all of them, leaving empty those the JSON does not
// give.
constexpr int kNameCount = 9;

// A float as the shortest decimal that reads back to it ("100.1", not 100.09999847...).
JsonValue FloatJson(float value) {
    // Infinite or NaN values become a default-built JsonValue instead of a number.
    if (!std::isfinite(value)) return JsonValue();
    char buf[32];
    // Goes through text because a plain cast would widen the float exactly: 100.1f prints as
    // "100.1", which reads back as the double 100.1 instead of 100.09999847...
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    double widened = 0;
    std::from_chars(buf, end, widened);
    return JsonValue(widened);
}

// One entry of uses; the area stays a double until it is range-checked, then becomes a float when
// applied.
struct UsePlan {
    int use;
    double area;
};

struct StudyPlan {
    int study;
    // Absent when the JSON gives no category, so the category left by ResetCategories stays.
    std::optional<int> category;
};

// One entry of use_studies: the studies that cover a use, in the order given, without duplicates.
struct CoveragePlan {
    int use;
    std::vector<int> studies;
};

struct BuildingPlan {
    // The options a building keeps for every key its JSON leaves out.
    fees::BuildingOptions options{0, 0, 1, true, false, false, false};
    std::vector<UsePlan> uses;
    std::vector<StudyPlan> studies;
    std::vector<CoveragePlan> coverage;
};

struct ProjectPlan {
    // Defaults to the value of the latest entry of the TK table when the JSON has no tk.
    float tk = fees::TkTable()[fees::kLatestTkEntry].Value;
    std::array<std::string, kNameCount> names;  // cp1253
    std::vector<BuildingPlan> buildings;
};

// Reads a JSON document into a plan, recording the first fault in Greek.
class PlanReader {
public:
    // Checks in document order: the object itself, unknown top-level keys, tk, names, then each
    // building; the first fault sets the error and ends the read.
    bool read(const JsonValue& json, ProjectPlan& plan) {
        if (!json.isObject()) return fail("το JSON πρέπει να είναι αντικείμενο {...}");
        if (!knownKeys(json, "", {"tk", "names", "buildings"})) return false;
        if (const JsonValue* tk = json.find("tk")) {
            double v;
            if (!number(*tk, "tk", v)) return false;
            // The float check refuses values a double holds but a float does not: 1e300 passes v >
            // 0 but turns infinite as a float.
            if (!(v > 0) || !std::isfinite(static_cast<float>(v))) return fail("το tk πρέπει να είναι θετικός αριθμός");
            plan.tk = static_cast<float>(v);
        }
        if (const JsonValue* names = json.find("names")) {
            if (!names->isArray()) return fail("το names πρέπει να είναι πίνακας κειμένων");
            // Up to nine names; slots past the last one given stay empty.
            if (names->asArray().size() > kNameCount) return fail("το names έχει το πολύ 9 κείμενα");
            for (std::size_t i = 0; i < names->asArray().size(); ++i)
                if (!text(names->asArray()[i], "names[" + std::to_string(i) + "]", plan.names[i])) return false;
        }
        const JsonValue* buildings = json.find("buildings");
        if (!buildings || !buildings->isArray()) return fail("λείπει ο πίνακας buildings");
        const std::size_t count = buildings->asArray().size();
        // An empty array is refused, and so is one with more than kMaxBuildings entries.
        if (count < 1 || count > kMaxBuildings)
            return fail("τα κτίρια πρέπει να είναι από 1 έως 10 (δόθηκαν " + std::to_string(count) + ")");
        for (std::size_t i = 0; i < count; ++i) {
            plan.buildings.emplace_back();
            if (!building(buildings->asArray()[i], "buildings[" + std::to_string(i) + "]", plan.buildings.back()))
                return false;
        }
        return true;
    }

    const std::string& error() const { return m_error; }

private:
    // Keeps the message and returns false so a caller can write return fail(...); every caller
    // returns at once, so the message is always the first fault.
    bool fail(const std::string& text) {
        m_error = text;
        return false;
    }

    // Refuses the first member whose key is not listed, naming the key and, when given, where it
    // was found.
    bool knownKeys(const JsonValue& object, const std::string& where, std::initializer_list<const char*> keys) {
        for (const JsonValue::Member& m : object.asObject()) {
            bool known = false;
            for (const char* k : keys) known = known || m.first == k;
            if (!known) return fail("άγνωστο πεδίο «" + m.first + "»" + (where.empty() ? "" : " στο " + where));
        }
        return true;
    }

    bool number(const JsonValue& v, const std::string& where, double& out) {
        if (!v.isNumber()) return fail("το " + where + " πρέπει να είναι αριθμός");
        out = v.asNumber();
        return true;
    }

    bool integer(const JsonValue& v, const std::string& where, int low, int high, int& out) {
        double d;
        if (!number(v, where, d)) return false;
        // Integral doubles pass: 3.0 becomes 3, while 2.5 is refused. The range is checked before
        // the cast, so the cast never overflows int.
        if (d != std::floor(d)) return fail("το " + where + " πρέπει να είναι ακέραιος");
        if (d < low || d > high)
            return fail("το " + where + " είναι εκτός ορίων (" + std::to_string(low) + ".." + std::to_string(high) +
                        ")");
        out = static_cast<int>(d);
        return true;
    }

    bool flag(const JsonValue& v, const std::string& where, bool& out) {
        if (!v.isBool()) return fail("το " + where + " πρέπει να είναι true ή false");
        out = v.asBool();
        return true;
    }

    bool text(const JsonValue& v, const std::string& where, std::string& out) {
        if (!v.isString()) return fail("το " + where + " πρέπει να είναι κείμενο");
        // The text is converted to the Greek code page and back; any difference means a character
        // with no code-page form, and the text is refused.
        out = common::Utf8ToCp1253(v.asString());
        if (common::Cp1253ToUtf8(out) != v.asString())
            return fail("το " + where + " έχει χαρακτήρες που δεν γράφονται στην ελληνική κωδικοσελίδα");
        // The limit counts code-page bytes, one per character, so a 100-letter Greek text passes
        // even though its UTF-8 form is longer.
        if (out.size() > 100) return fail("το " + where + " ξεπερνά τους 100 χαρακτήρες");
        return true;
    }

    // For required keys: fails, naming the key and where it was missing.
    bool member(const JsonValue& object, const char* key, const std::string& where, const JsonValue*& out) {
        out = object.find(key);
        if (!out) return fail("λείπει το πεδίο «" + std::string(key) + "» στο " + where);
        return true;
    }

    bool array(const JsonValue& v, const std::string& where) {
        // Written with || so that a non-array returns fail's false.
        return v.isArray() || fail("το " + where + " πρέπει να είναι πίνακας");
    }

    // Every key is optional except inside the entries of uses, studies and use_studies; options
    // left out keep the BuildingPlan defaults.
    bool building(const JsonValue& json, const std::string& where, BuildingPlan& plan) {
        if (!json.isObject()) return fail("το " + where + " πρέπει να είναι αντικείμενο");
        if (!knownKeys(json, where,
                       {"kind", "stage", "applications", "antiseismic", "tall_storeys", "safety_plan", "tender_docs",
                        "uses", "studies", "use_studies"}))
            return false;
        fees::BuildingOptions& o = plan.options;
        const JsonValue* v;
        // Each assignment to v is tested for presence first, so a missing key skips its check.
        if ((v = json.find("kind")) && !integer(*v, where + ".kind", 0, fees::kKindCount - 1, o.Kind)) return false;
        if ((v = json.find("stage")) && !integer(*v, where + ".stage", 0, fees::kStageCount - 1, o.Stage)) return false;
        if ((v = json.find("applications")) &&
            !integer(*v, where + ".applications", 1, fees::kMaxApplications, o.Applications))
            return false;
        if ((v = json.find("antiseismic")) && !flag(*v, where + ".antiseismic", o.Antiseismic)) return false;
        if ((v = json.find("tall_storeys")) && !flag(*v, where + ".tall_storeys", o.TallStoreys)) return false;
        if ((v = json.find("safety_plan")) && !flag(*v, where + ".safety_plan", o.SafetyPlan)) return false;
        if ((v = json.find("tender_docs")) && !flag(*v, where + ".tender_docs", o.TenderDocs)) return false;

        // Per-building marks for duplicate use, study and use_studies indices; the same index may
        // appear again in another building.
        std::vector<bool> seenUse(fees::kUseCount), seenStudy(fees::kStudyCount), seenCoverage(fees::kUseCount);
        if (const JsonValue* uses = json.find("uses")) {
            if (!array(*uses, where + ".uses")) return false;
            for (std::size_t i = 0; i < uses->asArray().size(); ++i) {
                const std::string at = where + ".uses[" + std::to_string(i) + "]";
                const JsonValue& u = uses->asArray()[i];
                if (!u.isObject()) return fail("το " + at + " πρέπει να είναι αντικείμενο");
                if (!knownKeys(u, at, {"use", "area"})) return false;
                UsePlan p{};
                const JsonValue *use, *area;
                if (!member(u, "use", at, use) || !integer(*use, at + ".use", 0, fees::kUseCount - 1, p.use))
                    return false;
                if (!member(u, "area", at, area) || !number(*area, at + ".area", p.area)) return false;
                // fees::AreaProblem decides the range; any text from it means the area is refused.
                if (!fees::AreaProblem(p.area).empty())
                    return fail("το " + at + ".area είναι εκτός ορίων (0..1000000000)");
                if (seenUse[p.use]) return fail("η χρήση " + std::to_string(p.use) + " δίνεται δύο φορές στο " + where);
                seenUse[p.use] = true;
                plan.uses.push_back(p);
            }
        }
        if (const JsonValue* studies = json.find("studies")) {
            if (!array(*studies, where + ".studies")) return false;
            for (std::size_t i = 0; i < studies->asArray().size(); ++i) {
                const std::string at = where + ".studies[" + std::to_string(i) + "]";
                const JsonValue& s = studies->asArray()[i];
                if (!s.isObject()) return fail("το " + at + " πρέπει να είναι αντικείμενο");
                if (!knownKeys(s, at, {"study", "category"})) return false;
                StudyPlan p{};
                const JsonValue* study;
                if (!member(s, "study", at, study) ||
                    !integer(*study, at + ".study", 0, fees::kStudyCount - 1, p.study))
                    return false;
                // The category is optional and, when given, must lie in 1..kCategoryCount.
                if (const JsonValue* c = s.find("category")) {
                    int category;
                    if (!integer(*c, at + ".category", 1, fees::kCategoryCount, category)) return false;
                    p.category = category;
                }
                if (seenStudy[p.study])
                    return fail("η μελέτη " + std::to_string(p.study) + " δίνεται δύο φορές στο " + where);
                seenStudy[p.study] = true;
                plan.studies.push_back(p);
            }
        }
        if (const JsonValue* coverage = json.find("use_studies")) {
            if (!array(*coverage, where + ".use_studies")) return false;
            for (std::size_t i = 0; i < coverage->asArray().size(); ++i) {
                const std::string at = where + ".use_studies[" + std::to_string(i) + "]";
                const JsonValue& c = coverage->asArray()[i];
                if (!c.isObject()) return fail("το " + at + " πρέπει να είναι αντικείμενο");
                if (!knownKeys(c, at, {"use", "studies"})) return false;
                CoveragePlan p{};
                const JsonValue *use, *list;
                if (!member(c, "use", at, use) || !integer(*use, at + ".use", 0, fees::kUseCount - 1, p.use))
                    return false;
                if (!member(c, "studies", at, list) || !array(*list, at + ".studies")) return false;
                // A study listed twice within one use_studies entry is a fault of that entry.
                std::vector<bool> listed(fees::kStudyCount);
                for (std::size_t k = 0; k < list->asArray().size(); ++k) {
                    int study;
                    const std::string sat = at + ".studies[" + std::to_string(k) + "]";
                    if (!integer(list->asArray()[k], sat, 0, fees::kStudyCount - 1, study)) return false;
                    if (listed[study])
                        return fail("η μελέτη " + std::to_string(study) + " δίνεται δύο φορές στο " + at);
                    listed[study] = true;
                    p.studies.push_back(study);
                }
                // Duplicate uses are checked after the list, so a fault inside the list is
                // reported first.
                if (seenCoverage[p.use])
                    return fail("η χρήση " + std::to_string(p.use) + " δίνεται δύο φορές στο " + where +
                                ".use_studies");
                seenCoverage[p.use] = true;
                plan.coverage.push_back(std::move(p));
            }
        }
        return true;
    }

    std::string m_error;
};

}  // namespace

// Writes buildingRecordCount() records with every option. Unselected uses and studies are left
// out. Each selected use gets a use_studies entry, even one with an empty list, and each selected
// study carries its category.
JsonValue ProjectToJson(const fees::TkvrPROJECT0& project) {
    JsonValue root = JsonValue::makeObject();
    root.set("tk", FloatJson(project.Tk));
    JsonValue names = JsonValue::makeArray();
    for (const auto& t : project.NameTexts) names.push(common::Cp1253ToUtf8(t.text()));
    root.set("names", std::move(names));
    JsonValue buildings = JsonValue::makeArray();
    for (int b = 0; b < project.buildingRecordCount(); ++b) {
        const fees::BuildingRecord& r = *project.Buildings[b];
        JsonValue j = JsonValue::makeObject();
        j.set("kind", static_cast<int>(r.KindIndex));
        j.set("stage", static_cast<int>(r.StageIndex));
        j.set("applications", static_cast<int>(r.Applications));
        j.set("antiseismic", r.Antiseismic);
        j.set("tall_storeys", r.TallStoreys);
        j.set("safety_plan", r.SafetyPlan);
        j.set("tender_docs", r.TenderDocs);
        JsonValue uses = JsonValue::makeArray();
        JsonValue coverage = JsonValue::makeArray();
        for (int u = 0; u < fees::kUseCount; ++u) {
            if (!r.Uses[u].Selected) continue;
            // Areas go through FloatJson so they print as short decimals.
            uses.push(JsonValue(JsonValue::Object{{"use", u}, {"area", FloatJson(r.Uses[u].Area)}}));
            JsonValue list = JsonValue::makeArray();
            for (int s = 0; s < fees::kStudyCount; ++s)
                if (r.useStudy(u, s).Selected) list.push(s);
            coverage.push(JsonValue(JsonValue::Object{{"use", u}, {"studies", std::move(list)}}));
        }
        JsonValue studies = JsonValue::makeArray();
        for (int s = 0; s < fees::kStudyCount; ++s)
            if (r.Studies[s].Selected)
                studies.push(
                    JsonValue(JsonValue::Object{{"study", s}, {"category", static_cast<int>(r.Studies[s].Category)}}));
        j.set("uses", std::move(uses));
        j.set("studies", std::move(studies));
        j.set("use_studies", std::move(coverage));
        buildings.push(std::move(j));
    }
    root.set("buildings", std::move(buildings));
    return root;
}

// Returns false with the reader's error before anything changes; otherwise rebuilds the project
// from scratch.
bool ProjectFromJson(const JsonValue& json, fees::TkvrPROJECT0& project, std::string& error) {
    ProjectPlan plan;
    PlanReader reader;
    if (!reader.read(json, plan)) {
        error = reader.error();
        return false;
    }
    // Clears the project first, then calls AddBuilding once per entry, then sets BuildingCount to
    // the same number.
    project.Clear();
    for (std::size_t i = 0; i < plan.buildings.size(); ++i) project.AddBuilding();
    project.BuildingCount = static_cast<std::int32_t>(plan.buildings.size());
    project.Tk = plan.tk;
    for (int i = 0; i < kNameCount; ++i) project.NameTexts[i].set(plan.names[i]);
    // The title is a copy of the first name.
    project.Title = project.NameTexts[0];
    for (int b = 0; b < static_cast<int>(plan.buildings.size()); ++b) {
        const BuildingPlan& p = plan.buildings[b];
        project.SetBuildingOptions(b, p.options);
        for (const UsePlan& u : p.uses) project.SetUseArea(b, u.use, static_cast<float>(u.area));
        // Studies are first selected with category 0 and the categories are reset; only then are
        // the given categories set, so a category from the JSON is the last one written.
        for (const StudyPlan& s : p.studies) project.SetStudy(b, s.study, true, 0);
        project.ResetCategories(b);
        for (const StudyPlan& s : p.studies)
            if (s.category) project.SetStudy(b, s.study, true, *s.category);
        for (const CoveragePlan& c : p.coverage) {
            // Every study index is set on or off for the use, so studies not listed are deselected
            // for it; uses without a use_studies entry are not touched.
            for (int s = 0; s < fees::kStudyCount; ++s) {
                bool listed = false;
                for (int l : c.studies) listed = listed || l == s;
                project.SetUseStudy(b, c.use, listed, s);
            }
        }
    }
    return true;
}

}  // namespace cli

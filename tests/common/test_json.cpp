/*
 * Tests for the JSON code. ParseJson is a strict parser that fills a JsonValue or reports an error
 * with line, column and reason. WriteJson writes indented text and WriteJsonCompact writes one
 * line. JsonNumberText writes the shortest number text that reads back exactly, and
 * JsonValue::fixed writes a set number of decimal places. Parse and write are checked against each
 * other by round trips.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/json.h"

using common::JsonValue;

namespace {

// Fails the current test, showing the text and the error, when parsing fails, and returns whatever
// v holds either way.
JsonValue Parse(std::string_view text) {
    JsonValue v;
    std::string error;
    EXPECT_TRUE(common::ParseJson(text, v, error)) << text << ": " << error;
    return v;
}

}  // namespace

TEST(Json, ParsesValuesAndKeepsMemberOrder) {
    const JsonValue v = Parse(
        "\xEF\xBB\xBF { \"b\": [1, -2.5e1, 0.125, true, false, null], \"a\": \"\\u0391\\u03b2\\ud83d\\ude00\\n\", "
        "\"c\": {}, \"d\": [] } ");
    ASSERT_TRUE(v.isObject());
    ASSERT_EQ(v.asObject().size(), 4u);
    EXPECT_EQ(v.asObject()[0].first, "b");
    EXPECT_EQ(v.asObject()[1].first, "a");
    const JsonValue::Array& b = v.find("b")->asArray();
    EXPECT_EQ(b[0].asNumber(), 1.0);
    EXPECT_EQ(b[1].asNumber(), -25.0);
    EXPECT_EQ(b[2].asNumber(), 0.125);
    EXPECT_TRUE(b[3].asBool());
    EXPECT_TRUE(b[5].isNull());
    EXPECT_EQ(v.find("a")->asString(), "Αβ\xF0\x9F\x98\x80\n");
    EXPECT_EQ(v.find("missing"), nullptr);
    EXPECT_EQ(Parse("\"τκ\"").asString(), "τκ");
}

TEST(Json, RejectsWhatIsNotStrictJson) {
    // Each entry breaks one rule, for example trailing commas, unquoted keys, a leading zero, a
    // bare dot, a plus sign, an exponent out of range, a raw tab, an unknown escape, a lone
    // surrogate, text after the value, comments, a duplicate key or malformed UTF-8.
    const char* bad[] = {
        "",
        "{",
        "[1,]",
        "{\"a\":1,}",
        "{\"a\" 1}",
        "{a:1}",
        "01",
        "1.",
        ".5",
        "-",
        "1e",
        "+1",
        "NaN",
        "1e999",
        "tru",
        "\"abc",
        "\"a\tb\"",
        "\"\\x\"",
        "\"\\ud800\"",
        "\"\\udc00\"",
        "[1] 2",
        "// c\n1",
        "{\"a\":1,\"a\":2}",
        "\"\xC3\"",
        "\"\xC0\xAF\"",
        "\"\xED\xA0\x80\"",
        "\"\xFF\"",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        // v starts at 5, so the test can check that a failed parse leaves it unchanged.
        JsonValue v = 5;
        std::string error;
        EXPECT_FALSE(common::ParseJson(text, v, error));
        // Every error message contains "JSON".
        EXPECT_NE(error.find("JSON"), std::string::npos);
        EXPECT_EQ(v, JsonValue(5));  // untouched on failure
    }
}

TEST(Json, ErrorNamesLineColumnAndReason) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"{\n  \"ά\": tx\n}", "μη έγκυρο JSON (γραμμή 2, στήλη 8): άγνωστη λέξη"},
        {"{\"a\": [1, 2", "μη έγκυρο JSON (γραμμή 1, στήλη 12): απρόσμενο τέλος"},
        {"[\"abc", "μη έγκυρο JSON (γραμμή 1, στήλη 6): ανολοκλήρωτο κείμενο"},
        {"[1] x", "μη έγκυρο JSON (γραμμή 1, στήλη 5): περιττοί χαρακτήρες μετά το τέλος"},
    };
    for (const Case& c : cases) {
        JsonValue v;
        std::string error;
        EXPECT_FALSE(common::ParseJson(c.text, v, error));
        EXPECT_EQ(error, c.error);
    }
}

TEST(Json, DeepNestingFailsInsteadOfOverflowingTheStack) {
    const std::string deep(100000, '[');
    JsonValue v;
    std::string error;
    EXPECT_FALSE(common::ParseJson(deep, v, error));
    // 150 nested levels still parse, so the depth limit lies between 150 and 100000 levels.
    EXPECT_TRUE(common::ParseJson(std::string(150, '[') + std::string(150, ']'), v, error)) << error;
}

TEST(Json, NumbersAreWrittenShortestAndReadBackExactly) {
    struct Case {
        double value;
        const char* text;
    };
    // 100.1f widened to double shows its float error in full. 1e22 takes exponent form. Infinity
    // and NaN are written as null.
    const Case cases[] = {{100.0, "100"},
                          {1.435, "1.435"},
                          {0.1, "0.1"},
                          {-2.5, "-2.5"},
                          {1e22, "1e+22"},
                          {static_cast<double>(100.1f), "100.0999984741211"},
                          {0.0, "0"},
                          {std::numeric_limits<double>::infinity(), "null"},
                          {std::nan(""), "null"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(common::JsonNumberText(c.value), c.text);
        // Non-finite values are skipped here, because their text "null" does not parse as a
        // number.
        if (std::isfinite(c.value)) {
            EXPECT_EQ(Parse(c.text).asNumber(), c.value);
        }
    }
}

TEST(Json, AmountsAreWrittenWithTheirPlaces) {
    struct Case {
        double value;
        const char* text;
    };
    // Exactly two places are written with no exponent, even 1e20 in full, and NaN is still written
    // as null.
    for (const Case c : {Case{24497.3, "24497.30"},
                         {651.0, "651.00"},
                         {1832.95, "1832.95"},
                         {0.0, "0.00"},
                         {-0.5, "-0.50"},
                         {1e20, "100000000000000000000.00"},
                         {std::nan(""), "null"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(common::WriteJsonCompact(common::JsonValue::fixed(c.value, 2)), c.text);
    }
    common::JsonValue object = common::JsonValue::makeObject();
    object.set("fee", common::JsonValue::fixed(9569.27, 2));
    EXPECT_EQ(common::WriteJsonCompact(object), "{\"fee\":9569.27}");
    // The fixed text must also parse back to the same double.
    EXPECT_EQ(Parse("9569.27").asNumber(), 9569.27);
}

TEST(Json, WriterRoundTripsAndEscapes) {
    JsonValue v = JsonValue::makeObject();
    v.set("tk", 1.435);
    v.set("names", JsonValue::Array{"Α\"β\\", "\x01\n", ""});
    JsonValue b = JsonValue::makeObject();
    b.set("uses", JsonValue::Array{JsonValue(JsonValue::Object{{"use", 0}, {"area", 100.0}})});
    b.set("empty", JsonValue::makeArray());
    v.set("buildings", JsonValue::Array{b});
    // set on an existing key replaces its value in place, so "tk" stays first.
    v.set("tk", 1.5);  // replaces, keeps the place

    const std::string pretty = common::WriteJson(v);
    EXPECT_EQ(pretty,
              "{\n"
              "  \"tk\": 1.5,\n"
              "  \"names\": [\"Α\\\"β\\\\\", \"\\u0001\\n\", \"\"],\n"
              "  \"buildings\": [\n"
              "    {\n"
              "      \"uses\": [\n"
              "        {\n"
              "          \"use\": 0,\n"
              "          \"area\": 100\n"
              "        }\n"
              "      ],\n"
              "      \"empty\": []\n"
              "    }\n"
              "  ]\n"
              "}");
    // The pretty and compact texts must both parse back to a value equal to v.
    EXPECT_EQ(Parse(pretty), v);
    EXPECT_EQ(common::WriteJsonCompact(v).find('\n'), std::string::npos);
    EXPECT_EQ(Parse(common::WriteJsonCompact(v)), v);
}

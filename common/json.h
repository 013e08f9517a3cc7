#pragma once
// A small JSON value with a strict parser and a writer, for the command-line tool's
// scripting forms. Texts are UTF-8; numbers are doubles, written as the shortest
// text that reads back to the same double.
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace common {

class JsonValue {
public:
    enum class Type { Null, Bool, Number, String, Array, Object };
    using Array = std::vector<JsonValue>;
    using Member = std::pair<std::string, JsonValue>;
    using Object = std::vector<Member>;  // members in the order given

    JsonValue() = default;
    JsonValue(std::nullptr_t) {}
    JsonValue(bool v) : m_value(v) {}
    JsonValue(double v) : m_value(v) {}
    JsonValue(int v) : m_value(static_cast<double>(v)) {}
    JsonValue(std::string v) : m_value(std::move(v)) {}
    JsonValue(const char* v) : m_value(std::string(v)) {}
    JsonValue(Array v) : m_value(std::move(v)) {}
    JsonValue(Object v) : m_value(std::move(v)) {}

    // A number written with exactly `decimals` places ("24497.30"), as amounts of
    // money are shown; it reads back as a plain number.
    static JsonValue fixed(double v, int decimals) {
        JsonValue value(v);
        value.m_decimals = decimals;
        return value;
    }
    static JsonValue makeArray() { return JsonValue(Array{}); }
    static JsonValue makeObject() { return JsonValue(Object{}); }

    Type type() const { return static_cast<Type>(m_value.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isBool() const { return type() == Type::Bool; }
    bool isNumber() const { return type() == Type::Number; }
    bool isString() const { return type() == Type::String; }
    bool isArray() const { return type() == Type::Array; }
    bool isObject() const { return type() == Type::Object; }

    // These require the matching type (std::bad_variant_access otherwise).
    bool asBool() const { return std::get<bool>(m_value); }
    double asNumber() const { return std::get<double>(m_value); }
    // The places a number is written with; -1 for the shortest text.
    int decimals() const { return m_decimals; }
    const std::string& asString() const { return std::get<std::string>(m_value); }
    const Array& asArray() const { return std::get<Array>(m_value); }
    Array& asArray() { return std::get<Array>(m_value); }
    const Object& asObject() const { return std::get<Object>(m_value); }
    Object& asObject() { return std::get<Object>(m_value); }

    // An object's member; null when absent or when this is not an object.
    const JsonValue* find(std::string_view key) const;
    // Appends a member to an object (replacing one of the same key).
    JsonValue& set(std::string key, JsonValue value);
    // Appends an element to an array.
    JsonValue& push(JsonValue value);

    friend bool operator==(const JsonValue&, const JsonValue&) = default;

private:
    std::variant<std::monostate, bool, double, std::string, Array, Object> m_value;
    int m_decimals = -1;
};

// Strict JSON (RFC 8259): one value, optional surrounding blanks and a UTF-8 byte
// order mark; no comments, no trailing commas, no duplicate keys, valid UTF-8 only,
// at most 200 levels of nesting. On failure: false and a Greek error text naming
// the line and column.
bool ParseJson(std::string_view text, JsonValue& value, std::string& error);

// Indented two blanks per level, arrays of plain values on one line; ends without
// a newline. Numbers that are not finite are written as null.
std::string WriteJson(const JsonValue& value);
// On one line.
std::string WriteJsonCompact(const JsonValue& value);

// The shortest text that reads back to the same double ("100", "1.435", "1e+22");
// with decimals ≥ 0, the value with that many places ("24497.30").
std::string JsonNumberText(double value, int decimals = -1);

}  // namespace common

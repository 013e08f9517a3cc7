#pragma once
// The printf-like formatter of report lines, on cp1253 byte strings.
//
//   %[-][width][.precision]type   with type d, u, x, s, f, n, e, g, and %% for "%".
//   width or precision may be "*", taken from the next argument.
//
// %f and %n round to the shown decimals with halves away from zero, after the value
// has been brought to 18 significant digits (the way the report's numbers always
// were printed; C's printf rounds exact binary halves such as 2295.125 to even,
// which would be a cent off). %n groups thousands with a blank: "%10.2n" prints
// 13342.64 as " 13 342.64".
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace common {

class FormatArg {
public:
    FormatArg(int v) : m_value(static_cast<long long>(v)) {}
    FormatArg(long v) : m_value(static_cast<long long>(v)) {}
    FormatArg(long long v) : m_value(v) {}
    FormatArg(unsigned v) : m_value(static_cast<long long>(v)) {}
    FormatArg(unsigned long v) : m_value(static_cast<long long>(v)) {}
    FormatArg(float v) : m_value(static_cast<long double>(v)) {}
    FormatArg(double v) : m_value(static_cast<long double>(v)) {}
    FormatArg(long double v) : m_value(v) {}
    FormatArg(const char* v) : m_value(std::string(v)) {}
    FormatArg(std::string v) : m_value(std::move(v)) {}
    FormatArg(std::string_view v) : m_value(std::string(v)) {}
    FormatArg(char c) : m_value(std::string(1, c)) {}

    bool isInteger() const { return std::holds_alternative<long long>(m_value); }
    bool isNumber() const { return !std::holds_alternative<std::string>(m_value); }
    long long asInteger() const;
    long double asNumber() const;
    std::string asText() const;

private:
    std::variant<long long, long double, std::string> m_value;
};

// Missing arguments format as empty text or 0; an unknown type letter is copied as it stands.
std::string Format(std::string_view format, std::initializer_list<FormatArg> args);

// A number with the given decimals as %f would print it, and with blank-grouped thousands as %n.
std::string FormatFixed(long double value, int decimals);
std::string FormatNumber(long double value, int decimals);

}  // namespace common

#pragma once
// Forgiving number parsing and the small text operations of the report code.
// Texts are cp1253 byte strings; positions are 1-based. The program's number
// format is fixed: decimal separator ".", thousands separator a blank.
#include <string>
#include <string_view>

namespace common {

class MessageSink;

inline constexpr char kDecimalSeparator = '.';
inline constexpr char kThousandSeparator = ' ';
inline constexpr char kDateSeparator = '/';
inline constexpr const char* kShortDateFormat = "dd/MM/yyyy";

// x rounded to n (0..6) decimals, halves to the even neighbour; values whose
// scaled form would not fit a 32-bit integer come back unchanged.
long double RoundDecimals(int decimals, long double x);

void DeleteChars(std::string& text, char c);
void DeleteAll(std::string& text, std::string_view sub);
std::string WithoutAll(std::string_view text, std::string_view sub);
std::string ControlsToBlanks(std::string_view text);

void CleanIntegerText(std::string& text);
// decimal is the separator in force (the program always uses ".").
void CleanDecimalText(std::string& text, char decimal = kDecimalSeparator);

// sink may be null; then the warning is dropped.
int ParseIntegerWarn(int def, std::string_view text, MessageSink* sink);
int ParseInteger(int def, std::string_view text);
long double ParseDecimal(std::string_view text, long double def);

void InsertText(std::string_view sub, std::string& text, int position);
void DeleteText(std::string& text, int position, int count);
void OverwriteText(std::string_view sub, std::string& text, int position);
std::string ReplaceFirst(std::string_view text, std::string_view oldSub, std::string_view newSub);
std::string ReplaceFirstSix(std::string_view text, std::string_view oldSub, std::string_view newSub);

// Strict conversions as the program's own number parser accepts them: an optional
// minus, digits with at most one decimal separator, an optional exponent; nothing else.
bool TextToInteger(std::string_view text, int& value);
bool TextToDecimal(std::string_view text, char decimal, long double& value);

}  // namespace common

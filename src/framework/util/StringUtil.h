#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Number formats and small string operations. The formats write numbers as the current number culture does (1,234.5
/// by default, 1.234,5 in German) and round halves away from zero.
namespace Vazorodo::StringUtil {

/// How a language writes a number: the mark between groups of thousands, the decimal mark, and what follows a
/// percentage.
struct NumberCulture {
    std::string_view groupSeparator = ",";
    std::string_view decimalSeparator = ".";
    std::string_view percentSuffix = "%";
};
/// The culture of a language of the game; the default one for a language it does not know.
const NumberCulture& NumberCultureOf(std::string_view language);
/// The culture the formats below use. The text manager sets it to the player's language.
const NumberCulture& CurrentNumberCulture();
void SetNumberCulture(const NumberCulture& culture);

/// How every amount is shown: 12,346 below 100,000, then 123.4K, 1.234M, 1.5AA. Digits are cut, not rounded.
std::string Abbreviate(double number, int placesAfterDecimal = 3, bool trimTrailingZeros = true);
std::string AbbreviateStandardNotation(double number, int placesToShow, bool trimTrailingZeros);
/// The suffix for a number of that many digits.
std::optional<std::string> GetAbbreviation(int numberLength);

std::string FormatInt(int value, bool addSignPrefix = false);
/// Up to two decimals (always two with `showPrecision`), and 1.23e5 from 100,000 on.
std::string FormatFloat(float value, bool addSignPrefix = false, bool showPrecision = false);
std::string FormatDouble(double value, bool addSignPrefix = false, bool showPrecision = false);
std::string FormatPercent(int value, bool addSignPrefix = false);
std::string FormatPercent(float value, bool addSignPrefix = false, bool showPrecision = false);
std::string FormatPercent(double value, bool addSignPrefix = false);
/// A number already written by these formats, as a percentage: "25.00%", in German "25,00 %".
std::string AppendPercent(std::string number);
/// Between `minDecimals` and `maxDecimals` decimals: (1234.5, 0, 2, true) gives 1,234.5.
std::string FormatFixed(double value, int minDecimals, int maxDecimals, bool groupThousands = false);
/// Puts a dollar sign before a US price that lacks one.
std::string FormatPrice(std::string_view code, std::string_view price);

/// Drops the zeros that end a fraction, and the point if nothing is left of it.
std::string TrimTrailingZeroes(std::string text);
/// Hides the middle of a text. It counts characters, not bytes.
std::string Obfuscate(std::string_view sourceString, char obfuscationChar, int charsToExposeAtStart,
                      int charsToExposeAtEnd);
/// The separator is used only between two texts that are both not empty.
std::string AppendWithCustomSeparator(std::string text, std::string_view append, std::string_view customSeparator);
std::string AppendWithNewLines(std::string text, std::string_view append, int newlines = 1);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

} // namespace Vazorodo::StringUtil

namespace StringUtil = Vazorodo::StringUtil;

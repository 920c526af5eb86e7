/*
 * Writes numbers as text and does small string edits. The number formats turn a value into a
 * Decimal, round or cut its digits there, and then add grouping, sign and suffix. Their separators
 * come from currentCulture, one value shared by the whole program, so a change affects only text
 * written afterwards. Trimming looks for a point, so it has to happen before the culture's decimal
 * mark is put in.
 */
#include "framework/util/StringUtil.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Vazorodo::StringUtil {
namespace {

// The first magnitude with more than PLAIN_DIGITS whole digits; the two must change together.
constexpr double PLAIN_LIMIT = 100000;
constexpr int PLAIN_DIGITS = 5;
constexpr int ABBREVIATION_DIGITS = 7;
// 103 groups of three cover 309 digits, the length of the largest double.
constexpr int ABBREVIATION_COUNT = 103;

// German groups with points, marks the decimals with a comma and keeps the sign apart from its number.
constexpr NumberCulture DEFAULT_CULTURE;
constexpr NumberCulture GERMAN_CULTURE{".", ",", "\u00a0%"};
NumberCulture currentCulture = DEFAULT_CULTURE;

/// A magnitude as decimal digits, so that rounding follows the number as it is written: 1.005 becomes 1.01,
/// although the nearest double lies below the half.
class Decimal {
public:
    explicit Decimal(double value) : Decimal(value, 15) {}
    // Seven digits hide a float's binary tail. With 15, 0.1f would read 0.100000001490116.
    explicit Decimal(float value) : Decimal(value, 7) {}

    /// Digits before the point; 0 or less for a pure fraction.
    int wholeDigits() const { return m_wholeDigits; }
    // No digits at all also count as zero; RoundToDigits leaves that when it drops everything.
    bool isZero() const { return m_digits.find_first_not_of('0') == std::string::npos; }

    // Keeps `count` leading digits. At 0 the first digit alone decides: 0.006 to two decimals has
    // count 0 and becomes 0.01. A negative count gives zero.
    void RoundToDigits(int count) {
        if (count >= std::ssize(m_digits))
            return;
        const bool up = count >= 0 && m_digits[count] >= '5';
        m_digits.resize(std::max(count, 0));
        if (!up)
            return;
        // Nines carry and are dropped, since Digits pads with zeros: 1995 to three digits becomes
        // "2" with four whole digits. If only nines were kept, a new leading 1 adds a whole digit.
        m_digits.resize(m_digits.find_last_not_of('9') + 1);
        if (m_digits.empty()) {
            m_digits = "1";
            ++m_wholeDigits;
        } else {
            ++m_digits.back();
        }
    }

    /// The digits from `first` up to `last`, counted from the leading one and padded with zeros on both sides.
    std::string Digits(int first, int last) const {
        std::string text;
        for (int index = first; index < last; ++index)
            text += index >= 0 && index < std::ssize(m_digits) ? m_digits[index] : '0';
        return text;
    }

private:
    // The value must be finite, because "inf" lacks the layout that is cut up here; callers check
    // first. With precision 7, 1234.5 is written as 1.234500e+03: the digits skip the point at
    // index 1, the exponent starts at index 9, and 3 + 1 gives four whole digits.
    Decimal(double value, int precision) {
        char buffer[32];
        const auto written =
            std::to_chars(buffer, std::end(buffer), std::abs(value), std::chars_format::scientific, precision - 1);
        const std::string text(buffer, written.ptr);
        m_digits = text[0] + text.substr(2, precision - 1);
        m_wholeDigits = std::stoi(text.substr(precision + 2)) + 1;
    }

    std::string m_digits;
    int m_wholeDigits = 0;
};

std::string NotFinite(double value) {
    return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
}

std::string Sign(double value, bool addSignPrefix) {
    return value < 0 ? "-" : value > 0 && addSignPrefix ? "+" : "";
}

std::string Fixed(Decimal number, bool negative, int minDecimals, int maxDecimals, bool groupThousands) {
    number.RoundToDigits(number.wholeDigits() + maxDecimals);
    // Read after rounding, which can add a digit: 999.995 to two decimals becomes 1000.
    const int point = number.wholeDigits();
    std::string text = point > 0 ? number.Digits(0, point) : "0";
    // Going from right to left keeps the remaining positions valid: 1234567 gets its marks at 4
    // and then at 1.
    for (int at = point - 3; groupThousands && at > 0; at -= 3)
        text.insert(at, currentCulture.groupSeparator);

    std::string fraction = number.Digits(point, point + maxDecimals);
    while (std::ssize(fraction) > minDecimals && fraction.back() == '0')
        fraction.pop_back();
    if (!fraction.empty())
        text.append(currentCulture.decimalSeparator).append(fraction);
    // The sign is decided after rounding, so -0.001 to two decimals is 0 and not -0.
    return negative && !number.isZero() ? "-" + text : text;
}

template <typename Real>
std::string FormatReal(Real value, bool addSignPrefix, bool showPrecision) {
    // Only the plus is added here; NotFinite and Fixed write their own minus.
    const std::string plus = value > 0 && addSignPrefix ? "+" : "";
    if (!std::isfinite(value))
        return plus + NotFinite(value);
    Decimal number(value);
    if (std::abs(value) < PLAIN_LIMIT)
        return plus + Fixed(number, value < 0, showPrecision ? 2 : 0, 2, true);
    // The exponent follows a carry: 999,999 rounds to a single 1 with seven whole digits and gives
    // 1e6.
    number.RoundToDigits(3);
    std::string mantissa = TrimTrailingZeroes(number.Digits(0, 1) + "." + number.Digits(1, 3));
    if (mantissa.size() > 1)
        mantissa.replace(1, 1, currentCulture.decimalSeparator);
    return Sign(value, addSignPrefix) + mantissa + "e" + std::to_string(number.wholeDigits() - 1);
}

} // namespace

const NumberCulture& NumberCultureOf(std::string_view language) {
    return language == "German" ? GERMAN_CULTURE : DEFAULT_CULTURE;
}

const NumberCulture& CurrentNumberCulture() {
    return currentCulture;
}

void SetNumberCulture(const NumberCulture& culture) {
    // This copies views, so the texts behind them must outlive their use as the current culture.
    currentCulture = culture;
}

std::string Abbreviate(double number, int placesAfterDecimal, bool trimTrailingZeros) {
    // `placesToShow` also counts the digits before the point, so 3 places show four digits:
    // 1.234M, 12.34M, 123.4M.
    return AbbreviateStandardNotation(number, placesAfterDecimal + 1, trimTrailingZeros);
}

std::string AbbreviateStandardNotation(double number, int placesToShow, bool trimTrailingZeros) {
    if (!std::isfinite(number))
        return NotFinite(number);
    Decimal whole(number);
    // Rounding to seven digits before the cut keeps 1,999,999.99 from showing as 1.999M; it gives
    // 2M.
    whole.RoundToDigits(std::abs(number) < PLAIN_LIMIT ? whole.wholeDigits() : ABBREVIATION_DIGITS);
    // Taken after rounding: 99,999.6 becomes 100,000, leaves the plain form and shows as 100K.
    const int length = whole.wholeDigits();
    if (length <= PLAIN_DIGITS)
        return Fixed(whole, number < 0, 0, 0, true);

    // Lengths 6, 7 and 8 put 3, 1 and 2 digits before the point.
    const int point = (length - 1) % 3 + 1;
    std::string text = whole.Digits(0, point);
    if (placesToShow > point)
        text += "." + whole.Digits(point, std::min(placesToShow, length));
    if (trimTrailingZeros)
        text = TrimTrailingZeroes(text);
    if (const size_t mark = text.find('.'); mark != std::string::npos)
        text.replace(mark, 1, currentCulture.decimalSeparator);
    return Sign(number, false) + text + GetAbbreviation(length).value_or("");
}

std::optional<std::string> GetAbbreviation(int numberLength) {
    static constexpr const char* NAMED[] = {"", "K", "M", "B", "T"};
    // 4 to 6 digits give index 1, K. 16 digits give index 5, the first letter pair, AA; 94 give
    // index 31, BA.
    const int index = (numberLength - 1) / 3;
    if (index < 0 || index >= ABBREVIATION_COUNT)
        return std::nullopt;
    if (index < std::ssize(NAMED))
        return NAMED[index];
    const auto pair = index - std::ssize(NAMED);
    return std::string{static_cast<char>('A' + pair / 26), static_cast<char>('A' + pair % 26)};
}

std::string FormatInt(int value, bool addSignPrefix) {
    // Sign alone writes the minus, so Fixed is told that the number is not negative. A double
    // holds every int exactly.
    return Sign(value, addSignPrefix) + Fixed(Decimal(static_cast<double>(value)), false, 0, 0, true);
}

std::string FormatFloat(float value, bool addSignPrefix, bool showPrecision) {
    // The argument's type picks the precision of Decimal, so a float must not be widened before
    // this call.
    return FormatReal(value, addSignPrefix, showPrecision);
}

std::string FormatDouble(double value, bool addSignPrefix, bool showPrecision) {
    return FormatReal(value, addSignPrefix, showPrecision);
}

std::string FormatPercent(int value, bool addSignPrefix) {
    return AppendPercent(FormatInt(value, addSignPrefix));
}

std::string FormatPercent(float value, bool addSignPrefix, bool showPrecision) {
    return AppendPercent(FormatFloat(value, addSignPrefix, showPrecision));
}

std::string FormatPercent(double value, bool addSignPrefix) {
    return AppendPercent(FormatDouble(value, addSignPrefix));
}

std::string AppendPercent(std::string number) {
    return number.append(currentCulture.percentSuffix);
}

std::string FormatFixed(double value, int minDecimals, int maxDecimals, bool groupThousands) {
    return std::isfinite(value) ? Fixed(Decimal(value), value < 0, minDecimals, maxDecimals, groupThousands)
                                : NotFinite(value);
}

std::string FormatPrice(std::string_view code, std::string_view price) {
    return (code == "USD" && price.find('$') == std::string_view::npos ? "$" : "") + std::string(price);
}

std::string TrimTrailingZeroes(std::string text) {
    if (text.find('.') != std::string::npos) {
        // The point stops the search, so zeros before it stay: 100.0 becomes "100." and then
        // "100".
        text.resize(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    return text;
}

std::string Obfuscate(std::string_view sourceString, char obfuscationChar, int charsToExposeAtStart,
                      int charsToExposeAtEnd) {
    // In UTF-8, the bytes of the form 10xxxxxx continue a character; any other byte starts one.
    const auto startsCharacter = [](char byte) { return (byte & 0xC0) != 0x80; };
    const auto length = std::ranges::count_if(sourceString, startsCharacter);
    std::string text;
    int index = -1;
    for (const char byte : sourceString) {
        // Continuation bytes keep the index of their first byte, so a character is shown whole or
        // replaced by one mark. "secret" with 1 and 1 exposed gives s****t; counts that together
        // reach the length hide nothing.
        index += startsCharacter(byte);
        if (index < charsToExposeAtStart || index >= length - charsToExposeAtEnd)
            text += byte;
        else if (startsCharacter(byte))
            text += obfuscationChar;
    }
    return text;
}

std::string AppendWithCustomSeparator(std::string text, std::string_view append, std::string_view customSeparator) {
    if (!text.empty() && !append.empty())
        text += customSeparator;
    return text += append;
}

std::string AppendWithNewLines(std::string text, std::string_view append, int newlines) {
    return AppendWithCustomSeparator(std::move(text), append, std::string(std::max(newlines, 0), '\n'));
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so replacing "a" by "aa" ends. An empty `from`
    // would match everywhere and is skipped.
    for (std::size_t at = 0; !from.empty() && (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

} // namespace Vazorodo::StringUtil

/*
 * Checks the names that content is stored and addressed by, and derives hashes and times for it.
 * The checks list what is allowed and refuse the rest, so a new kind of character has to be added
 * here before a server may use it.
 */
#include "content/bundles/ContentNames.h"

#include "platform/Digest.h"

#include <chrono>
#include <utility>

namespace {

constexpr std::size_t HASH_DIGITS = 32;
/// Leaves room for a hash in a file name.
constexpr std::size_t MAX_NAME_LENGTH = 200;
constexpr std::string_view STAMP_SHAPE = "00000000T000000Z";

// True for an empty text, so callers test the length themselves.
bool ConsistsOf(std::string_view text, std::string_view alphabet) {
    return text.find_first_not_of(alphabet) == std::string_view::npos;
}

// Digits are flattened to 0, so one comparison settles the length and the places of T and Z:
// "20200131T235959Z" becomes "00000000T000000Z".
bool HasStampShape(std::string stamp) {
    for (char& letter : stamp)
        if (letter >= '0' && letter <= '9')
            letter = '0';
    return stamp == STAMP_SHAPE;
}

} // namespace

bool IsPlainName(std::string_view name) {
    return !name.empty() && name.size() <= MAX_NAME_LENGTH && !name.starts_with('.') && !name.ends_with('.') &&
           name.find("..") == std::string_view::npos &&
           ConsistsOf(name, "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-.");
}

std::optional<int> ParseContentVersion(std::string_view version) {
    using namespace std::chrono;

    // Without an underscore rfind gives npos, and npos + 1 is 0, so the whole version is taken as
    // the stamp.
    const std::string stamp(version.substr(version.rfind('_') + 1));
    if (!IsPlainName(version) || !HasStampShape(stamp))
        return std::nullopt;

    // The shape check has left digits at these offsets, so stoi can't throw.
    const auto field = [&](int start, int length) { return std::stoi(stamp.substr(start, length)); };
    const year_month_day date = year(field(0, 4)) / field(4, 2) / field(6, 2);
    const int hour = field(9, 2), minute = field(11, 2), second = field(13, 2);
    // The shape alone would let through dates such as 30 February, which ok() refuses.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;

    const auto time = (sys_days(date) + hours(hour) + minutes(minute) + seconds(second)).time_since_epoch().count();
    // "20200131T235959Z" gives 1580515199. With a 32-bit int, stamps past January 2038 give
    // nothing.
    return std::in_range<int>(time) ? std::optional<int>(time) : std::nullopt;
}

std::string ContentHash(std::string_view bytes) {
    return Sha256Hex(bytes).substr(0, HASH_DIGITS);
}

bool IsContentHash(std::string_view text) {
    return text.size() == HASH_DIGITS && ConsistsOf(text, "0123456789abcdef");
}

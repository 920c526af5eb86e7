/*
 * Builds, reads, edits and compares JSON values, all held in one variant. The strict readers check
 * the kind and end in `ThrowExpected` on a mismatch, while the `Or` readers test first and answer
 * the fallback. `Set` and `Add` turn a null value into a container, so a tree can be grown from an
 * empty `Json`.
 */
#include "engine/json/Json.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

#include <fmt/core.h>

namespace {

// Writes the shortest digits that identify the float and reads them back as a double. A plain
// widening of 0.1f would give about 0.10000000149 instead of 0.1.
double ShortestDouble(float value) {
    char digits[32];
    double widened = value;
    std::from_chars(digits, std::to_chars(digits, digits + sizeof digits, value).ptr, widened);
    return widened;
}

// NaN fails because it equals nothing, and the infinities, which equal their own floor, fail the
// range.
bool IsWholeWithin(double value, double min, double max) {
    return value == std::floor(value) && value >= min && value <= max;
}

} // namespace

Json::Json() = default;
Json::Json(double value) : m_value(value) {}
Json::Json(float value) : m_value(ShortestDouble(value)) {}
Json::Json(std::string value) : m_value(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// Taking the argument by value serves copies and moves alike. It also lets a value be replaced by
// one of its own members, since the argument is complete before the old tree is destroyed.
Json& Json::operator=(Json other) noexcept {
    m_value = std::move(other.m_value);
    return *this;
}

Json Json::MakeObject(std::initializer_list<Member> members) {
    Json json;
    json.m_value = Members(members);
    return json;
}

Json Json::MakeArray(Array items) {
    Json json;
    json.m_value = std::move(items);
    return json;
}

void Json::ThrowExpected(std::string_view kind) const {
    // Containers are just named, and other values are cut to 60 bytes, to keep the message short.
    const std::string found = isArray() ? "a list" : isObject() ? "an object" : Dump().substr(0, 60);
    throw JsonError(fmt::format("expected {}, found {}", kind, found));
}

bool Json::AsBool() const {
    if (!isBool())
        ThrowExpected("true or false");
    return std::get<bool>(m_value);
}

int Json::AsInt() const {
    // A double is accepted if it is whole: 3.0 gives 3, while 3.5 and 3e9 throw.
    if (!isNumber() || !IsWholeWithin(AsDouble(), INT_MIN, INT_MAX))
        ThrowExpected("a whole number of 32 bits");
    return static_cast<int>(AsDouble());
}

int64_t Json::AsInt64() const {
    if (isInteger())
        return std::get<int64_t>(m_value);
    // The bounds lie just inside the range of 64 bits, which ends near 9.223e18, so the cast below
    // cannot overflow.
    if (!isNumber() || !IsWholeWithin(AsDouble(), -9.2e18, 9.2e18))
        ThrowExpected("a whole number");
    return static_cast<int64_t>(AsDouble());
}

double Json::AsDouble() const {
    if (!isNumber())
        ThrowExpected("a number");
    return isInteger() ? static_cast<double>(std::get<int64_t>(m_value)) : std::get<double>(m_value);
}

const std::string& Json::AsString() const {
    if (!isString())
        ThrowExpected("a text");
    return std::get<std::string>(m_value);
}

const Json::Array& Json::items() const {
    if (!isArray())
        ThrowExpected("a list");
    return std::get<Array>(m_value);
}

Json::Array& Json::items() {
    // Casting the const away is allowed because this overload is only called on a value that is
    // not const.
    return const_cast<Array&>(std::as_const(*this).items());
}

const Json::Members& Json::members() const {
    if (!isObject())
        ThrowExpected("an object");
    return std::get<Members>(m_value);
}

Json::Members& Json::members() {
    return const_cast<Members&>(std::as_const(*this).members());
}

bool Json::BoolOr(bool fallback) const {
    return isBool() ? AsBool() : fallback;
}

int Json::IntOr(int fallback) const {
    return isNumber() && IsWholeWithin(AsDouble(), INT_MIN, INT_MAX) ? AsInt() : fallback;
}

double Json::DoubleOr(double fallback) const {
    return isNumber() ? AsDouble() : fallback;
}

std::string Json::StringOr(std::string_view fallback) const {
    return isString() ? AsString() : std::string(fallback);
}

const Json* Json::Find(std::string_view key) const {
    // With duplicate names the first member wins.
    if (isObject())
        for (const auto& [name, value] : members())
            if (name == key)
                return &value;
    return nullptr;
}

Json* Json::Find(std::string_view key) {
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

const Json& Json::operator[](std::string_view key) const {
    // One shared null stands in for every missing member, so the answer is a valid reference even
    // then.
    static const Json NOTHING;
    const Json* member = Find(key);
    return member ? *member : NOTHING;
}

Json& Json::Set(std::string_view key, Json value) {
    if (isNull())
        m_value = Members();
    if (Json* member = Find(key))
        return *member = std::move(value);
    // For a value that is neither null nor an object, `Find` gives null and `members()` throws
    // here. Adding a member may move the others, so references from earlier calls do not outlast
    // it.
    return members().emplace_back(key, std::move(value)).second;
}

void Json::Remove(std::string_view key) {
    if (isObject())
        std::erase_if(members(), [key](const Member& member) { return member.first == key; });
}

void Json::Add(Json item) {
    if (isNull())
        m_value = Array();
    items().push_back(std::move(item));
}

bool Json::operator==(const Json& other) const {
    // Only a mixed pair needs this, so that 1 equals 1.0; two integers are compared exactly below.
    if (isNumber() && other.isNumber() && isInteger() != other.isInteger())
        return AsDouble() == other.AsDouble();
    if (!isObject() || !other.isObject())
        return m_value == other.m_value;
    return members().size() == other.members().size() &&
           std::all_of(members().begin(), members().end(), [&](const Member& member) {
               const Json* counterpart = other.Find(member.first);
               return counterpart && *counterpart == member.second;
           });
}

#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

/// A text that is no JSON, or a value of the wrong shape. The message names the place.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value of any shape. An object keeps the order of its members and finds them by walking: it is for
/// documents, not for large tables.
class Json {
public:
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Members = std::vector<Member>;

    static constexpr int MAX_DEPTH = 96;

    Json();
    Json(std::nullptr_t) : Json() {}
    template <std::same_as<bool> T>
    Json(T value) : m_value(value) {}
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    Json(T value) : m_value(static_cast<int64_t>(value)) {}
    Json(double value);
    /// Keeps the short decimal form: 0.1f becomes 0.1.
    Json(float value);
    Json(std::string value);
    Json(std::string_view value) : Json(std::string(value)) {}
    Json(const char* value) : Json(std::string(value)) {}
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(Json) noexcept;
    ~Json();

    /// `Json::MakeObject({{"level", 3}, {"name", "Sawmill"}})`
    static Json MakeObject(std::initializer_list<Member> members = {});
    static Json MakeArray(Array items = {});

    /// Throws `JsonError` with the line and column. Comments are allowed.
    static Json Parse(std::string_view text);
    /// Compact, or indented by two blanks. Always parses again: infinities become the largest double, NaN becomes 0,
    /// and bytes that are no UTF-8 are replaced.
    std::string Dump(bool indented = false) const;

    bool isNull() const { return std::holds_alternative<std::monostate>(m_value); }
    bool isBool() const { return std::holds_alternative<bool>(m_value); }
    bool isInteger() const { return std::holds_alternative<int64_t>(m_value); }
    bool isNumber() const { return isInteger() || std::holds_alternative<double>(m_value); }
    bool isString() const { return std::holds_alternative<std::string>(m_value); }
    bool isArray() const { return std::holds_alternative<Array>(m_value); }
    bool isObject() const { return std::holds_alternative<Members>(m_value); }

    // Each throws `JsonError` for a value of another kind.
    bool AsBool() const;
    int AsInt() const;
    int64_t AsInt64() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const Array& items() const;
    Array& items();
    const Members& members() const;
    Members& members();

    // Each answers the fallback for a value of another kind.
    bool BoolOr(bool fallback) const;
    int IntOr(int fallback) const;
    double DoubleOr(double fallback) const;
    std::string StringOr(std::string_view fallback = {}) const;

    /// Null when this is no object or lacks the member.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    /// The member, or a null value; so `json["a"]["b"]` is always safe.
    const Json& operator[](std::string_view key) const;
    /// Sets or adds a member and answers it. A null value becomes an object first.
    Json& Set(std::string_view key, Json value);
    void Remove(std::string_view key);
    /// Appends an item. A null value becomes an array first.
    void Add(Json item);

    /// Numbers compare by value, and the order of members does not count.
    bool operator==(const Json& other) const;

private:
    [[noreturn]] void ThrowExpected(std::string_view kind) const;

    std::variant<std::monostate, bool, int64_t, double, std::string, Array, Members> m_value;
};

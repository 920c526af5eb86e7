/*
 * Parses through the event interface of nlohmann's library, which calls the `Builder` in document
 * order. `m_open` is the stack of unfinished containers, and its top receives the next value.
 * Failures leave `Parse` as a `JsonError`.
 */
#include <nlohmann/json.hpp>

#include "engine/json/Json.h"

namespace {

/// Builds a `Json` from the parser's events, without recursion.
class Builder {
public:
    Json root;

    bool null() { return Put(Json()); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(int64_t value) { return Put(value); }
    // Above the signed range the value becomes a double and may lose its lowest digits.
    bool number_unsigned(uint64_t value) { return value > INT64_MAX ? Put(static_cast<double>(value)) : Put(value); }
    bool number_float(double value, const std::string&) { return Put(value); }
    bool string(std::string& value) { return Put(std::move(value)); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_object(size_t) { return Open(Json::MakeObject()); }
    bool start_array(size_t) { return Open(Json::MakeArray()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(std::string& name) {
        // Adds the member with a null value, which `NextPlace` hands out for the value that
        // follows.
        m_open.back()->members().emplace_back(std::move(name), Json());
        return true;
    }

    bool parse_error(size_t, const std::string&, const std::exception& error) {
        const std::string_view message = error.what();
        throw JsonError(std::string(message.substr(message.find("] ") + 2, 300))); // without the library's error number
    }

private:
    Json& NextPlace() {
        if (m_open.empty())
            return root;
        Json& parent = *m_open.back();
        return parent.isArray() ? parent.items().emplace_back() : parent.members().back().second;
    }

    bool Put(Json value) {
        NextPlace() = std::move(value);
        return true;
    }

    bool Open(Json container) {
        if (m_open.size() >= Json::MAX_DEPTH)
            throw JsonError("the document is nested too deeply");
        // The pointers stay valid because only the innermost open container grows; the vectors
        // that hold the open ones are left alone until those are closed.
        m_open.push_back(&(NextPlace() = std::move(container)));
        return true;
    }

    bool Close() {
        m_open.pop_back();
        return true;
    }

    std::vector<Json*> m_open;
};

} // namespace

Json Json::Parse(std::string_view text) {
    Builder builder;
    // The last two flags demand that the whole text be used up and let comments be skipped.
    nlohmann::json::sax_parse(text.begin(), text.end(), &builder, nlohmann::json::input_format_t::json, true, true);
    return std::move(builder.root);
}

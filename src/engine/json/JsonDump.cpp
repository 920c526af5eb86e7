/*
 * Writes a `Json` tree as text by walking it recursively. `Print` chooses by kind, and `PrintEach`
 * serves lists and objects alike, because `Print` is overloaded for a single member. The output
 * and the current depth are kept in the `Printer`, so each `Dump` uses a fresh one.
 */
#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "engine/json/Json.h"

namespace {

/// The length of the well-formed UTF-8 sequence of two or more bytes at the start of `text`, or 0.
size_t SequenceLength(std::string_view text) {
    // `text` must hold at least one byte; `PrintString` calls this from inside its loop, where
    // that is so.
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const size_t length = byte(0) >= 0xf8 ? 0 : byte(0) >= 0xf0 ? 4 : byte(0) >= 0xe0 ? 3 : byte(0) >= 0xc0 ? 2 : 0;
    if (length == 0 || length > text.size())
        return 0;
    // Keeps the payload bits of the first byte, and each further byte adds six. For e2 82 ac the
    // code grows from 0x2 to 0x82 to 0x20ac.
    uint32_t code = byte(0) & (0x7f >> length);
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0) != 0x80)
            return 0;
        code = code << 6 | (byte(i) & 0x3f);
    }
    // A code below the smallest for its length is an overlong form and is refused: c0 80 decodes
    // to 0, which is less than 0x80.
    constexpr uint32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = code >= 0xd800 && code <= 0xdfff;
    return code >= SMALLEST[length] && code <= 0x10ffff && !surrogate ? length : 0;
}

class Printer {
public:
    explicit Printer(bool indented) : m_indented(indented) {}

    std::string text;

    void Print(const Json& json) {
        if (json.isObject())
            PrintEach(json.members(), '{', '}');
        else if (json.isArray())
            PrintEach(json.items(), '[', ']');
        else if (json.isString())
            PrintString(json.AsString());
        else if (json.isInteger())
            text += std::to_string(json.AsInt64());
        else if (json.isNumber())
            PrintDouble(json.AsDouble());
        else
            text += json.isNull() ? "null" : json.AsBool() ? "true" : "false";
    }

private:
    void Print(const Json::Member& member) {
        PrintString(member.first);
        text += m_indented ? ": " : ":";
        Print(member.second);
    }

    template <class Entry>
    void PrintEach(const std::vector<Entry>& entries, char open, char close) {
        text += open;
        ++m_depth;
        for (const Entry& entry : entries) {
            // The first entry is recognised by its address, so a comma goes before all the others.
            if (&entry != entries.data())
                text += ',';
            BreakLine();
            Print(entry);
        }
        // Lowered before the last break, so that the closing bracket lines up with the line that
        // opened it. An empty container gets no break and stays "{}" or "[]".
        --m_depth;
        if (!entries.empty())
            BreakLine();
        text += close;
    }

    void BreakLine() {
        if (m_indented)
            text.append("\n").append(m_depth * 2, ' ');
    }

    void PrintDouble(double value) {
        char buffer[32];
        // NaN is replaced first, as `std::clamp` would not bring it into range.
        const double finite = std::isnan(value) ? 0 : std::clamp(value, -DBL_MAX, DBL_MAX);
        const std::string_view digits(buffer, std::to_chars(buffer, buffer + sizeof buffer, finite).ptr);
        text += digits;
        // Marks a whole number as a double, so that it is not read back as an integer: 3 becomes
        // "3.0", while "1e+20" stays as it is.
        if (digits.find_first_of(".e") == std::string_view::npos)
            text += ".0";
    }

    void PrintString(std::string_view value) {
        text += '"';
        for (size_t i = 0; i < value.size(); ++i) {
            const auto c = static_cast<unsigned char>(value[i]);
            if (c == '"' || c == '\\') {
                text.append({'\\', value[i]});
            } else if (c < 0x20) {
                text += c == '\n' ? "\\n" : c == '\t' ? "\\t" : fmt::format("\\u{:04x}", c);
            } else if (c < 0x80) {
                text += value[i];
            } else if (const size_t length = SequenceLength(value.substr(i))) {
                text += value.substr(i, length);
                // The loop itself steps over the last byte of the sequence.
                i += length - 1;
            } else {
                // One replacement for each bad byte, after which the next byte is tried as a new
                // start.
                text += "\\ufffd";
            }
        }
        text += '"';
    }

    bool m_indented;
    size_t m_depth = 0;
};

} // namespace

std::string Json::Dump(bool indented) const {
    Printer printer(indented);
    printer.Print(*this);
    // `text` is a member, so without the move it would be copied.
    return std::move(printer.text);
}

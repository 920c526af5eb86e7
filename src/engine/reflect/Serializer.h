#pragma once

#include <cfloat>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/reflect/TypeInfo.h"

/// What a numeric member holds while no file has set it.
inline constexpr int UNDEFINED_INT = INT_MIN;
inline constexpr double UNDEFINED_DOUBLE = -DBL_MAX;

class ViewBinder;

/// The state of one reading. A "$type" counts only as the first member of its object, and anything after a comma in
/// it is ignored. Null is never assigned to a member. Nor is 0 or false, unless the member starts as true or undefined.
class JsonReader {
public:
    /// An unknown member is an error instead of being skipped.
    bool rejectUnknown = false;
    /// Every value is assigned as it stands, null and 0 too.
    bool assignBlanks = false;
    /// Resolves nodes, sprites and handlers while a template is bound.
    ViewBinder* binder = nullptr;

    void ReadRecord(const Json& json, const TypeInfo& type, void* object);
    /// A new object of the class that "$type" names; null without "$type".
    static std::unique_ptr<Object> CreateNamedClass(const Json& json);

    /// Runs `read`, and puts `step` in front of the place that an error names.
    template <class Step, class Read>
    static void At(const Step& step, const Read& read) {
        try {
            read();
        } catch (const JsonError& error) {
            RethrowAt(step, error);
        }
    }

private:
    [[noreturn]] static void RethrowAt(std::string_view key, const JsonError& error);
    [[noreturn]] static void RethrowAt(size_t index, const JsonError& error);
    void ReadField(const Json& json, const Field& field, void* value);
};

/// The state of one writing. Members that are 0, false, empty text or nothing are left out, unless reading would not
/// bring that value back; so is one that leads back to a record that is being written.
class JsonWriter {
public:
    /// Follows the class name in every "$type".
    std::string_view typeSuffix;

    Json WriteRecord(const TypeInfo& type, const void* object, bool nameClass = false);

private:
    std::vector<std::pair<const TypeInfo*, const void*>> m_open;
};

class Tracked;

/// Tells a copy what stands, in the copy, for an object that the original refers to.
class Remapper {
public:
    virtual ~Remapper() = default;
    virtual Tracked* Map(Tracked* original) const { return original; }

    void CopyRecord(const TypeInfo& type, const void* from, void* to) const;
};

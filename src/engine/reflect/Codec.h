/*
 * Defines how a value of each supported type is read from JSON, written to JSON and copied. The
 * functions are static and chosen by type at compile time, and a container calls the codec of its
 * items, so nested types combine without further code. A class without a specialization goes
 * through its member table. `FromJson`, `ToJson` and `DeepCopy` are the entry points from which
 * the calls descend. A specialization must be declared before the first use of its type, since the
 * general template would be taken otherwise.
 */
#pragma once

#include <charconv>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Collections.h"
#include "engine/core/DateTime.h"
#include "engine/core/Geometry.h"
#include "engine/reflect/Enum.h"
#include "engine/reflect/Serializer.h"

/// How a type is read, written and copied. A class with a member table needs none of its own. A specialization has
/// `Read` and `Write`, and takes the rest from `PlainCodec`.
template <class T>
struct Codec {
    // An enumeration without a name table matches no specialization and ends up here, hence the
    // hint in the message.
    static_assert(std::is_class_v<T>, "this type has no Codec; an enumeration needs DESCRIBE_ENUM");

    static void Read(const Json& json, T& value, JsonReader& reader) { reader.ReadRecord(json, TypeOf<T>(), &value); }
    static Json Write(const T& value, JsonWriter& writer) { return writer.WriteRecord(TypeOf<T>(), &value); }
    static void Copy(const T& from, T& to, const Remapper& remapper) { remapper.CopyRecord(TypeOf<T>(), &from, &to); }
    // A record is not compared with an empty one, so it is never reported as blank.
    static bool IsBlank(const T&) { return false; }
    static bool BlankCounts(const T&) { return true; }
};

template <class T>
class Ref;
/// A reference to a node of the view is bound by the view binder (engine/scene/ViewBinding.h), which any source file
/// that describes such a field must include: declared here, so that forgetting it fails to compile instead of
/// reading the field as a record.
template <class T>
struct Codec<Ref<T>>;

// The defaults for types that are copied by assignment. A codec overrides one by declaring a
// function of the same name, which hides this one; nothing is virtual, so callers must name the
// codec itself and not this base.
template <class T>
struct PlainCodec {
    static void Copy(const T& from, T& to, const Remapper&) { to = from; }
    static bool IsBlank(const T&) { return false; }
    static bool BlankCounts(const T&) { return true; }
};

template <class T>
    requires std::is_arithmetic_v<T>
struct Codec<T> : PlainCodec<T> {
    static void Read(const Json& json, T& value, JsonReader&) {
        // The clamp is needed because converting a double beyond the range of float is undefined:
        // 1e300 becomes FLT_MAX.
        if constexpr (std::is_same_v<T, bool>)
            value = json.AsBool();
        else if constexpr (std::is_same_v<T, float>)
            value = static_cast<float>(std::clamp<double>(json.AsDouble(), -FLT_MAX, FLT_MAX));
        else if constexpr (std::is_same_v<T, double>)
            value = json.AsDouble();
        else if constexpr (std::is_same_v<T, int>)
            value = json.AsInt();
        else
            value = static_cast<T>(json.AsInt64());
    }
    static Json Write(T value, JsonWriter&) { return value; }
    static bool IsBlank(T value) { return value == T{}; }
    // True for each bool, and for a number that starts as `UNDEFINED_INT` or as the lowest value
    // of its type, where zero differs from "not set". For unsigned types the lowest value is 0
    // itself.
    static bool BlankCounts(T initial) {
        const auto number = static_cast<double>(initial);
        return std::is_same_v<T, bool> || number == UNDEFINED_INT || initial == std::numeric_limits<T>::lowest();
    }
};

template <DescribedEnum E>
struct Codec<E> : PlainCodec<E> {
    // A number is taken without a check that it has a name, so that a value which `Write` stored
    // as a number can be read back.
    static void Read(const Json& json, E& value, JsonReader&) {
        if (json.isNumber())
            value = static_cast<E>(json.AsInt());
        else if (const auto named = EnumFromName<E>(json.AsString()))
            value = *named;
        else
            throw JsonError("\"" + json.AsString() + "\" is no " + ClassNameOf<E>());
    }
    static Json Write(E value, JsonWriter&) {
        // `EnumName` gives digits for a value without a name. Looking the text up again tells the
        // cases apart: an unnamed 7 gives "7", which is no entry, so the number 7 is written.
        std::string name = EnumName(value);
        return EnumFromName<E>(name) ? Json(std::move(name)) : Json(static_cast<int>(value));
    }
    // `E{}` is the value 0, whichever name it has and wherever it stands in the table.
    static bool IsBlank(E value) { return value == E{}; }
    static bool BlankCounts(E) { return false; }
};

/// An empty text and an absent one are the same; `std::optional<std::string>` tells them apart.
template <>
struct Codec<std::string> : PlainCodec<std::string> {
    // Null is read as the empty text, so a file may use either.
    static void Read(const Json& json, std::string& value, JsonReader&) {
        value = json.isNull() ? "" : json.AsString();
    }
    static Json Write(const std::string& value, JsonWriter&) { return value; }
    static bool IsBlank(const std::string& value) { return value.empty(); }
};

template <>
struct Codec<Json> : PlainCodec<Json> {
    // The JSON is kept as it is, for members whose shape is not fixed by a type.
    static void Read(const Json& json, Json& value, JsonReader&) { value = json; }
    static Json Write(const Json& value, JsonWriter&) { return value; }
};

// The bodies stand in Codec.cpp. A type that is declared here without them compiles but fails to
// link where it is used.
#define DECLARE_CODEC(T)                                                                                               \
    template <>                                                                                                        \
    struct Codec<T> : PlainCodec<T> {                                                                                  \
        static void Read(const Json& json, T& value, JsonReader& reader);                                              \
        static Json Write(const T& value, JsonWriter& writer);                                                         \
    }

// Written as objects. Reading also takes a list of the numbers, and for a colour "#rrggbb" or "#rrggbbaa".
DECLARE_CODEC(Vec2);
DECLARE_CODEC(Rect);
DECLARE_CODEC(Insets);
DECLARE_CODEC(Color);
DECLARE_CODEC(TimeSpan);
DECLARE_CODEC(DateTime);

template <class T>
struct Codec<std::optional<T>> : PlainCodec<std::optional<T>> {
    // A value that is already there is read in place, so parts that the JSON leaves out keep what
    // they had; an empty one starts from a new `T`.
    static void Read(const Json& json, std::optional<T>& value, JsonReader& reader) {
        if (json.isNull())
            value.reset();
        else
            Codec<T>::Read(json, value ? *value : value.emplace(), reader);
    }
    static Json Write(const std::optional<T>& value, JsonWriter& writer) {
        return value ? Codec<T>::Write(*value, writer) : Json();
    }
    static void Copy(const std::optional<T>& from, std::optional<T>& to, const Remapper& remapper) {
        // Emptied first, so that the copy starts from a new `T` and nothing of the old target
        // remains.
        to.reset();
        if (from)
            Codec<T>::Copy(*from, to.emplace(), remapper);
    }
};

/// The one place where "$type" is read and written. A copy is deep.
template <class T>
struct Codec<std::shared_ptr<T>> : PlainCodec<std::shared_ptr<T>> {
    using Record = std::remove_const_t<T>;

    // The record is filled before `value` is replaced. An error thrown midway leaves the old
    // record in place, and other owners of the old record do not see it change.
    static void Read(const Json& json, std::shared_ptr<T>& value, JsonReader& reader) {
        if (json.isNull())
            return value.reset();
        std::shared_ptr<Record> record = Create(json);
        reader.ReadRecord(json, TypeOfValue(*record), Whole(*record));
        value = std::move(record);
    }
    static Json Write(const std::shared_ptr<T>& value, JsonWriter& writer) {
        if (!value)
            return {};
        const TypeInfo& type = TypeOfValue(*value);
        // The last argument is true when the object's own class differs from the declared one, as
        // only then does the reader need a "$type" to create the right class. `typeid` ignores
        // const, so a pointer to a const record compares equal to its plain class.
        return writer.WriteRecord(type, Whole(*value), *type.type != typeid(T));
    }
    // Each pointer gets a record of its own: two fields that share one record hold two separate
    // copies afterwards.
    static void Copy(const std::shared_ptr<T>& from, std::shared_ptr<T>& to, const Remapper& remapper) {
        if (!from)
            return to.reset();
        const TypeInfo& type = TypeOfValue(*from);
        // `create` makes an object of the original's own class, and the new `shared_ptr` takes
        // ownership of it. A type without it, such as a plain struct that is no `Object`, is
        // created as the declared class.
        std::shared_ptr<Record> copy = type.create ? Cast(std::shared_ptr<Object>(type.create())) : CreateDeclared();
        remapper.CopyRecord(type, Whole(*from), Whole(*copy));
        to = std::move(copy);
    }

private:
    // For a polymorphic record `typeid` gives the class of the object, not of the pointer. The
    // declared class is known at compile time; another one must be looked up by its `typeid`.
    static const TypeInfo& TypeOfValue(const Record& record) {
        return typeid(record) == typeid(Record) ? TypeOf<Record>() : TypeInfo::Of(typeid(record));
    }
    // The member table casts the address to the object's own class, so it needs the start of the
    // whole object. With several bases a base pointer may point into the middle, and
    // `dynamic_cast` to a void pointer corrects that. It exists for polymorphic classes only,
    // hence the second branch.
    static void* Whole(const Record& record) {
        if constexpr (std::is_polymorphic_v<Record>)
            return const_cast<void*>(dynamic_cast<const void*>(&record));
        else
            return const_cast<Record*>(&record);
    }
    // Without a named class the declared one is created.
    static std::shared_ptr<Record> Create(const Json& json) {
        std::shared_ptr<Object> named = JsonReader::CreateNamedClass(json);
        return named ? Cast(named) : CreateDeclared();
    }
    // Refuses a class that exists but does not derive from the declared one. The result shares
    // ownership with `object`.
    static std::shared_ptr<Record> Cast(const std::shared_ptr<Object>& object) {
        if (auto record = std::dynamic_pointer_cast<Record>(object))
            return record;
        throw JsonError(object->className() + " is no " + ClassNameOf<Record>());
    }
    static std::shared_ptr<Record> CreateDeclared() {
        // An abstract class is not default constructible, so its JSON must name a class. The test
        // is made at compile time because `make_shared` would not compile for such a type.
        if constexpr (std::is_default_constructible_v<Record>)
            return std::make_shared<Record>();
        else
            throw JsonError("the first member must be a \"$type\" that names a kind of " + ClassNameOf<Record>());
    }
};

template <class T>
concept MapLike = requires { typename T::mapped_type; };

// Vectors and sets both accept an insert with a position and an item. Text does so too, but must
// not be treated as a list of characters.
template <class T>
concept ListLike = !MapLike<T> && !std::is_same_v<T, std::string> &&
                   requires(T list, typename T::value_type item) { list.insert(list.end(), std::move(item)); };

/// Vectors and sets. Reading replaces what was there.
template <ListLike List>
struct Codec<List> : PlainCodec<List> {
    using Item = typename List::value_type;

    static void Read(const Json& json, List& list, JsonReader& reader) {
        list.clear();
        if (json.isNull())
            return;
        size_t index = 0;
        // Each entry is read into a fresh item, so nothing carries over from the one before. `At`
        // gets the index so that an error can name the place.
        for (const Json& entry : json.items()) {
            Item item{};
            JsonReader::At(index++, [&] { Codec<Item>::Read(entry, item, reader); });
            // For a set the position is a mere hint: [3, 1, 3] read into a `std::set` gives 1 and
            // 3.
            list.insert(list.end(), std::move(item));
        }
    }
    static Json Write(const List& list, JsonWriter& writer) {
        // Starts as an array, so that an empty list is not written as null.
        Json json = Json::MakeArray();
        for (const auto& item : list)
            json.Add(Codec<Item>::Write(item, writer));
        return json;
    }
    static void Copy(const List& from, List& to, const Remapper& remapper) {
        to.clear();
        for (const auto& original : from) {
            Item item{};
            // Items go through their codec instead of a plain assignment, so that a list of
            // `shared_ptr` gets new records.
            Codec<Item>::Copy(original, item, remapper);
            to.insert(to.end(), std::move(item));
        }
    }
};

/// Maps with text, integer or enumeration keys. Reading replaces what was there.
template <MapLike Map>
struct Codec<Map> : PlainCodec<Map> {
    using Key = typename Map::key_type;
    using Value = typename Map::mapped_type;

    static void Read(const Json& json, Map& map, JsonReader& reader) {
        map.clear();
        if (json.isNull())
            return;
        // The key is read inside `At` as well, so a bad key is reported with its place. `map[...]`
        // creates the value before it is read; with integer keys, "1" and "01" reach the same
        // value, and the later one is read over the earlier.
        for (const auto& [key, entry] : json.members())
            JsonReader::At(key, [&] { Codec<Value>::Read(entry, map[ReadKey(key, reader)], reader); });
    }
    static Json Write(const Map& map, JsonWriter& writer) {
        Json json = Json::MakeObject();
        json.members().reserve(map.size());
        for (const auto& [key, value] : map)
            json.members().emplace_back(WriteKey(key), Codec<Value>::Write(value, writer));
        return json;
    }
    static void Copy(const Map& from, Map& to, const Remapper& remapper) {
        to.clear();
        // Keys are copied as they are; only the values go through a codec.
        for (const auto& [key, value] : from)
            Codec<Value>::Copy(value, to[key], remapper);
    }

private:
    // JSON keys are texts, so one that is wholly a number is turned into a number before the key's
    // codec sees it: "12" becomes 12, while "12ab" and "Default" stay texts. An enumeration key
    // without a name is written as digits and returns this way.
    static Key ReadKey(const std::string& text, JsonReader& reader) {
        if constexpr (std::is_same_v<Key, std::string>) {
            return text;
        } else {
            int64_t number = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
            Key key{};
            // `*end` may be read even at the end of the text, since a `std::string` closes with a
            // zero. A number too large for 64 bits sets `error` and stays a text.
            Codec<Key>::Read(error == std::errc() && *end == 0 ? Json(number) : Json(text), key, reader);
            return key;
        }
    }
    // The counterpart of `ReadKey`. Enumerations use the formatter from Enum.h, which gives the
    // name or the digits.
    static std::string WriteKey(const Key& key) {
        if constexpr (std::is_same_v<Key, std::string>)
            return key;
        else
            return fmt::format("{}", key);
    }
};

/// Throws `JsonError`, which names the place.
template <class T>
T FromJson(const Json& json, JsonReader reader = {}) {
    // `T` must be default constructible, and the codec fills this new value. An error leaves
    // through the exception, so the caller does not receive a half-read value.
    T value{};
    Codec<T>::Read(json, value, reader);
    return value;
}

template <class T>
Json ToJson(const T& value, std::string_view typeSuffix = {}) {
    JsonWriter writer;
    writer.typeSuffix = typeSuffix;
    return Codec<T>::Write(value, writer);
}

/// A deep copy of the described members. Through a `shared_ptr` it keeps the record's own class.
template <class T>
T DeepCopy(const T& original) {
    T copy{};
    // Starts at the codec of `T` itself, so a `shared_ptr` passed here yields a new record and not
    // a second owner of the same one.
    Codec<T>::Copy(original, copy, Remapper());
    return copy;
}

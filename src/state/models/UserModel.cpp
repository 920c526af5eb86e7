/*
 * Turns a player's save into text and back, either as one document or as one record for each
 * member. Both ways of reading go through the member tables and end in `Repair`, which mends null
 * entries and negative progress. A JSON error is logged and not passed on: the whole document then
 * gives null, while a single bad record is skipped. For diagnosis, two saves are compared as
 * documents.
 */
#include "state/models/UserModel.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "framework/config/JsonUtil.h"

namespace {

// A plain value of this name is not listed as a difference at any depth.
constexpr std::string_view IGNORED_IN_COMPARISON = "savedAt";

template <class Model>
void DropNulls(ModelList<Model>& list) {
    std::erase(list, nullptr);
}

template <class Model>
void DropNulls(ModelMap<Model>& map) {
    // `erase` returns the entry after the removed one, so the walk goes on with a valid iterator.
    for (auto entry = map.begin(); entry != map.end();)
        entry = entry->second ? std::next(entry) : map.erase(entry);
}

// Goes one level deeper, for records grouped by type or category. For a plain map of records the
// overload above is more specialized and is chosen instead.
template <class Inner>
void DropNulls(StringMap<Inner>& maps) {
    for (auto entry = maps.begin(); entry != maps.end(); ++entry)
        DropNulls(entry.value());
}

template <class Collection>
void DropNulls(std::optional<Collection>& collection) {
    if (collection)
        DropNulls(*collection);
}

/// For a list whose entries are known by their place.
template <class Model>
void FillNulls(ModelList<Model>& list) {
    // Dropping a null would shift what follows: with the second of three courses null, the third
    // would become the second.
    for (auto& model : list)
        if (!model)
            model = std::make_shared<Model>();
}

/// Fills or drops what is missing, which loses nothing that the player had, and starts a building's cycle whose
/// progress is below 0 from its beginning. Numbers out of range are refused by the member tables.
void Repair(UserModel& user) {
    [](auto&... collections) {
        (DropNulls(collections), ...);
    }(user.abilities, user.investments, user.gachaBoxes, user.trophies, user.workers, user.eventPass,
      user.automationPerk, user.resourceGenerators, user.statistics, user.gameLogs, user.subscriptions, user.inboxItems,
      user.realMoneyCacheData, user.smartShopItemModels, user.homebaseModel->items, user.homebaseModel->slots);

    // The courses are filled first, since the loop below follows every pointer in the list.
    FillNulls(user.expeditionModel->courses);
    for (const auto& course : user.expeditionModel->courses)
        FillNulls(course->days);

    for (const auto& [name, investment] : user.investments)
        investment->progress = std::max(investment->progress, 0.0);
}

// Walks the members of `current` that `previous` has too; one that only a single side holds is
// passed over. A counter `wins` that went from 3 to 5 gives "counters > wins" with "5 != 3", and a
// deeper value gets a path such as "investments : farm > level". A list inside a record is
// compared and printed whole.
void CollectDifferences(const Json& current, const Json& previous, const std::string& path,
                        StringMap<std::string>& differences) {
    if (!current.isObject())
        return;
    const auto text = [](const Json& value) { return value.isString() ? value.AsString() : value.Dump(); };
    for (const auto& [name, value] : current.members()) {
        const Json* old = previous.Find(name);
        if (!old || *old == value)
            continue;
        if (value.isObject())
            CollectDifferences(value, *old, path + " : " + name, differences);
        else if (name != IGNORED_IN_COMPARISON)
            differences[path + " > " + name] = text(value) + " != " + text(*old);
    }
}

} // namespace

std::string UserModel::Serialize() const {
    return JsonUtil::SerializeObject(*this);
}

std::shared_ptr<UserModel> UserModel::Deserialize(std::string_view text) {
    if (text.empty())
        return nullptr;
    try {
        const Json document = Json::Parse(text);
        // Some other document would load as a blank town, which the next save would put in its place.
        if (!document.members().empty() && std::ranges::none_of(document.members(), IsLegacyKey, &Json::Member::first))
            throw JsonError("the document has no member of a save");
        auto user = std::make_shared<UserModel>(FromJson<UserModel>(document));
        Repair(*user);
        return user;
    } catch (const JsonError& error) {
        Log::Exception(error);
        return nullptr;
    }
}

std::shared_ptr<UserModel> UserModel::Clone() const {
    // The round trip makes a deep copy, whereas copying the model would share its records by
    // pointer. The result is repaired, and is null if the text cannot be read back.
    return Deserialize(Serialize());
}

bool UserModel::IsLegacyKey(std::string_view key) {
    return std::ranges::any_of(TypeOf<UserModel>().fields, [&](const Field& field) { return field.name == key; });
}

std::shared_ptr<UserModel> UserModel::UnPack(const UserData& records, bool* damaged) {
    std::shared_ptr<UserModel> user;
    for (const auto& [key, record] : records) {
        if (!IsLegacyKey(key))
            continue;
        // Made before the record is read, so a save whose every record is damaged comes back blank
        // and not as null.
        if (!user)
            user = std::make_shared<UserModel>();
        try {
            // Read into a copy, so that a member that fails half way leaves nothing behind.
            UserModel grown = *user;
            JsonReader reader;
            // Wraps the value in a document with this one member, so that the table of the whole
            // save can read it.
            Codec<UserModel>::Read(Json::MakeObject({{key, Json::Parse(record.value)}}), grown, reader);
            *user = std::move(grown);
        } catch (const JsonError&) {
            Log::Error("Failed to deserialize UserModel.{}", key);
            if (damaged)
                *damaged = true;
        }
    }
    if (user)
        Repair(*user);
    return user;
}

StringMap<std::string> UserModel::Pack(const UserModel* user) {
    StringMap<std::string> records;
    if (user) {
        const Json document = JsonUtil::ToDocument(*user);
        // Goes by the member table, so every member in it gets a record. A null `user` gives an
        // empty map.
        for (const Field& field : TypeOf<UserModel>().fields)
            records[std::string(field.name)] = document[field.name].Dump();
    }
    return records;
}

StringMap<std::string> UserModel::GetDiffValues(const UserModel& previous) const {
    const Json currentDocument = JsonUtil::ToDocument(*this);
    const Json previousDocument = JsonUtil::ToDocument(previous);
    StringMap<std::string> differences;
    // Saves that differ only in the case of ASCII letters count as equal here and give no
    // differences.
    if (AsciiLower(currentDocument.Dump()) == AsciiLower(previousDocument.Dump()))
        return differences;
    for (const auto& [name, value] : currentDocument.members())
        CollectDifferences(value, previousDocument[name], name, differences);
    // Added only when something was listed: saves that differ just in `savedAt`, or in members
    // that one side lacks, still give an empty map.
    if (!differences.empty())
        differences["Serialize"] = "error";
    return differences;
}

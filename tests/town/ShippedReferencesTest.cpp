// Every name that the shipped configuration, templates, texts and code mention leads somewhere.
#include "town/ShippedContent.h"

#include "engine/assets/AssetSource.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <regex>

namespace {

using Names = std::set<std::string>;

/// A sort of thing that is referred to by name.
struct Kind {
    // Completes the failure message, as in: there is no sprite "X".
    std::string title;
    Names names;
};

// Reports without ending the test, so one run lists every broken name it comes across. Names must
// match exactly, case included.
void ExpectKnown(const Kind& kind, const std::string& name, const std::string& file) {
    if (!kind.names.contains(name))
        ADD_FAILURE() << file << ": there is no " << kind.title << " \"" << name << '"';
}

template <class Map>
Names KeysOf(const Map& map) {
    Names keys;
    for (const auto& entry : map)
        keys.insert(entry.first);
    return keys;
}

// Looks only at the direct items of the list. Anything but a list, such as the null of an absent
// file, gives an empty set.
Names NamesIn(const Json& records) {
    Names names;
    for (const Json& record : ItemsOf(records))
        names.insert(record["name"].StringOr());
    return names;
}

/// The names that a value holds: itself, its items, or the keys of a map.
std::vector<std::string> Mentions(const Json& value) {
    // Numbers and null hold no names, so a member that a record lacks leads to no check. For a map
    // such as {"A": 3} the key `A` is the name and the 3 is ignored. Objects inside a list are
    // passed over here; ForEachRecord reaches them by itself.
    std::vector<std::string> names;
    if (value.isString())
        names.push_back(value.AsString());
    for (const Json& item : ItemsOf(value))
        if (item.isString())
            names.push_back(item.AsString());
    if (value.isObject())
        for (const auto& member : value.members())
            names.push_back(member.first);
    return names;
}

/// Calls `visit` for every object in a document.
void ForEachRecord(const Json& json, const std::function<void(const Json&)>& visit) {
    // Goes through lists and objects to any depth, visiting an object before those inside it.
    // Plain values end the descent.
    for (const Json& item : ItemsOf(json))
        ForEachRecord(item, visit);
    if (!json.isObject())
        return;
    visit(json);
    for (const auto& member : json.members())
        ForEachRecord(member.second, visit);
}

/// What stands between each pair of marks.
Names Enclosed(const std::string& text, std::string_view open, std::string_view close) {
    Names found;
    // The search resumes just behind the opening mark, so it moves on with each round and ends.
    // "[[A]] or [[B]]" gives A and B.
    for (size_t at = text.find(open); at != std::string::npos; at = text.find(open, at)) {
        at += open.size();
        // With no closing mark, find() returns npos and the length becomes huge; substr() then
        // cuts it to the rest of the text.
        found.insert(text.substr(at, text.find(close, at) - at));
    }
    return found;
}

// Holds the sets of known names that the tests look things up in. GoogleTest makes a new fixture
// for each test, but the content behind it is loaded once and shared.
class ShippedReferencesTest : public testing::Test {
protected:
    Names NamesInFolder(const std::string& folder) const {
        Names names;
        for (const auto& [path, records] : content.configs)
            if (path.starts_with(folder))
                names.merge(NamesIn(records));
        return names;
    }

    // The folder must be given with its slash, since just that many characters are cut off: with
    // "prestige/", the path `prestige/Levels` becomes `Levels`, which is how other files refer to
    // it.
    Names FilesIn(const std::string& folder) const {
        Names names;
        for (const std::string& path : KeysOf(content.configs))
            if (path.starts_with(folder))
                names.insert(path.substr(folder.size()));
        return names;
    }

    // Must stay the first data member. Members are initialised in the order of their declaration,
    // and the kinds below read this one.
    const ShippedContent& content = ShippedContent::Get();
    const Kind text{"text", KeysOf(content.texts)};
    const Kind sprite{"sprite", KeysOf(content.spriteKeys)};
    const Kind view{"template", KeysOf(content.templateKeys)};
    const Kind sound{"sound", content.sounds};
    const Kind effect{"sound effect", NamesIn(content.Config("AudioConfig")["clips"])};
    /// The names of a domain's records in the main game and in every event, whose files may name either.
    Names WithEvents(Names names, const char* domain, const char* list) const {
        // `domain` is the member of an event's template that gives the file below "user_events/",
        // and `list` is the list inside that file. The two can differ, as for loot tables: `loot`
        // and `lootTables`. A template without a file for the domain adds nothing.
        for (const Json& eventTemplate : ItemsOf(content.Config("UserEventsConfig")["templates"]))
            if (const std::string file = eventTemplate[domain].StringOr(); !file.empty())
                names.merge(NamesIn(content.Config("user_events/" + file)[list]));
        return names;
    }

    const Kind resource{"resource",
                        WithEvents(NamesIn(content.Config("ResourcesConfig")["resources"]), "resources", "resources")};
    // Taken from the main game alone, unlike resources, abilities, investments and loot tables.
    const Kind item{"item", NamesIn(content.Config("ItemsConfig")["items"])};
    const Kind ability{"ability",
                       WithEvents(NamesIn(content.Config("AbilitiesConfig")["abilities"]), "abilities", "abilities")};
    const Kind investment{"investment", WithEvents(NamesIn(content.Config("InvestmentsConfig")["investments"]),
                                                   "investments", "investments")};
    const Kind lootTable{"loot table",
                         WithEvents(NamesIn(content.Config("LootsConfig")["lootTables"]), "loot", "lootTables")};
    const Kind tutorial{"tutorial", NamesIn(content.Config("TutorialsConfig")["tutorials"])};
    // Gathered from every file of the folder, so the workers of events are among them.
    const Kind worker{"worker", NamesInFolder("workers/")};
    const Kind trophy{"trophy", NamesInFolder("trophies/")};
};

TEST_F(ShippedReferencesTest, ConfigurationNamesWhatExists) {
    // Says which member refers to which kind. The members are looked for in every object of every
    // file, whatever its type, so a member may stand here only if it means the same wherever it
    // occurs. A new member that holds a name is checked only once it is added.
    const std::vector<std::pair<Kind, std::vector<const char*>>> membersByKind{
        {resource, {"resource", "resourceName", "resourceTarget", "resourcesToReset"}},
        {worker, {"worker", "workerName", "workers", "workerLevels"}},
        {investment, {"investment", "investmentName", "previewInvestmentName", "activeInvestments"}},
        {lootTable, {"lootTableName", "lootTableNameFallback", "extraRewardsLootTableName", "rolls"}},
        {item, {"itemName", "loginBonusItemName"}},
        {ability, {"abilityName"}},
        {trophy, {"questName", "trophyName"}},
        {tutorial, {"tutorialName", "stepTutorialNames", "concurrentTutorialNames", "nextTutorialStepName"}},
        {view, {"prefab", "droneName", "boardPrefabName", "prestigeChestName", "buttonPointerPrefabName"}},
        {sprite, {"plaque", "iconName", "iconKeyOverride"}},
        {sound, {"clip", "musicName"}},
        {{"template file", FilesIn("investment_templates/")}, {"templateFileNames"}},
        {{"worker file", FilesIn("workers/")}, {"workerFileNames"}},
        {{"trophy file", FilesIn("trophies/")}, {"trophyConfigFilenames"}},
        {{"level file", FilesIn("prestige/")}, {"prestigeLevelConfigsFilename"}},
    };
    const Kind eventFile{"event file", FilesIn("user_events/")};
    for (const auto& [path, json] : content.configs) {
        const std::string file = path + ".json";
        ForEachRecord(json, [&](const Json& record) {
            // Types are mostly compared by their endings below, so that one rule covers every type
            // with that ending.
            const std::string type = record["$type"].StringOr();
            // An event's template names the files of its domains, its workers' file among them.
            const bool eventTemplate =
                path == "UserEventsConfig" && record.isObject() && record["narratorName"].isString();
            // A quest trophy may say "Any" or "Random" in place of a name, and no list holds
            // those. In other records the same words must be real names.
            for (const auto& [kind, members] : membersByKind)
                for (const char* member : members)
                    for (const std::string& name : Mentions(record[member]))
                        if (eventTemplate && std::string_view(member) == "workers")
                            ExpectKnown(eventFile, name, file);
                        else if (!type.ends_with("QuestTrophyConfig") || (name != "Any" && name != "Random"))
                            ExpectKnown(kind, name, file);

            // `name` cannot stand in the table above, because in records such as resources or
            // items it is the record's own name and no reference.
            if (type.ends_with("LootTableReward"))
                ExpectKnown(lootTable, record["name"].StringOr(), file);
            // The name is only part of the key here: a pass named `X` needs the sprite
            // `EventPassIcon_X` and the text `EventPassName_X`.
            if (type == "EventPassReward") {
                ExpectKnown(sprite, "EventPassIcon_" + record["name"].StringOr(), file);
                ExpectKnown(text, "EventPassName_" + record["name"].StringOr(), file);
            }
            if (type == "PackRewards") {
                ExpectKnown(sprite, "PackRollReward_" + record["localizationKey"].StringOr(), file);
                ExpectKnown(text, "RewardName_" + record["localizationKey"].StringOr(), file);
            }
            // A reward gives its icon without the prefix, so `X` is looked up as `RewardIcon_X`;
            // elsewhere the icon is the whole key. `PackRewards` does not end in "Reward" and so
            // counts among the latter.
            for (const std::string& icon : Mentions(record["icon"]))
                ExpectKnown(sprite, type.ends_with("Reward") ? "RewardIcon_" + icon : icon, file);
            // Covers lists of objects that carry a name. In an event's template the same member is
            // a file's name, for which NamesIn gives nothing.
            for (const std::string& name : NamesIn(record["investments"]))
                ExpectKnown(investment, name, file);
        });
    }
}

TEST_F(ShippedReferencesTest, EverythingInTheTownHasItsTextsPicturesAndSounds) {
    using Prefixes = std::vector<std::pair<const Kind&, std::string>>;
    // Checks each name with each prefix: two names and three prefixes make six lookups. `names` is
    // generic because callers pass both sets and the vector from Mentions.
    const auto expectFor = [](const std::string& file, const auto& names, const Prefixes& prefixes) {
        for (const std::string& name : names)
            for (const auto& [kind, prefix] : prefixes)
                ExpectKnown(kind, prefix + name, file);
    };
    // The events' own resources, which are named after the event, are looked for by the events' own test.
    expectFor("ResourcesConfig.json", NamesIn(content.Config("ResourcesConfig")["resources"]),
              {{text, "ResourceName_"}, {sprite, "ResourceIcon_"}});
    expectFor("ItemsConfig.json", item.names, {{text, "ItemName_"}, {text, "ItemDescription_"}, {sprite, "ItemIcon_"}});
    // A festival's own workers stand on its board in figures named after the festival.
    std::map<std::string, std::string> festivalOfWorker;
    // Follows the references from the event's template to its file in "user_events/", from there
    // to the lists in "workers/", and files each worker found under the event's name.
    for (const Json& eventTemplate : ItemsOf(content.Config("UserEventsConfig")["templates"]))
        if (const std::string file = eventTemplate["workers"].StringOr(); !file.empty())
            for (const std::string& list : Mentions(content.Config("user_events/" + file)["workerFileNames"]))
                for (const std::string& name : NamesIn(content.Config("workers/" + list)))
                    festivalOfWorker[name] = eventTemplate["name"].AsString();
    expectFor("workers", worker.names, {{text, "WorkerName_"}, {text, "WorkerDescription_"}, {sprite, "WorkerIcon_"}});
    for (const std::string& name : worker.names) {
        const auto festival = festivalOfWorker.find(name);
        // A worker `A` needs the template `Worker_A`, but `Worker_A_F` if it belongs to the
        // festival `F`.
        ExpectKnown(view,
                    festival == festivalOfWorker.end() ? "Worker_" + name : "Worker_" + name + "_" + festival->second,
                    "workers");
    }
    expectFor("GameHelpConfig.json", Mentions(content.Config("GameHelpConfig")["pages"]),
              {{text, "GameHelpTitle_"}, {text, "GameHelpDesc_"}, {sprite, "GameHelpIcon_"}});

    // `Empty` is excused only from the name, icon and scenery. The checks after them still apply
    // to it unless its type is Decorative.
    for (const Json& building : ItemsOf(content.Config("InvestmentsConfig")["investments"])) {
        const std::string file = "InvestmentsConfig.json", name = building["name"].AsString();
        if (name != "Empty")
            expectFor(file, Names{name},
                      {{text, "InvestmentName_"}, {sprite, "InvestmentIcon_"}, {view, "InvestmentScenery_"}});
        if (building["type"] == "Decorative")
            continue;
        expectFor(file, Names{name}, {{effect, "Investment_Unlock_"}, {view, "InvestmentPreview_"}});
        // Here the building is part of the prefix and the state is the name:
        // `InvestmentIcon_X_Storage_Full` and `InvestmentIcon_X_Storage_Empty`.
        expectFor(file, Names{"Full", "Empty"}, {{sprite, "InvestmentIcon_" + name + "_Storage_"}});
        if (building["type"] != "Generator")
            ExpectKnown(effect, "Investment_Drone_" + name, file);
    }

    for (const Json& level : ItemsOf(content.Config("prestige/Levels"))) {
        const std::string file = "prestige/Levels.json";
        // Dump() turns the number into text, so prestige 2 asks for `DistrictIcon_2` and
        // `HUDSeason_Plaque_2`.
        expectFor(file, Names{level["prestige"].Dump()}, {{sprite, "DistrictIcon_"}, {sprite, "HUDSeason_Plaque_"}});
        ExpectKnown(sprite, "HUDSeason_" + level["world"]["season"].Dump(), file);
        // Cycles are counted from 1 in the keys: a level with two of them needs the texts ending
        // in `_1` and `_2`. A level without cycles needs none.
        for (size_t cycle = 1; cycle <= ItemsOf(level["prestigeCycleConfigs"]).size(); ++cycle)
            expectFor(file, Names{std::to_string(cycle)}, {{text, "AlertTitle_Cycle_"}, {text, "AlertMessage_Cycle_"}});
    }

    // An event's introduction speaks the messages of the event's template, which the events' own test looks for.
    for (const Json& lesson : ItemsOf(content.Config("TutorialsConfig")["tutorials"]))
        for (int step = 1; lesson["typeName"] != "UserEventTutorial" && step <= lesson["narratorSteps"].IntOr(0);
             ++step)
            ExpectKnown(text, fmt::format("TutorialMessage_{}_{}", lesson["name"].AsString(), step),
                        "TutorialsConfig.json");
}

TEST_F(ShippedReferencesTest, AliasesAndTemplatesNameWhatExists) {
    // These kinds are the files themselves, whereas `sprite` and `view` of the fixture are the
    // keys that lead to them.
    const Kind picture{"picture", content.sprites}, templateFile{"template", KeysOf(content.views)};
    // An alias holds either the name of a picture or, in double square brackets, another sprite
    // key. That key is an alias too, so this loop checks it in its own turn.
    for (const auto& [key, name] : content.spriteKeys)
        if (const Names references = Enclosed(name, "[[", "]]"); references.empty())
            ExpectKnown(picture, name, "the alias " + key);
        else
            ExpectKnown(sprite, *references.begin(), "the alias " + key);
    for (const auto& [key, name] : content.templateKeys)
        ExpectKnown(templateFile, name, "the alias " + key);
    // Views are searched at every depth, since any object inside one may have a LocalizeText part.
    for (const auto& [key, json] : content.views)
        ForEachRecord(json, [&](const Json& record) {
            for (const std::string& name : Mentions(record["LocalizeText"]["localizationKey"]))
                ExpectKnown(text, name, key + ".json");
        });
}

TEST_F(ShippedReferencesTest, TextsAgreeInEveryLanguage) {
    // Ends the test when it fails, because the rest counts on these columns and takes the first,
    // English, as the model for the others.
    ASSERT_EQ(content.languages, (std::vector<std::string>{"English", "German", "ChineseSimplified"}));
    // The row is a copy, as it is resized below and the shared content is constant.
    for (auto [key, row] : content.texts) {
        EXPECT_LE(row.size(), content.languages.size()) << key << " has a comma outside quotes";
        // Short rows are filled up with empty texts, which then fail as missing. Long ones are
        // cut, so that `column` stays a valid index into the languages.
        row.resize(content.languages.size());
        for (size_t column = 0; column < row.size(); ++column) {
            const std::string place = fmt::format("the text {} in {}", key, content.languages[column]);
            EXPECT_NE(row[column], "") << place;
            // Compared as sets: a translation may put its placeholders in another order or repeat
            // one, but may not drop, add or rename any.
            EXPECT_EQ(Enclosed(row[column], "{{", "}}"), Enclosed(row[0], "{{", "}}")) << place;
            // A reference with a placeholder inside is complete only once that is filled in, so
            // there is no key to look up yet.
            for (const std::string& reference : Enclosed(row[column], "[[", "]]"))
                if (reference.find("{{") == std::string::npos)
                    ExpectKnown(text, reference, place);
        }
    }
}

// The homebase's lesson hides the homebase's bar, and with it the town coins, until it ends: the narrator says how many
// it gives, as many as the item it has the player buy costs.
TEST_F(ShippedReferencesTest, TheHomebaseLessonSaysHowManyTownCoinsItGives) {
    for (const Json& entry : ItemsOf(content.Config("TutorialsConfig")["tutorials"])) {
        if (entry["$type"].StringOr() != "FTUETutorialHomebaseStepConfig")
            continue;
        // Written without needless decimals, 50.0 as "50", to match what the narrator says. From a
        // million on this format turns to exponents. Every language must write the amount in the
        // same plain digits, without separators.
        const std::string grant = fmt::format("{:g}", entry["initCityCoinsGrant"].AsDouble());
        const std::string key = fmt::format("TutorialMessage_{}_{}", entry["name"].AsString(),
                                            entry["postWidgetLoadedNarratorSteps"].AsInt());
        // Must end the test, since at() below would throw for a missing key.
        ASSERT_TRUE(content.texts.contains(key)) << key;
        for (const std::string& said : content.texts.at(key))
            EXPECT_NE(said.find(grant), std::string::npos) << key << ": " << said;
        // Stays at -1 when no slot has the item or the item has no price, so that the comparison
        // with the grant fails instead of being skipped.
        double price = -1;
        for (const Json& slot : ItemsOf(content.Config("HomebaseConfig")["slots"]))
            for (const Json& item : ItemsOf(slot["items"]))
                if (item["itemId"].StringOr() == entry["itemToSelect"].StringOr())
                    price = item["itemShopItemConfig"]["resourceCostAmount"].DoubleOr(-1);
        EXPECT_EQ(fmt::format("{:g}", price), grant) << entry["itemToSelect"].StringOr();
    }
}

// Searches the source text for calls with literal keys. Keys that are put together at run time do
// not match the patterns and are passed over.
TEST_F(ShippedReferencesTest, CodeNamesWhatExists) {
    // A whole key, or a prefix and a key, as the first arguments of a call.
    const std::regex wholeKey(R"re(^\(\s*"([^"]+)"()\s*(\)|,(?!\s*true)))re");
    const std::regex prefixAndKey(R"re(^\(\s*"([^"]+)",\s*"([^"]+)"\s*(\)|,(?!\s*true)))re");
    const std::vector<std::tuple<std::string, const std::regex&, const Kind&>> calls{
        {"GetText", wholeKey, text},
        {"GetPrefixedText", prefixAndKey, text},
        {"LoadSprite", wholeKey, sprite},
        {"GetSpriteName", wholeKey, sprite},
        {"LoadPrefixedSprite", prefixAndKey, sprite},
        {"LoadPrefixedSpriteForCurrentGameMode", prefixAndKey, sprite},
        {"GetPrefab", wholeKey, view},
        {"PlayEffect", wholeKey, effect},
    };
    // Found relative to the program, so the test has to run from a build folder two levels below
    // the one that holds "src".
    const FolderSource sources(ProgramFolder() / "../../src");
    int checked = 0;
    for (const std::string& path : sources.Paths()) {
        if (!path.ends_with(".cpp"))
            continue;
        const std::string code = sources.Read(path).value();
        // The bracket belongs to the search, so that `LoadPrefixedSprite` does not also match the
        // longer `LoadPrefixedSpriteForCurrentGameMode`.
        for (const auto& [function, arguments, kind] : calls)
            for (size_t at = code.find(function + '('); at != std::string::npos; at = code.find(function + '(', at)) {
                // Stops at the opening bracket, where the patterns are anchored, and moves the
                // next search past this call.
                at += function.size();
                // Kept in a variable because the match points into it. The limit spares copying
                // the rest of the file for each call; the arguments looked at must fit within it.
                const std::string rest = code.substr(at, 300);
                if (std::smatch match; std::regex_search(rest, match, arguments)) {
                    ExpectKnown(kind, match.str(1) + match.str(2), path);
                    ++checked;
                }
            }
    }
    // Without this the test would pass even if the scan matched no call at all, for instance after
    // the functions were renamed.
    EXPECT_GT(checked, 0);
}

} // namespace

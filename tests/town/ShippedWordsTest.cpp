// One thing, one name: the text tables call each currency, place and building by the same word in a language.

#include <map>
#include <regex>

#include "town/ShippedContent.h"

#include <gtest/gtest.h>

namespace {

struct OtherName {
    size_t column;      // of the text table: 0 English, 1 German, 2 Chinese
    const char* word;   // a pattern, matched without regard to case
    const char* spared; // a pattern of the texts' keys where the word means something else; empty for none
    const char* name;   // what the tables call the thing
};

const OtherName OTHER_NAMES[] = {
    {0, R"(\bcoins?\b)", "", "gold, or town coins for the homebase's currency"},
    {0, R"(\bdistricts?\b)", "", "town, for a place on the map"},
    {0, R"(\b(a|every) workshop\b|\bworkshops\b)", "", "building; the workshop is where things are crafted"},
    {0, R"(\bcandles?\b)", "^(?!.*Lanternfest)", "wicks, the crafted goods of the festival"},
    {0, R"(\bporters?\b)", "", "carrier, for those who carry the goods"},
    {0, R"(\bcycles?\b)", "", "season, for a round of the last town"},
    {0, R"(festival box)", "", "the festival's chest, which its keys open"},
    {1, R"(M(ü|Ü)nze)", "", "Gold, or Stadtmünzen"},
    {1, R"(\bBezirk)", "", "Stadt"},
    {1, R"(Zyklus)", "", "Saison"},
    {1, R"(Festkiste)", "", "Festtruhe, which the festival's keys open"},
    {1, R"(Pokal)", "", "Trophäen"},
    {1, R"(Bastel|Handwerk|Stelle etwas her)", "", "fertigen, for what the workshop does"},
    {1, R"(Edelstein)", "", "Juwelen"},
    {1, R"(\bAufgabe)", "", "Auftrag, for a quest"},
    {1, R"(\bMesse\b)", "", "Markt, for the fair"},
    {1, R"((königliche|eiserne|vergoldete) Truhe)", "", "the chests' names: Königstruhe, Eisentruhe, Goldtruhe"},
    {1, R"((eine|jede) Werkstatt|Werkstätten)", "", "Gebäude; die Werkstatt is where things are crafted"},
    {2, "城市币", "", "城镇币"},
    {2, "小镇", "", "城镇"},
    {2, "区域|街区", "", "城镇"},
    {2, "作坊", "", "建筑; 工坊 is where things are crafted"},
    {2, "时间跳跃", "", "时间跃迁"},
    {2, "周期", "^Subscriptions", "季, for a round of the last town"},
};

/// The text as it is read: without the markup of icons and styles, and without the town coins' own name.
std::string Words(std::string text) {
    text = std::regex_replace(text, std::regex("<[^>]*>"), "");
    return std::regex_replace(text, std::regex("[Tt]own coins?|Stadtmünze"), "");
}

} // namespace

TEST(ShippedWordsTest, EachThingHasOneNameInEachLanguage) {
    const ShippedContent& content = ShippedContent::Get();
    std::map<std::string, std::vector<std::string>> read;
    for (const auto& [key, row] : content.texts)
        for (const std::string& text : row)
            read[key].push_back(Words(text));
    for (const OtherName& other : OTHER_NAMES) {
        const std::regex word(other.word, std::regex::icase);
        const std::regex spared(*other.spared ? other.spared : "$^");
        for (const auto& [key, row] : read)
            if (other.column < row.size() && !std::regex_search(key, spared))
                EXPECT_FALSE(std::regex_search(row[other.column], word))
                    << key << " in " << content.languages.at(other.column) << " says " << other.word
                    << " where the tables say " << other.name << ": " << row[other.column];
    }
}

TEST(ShippedWordsTest, WatchingAVideoAndLookingAtTheNewsAreToldApart) {
    const auto& texts = ShippedContent::Get().texts;
    const auto& watch = texts.at("WatchAd");
    const auto& look = texts.at("NewsLinkButton");
    for (size_t column = 0; column < watch.size(); ++column)
        EXPECT_NE(watch[column], look.at(column)) << ShippedContent::Get().languages.at(column);
}

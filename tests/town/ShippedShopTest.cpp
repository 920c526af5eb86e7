// The shop's shipped catalogue: everything it sells can be shown, the store sells every product at its price, and the
// numbers whose absence or smallness would mean something else say what they mean.
#include "engine/assets/AssetSource.h"
#include "engine/core/DateTime.h"
#include "town/ShippedContent.h"

#include <gtest/gtest.h>

namespace {

// Joins prefixes and names into the keys of texts, sprites and templates, and asks whether the
// shipped content has them. Names also tie the files together: an item leads to its bundle, a
// bundle to its store product, and a subscription to the item and the bundle that sell it. Helpers
// flatten the category and bundle files into plain lists, and values common to a file stand in for
// what a record leaves out. The where text of a failure says which record asked for the missing
// thing.
const ShippedContent& Content() {
    return ShippedContent::Get();
}

const Json& Config(const std::string& name) {
    return Content().Config(name);
}

// A key counts only when its row has a text for each language: with three languages a row of two
// fails, and so does a row with an empty text.
bool HasText(const std::string& key) {
    const auto text = Content().texts.find(key);
    return text != Content().texts.end() && text->second.size() == Content().languages.size() &&
           std::ranges::none_of(text->second, &std::string::empty);
}

void ExpectText(const std::string& key, const std::string& where) {
    EXPECT_TRUE(HasText(key)) << where << ": no text \"" << key << "\" in every language";
}

void ExpectSprite(const std::string& key, const std::string& where) {
    EXPECT_TRUE(Content().spriteKeys.contains(key)) << where << ": no sprite \"" << key << '"';
}

void ExpectTemplate(const std::string& key, const std::string& where) {
    EXPECT_TRUE(Content().templateKeys.contains(key)) << where << ": no template \"" << key << '"';
}

/// The picture that the rewards dialog drops and opens: without an animator of its own it never opens, and the
/// rewards inside are never shown.
void ExpectChest(const std::string& key, const std::string& where) {
    // An unknown key is reported here and again at the end, since the walk below then has no view
    // to start from.
    ExpectTemplate(key, where);
    const auto name = Content().templateKeys.find(key);
    // Climbs from the view to the one its template names until an Animator turns up, so a chest
    // may inherit it from a base several steps up. at() throws when a template names a view that
    // does not exist.
    for (const Json* view = name == Content().templateKeys.end() ? nullptr : &Content().views.at(name->second); view;) {
        if (view->Find("Animator"))
            return;
        const Json* base = view->Find("template");
        view = base ? &Content().views.at(base->AsString()) : nullptr;
    }
    ADD_FAILURE() << where << ": the chest \"" << key << "\" cannot open";
}

/// An item's member, or else the one that the file's common values give it.
const Json& Member(const Json& item, const Json& common, std::string_view name) {
    // What the item has wins whatever its value, so a false or a 0 of its own hides the common
    // one.
    return item.Find(name) ? item[name] : common[name];
}

// The path keeps its .json for the messages. json refers to the loaded content, so a ShopFile owns
// no data and cannot be assigned to.
struct ShopFile {
    std::string path;
    const Json& json;
};

// Only the names in includedFileNames are used, not the values beside them. Whether a listed file
// is there is not checked here; the first test below asserts that each one is an object.
std::vector<ShopFile> CategoryFiles() {
    std::vector<ShopFile> files;
    for (const auto& [name, included] : Config("ShopConfig")["includedFileNames"].members()) {
        const std::string path = "shop_categories/" + name;
        files.push_back({path + ".json", Config(path)});
    }
    return files;
}

// Joins the bundles of the listed files with those of the dynamic prices. The former come with
// their file's common values filled in, so callers read them without Member; the latter have no
// common values and are taken as they stand.
std::vector<Json> Bundles() {
    std::vector<Json> bundles;
    for (const auto& [name, included] : Config("IAPConfig")["bundlesFileNames"].members()) {
        const Json& file = Config("iap_bundles/" + name);
        // Taken by value, because the members it lacks are added to it. Those it has are left
        // alone.
        for (Json bundle : ItemsOf(file["bundles"])) {
            for (const auto& [member, value] : file["commonValues"].members())
                if (!bundle.Find(member))
                    bundle.Set(member, value);
            bundles.push_back(std::move(bundle));
        }
    }
    for (const auto& [cents, bundle] : Config("IAPConfig")["dynamicPriceIAPBundles"].members())
        bundles.push_back(bundle);
    return bundles;
}

std::set<std::string> BundleNames() {
    std::set<std::string> names;
    for (const Json& bundle : Bundles())
        names.insert(bundle["name"].AsString());
    return names;
}

std::set<std::string> ItemNames() {
    std::set<std::string> names;
    for (const ShopFile& file : CategoryFiles())
        for (const Json& item : ItemsOf(file.json["shopItemsConfig"]["items"]))
            names.insert(item["name"].AsString());
    return names;
}

TEST(ShippedShopTest, EveryCategoryAndItemHasItsTextsPicturesAndTemplates) {
    const std::set<std::string> bundles = BundleNames();
    const Json& packs = Config("LootsConfig")["packRewards"];
    const Json& rewardSets = Config("RewardsConfig")["rewardSets"];
    // Without categories the loop below would check nothing and pass.
    ASSERT_FALSE(CategoryFiles().empty());
    for (const ShopFile& file : CategoryFiles()) {
        ASSERT_TRUE(file.json.isObject()) << file.path << " is not there";
        const std::string category = file.json["shopCategoryConfig"]["name"].AsString();
        // The hidden category needs no title or background of its own, but its items are checked
        // like the others.
        if (category != "Hidden") {
            ExpectText("ShopCategoryTitle_" + category, file.path);
            ExpectSprite("ShopCategoryBackground_" + category, file.path);
        }
        const Json& common = file.json["shopItemsConfig"]["commonValues"];
        for (const Json& item : ItemsOf(file.json["shopItemsConfig"]["items"])) {
            const std::string name = item["name"].AsString(), type = item["$type"].AsString();
            const std::string where = file.path + ", " + name;
            // The title, name, description and templates follow the override, while the background
            // and the loot pack go by the item's name: an item Iron with the override Box needs
            // ShopItemTitle_Box but ShopItemBackground_Iron.
            const std::string key = Member(item, common, "localizationKeyOverride").StringOr(name);
            // An item may take its category from the common values, but it has to be the category
            // of its file.
            EXPECT_EQ(Member(item, common, "category").StringOr(), category) << where;
            ExpectText("ShopItemTitle_" + key, where);
            ExpectText("ShopItemName_" + key, where);
            ExpectText("ShopItemDescription_" + key, where);
            ExpectSprite("ShopItemBackground_" + name, where);
            if (type.starts_with("IAP")) {
                // An item may be sold through a bundle of another name, and that name then picks
                // the icon too.
                const std::string bundle = Member(item, common, "overrideIAPBundleName").StringOr(name);
                EXPECT_TRUE(bundles.contains(bundle)) << where << ": no bundle " << bundle;
                ExpectSprite("ShopItemIcon_" + bundle, where);
            } else {
                ExpectSprite("ShopItemIcon_" + name, where);
            }
            if (type == "PackRewardsShopItemConfig") {
                EXPECT_TRUE(packs.Find(name)) << where << ": no loot pack of that name";
                ExpectTemplate("ChestClose_ShopItem_" + key, where);
                ExpectChest("Chest_ShopItem_" + key, where);
                // A pack needs two closed chests, one under its key and one under its rarity.
                const std::string rarity = Member(item, common, "rarity").AsString();
                ExpectSprite("ShopItemBanner_" + rarity, where);
                ExpectTemplate("ChestClose_" + rarity, where);
                ExpectText("ShopItemInfo_" + name, where);
            } else {
                ExpectTemplate("ShopItem_" + key, where);
            }
            // The set goes by the item's name unless the item names another.
            if (type == "RewardShopItemConfig")
                EXPECT_TRUE(rewardSets.Find(Member(item, common, "rewardSetOverride").StringOr(name)))
                    << where << ": no reward set";
        }
    }
}

TEST(ShippedShopTest, GeneratedItemsSubscriptionsAndTheBannerHaveTheirTextsAndPictures) {
    const std::set<std::string> items = ItemNames();
    const Json& sale = Config("shop_categories/DynamicSale")["shopCategoryConfig"];
    ExpectSprite("ShopItemIcon_LimitedTimeSale", "the sale");
    ExpectTemplate("ChestClose_ShopItem_Legendary", "the sale");
    for (const Json& bundle : ItemsOf(sale["dynamicBundleItems"]))
        for (const Json& offer : ItemsOf(bundle["smartShopSaleConfigs"])) {
            const std::string name = offer["name"].AsString(), where = "the sale " + name;
            // An offer goes by up to three names: this key for its icon and chests, the
            // localization override for its texts, and its own name for the background. Without
            // the first two, its own name serves for all.
            const std::string key = offer["revealPrefabKey"].StringOr(name);
            ExpectText("ShopItemTitle_" + offer["localizationOverride"].StringOr(name), where);
            for (const char* prefix : {"ShopItemDescription_", "ShopItemInfo_"})
                ExpectText(prefix + offer["localizationOverride"].StringOr(name), where);
            ExpectSprite("ShopItemIcon_" + key, where);
            ExpectSprite("ShopItemBackground_" + name, where);
            ExpectTemplate("ChestClose_ShopItem_" + key, where);
            ExpectChest("Chest_ShopItem_" + key, where);
            if (const Json* set = offer.Find("rewardSet"))
                EXPECT_TRUE(Config("RewardsConfig")["rewardSets"].Find(set->AsString())) << where;
            // Only an item listed in one of the category files can be included, as that is where
            // the names were gathered.
            for (const Json& included : ItemsOf(offer["includedShopItemNames"]))
                EXPECT_TRUE(items.contains(included.AsString())) << where << " includes " << included.Dump();
        }

    // A black-market item is named after its worker, and a worker's missing cards are sold under that name as well.
    // The black market is the main game's, and sells the main game's workers.
    for (const auto& [list, bundled] : Config("WorkersConfig")["workerFileNames"].members())
        for (const Json& worker : ItemsOf(Config("workers/" + list)))
            for (const char* prefix : {"ShopItemBackground_", "ShopItemIcon_"})
                ExpectSprite(prefix + worker["name"].AsString(), "the black market");
    ExpectText("ShopItemTitle_SmartWorkerCardShopItemConfig", "the black market");
    ExpectTemplate("WorkerCell", "the black market");
    ExpectText("ShopItemTitle_WorkerUpgradeBundleShopItemConfig", "the worker bundle");
    ExpectText("ShopItemInfo_WorkerUpgradeBundleShopItemConfig", "the worker bundle");
    ExpectTemplate("ShopItem_WorkerUpgradeBundleShopItemConfig", "the worker bundle");
    for (const char* need : {"NeedCardsAndWorkers", "NeedCards", "NeedWorkers"})
        ExpectText(fmt::format("ShopItemDescription_WorkerUpgradeBundleShopItemConfig_{}", need), need);

    for (const Json& subscription : ItemsOf(Config("SubscriptionsConfig")["subscriptions"])) {
        const std::string name = subscription["name"].AsString(), where = "SubscriptionsConfig.json, " + name;
        // The store test compares this same member with a bundle's name, so the shop item and the
        // bundle of a subscription have to share one name.
        EXPECT_TRUE(items.contains(subscription["shopItemConfigName"].AsString())) << where << ": not for sale";
        ExpectText("SubscriptionName_" + name, where);
        ExpectText("InventoryDescription_" + name, where);
        ExpectText("SubscriptionPeriod_" + subscription["subscriptionPeriodLocalizationKey"].AsString(), where);
        ExpectSprite("SubscriptionIcon_" + name, where);
    }

    for (const Json& entry : ItemsOf(Config("GameboardPopupConfig")["popupCategories"])) {
        const std::string category = entry["shopCategory"].AsString(), where = "GameboardPopupConfig.json, " + category;
        // The category's own file is opened below, so it has to be one that the shop includes.
        EXPECT_TRUE(Config("ShopConfig")["includedFileNames"].Find(category)) << where << ": no such category";
        ExpectSprite(entry["backgroundExpandedSprite"].AsString(), where);
        ExpectSprite(entry["backgroundCollapsedSprite"].AsString(), where);
        // The banner counts the purchases of the bundles that the items name, and stops once one is bought.
        const Json& items = Config("shop_categories/" + category)["shopItemsConfig"]["items"];
        for (const Json& item : ItemsOf(items))
            if (item["$type"].StringOr().starts_with("IAP"))
                EXPECT_TRUE(item.Find("overrideIAPBundleName")) << where << ", " << item["name"].Dump();
    }
}

TEST(ShippedShopTest, TheStoreSellsEveryBundleAtItsPriceAndNothingElse) {
    const FolderSource assets(ProgramFolder() / "assets");
    // value() throws if the sheet cannot be read, so the test fails here and not in the
    // comparisons.
    const Json catalog = Json::Parse(assets.Read("data/store/catalog.json").value());
    const std::string app = "org.thornkeep.game."; // the package name of the stand-in device
    std::set<std::string> sold;
    for (const Json& bundle : Bundles()) {
        const std::string id = app + bundle["androidProductId"].AsString(), where = bundle["name"].AsString();
        // Asserted, because the price and the term below are read from this product.
        ASSERT_TRUE(catalog["products"].Find(id)) << where << ": the store does not sell " << id;
        const Json& product = catalog["products"][id];
        // The store writes a decimal price and the bundle a number of cents. Rounding matters:
        // 19.99 * 100 comes out just under 1999 as a double, and cutting it off would give 1998.
        EXPECT_EQ(std::lround(product["price"].AsDouble() * 100), bundle["realMoneyValue"].AsInt()) << where;
        sold.insert(id);
        if (bundle["type"] != "Subscription")
            continue;
        // Stays null when no subscription names this bundle, so the assertion after the loop has
        // to come before the pointer is used.
        const Json* subscription = nullptr;
        for (const Json& candidate : ItemsOf(Config("SubscriptionsConfig")["subscriptions"]))
            if (candidate["shopItemConfigName"] == bundle["name"])
                subscription = &candidate;
        ASSERT_TRUE(subscription) << where << ": no subscription is sold by this bundle";
        EXPECT_EQ(product["term"].AsInt(), (*subscription)["duration"].AsInt()) << where;
    }
    // Each id in sold was found in the catalogue, so equal sizes mean that the store has nothing
    // more. Two bundles that share a product id count once.
    EXPECT_EQ(sold.size(), catalog["products"].members().size()) << "the store sells a product that no bundle names";

    std::vector<int> ladder;
    for (const auto& [cents, bundle] : Config("IAPConfig")["dynamicPriceIAPBundles"].members()) {
        // The key repeats the price in cents: a bundle sold at 4.99 stands under 499.
        EXPECT_EQ(std::stoi(cents), bundle["realMoneyValue"].AsInt()) << bundle["name"].Dump();
        ladder.push_back(std::stoi(cents));
    }
    EXPECT_TRUE(std::ranges::is_sorted(ladder));
    // front() and back() need at least one entry.
    ASSERT_FALSE(ladder.empty());
    EXPECT_EQ(ladder.front(), 99);
    EXPECT_EQ(ladder.back(), 9999);
}

/// Where a record of the shop has a limit, a limit window or a smart category.
void ForEachRecordIn(const Json& json, const std::function<void(const Json&)>& visit) {
    // Arrays are opened here and objects below, and each object is visited before what it holds. A
    // condition deep inside a bundle is thus reached without spelling out the path to it, and
    // plain values end the descent.
    for (const Json& item : ItemsOf(json))
        ForEachRecordIn(item, visit);
    if (!json.isObject())
        return;
    visit(json);
    for (const auto& member : json.members())
        ForEachRecordIn(member.second, visit);
}

TEST(ShippedShopTest, NumbersThatWouldMeanSomethingElseWhenLeftOutAreSet) {
    // These files are named by hand, while the category files follow from ShopConfig, so a new
    // bundle file is checked here only once it is added to this list.
    std::vector<std::string> files{"iap_bundles/Gems", "iap_bundles/Subscriptions", "IAPConfig"};
    // Config takes the path without its ending: shop_categories/DynamicSale.json becomes
    // shop_categories/DynamicSale.
    for (const ShopFile& file : CategoryFiles())
        files.push_back(file.path.substr(0, file.path.size() - std::string_view(".json").size()));
    for (const std::string& path : files) {
        SCOPED_TRACE(path);
        // The visitor gets each object of the file, whatever it describes, so every check first
        // asks for a type or a member. An ASSERT in here leaves this one visit only, and the walk
        // goes on with the next record.
        ForEachRecordIn(Config(path), [&](const Json& record) {
            const std::string type = record["$type"].StringOr();
            // Without a factor, a smart category zeroes the loot odds of whatever it offers.
            if (type == "SmartWorkerCardShopCategoryConfig" || type == "DynamicShopCategoryConfig")
                EXPECT_GT(record["lootModifier"].DoubleOr(0), 0) << record["name"].Dump();
            // A worker sale with a reward set of its own is built even when no worker needs a card, and then sells
            // that set alone under the cards' name.
            if (type == "DynamicWorkerRewardSmartShopSaleConfig")
                EXPECT_FALSE(record.Find("rewardSet")) << record["name"].Dump();
            // Below 1 the black market gives its cards away.
            if (type == "SmartWorkerCardShopCategoryConfig") {
                // A fallback that is left out reads as 0 and fails as well.
                EXPECT_GE(record["resourceCostAmountFallback"].DoubleOr(0), 1);
                for (const Json& setting : ItemsOf(record["rarityToResourceCost"]))
                    EXPECT_GE(setting["value"].AsDouble(), 1) << setting.Dump();
            }
            if (type == "DynamicShopCategoryConfig")
                for (const Json& bundle : ItemsOf(record["dynamicBundleItems"]))
                    EXPECT_FALSE(ItemsOf(bundle["smartShopSaleConfigs"]).empty()) << bundle["name"].Dump();
            // A purchase limit without a window never resets, and says so every second.
            if (const Json* limits = record.Find("purchaseCountReset");
                limits && (*limits)["purchaseCountLimit"].IntOr(0) > 0)
                EXPECT_FALSE(ItemsOf((*limits)["startEndPrereqs"]["prereqs"]).empty()) << record["name"].Dump();
            // A list of conditions without its operator passes nothing.
            if (type == "ComplexPrerequisite")
                EXPECT_TRUE(record.Find("operatorType")) << record.Dump();
            // Times are kept in 32 bits.
            if (type == "StartEndPrerequisite")
                for (const char* date : {"start", "end"}) {
                    // Parsing may yield nothing, so the result is asserted before it is read. The
                    // moment has to lie below 2147483647 seconds.
                    const auto moment = DateTime::Parse(record[date].AsString());
                    ASSERT_TRUE(moment) << record.Dump();
                    EXPECT_LT(moment->unixSeconds, double(std::numeric_limits<int32_t>::max())) << record.Dump();
                }
        });
    }
}

TEST(ShippedShopTest, ASubscriptionIsOffSaleWhileThePlayerHoldsIt) {
    for (const Json& bundle : Bundles()) {
        if (bundle["type"].StringOr() != "Subscription")
            continue;
        const std::string name = bundle["name"].AsString();
        const auto prereqs = ItemsOf(bundle["prereqs"]);
        // One such condition is enough, whatever else the list holds.
        EXPECT_TRUE(std::ranges::any_of(prereqs,
                                        [&](const Json& prereq) {
                                            // active has to be written and false; leaving it out
                                            // does not count as false. The name has to be the
                                            // bundle's own, since a condition on another
                                            // subscription would not take this one off sale.
                                            return prereq["$type"].StringOr() == "SubscriptionActivePrerequisite" &&
                                                   prereq["name"].StringOr() == name && prereq.Find("active") &&
                                                   !prereq["active"].AsBool();
                                        }))
            << name << " can be bought again while it runs";
    }
}

} // namespace

// The black market sells cards of workers the player has hired as well as of new ones: its confirmation asks about
// the cards, whatever level the worker stands at.
TEST(ShippedShopTest, TheBlackMarketsConfirmationAsksAboutCardsNotHiring) {
    // The search below minds case, hence both Hire and hire, and each title is tried against the
    // words of all the languages.
    const auto text = Content().texts.find("ConfirmTitle_SmartWorkerPurchaseStartConfirmDialog");
    ASSERT_NE(text, Content().texts.end());
    for (const std::string& title : text->second)
        for (const char* hiring : {"Hire", "hire", "Anheuern", "雇佣"})
            EXPECT_EQ(title.find(hiring), std::string::npos) << title;
}

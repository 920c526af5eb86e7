/*
 * Finds the board's anchors at creation and then fills them with the enabled investments. Populate
 * walks the configs in order, gives each generator or decoration the next plot and sends the
 * collector and the seller to their own locators. All of them go through Place, which also fills
 * the map that GetInvestmentLocatorByName reads. Scenery, fog and wall follow once the investments
 * stand. The plot number picks the locator and decides the mirroring, and FindFirstEmptyPlot works
 * it out from the level's list for the fog and the wall.
 */
#include "gameboard/Gameboard.h"

#include "ads/adhoc/AdHocRewardManager.h"
#include "content/assets/PrefabManager.h"
#include "engine/scene/Time.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Image.h"
#include "events/UserEventManager.h"
#include "framework/game/GameManager.h"
#include "gameboard/locators/AnimalLocator.h"
#include "meta/news/NewsManager.h"
#include "production/investments/InvestmentManager.h"
#include "progression/prestige/PrestigeManager.h"

DESCRIBE(Gameboard, BaseViewBehaviour, wall, wallOffsetPosition, fogContainer, fogLeftImage1, fogRightImage1,
         fogLeftImage2, fogRightImage2, fogSpeed);

using GameObjectUtil::FindChildComponent;
using LocatorUtil::FindLocators;

namespace {

constexpr int COLLECTOR_DRONE_LOCATOR_MAX = 16;
constexpr int SELLER_DRONE_LOCATOR_MAX = 3;
constexpr int PIG_LOCATOR_MAX = 20;
constexpr int SHEEP_LOCATOR_MAX = 10;
constexpr int FISH_LOCATOR_MAX = 2;
constexpr int WOLF_LOCATOR_MAX = 10;
constexpr int AD_HOC_LOCATOR_MAX = 5;
/// A level's list begins with the seller and the collector.
constexpr int FIRST_PLOT_POSITION = 2;
constexpr int DEFAULT_FOG_PLOT = 7;

// Plots alternate from the bottom of the count: 0, 2 and 4 are plain, 1, 3 and 5 are mirrored.
bool IsMirrored(int plot) {
    return plot % 2 == 1;
}

bool IsSoftWallLevel() {
    const auto& level = PrestigeManager::instance().activeLevelConfig();
    return level && level->isSoftWall;
}

// Turns a position in the level's list into a plot number by taking off the two leading entries:
// in seller, collector, generator, Empty, the empty entry is at position 3, which is plot 1. A
// level without an empty plot gives nullopt, for which the fog and the wall each have their own
// fallback.
std::optional<int> FindFirstEmptyPlot() {
    const PrestigeInvestmentConfigs& listed = PrestigeManager::instance().activeInvestments();
    for (int position = 0; position < std::ssize(listed); ++position)
        if (listed[position]->name == Gameboard::EMPTY_INVESTMENT_NAME)
            return position - FIRST_PLOT_POSITION;
    return std::nullopt;
}

} // namespace

bool Gameboard::IsRunning() {
    return GameManager::IsReady() && !PrestigeManager::instance().resetting();
}

void Gameboard::OnCreate() {
    FindProductionAnchors();
    FindFeatureAnchors();
}

// A missing container is only warned about, and the callers hand the null on to FindLocators.
Node* Gameboard::FindContainer(std::string_view name, std::string_view fieldName) const {
    Node* container = node().FindChild(name);
    if (!container)
        Log::Warning("No {} found.", fieldName);
    return container;
}

void Gameboard::FindProductionAnchors() {
    generatorLocators = FindLocators<GeneratorLocator>(&node(), "GeneratorLocator", GENERATOR_LOCATOR_MAX);
    WarnIf(generatorLocators.empty(), false, "No generatorLocators found.");

    collectorLocator = FindChildComponent<CollectorLocator>(&node(), "CollectorLocator", true);
    WarnIf(!collectorLocator, false, "No collectorLocator found.");
    collectorDroneLocatorContainer = FindContainer("CollectorDroneLocators", "collectorDroneLocatorContainer");
    collectorDroneLocators = FindLocators<DroneLocator>(collectorDroneLocatorContainer, "CollectorDroneLocator",
                                                        COLLECTOR_DRONE_LOCATOR_MAX);

    sellerLocator = FindChildComponent<SellerLocator>(&node(), "SellerLocator", true);
    WarnIf(!sellerLocator, false, "No sellerLocator found.");
    sellerDroneLocatorContainer = FindContainer("SellerDroneLocators", "sellerDroneLocatorContainer");
    sellerDroneLocators =
        FindLocators<DroneLocator>(sellerDroneLocatorContainer, "SellerDroneLocator", SELLER_DRONE_LOCATOR_MAX);
}

void Gameboard::FindFeatureAnchors() {
    pigLocatorContainer = FindContainer("PigLocators", "pigLocatorContainer");
    pigLocators = FindLocators<AnimalLocator>(pigLocatorContainer, "PigLocator", PIG_LOCATOR_MAX);
    sheepLocatorContainer = FindContainer("SheepLocators", "sheepLocatorContainer");
    sheepLocators = FindLocators<AnimalLocator>(sheepLocatorContainer, "SheepLocator", SHEEP_LOCATOR_MAX);
    fishLocatorContainer = FindContainer("FishLocators", "fishLocatorContainer");
    fishLocators = FindLocators<AnimalLocator>(fishLocatorContainer, "FishLocator", FISH_LOCATOR_MAX);
    wolfLocatorContainer = FindContainer("WolfLocators", "wolfLocatorContainer");
    wolfLocators = FindLocators<AnimalLocator>(wolfLocatorContainer, "WolfLocator", WOLF_LOCATOR_MAX);

    // Looked up without FindContainer's warning; on a board without this node, AddAdHocScenery
    // does nothing.
    adHocSceneryContainer = node().FindChild("AdHocSceneryContainer");
    // The features' places are theirs to keep: the board only hands each feature those that it finds.
    AdHocRewardManager::instance().RegisterAdHocAdGameboardLocations(
        FindLocators<AdHocAdGameboardLocator>(&node(), "AdHocAdLocator", AD_HOC_LOCATOR_MAX));
    AdHocRewardManager::instance().RegisterAdHocTradeGameboardLocations(
        FindLocators<AdHocTradeGameboardLocator>(&node(), "AdHocTradeLocator", AD_HOC_LOCATOR_MAX));
    UserEventManager::instance().RegisterUserEventPromoGameboardLocations(
        FindLocators<UserEventPromoGameboardLocator>(&node(), "UserEventPromoLocator", 1));
    NewsManager::instance().RegisterCrossPromotionLocations(
        FindLocators<CrossPromotionLocator>(&node(), "CrossPromotionLocator", 1));
}

Routine Gameboard::Populate() {
    // Emptied first, so that a name from an earlier call cannot lead to a locator on which it no
    // longer stands.
    m_investmentLocatorsByInvestmentName.clear();
    const InvestmentConfigs configs = InvestmentManager::instance().enabledInvestmentConfigs();
    bool leavePlotForWall = IsSoftWallLevel();
    // Goes up only when a locator was there to take the entry. On a board with 10 plots, an
    // eleventh generator asks for plot 10, gets a warning from Place and leaves the number at 10,
    // as does each generator after it.
    int plot = 0;
    for (const auto& config : configs) {
        GeneratorLocator* const plotLocator = GetGeneratorLocator(plot);
        if (config->name == EMPTY_INVESTMENT_NAME) {
            // On a soft wall level the first empty plot gets no terrain, because SetupWall puts
            // the wall there. The exchange returns true once and clears the flag, so the next
            // empty plot gets its terrain.
            if (plotLocator && !std::exchange(leavePlotForWall, false))
                PrefabManager::instance().AddChildPrefab(&plotLocator->node(), "EmptyTerrain");
            plot += plotLocator ? 1 : 0;
        } else if (config->type == InvestmentType::Generator || config->type == InvestmentType::Decorative) {
            co_await Place(plotLocator, fmt::format("generatorLocator{}", plot), config, IsMirrored(plot));
            plot += plotLocator ? 1 : 0;
        } else if (config->type == InvestmentType::Collector) {
            co_await Place(collectorLocator, "collectorLocator", config, true);
        } else if (config->type == InvestmentType::Seller) {
            co_await Place(sellerLocator, "sellerLocator", config, false);
        } else {
            Log::Warning("Unsupported investmentType {}", EnumName(config->type));
        }
    }
    AddAdHocScenery();
    SetupFog();
    SetupWall();
    co_await NextFrame();
}

// The parameters come by value because the coroutine is suspended while the locator populates, and
// its frame must own what it uses afterwards.
Routine Gameboard::Place(Ref<BaseInvestmentLocator> locator, std::string locatorName,
                         std::shared_ptr<InvestmentConfig> config, bool mirrored) {
    if (!locator) {
        Log::Warning("Unable to load {}, {} not found on gameboard.", config->name, locatorName);
        co_return;
    }
    co_await locator->Populate(this, config, mirrored);
    // Entered only once the locator is filled, so a lookup by name does not find an investment
    // that is still being placed. If a name comes twice, the first locator stays in the map.
    m_investmentLocatorsByInvestmentName.try_emplace(config->name, locator);
}

void Gameboard::Unpopulate() {
    // Inactive locators are included, or the views beneath a hidden node would not go back.
    for (BaseInvestmentLocator* locator : node().GetComponentsInChildren<BaseInvestmentLocator>(Include::Inactive))
        locator->Unpopulate();
}

void Gameboard::AddAdHocScenery() {
    PrefabManager& prefabs = PrefabManager::instance();
    const std::string name = prefabs.GetPrefabNameForCurrentGameMode("AdHocScenery", true);
    if (!adHocSceneryContainer || name.empty())
        return;
    if (Node* scenery = prefabs.AddChildPrefab(adHocSceneryContainer, name)) {
        scenery->SetLocalPosition({});
        scenery->SetScale(1);
    }
}

// Takes only the height from the plot and the x from the board, so a plot's own sideways position
// has no effect. The offset is in the parent's units and is added last; added before, it would be
// overwritten by the world position.
void Gameboard::MoveToPlot(Node& moved, const GeneratorLocator& plot, Vec2 offset) const {
    moved.SetWorldPosition({node().worldPosition().x, plot.node().worldPosition().y});
    moved.SetLocalPosition(moved.localPosition() + offset);
}

void Gameboard::SetupFog() {
    // With no plots, the clamp below would have an upper bound of -1 under a lower bound of 0,
    // which std::clamp does not allow.
    if (!fogContainer || generatorLocators.empty())
        return;
    // A level without an empty plot has its fog at plot 7, or at the last plot of a smaller board:
    // with 5 plots, 7 becomes 4. The clamp also keeps the direct access below in range.
    const int plot = std::clamp(FindFirstEmptyPlot().value_or(DEFAULT_FOG_PLOT), 0, GetGeneratorCount() - 1);
    MoveToPlot(*fogContainer, *generatorLocators[plot], {});
}

void Gameboard::SetupWall() {
    if (!wall)
        return;
    // Without an empty plot the number is -1, for which there is no locator, and the wall is
    // hidden.
    const int plot = FindFirstEmptyPlot().value_or(-1);
    const GeneratorLocator* locator = GetGeneratorLocator(plot);
    wall->SetActive(locator && IsSoftWallLevel());
    if (!locator)
        return;
    if (IsMirrored(plot))
        TransformUtil::FlipTransformHorizontal(wall);
    MoveToPlot(*wall, *locator, wallOffsetPosition);
}

void Gameboard::OnUpdate() {
    const auto drift = [](Image* first, Image* second, float step) {
        if (!first)
            return;
        // The wrap keeps the offset within one tile, so that small steps are not lost to float
        // rounding as it grows: from 0.9995, a step of 0.001 leads to 0.0005. The remainder keeps
        // its sign, so the right side, with its negative step, wraps in the same way below zero.
        first->tileOffset.x = std::fmod(first->tileOffset.x + step, 1.0f);
        // Set from the first image, one step ahead, and not moved by itself, so the two cannot
        // drift apart.
        if (second)
            second->tileOffset.x = first->tileOffset.x + step;
    };
    drift(fogLeftImage1, fogLeftImage2, Time::deltaTime() * fogSpeed);
    drift(fogRightImage1, fogRightImage2, -Time::deltaTime() * fogSpeed);
}

BaseInvestmentLocator* Gameboard::GetInvestmentLocatorByName(const std::string& investmentName) const {
    return ValueOr(m_investmentLocatorsByInvestmentName, investmentName);
}

BaseInvestmentLocator* Gameboard::GetInvestmentLocator(InvestmentType investmentType) const {
    // A missing seller or collector falls through to the error at the end, as does a type without
    // a case here, such as Decorative.
    if (investmentType == InvestmentType::Seller && sellerLocator)
        return sellerLocator;
    if (investmentType == InvestmentType::Collector && collectorLocator)
        return collectorLocator;
    if (investmentType == InvestmentType::Generator)
        for (GeneratorLocator* plot : generatorLocators)
            if (!plot->flipScenery)
                return plot;
    Log::Error("Failed to get investment locator for type : {}", EnumName(investmentType));
    return nullptr;
}

#pragma once

// What a player sees of the open board: a part drawn whole between the bars, under nothing that either bar shows.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "gameboard/Gameboard.h"
#include "gameboard/GameboardPanel.h"
#include "gameboard/automation/InvestmentAutomationButtonContainer.h"
#include "gameboard/displays/InvestmentProductionUI.h"
#include "gameboard/displays/InvestmentUI.h"
#include "gameboard/drones/BaseInvestmentDrone.h"
#include "gameboard/hud/BottomHUDPanel.h"
#include "gameboard/hud/TopHUDPanel.h"
#include "gameboard/locators/BaseInvestmentLocator.h"
#include "gameboard/scenery/InvestmentScenery.h"
#include "production/investments/InvestmentConfig.h"
#include "ui/core/ViewManager.h"
#include "ui/widgets/IconAndAmountBehaviour.h"

namespace BoardSight {

/// Where a node and all that it draws stand on the screen.
inline Rect Drawn(const Node& node) {
    return node.worldTransform().Bounds(DrawList::Extent(node));
}

/// What each part hides under: the screen's strip below the bottom bar's shelf or above the top bar's beam, beyond
/// either side of the screen unless only the bars count, or a button or the quests of a bar. Empty when every part
/// shows whole.
inline std::vector<std::string> Hiders(const std::vector<const Node*>& parts, bool onlyTheBars = false) {
    const GameboardPanel& panel = *ViewManager::instance().GetGameboardPanel();
    const Node* beam = panel.topHUDPanel->node().FindDescendant("Beam");
    const Node* shelf = panel.bottomHUDPanel->node().FindDescendant("Shelf");
    if (!beam || !shelf)
        return {"no bars"};
    std::vector<std::pair<std::string, Rect>> covers;
    for (const Node* bar : {&panel.topHUDPanel->node(), &panel.bottomHUDPanel->node()}) {
        for (const Button* button : bar->GetComponentsInChildren<Button>())
            covers.emplace_back(button->node().name(), DrawList::VisibleBounds(button->node()));
        if (const Node* quests = bar->FindDescendant("Quests"))
            covers.emplace_back("Quests", DrawList::VisibleBounds(*quests));
    }
    std::vector<std::string> hiders;
    for (const Node* part : parts) {
        const Rect drawn = Drawn(*part);
        if (drawn.empty())
            hiders.push_back(part->name() + " is not drawn");
        if (drawn.y < shelf->worldBounds().max().y)
            hiders.push_back(part->name() + " under the bottom bar");
        if (drawn.max().y > beam->worldBounds().y)
            hiders.push_back(part->name() + " under the top bar");
        if (!onlyTheBars && (drawn.x < beam->worldBounds().x || drawn.max().x > beam->worldBounds().max().x))
            hiders.push_back(part->name() + " past the screen's side");
        for (const auto& [name, cover] : covers)
            if (drawn.Overlaps(cover))
                hiders.push_back(part->name() + " under " + name);
    }
    return hiders;
}

/// The same of a plot: its building, or its sign while it is unbuilt, and its purchase display.
inline std::vector<std::string> PlotHiders(const BaseInvestmentLocator& plot) {
    return Hiders({&plot.investmentScenery->node(), &plot.investmentUI->node()});
}

/// What makes a plot's price read as another plot's: it overlapping another plot's sign or button, or standing nearer
/// another plot's sign than its own. A built plot's sign is its building. Empty when the price reads as its own.
inline std::vector<std::string> PriceStrangers(const BaseInvestmentLocator& plot,
                                               const std::vector<const BaseInvestmentLocator*>& others) {
    const auto sign = [](const BaseInvestmentLocator& locator) -> const Node& {
        const InvestmentScenery& scenery = *locator.investmentScenery;
        return scenery.emptyPlot->activeInHierarchy() ? *scenery.emptyPlotIconContainer : scenery.buildingImage->node();
    };
    const Rect price = Drawn(*plot.investmentUI->node().FindDescendant("PurchaseButton"));
    const auto distance = [&](const Node& node) {
        const Vec2 gap = Drawn(node).center() - price.center();
        return std::hypot(gap.x, gap.y);
    };
    const float own = distance(sign(plot));
    std::vector<std::string> strangers;
    for (const BaseInvestmentLocator* other : others) {
        const std::string& name = other->investmentConfig->name;
        if (price.Overlaps(Drawn(sign(*other))))
            strangers.push_back("over " + name + "'s sign");
        const Node* button =
            other->investmentUI ? other->investmentUI->node().FindDescendant("PurchaseButton") : nullptr;
        if (button && button->activeInHierarchy() && price.Overlaps(Drawn(*button)))
            strangers.push_back("over " + name + "'s button");
        if (distance(sign(*other)) <= own)
            strangers.push_back("nearer " + name + "'s sign than its own");
    }
    return strangers;
}

/// Each button of the bars, its label under it counted, that runs past an edge of the screen, as "name past the
/// bottom". Empty when every button that the bars show is drawn whole on the screen.
inline std::vector<std::string> ButtonsPastTheScreen() {
    const GameboardPanel& panel = *ViewManager::instance().GetGameboardPanel();
    const Rect screen = Scene::Current().root().worldBounds();
    std::vector<std::string> past;
    for (const Node* bar : {&panel.topHUDPanel->node(), &panel.bottomHUDPanel->node()})
        for (const Button* button : bar->GetComponentsInChildren<Button>()) {
            const Rect drawn = Drawn(button->node());
            if (drawn.empty())
                continue;
            const std::string& name = button->node().name();
            if (drawn.y < screen.y)
                past.push_back(name + " past the bottom");
            if (drawn.max().y > screen.max().y)
                past.push_back(name + " past the top");
            if (drawn.x < screen.x || drawn.max().x > screen.max().x)
                past.push_back(name + " past a side");
        }
    return past;
}

/// The board's plots that hold a building or its sign, with the storehouse's and the market's.
inline std::vector<const BaseInvestmentLocator*> Plots(const Gameboard& board) {
    std::vector<const BaseInvestmentLocator*> plots;
    for (const auto& plot : board.generatorLocators)
        if (plot->investmentScenery)
            plots.push_back(plot.get());
    if (board.collectorLocator)
        plots.push_back(board.collectorLocator.get());
    if (board.sellerLocator)
        plots.push_back(board.sellerLocator.get());
    return plots;
}

/// Each plot's price that shows in part: some of it in sight, the rest under a bar, its buttons or the quests, as
/// "name's PurchaseButton under Quests". A price wholly behind the top bar down to the foot of its level plank, or
/// wholly behind the bottom bar, is out of sight and none. Empty when every price reads whole or not at all.
inline std::vector<std::string> PricesHalfShown(const Gameboard& board) {
    const GameboardPanel& panel = *ViewManager::instance().GetGameboardPanel();
    const Node* beam = panel.topHUDPanel->node().FindDescendant("Beam");
    const Node* shelf = panel.bottomHUDPanel->node().FindDescendant("Shelf");
    if (!beam || !shelf)
        return {"no bars"};
    float foot = beam->worldBounds().y;
    if (const Node* plank = panel.topHUDPanel->node().FindDescendant("Prestige"); plank && plank->activeInHierarchy())
        foot = std::min(foot, plank->worldBounds().y);
    std::vector<std::string> halves;
    for (const BaseInvestmentLocator* plot : Plots(board)) {
        const Node* price = plot->investmentUI ? plot->investmentUI->node().FindDescendant("PurchaseButton") : nullptr;
        const Rect drawn = price ? Drawn(*price) : Rect{};
        if (drawn.empty() || drawn.y >= foot || drawn.max().y <= shelf->worldBounds().max().y)
            continue;
        for (const std::string& hider : Hiders({price}))
            halves.push_back(plot->investmentConfig->name + "'s " + hider);
    }
    return halves;
}

/// The buttons and labels of a building that draw something, each with its name: its purchase display with its level,
/// the stock it holds, its production ring and its automation button.
inline std::vector<std::pair<std::string, const Node*>> Readouts(const BaseInvestmentLocator& plot) {
    std::vector<std::pair<std::string, const Node*>> readouts;
    const std::string& name = plot.investmentConfig->name;
    const auto add = [&](const std::string& what, const Component* readout) {
        if (readout && !Drawn(readout->node()).empty())
            readouts.emplace_back(name + "'s " + what, &readout->node());
    };
    add("purchase display", plot.investmentUI.get());
    if (const InvestmentScenery* scenery = plot.investmentScenery.get()) {
        add("stock", scenery->storageIconAndAmount.get());
        add("production ring", scenery->productionUI());
        add("automation button", scenery->automationFeatureButtonContainer.get());
    }
    return readouts;
}

/// The same of every building on the board.
inline std::vector<std::pair<std::string, const Node*>> Readouts(const Gameboard& board) {
    std::vector<std::pair<std::string, const Node*>> readouts;
    for (const BaseInvestmentLocator* plot : Plots(board))
        for (auto& readout : Readouts(*plot))
            readouts.push_back(std::move(readout));
    return readouts;
}

/// Where a standing building's door is drawn: the middle of the foot of its picture. Empty while the plot is unbuilt.
inline Rect Door(const InvestmentScenery& scenery) {
    if (!scenery.buildingImage || !scenery.buildingImage->node().activeInHierarchy())
        return {};
    const Rect picture = scenery.buildingImage->node().worldBounds();
    return {picture.x + picture.width * 0.3f, picture.y + picture.height * 0.12f, picture.width * 0.4f,
            picture.height * 0.28f};
}

/// What each readout of `plots` stands over that is another building's: its door, or one of its readouts. Empty when
/// every readout reads as its own building's alone.
inline std::vector<std::string> ReadoutStrangers(const Gameboard& board,
                                                 const std::vector<const BaseInvestmentLocator*>& plots) {
    std::vector<std::string> strangers;
    for (const BaseInvestmentLocator* plot : plots)
        for (const auto& [name, readout] : Readouts(*plot)) {
            const Rect drawn = Drawn(*readout);
            for (const BaseInvestmentLocator* other : Plots(board)) {
                if (other == plot)
                    continue;
                if (drawn.Overlaps(Door(*other->investmentScenery)))
                    strangers.push_back(name + " over " + other->investmentConfig->name + "'s door");
                for (const auto& [otherName, otherReadout] : Readouts(*other))
                    if (drawn.Overlaps(Drawn(*otherReadout)))
                        strangers.push_back(name + " over " + otherName);
            }
        }
    return strangers;
}

/// Whether the board paints `top` after `under`, over it where they meet: a later branch of their nearest common
/// holder, or a node below the other.
inline bool PaintedOver(const Node& top, const Node& under) {
    const auto chain = [](const Node& node) {
        std::vector<const Node*> nodes;
        for (const Node* at = &node; at; at = at->parent())
            nodes.insert(nodes.begin(), at);
        return nodes;
    };
    const std::vector<const Node*> a = chain(top), b = chain(under);
    size_t common = 0;
    while (common < a.size() && common < b.size() && a[common] == b[common])
        ++common;
    if (common == b.size())
        return true;
    return common < a.size() && a[common]->siblingIndex() > b[common]->siblingIndex();
}

/// Each wagon or walker of the board drawn over one of those buttons and labels, as "drone over readout". Empty when
/// every one reads whole.
inline std::vector<std::string> ReadoutsUnderDrones(const Gameboard& board) {
    std::vector<const Node*> drones;
    for (const BaseInvestmentLocator* plot : Plots(board))
        for (const auto& drone : plot->drones)
            drones.push_back(&drone->node());
    std::vector<std::string> covered;
    for (const Node* drone : drones) {
        const Rect drawn = Drawn(*drone);
        if (drawn.empty())
            continue;
        for (const auto& [name, readout] : Readouts(board))
            if (drawn.Overlaps(Drawn(*readout)) && PaintedOver(*drone, *readout))
                covered.push_back(drone->parent()->name() + "/" + drone->name() + " over " + name);
    }
    return covered;
}

/// What hides each wagon or walker of the board that shows, or a part of it: a bar, or a bar's button or quests. Empty
/// when every one walks whole between the bars, with the label and the bar of what it carries.
inline std::vector<std::string> WalkersUnderBars(const Gameboard& board) {
    std::vector<std::string> hidden;
    for (const BaseInvestmentLocator* plot : Plots(board))
        for (const auto& drone : plot->drones)
            if (!Drawn(drone->node()).empty())
                for (const std::string& hider : Hiders({&drone->node()}, true))
                    hidden.push_back(drone->node().parent()->name() + "/" + hider);
    return hidden;
}

} // namespace BoardSight

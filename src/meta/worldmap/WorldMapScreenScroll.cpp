// Where the map rests on a town, how it scrolls there, and how it keeps the walking marker in view.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/layout/Layout.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "meta/worldmap/WorldMapMarker.h"
#include "meta/worldmap/WorldMapNode.h"
#include "meta/worldmap/WorldMapScreen.h"
#include "progression/prestige/PrestigeManager.h"
#include "ui/core/ViewManager.h"
#include "ui/navigation/NavigationBar.h"

float WorldMapScreen::RestingPosition(const WorldMapCell& cell) const {
    Layout::Flush();
    float target = scrollOffset - RoadToView(cell.GetHeight()) * float(cell.data->cellIndex);
    target += LiftToClaimableTown(cell, target);
    // Near an end of the road the content stops where it can rest, rather than show ground beyond the road and then
    // spring back from it.
    if (const auto* view = contentRect->GetComponentInParents<ScrollView>())
        target = view->Clamped({contentRect->position().x, target}).y;
    return target;
}

void WorldMapScreen::PlaceOnFirstTown() {
    WorldMapCell* active = m_activeMapCell;
    if (!contentRect || !active || !active->data)
        return;
    // The refresh goes first to the town seen last when the marker is to walk from there, else to the player's own.
    WorldMapCell* first = active;
    if (PrestigeManager::instance().GetTotalPrestigeLevel() > GetFurthestPrestigeLevel())
        if (WorldMapCell* seen = GetMapCellForPrestigeLevel(GetFurthestPrestigeLevel()))
            first = seen;
    contentRect->SetPosition({contentRect->position().x, RestingPosition(*first)});
}

Routine WorldMapScreen::AnimateScrollToMapCell(WorldMapCell* cell) {
    if (!cell || !cell->data || !contentRect)
        co_return;
    const Ref<Node> content = contentRect;
    const float target = RestingPosition(*cell);
    const float from = content->position().y;
    for (float elapsed = 0; elapsed < DEFAULT_SCROLL_ANIMATION_TIME; elapsed += Time::deltaTime()) {
        const float t = elapsed / DEFAULT_SCROLL_ANIMATION_TIME;
        content->SetPosition({content->position().x, Lerp(from, target, std::sin(t * std::numbers::pi_v<float> / 2))});
        co_await NextFrame();
        if (!content)
            co_return;
    }
    content->SetPosition({content->position().x, target});
}

Routine WorldMapScreen::FollowPlayerMarker() {
    const Ref<Node> content = contentRect;
    const Ref<WorldMapMarker> marker = playerMarker;
    // The marker stands in a container that moves with the content: the road moves down by as much as the marker
    // walks up, so that it keeps its place in the view, until the road's end holds the content.
    float last = marker ? marker->node().localPosition().y : 0;
    while (m_playerMarkerAnimation.running()) {
        co_await NextFrame();
        if (!content || !marker)
            continue;
        const float now = marker->node().localPosition().y;
        const ScrollView* view = content->GetComponentInParents<ScrollView>();
        // The player's own drag has the road in hand meanwhile.
        if (view && !view->isDragging())
            content->SetPosition(view->Clamped(content->position() - Vec2{0, RoadToView(now - last)}));
        last = now;
    }
}

const WorldMapCell* WorldMapScreen::NearestClaimableCell(const WorldMapCell& cell) const {
    const WorldMapCell* nearest = nullptr;
    const auto distance = [&](const WorldMapCell* other) {
        return std::abs(other->data->cellIndex - cell.data->cellIndex);
    };
    for (const WorldMapCell* other : cellLayout ? cellLayout->GetCells() : std::vector<WorldMapCell*>())
        if (other != &cell && other->data && other->mapNode && other->CanClaimReward() &&
            (!nearest || distance(other) < distance(nearest)))
            nearest = other;
    return nearest;
}

float WorldMapScreen::LiftToClaimableTown(const WorldMapCell& cell, float target) const {
    const WorldMapCell* claimable = NearestClaimableCell(cell);
    const Node* view = contentRect ? contentRect->parent() : nullptr;
    if (!claimable || !view)
        return 0;
    // In the road's own units, with the content where the target puts it.
    const Affine toView = view->worldTransform().Inverse();
    const auto shown = [&](const Node& part) {
        Rect bounds = toView.Bounds(part.worldBounds());
        bounds.y += target - contentRect->position().y;
        return bounds;
    };
    // The town as the player reads it: its medallion, its gift, its name plate and the line that says to claim.
    const WorldMapNode& node = *claimable->mapNode;
    Rect town = shown(node.iconImage->node());
    for (const Node* part : {node.rewardsButton ? &node.rewardsButton->node() : nullptr,
                             node.bannerBackgroundImage ? &node.bannerBackgroundImage->node() : nullptr,
                             node.progressBarTextContainer.get()}) {
        if (!part || !part->activeInHierarchy())
            continue;
        const Rect box = shown(*part);
        town = Rect::FromCorners({std::min(town.x, box.x), std::min(town.y, box.y)},
                                 {std::max(town.max().x, box.max().x), std::max(town.max().y, box.max().y)});
    }
    // The town that holds a reward to claim comes into view whole, clear of the bars, as far as the player's own town
    // keeps its medallion, its level and the pin on it in view: a road that cannot hold both shows the gift's top.
    float floor = view->rect().y;
    float ceiling = view->rect().max().y;
    if (const NavigationBar* bar = ViewManager::instance().GetNavigationBar(); bar && bar->node().activeInHierarchy())
        floor = std::max(floor, toView.Bounds(bar->node().worldBounds()).max().y);
    const WorldMapNode* own = cell.mapNode;
    float top =
        own ? std::max(shown(own->iconImage->node()).max().y, shown(own->plaqueImage->node()).max().y) : ceiling;
    if (const Image* pin = playerMarker ? playerMarker->image.get() : nullptr;
        own && pin && pin->node().activeInHierarchy())
        top = std::max(top, shown(pin->node()).max().y);
    const float room = ceiling - top;
    if (town.y < floor + CLAIMABLE_TOWN_MARGIN)
        return std::clamp(floor + CLAIMABLE_TOWN_MARGIN - town.y, 0.0f, std::max(room, 0.0f));
    if (town.max().y > ceiling - CLAIMABLE_TOWN_MARGIN)
        return ceiling - CLAIMABLE_TOWN_MARGIN - town.max().y;
    return 0;
}

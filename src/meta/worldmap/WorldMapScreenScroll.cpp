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
    target = Clamped(target);
    return Clamped(target + ClearOfTitle(cell, target));
}

float WorldMapScreen::Clamped(float target) const {
    // Near an end of the road the content stops where it can rest, rather than show ground beyond the road and then
    // spring back from it.
    if (const auto* view = contentRect->GetComponentInParents<ScrollView>())
        return view->Clamped({contentRect->position().x, target}).y;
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

Rect WorldMapScreen::ShownAt(const Node& part, float target) const {
    Rect bounds = contentRect->parent()->worldTransform().Inverse().Bounds(part.worldBounds());
    bounds.y += target - contentRect->position().y;
    return bounds;
}

Rect WorldMapScreen::TownAt(const WorldMapNode& town, float target) const {
    Rect shown = ShownAt(town.iconImage->node(), target);
    for (const Node* part : {town.lockContainer.get(), &town.plaqueImage->node(),
                             town.rewardsButton ? &town.rewardsButton->node() : nullptr,
                             town.bannerBackgroundImage ? &town.bannerBackgroundImage->node() : nullptr,
                             town.progressBarContainer.get(), town.progressBarTextContainer.get()}) {
        if (!part || !part->activeInHierarchy())
            continue;
        const Rect box = ShownAt(*part, target);
        shown = shown.Hull(box);
    }
    return shown;
}

float WorldMapScreen::Floor() const {
    const Node& view = *contentRect->parent();
    float floor = view.rect().y;
    if (const NavigationBar* bar = ViewManager::instance().GetNavigationBar(); bar && bar->node().activeInHierarchy())
        floor = std::max(floor, view.worldTransform().Inverse().Bounds(bar->node().worldBounds()).max().y);
    return floor;
}

float WorldMapScreen::Ceiling() const {
    const Node& view = *contentRect->parent();
    float ceiling = view.rect().max().y;
    if (titleRect && titleRect->activeInHierarchy())
        ceiling = std::min(ceiling, view.worldTransform().Inverse().Bounds(titleRect->worldBounds()).y);
    return ceiling;
}

float WorldMapScreen::LiftToClaimableTown(const WorldMapCell& cell, float target) const {
    const WorldMapCell* claimable = NearestClaimableCell(cell);
    if (!claimable || !contentRect->parent())
        return 0;
    // The town that holds a reward to claim comes into view whole, clear of the bars, as far as the player's own town
    // keeps its medallion, its level and the pin on it in view below the title: a road that cannot hold both shows
    // the gift's top.
    const Rect town = TownAt(*claimable->mapNode, target);
    const float floor = Floor(), ceiling = Ceiling();
    const WorldMapNode* own = cell.mapNode;
    float top = own ? std::max(ShownAt(own->iconImage->node(), target).max().y,
                               ShownAt(own->plaqueImage->node(), target).max().y)
                    : ceiling;
    if (const Image* pin = playerMarker ? playerMarker->image.get() : nullptr;
        own && pin && pin->node().activeInHierarchy())
        top = std::max(top, ShownAt(pin->node(), target).max().y);
    const float room = ceiling - top;
    if (town.y < floor + CLAIMABLE_TOWN_MARGIN)
        return std::clamp(floor + CLAIMABLE_TOWN_MARGIN - town.y, 0.0f, std::max(room, 0.0f));
    if (town.max().y > ceiling - CLAIMABLE_TOWN_MARGIN)
        return ceiling - CLAIMABLE_TOWN_MARGIN - town.max().y;
    return 0;
}

float WorldMapScreen::ClearOfTitle(const WorldMapCell& cell, float target) const {
    const Node* view = contentRect->parent();
    if (!view || !cellLayout || !cell.mapNode)
        return 0;
    const float foot = Ceiling() - TITLE_MARGIN, top = view->rect().max().y;
    const Rect own = TownAt(*cell.mapNode, target);
    // How low the player's town, or the waiting one, stands: the road moves down only as far as they stay above the
    // bar.
    float lowest = own.y;
    if (const WorldMapCell* claimable = NearestClaimableCell(cell))
        lowest = std::min(lowest, TownAt(*claimable->mapNode, target).y);
    const auto rests = [&](float shift) { return std::abs(Clamped(target + shift) - (target + shift)) < 0.5f; };
    for (const WorldMapCell* other : cellLayout->GetCells()) {
        if (!other->mapNode || !other->mapNode->node().activeInHierarchy())
            continue;
        const Rect town = TownAt(*other->mapNode, target);
        if (town.max().y <= foot || town.y >= top)
            continue;
        // It stands in part under the title: down until it stands whole below, else up until it is out of sight.
        const float down = town.max().y - foot, up = top - town.y;
        if (other == &cell || (lowest - down >= Floor() + CLAIMABLE_TOWN_MARGIN && rests(-down)))
            return -down;
        if (own.max().y + up <= foot && rests(up))
            return up;
        return 0;
    }
    return 0;
}

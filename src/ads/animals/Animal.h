#pragma once

#include <memory>
#include <vector>

#include "engine/motion/Tween.h"
#include "framework/BaseBehaviour.h"
#include "gameboard/locators/AnimalLocator.h"

class Animator;
class FrameAnimation;
struct AdHocOfferConfig;

/// What the town's happenings report to analytics as "happening_id".
namespace TownHappeningsEventIds {
inline constexpr const char* ANIMAL = "animal";
inline constexpr const char* MONSTER = "monster";
} // namespace TownHappeningsEventIds

/// What they report as "art_asset".
namespace TownHappeningsEventArtAsset {
inline constexpr const char* PIG = "pig";
inline constexpr const char* SHEEP = "sheep";
inline constexpr const char* FISH = "fish";
inline constexpr const char* WOLF = "wolf";
} // namespace TownHappeningsEventArtAsset

/// An animal that turns up on the board and drops loot when it is tapped. It carries one ad-hoc offer, lives as long
/// as its node and is never saved. The kinds place, move and send it off in their own ways.
class Animal : public BaseBehaviour {
public:
    static constexpr const char* GAMEBOARD_CANVAS_SORTING = "UI - Gameboard";

    /// Raised by every tap, also one during the exit.
    Event<Animal&> animalClickedEvent;
    /// Raised once, when the node is destroyed for whatever reason.
    Event<> animalDestroyedEvent;

    /// Set by the manager before `Spawn`.
    std::shared_ptr<AdHocOfferConfig> offerConfig;

    /// Where the animal would first stand on the kind's locators; outside the list, it cannot be placed there.
    virtual int GetSpawnIndex(const std::vector<Ref<AnimalLocator>>& locators) const = 0;
    /// Takes its place on the locators, which the manager has checked with `GetSpawnIndex`.
    virtual void Spawn(std::vector<Ref<AnimalLocator>> locators);
    /// Reports the exit, then leaves in the kind's way.
    virtual void Despawn();
    virtual std::string GetAnalyticsName() const = 0;
    /// Bound to `button` by `Spawn`.
    virtual void OnClick();

    // Set by the template.
    Ref<Button> button;
    /// Where the fly-ups of the loot are attached.
    Ref<Node> flyUpAttachment;

protected:
    void OnCreate() override;
    void OnDestroy() override;

    /// The first investment named "Campsite" of the active level, as a plot: its position in the level's list less the
    /// seller and the collector; -2 when there is none.
    static int GetCampsiteSpawnIndex();
    /// Plays the clip's sound when one is named, waits `seconds` (or the clip's length when negative), fades the
    /// graphic out and destroys the node. Without a graphic the node goes at once.
    void Disappear(FrameAnimation* graphic, float seconds, const std::string& sound = {});
    void SetLocalPosition(Vec2 position);
    /// Steps towards the destination at `speed` units a scaled second. Answers true, without moving, once the animal
    /// is within `epsilon` of it.
    bool Walk(Vec2 destination, float speed, float epsilon);

    Ref<Animator> m_animator;
    Ref<FrameAnimation> m_graphic;
    std::vector<Ref<AnimalLocator>> m_locators;
    /// Real seconds.
    double m_spawnTime = 0;
    int m_interacted = 0;

private:
    void ReportExit() const;
    Routine FadeOut(Ref<FrameAnimation> graphic, float seconds, std::string sound);
};

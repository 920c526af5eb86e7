#pragma once

#include <optional>

#include "events/UserEventManager.h"
#include "framework/game/GameManager.h"
#include "playtest/autoplay/Autoplayer.h"
#include "progression/prestige/PrestigeManager.h"
#include "services/inbox/InboxManager.h"
#include "services/session/SessionManager.h"
#include "support/GameTest.h"
#include "support/LongRun.h"
#include "ui/core/ViewManager.h"

/// The shipped game as a player gets it, tutorials and all.
class PlayTest : public GameTest {
public:
    /// Inside the shipped calendar's third festival, which lasts days more and which the late save's town may enter.
    static constexpr double INSIDE_A_FESTIVAL = 1'800'360'000;

protected:
    PlayTest() {
        options.skipTutorials = false;
        AnnounceSalesAsShipped();
        ShowNewsAsShipped();
        OfferTheExpeditionAsShipped();
    }

    /// Starts on the last level, with eight automated generators.
    void LaunchLateSave() {
        options.saveFile = ProgramFolder() / "../../tests/fixtures/saves/late.json";
        Launch();
        options.saveFile.clear();
    }

    static int level() { return PrestigeManager::instance().GetTotalPrestigeLevel(); }
    /// Ready, and not in the middle of a prestige.
    static bool settled() { return GameManager::IsReady() && !PrestigeManager::instance().resetting(); }

    /// Plays the operators' part and the player's: while the player's document holds no unclaimed gift, the
    /// operators write one of `reward`, which the game is asked to read again; once the game lists it, the player
    /// claims it. Answers whether this call claimed one.
    bool ClaimOperatorsGift(const std::string& reward) {
        InboxManager& inbox = InboxManager::instance();
        if (!settled() || !inbox.initialized())
            return false;
        if (const InboxItems* gifts = inbox.GetInbox(InboxType::Admin))
            for (const auto& gift : *gifts)
                if (!gift->IsClaimed())
                    return inbox.ClaimInboxItemInternal(gift, false).has_value();
        LocalBackend& backend = local().backend;
        if (!backend.account() || SessionManager::instance().savingUser())
            return false;
        const UserData records = backend.store().GetRecords(*backend.account(), BackendStore::Access::Player);
        const UserDataRecord* stored = Lookup(records, InboxManager::ADMIN_INBOX_KEY);
        const Json document = stored ? Json::Parse(stored->value) : Json();
        if (std::ranges::none_of(document["inboxItems"].isArray() ? document["inboxItems"].items() : Json::Array(),
                                 [](const Json& gift) { return gift["claimTimestamp"].IntOr(0) <= 0; }))
            backend.GiftToInbox(*backend.account(), Json::Parse(reward));
        inbox.ReadAdminInboxAgain();
        return false;
    }

    /// Into the running festival, once it lets the player in, or back to the main game. The player taps away what
    /// greets it on the way, the festival's introduction among them. False when the festival cannot be entered or the
    /// switch does not end.
    bool EnterTheFestival() {
        const std::string festival = UserEventManager::instance().GetEligibleScheduleName();
        return !festival.empty() &&
               game().WaitUntil([&] { return UserEventManager::instance().CanActivateEvent(festival); }) &&
               Switch(GameManager::instance().SwitchModeToUserEvent(festival), GameMode::UserEvent);
    }
    bool LeaveTheFestival() { return Switch(GameManager::instance().SwitchModeToDefault(), GameMode::Default); }

    /// Plays so many turns, and then on until the game has settled.
    void Play(int turns) {
        Autoplayer player(game());
        while (turns-- > 0 || !settled())
            player.TakeTurn();
    }

    /// Plays so many turns in the festival, waiting where its board has nothing left to do.
    void PlayTheFestival(int turns) {
        std::optional<Autoplayer> player(std::in_place, game());
        while (turns-- > 0) {
            try {
                player->TakeTurn();
            } catch (const PlaytestError&) {
                player.reset();
                game().Wait(60);
                player.emplace(game());
            }
        }
    }

private:
    bool Switch(Routine switching, GameMode to) {
        ViewManager::instance().CloseAllDialogs();
        const RoutineHandle run = GameManager::instance().StartRoutine(std::move(switching));
        return game().WaitUntil([&] {
            ViewManager::instance().CloseAllDialogs();
            return !run.running() && settled();
        }) && GameManager::CurrentMode() == to;
    }
};

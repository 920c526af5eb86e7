/*
 * Shows the results of an ended event and records the player's placement when the dialog closes.
 * Populate first finds the event, then hides the optional sections, and the Show methods bring
 * back those the options have data for. Milestones and pass state are read from the ended event's
 * own save, not from the mode being played. While the dialog lives, the game mode record carries
 * the event's template name, which OnDestroy takes back. OnClosed reports the statistics, and only
 * for a schedule the options named.
 */
#include "events/views/UserEventCompleteDialog.h"

#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "events/UserEventManager.h"
#include "events/leaderboards/LeaderboardManager.h"
#include "events/leaderboards/ProgressionLeaderboardManager.h"
#include "events/pass/EventPassConfig.h"
#include "events/views/UserEventViews.h"
#include "framework/game/GameModeRecord.h"
#include "framework/util/StringUtil.h"
#include "progression/statistics/StatisticManager.h"
#include "progression/trophies/DefaultTrophyConfig.h"
#include "progression/trophies/TrophyManager.h"
#include "rewards/InboxReward.h"
#include "rewards/ResourceReward.h"
#include "rewards/RewardHelper.h"
#include "state/models/UserModel.h"
#include "state/prerequisites/StatePrerequisites.h"
#include "ui/doobers/DooberConfig.h"

DESCRIBE(UserEventCompleteDialog, BaseDialog, banner, leaderboardTierPlaques, leaderboardPlaqueContainer,
         leaderboardPlaque, leaderboardPositionText, leaderboardTitleText, convertedResourcePanel, eventResourceIcon,
         eventResourceAmountText, convertedResourceIcon, convertedResourceAmountText, convertedResourceUpsellAmountText,
         trophyTierCellLayout, leaderboardRewardContainer, leaderboardRewardIcon, leaderboardRewardText,
         conversionUpsellContainer, conversionUpsellSlider, conversionUpsellAcceptButtonText,
         conversionUpsellAcceptButtonIcon, conversionUpsellButton, conversionUpsellTitleText);

namespace {

// The first three places have texts of their own and the rest share one with a number: 2 reads
// "Placement_2", while 4 reads "Placement_N" with number 4.
std::string PlacementText(int position) {
    LocalizationManager& texts = LocalizationManager::instance();
    if (position > 3)
        return texts.GetText("Placement_N", {{"number", std::to_string(position)}});
    return texts.GetText("Placement_" + std::to_string(position));
}

/// Whether the event's save holds the flags that turn its pass on. The save is the ended event's, which the pass of
/// the mode being played never reads.
bool PassHeldIn(const UserEventTemplateConfig& eventTemplate, const UserModel& save) {
    // An event without a pass counts as not held. A pass with no prerequisites counts as held,
    // since the loop then finds nothing that fails.
    const auto pass = eventTemplate.GetConfig<EventPassConfig>(eventTemplate.eventPass);
    if (!pass)
        return false;
    for (const auto& prereq : pass->prereqs) {
        const auto* flag = dynamic_cast<const FlagPrerequisite*>(prereq.get());
        // A flag of a mode other than Default is compared with the value in the given save. Any
        // other prerequisite, a Default-mode flag included, is asked through its own Check. The
        // first one that fails settles the answer.
        if ((flag && flag->gameMode != GameMode::Default) ? ValueOr(save.flags, flag->key) != flag->value
                                                          : !prereq->Check())
            return false;
    }
    return true;
}

/// From the highest tier down, in the event's own mode and from its own save, each beside its pass twin, as the
/// milestones dialog pairs them: the pass's column stands for every player, and its check marks the tiers the pass
/// paid.
std::vector<std::shared_ptr<TrophyTierCellData>>
TierCellsDownwards(const std::vector<std::shared_ptr<UserEventTrophyConfig>>& trophies,
                   const std::vector<std::shared_ptr<ITrophyConfig>>& twins, const std::shared_ptr<UserModel>& save,
                   std::optional<bool> passHeld) {
    std::vector<std::shared_ptr<TrophyTierCellData>> cells;
    for (size_t place = 0; place < trophies.size(); ++place) {
        const auto& trophy = trophies[place];
        if (!trophy)
            continue;
        // Twins are matched by index, so both lists must keep the same order. A null trophy is
        // skipped without shifting the later pairs, and a trophy past the end of the twins gets a
        // null twin.
        const auto twin = place < twins.size() ? twins[place] : nullptr;
        // Tiers count from 1. A trophy with three tiers gives cells 3, 2, 1, and the trophies
        // themselves keep their order.
        for (int tier = trophy->GetMaxTier(); tier >= 1; --tier) {
            auto cell = std::make_shared<TrophyTierCellData>();
            cell->trophyConfig = trophy;
            cell->trophyEventPassConfig = twin;
            cell->tier = tier;
            cell->gameMode = GameMode::UserEvent;
            cell->save = save;
            cell->passHeld = passHeld;
            cells.push_back(std::move(cell));
        }
    }
    return cells;
}

// The parameters are taken by value because the coroutine goes on after its caller has returned:
// references to the dialog's options could dangle by the time the wait ends.
Routine FlyConvertedResource(std::string resourceName, double amount, Ref<Image> origin) {
    co_await Seconds(1);
    // This reward serves only to work out what flies across the screen. The amount is already in
    // the main save, so nothing is granted here.
    const auto reward = std::make_shared<ResourceReward>(resourceName, amount, GameMode::Default);
    if (auto doobers = RewardHelper::GetDooberConfig(reward, origin ? &origin->node() : nullptr))
        ViewManager::instance().AddDoobers(*doobers);
}

} // namespace

void UserEventCompleteDialog::Populate(std::shared_ptr<Options> dialogOptions) {
    m_options = std::move(dialogOptions);
    ShowEvent();

    LocalizationManager& texts = LocalizationManager::instance();
    // Each section starts hidden and is shown again only by the method that has something to put
    // in it, so a second Populate with fewer results leaves nothing of the first on view.
    for (Node* section :
         {leaderboardPlaqueContainer.get(), leaderboardTitleText ? &leaderboardTitleText->node() : nullptr,
          convertedResourcePanel.get(), leaderboardRewardContainer.get()})
        if (section)
            section->SetActive(false);
    // This is the text for no prize; ShowLeaderboardReward writes over it when there is one.
    SetText(leaderboardRewardText, texts.GetText("InfoMessage_UserEventCompleteDialog_NoLeaderboardReward"));
    UserEventViews::TakeEventFrame(*this);
    // The row is the reward container's parent. It is hidden before the check for options, so a
    // dialog without options shows the event alone.
    if (Node* row = leaderboardRewardContainer ? leaderboardRewardContainer->parent() : nullptr)
        row->SetActive(false);
    if (!m_options)
        return;

    const Options& options = *m_options;
    ShowPlaque(options);
    ShowConversion(options);
    ShowLeaderboardReward(options);
    // A row with neither a plaque nor a prize leaves no gap.
    if (Node* row = leaderboardRewardContainer ? leaderboardRewardContainer->parent() : nullptr)
        row->SetActive((leaderboardPlaqueContainer && leaderboardPlaqueContainer->activeSelf()) ||
                       leaderboardRewardContainer->activeSelf());
}

void UserEventCompleteDialog::ShowEvent() {
    UserEventManager& events = UserEventManager::instance();
    // A schedule named in the options wins; without options or a name, the last expired event is
    // taken. A schedule that isn't found leaves the template null too, and the title, banner and
    // milestones are then left as they are.
    eventScheduleConfig = m_options && !m_options->scheduleConfigName.empty()
                              ? events.GetScheduleConfig(m_options->scheduleConfigName)
                              : events.GetLastExpiredScheduleConfig();
    eventTemplateConfig = eventScheduleConfig ? events.GetTemplateConfig(eventScheduleConfig->templateName) : nullptr;
    // The results speak of this event's tokens, although the next event may already be announced.
    GameModeRecord::current().resultsTemplateName = eventTemplateConfig ? eventTemplateConfig->name : "";
    if (eventTemplateConfig) {
        SetTitleText(eventTemplateConfig->LocalizeName());
        if (banner)
            banner->sprite = eventTemplateConfig->GetBanner();
        const auto trophies = events.GetEventTrophyConfigs(eventTemplateConfig->name);
        // The milestones and the pass are read from the played event's save: once it is over, the mode's event save
        // is the next one's.
        const auto save = eventScheduleConfig ? events.GetEventUserModel(eventScheduleConfig->name) : nullptr;
        // Three states are kept apart: held, not held, and no value at all when the event's save
        // can't be found, so a missing save isn't passed on as a pass the player lacked.
        const std::optional<bool> passHeld =
            save ? std::optional<bool>(PassHeldIn(*eventTemplateConfig, *save)) : std::nullopt;
        if (trophies && !trophies->empty() && trophyTierCellLayout)
            trophyTierCellLayout->PopulateCells(
                TierCellsDownwards(*trophies, events.GetEventPassTrophyConfigs(eventTemplateConfig->name), save,
                                   passHeld),
                false);
    }
}

void UserEventCompleteDialog::ShowPlaque(const Options& options) {
    // Both -1 (no tier holds the position) and 0 (no placement computed) stop here. The index
    // below relies on it: as an unsigned value, a negative tier less 1 would wrap to a huge number
    // and pick the last plaque.
    if (!leaderboardTierPlaques.empty() && options.leaderboardTier > 0) {
        SetActive(leaderboardPlaqueContainer, true, true);
        // Tiers count from 1 and plaques from 0, and tiers beyond the list share the last plaque.
        // With four plaques, tier 1 takes index 0, tier 4 takes index 3, and so does tier 6.
        const size_t index = std::min<size_t>(options.leaderboardTier - 1, leaderboardTierPlaques.size() - 1);
        if (leaderboardPlaque)
            leaderboardPlaque->sprite = leaderboardTierPlaques[index];
        SetText(leaderboardPositionText, std::to_string(options.leaderboardPosition));
    }
}

void UserEventCompleteDialog::ShowConversion(const Options& options) {
    if (!options.convertedResourceName.empty() && options.convertedResourceAmount > 0) {
        SetActive(convertedResourcePanel, true, true);
        SpriteManager& sprites = SpriteManager::instance();
        // Both icons come from the same resource name; the key picks the event's look here and the
        // main game's below.
        if (eventResourceIcon)
            eventResourceIcon->sprite = sprites.GetResourceIcon(options.convertedResourceName, ResourceKeys::Event);
        SetText(eventResourceAmountText, StringUtil::Abbreviate(options.eventResourceAmount, 3, true));
        if (convertedResourceIcon)
            convertedResourceIcon->sprite = sprites.GetResourceIcon(options.convertedResourceName, ResourceKeys::Main);
        SetText(convertedResourceAmountText, StringUtil::Abbreviate(options.convertedResourceAmount, 3, true));
        SetText(convertedResourceUpsellAmountText, "", true);
        // The icon is handed over as the place the flight starts from. The routine waits a second
        // before it asks for the icon's node.
        StartRoutine(FlyConvertedResource(options.convertedResourceName, options.convertedResourceAmount,
                                          convertedResourceIcon));
    }
}

void UserEventCompleteDialog::ShowLeaderboardReward(const Options& options) {
    LocalizationManager& texts = LocalizationManager::instance();
    // The first reward stands for the whole prize and lends its icon, so the title and container
    // stay hidden when the list is empty or its first entry is null.
    if (!options.leaderboardRewards.empty() && options.leaderboardRewards.front()) {
        const std::shared_ptr<IReward>& reward = options.leaderboardRewards.front();
        SetActive(leaderboardTitleText ? &leaderboardTitleText->node() : nullptr, true, true);
        SetActive(leaderboardRewardContainer, true, true);
        if (leaderboardRewardIcon)
            leaderboardRewardIcon->sprite = reward->GetIcon();
        // A prize of several rewards is told whole, each in its own words, as it was paid.
        const std::string separator = texts.ListSeparator();
        // Two lists are built side by side: the names go into the title beside the placement, the
        // amounts into the reward line. Null entries are left out of both.
        std::string names, amounts;
        for (const auto& each : options.leaderboardRewards)
            if (each) {
                // An inbox reward is told by its custom name and description, any other reward by
                // its general texts.
                const auto* inbox = dynamic_cast<const InboxReward*>(each.get());
                names = StringUtil::AppendWithCustomSeparator(
                    std::move(names), inbox ? inbox->LocalizeCustomName() : each->LocalizeName(), separator);
                amounts = StringUtil::AppendWithCustomSeparator(
                    std::move(amounts), inbox ? inbox->LocalizeCustomDescription() : each->Localize(), separator);
            }
        SetText(leaderboardTitleText,
                texts.GetText("InfoMessage_UserEventCompleteDialog_LeaderboardPlacement",
                              {{"placement", PlacementText(options.leaderboardPosition)}, {"title", names}}));
        SetText(leaderboardRewardText,
                texts.GetText("InfoMessage_UserEventCompleteDialog_LeaderboardReward", {{"reward", amounts}}));
    }
}

void UserEventCompleteDialog::OnDestroy() {
    // The reference points into the shared record, so clearing it clears the record itself. That
    // happens only while the record still holds this event's name; a name set since by another
    // event's results is left alone.
    std::string& keys = GameModeRecord::current().resultsTemplateName;
    if (eventTemplateConfig && keys == eventTemplateConfig->name)
        keys.clear();
}

void UserEventCompleteDialog::OnClosed() {
    // The name from the options is needed here, not the schedule ShowEvent fell back on: a dialog
    // opened without one shows the last expired event but records no statistics.
    if (m_options && !m_options->scheduleConfigName.empty()) {
        const auto schedule = UserEventManager::instance().GetScheduleConfig(m_options->scheduleConfigName);
        if (schedule) {
            const std::string leaderboard = schedule->GetProgressionLeaderboardName(true);
            StatisticManager& statistics = StatisticManager::instance();
            const auto& models = LeaderboardManager::instance().leaderboardModelsByName();
            const auto model = models.find(leaderboard);
            // The tier statistic needs a tiered leaderboard and a model already held by the
            // manager. The placement statistic below needs neither and is recorded whenever the
            // schedule is found.
            if (ProgressionLeaderboardManager::instance().IsEventScheduleLeaderboardTiered(schedule->name) &&
                model != models.end() && model->second)
                statistics.UpdatePlayerTierStatistics(model->second->GetPlayerLeaderboardTier());
            statistics.UpdatePlayerLeaderboardStatistics(leaderboard, m_options->leaderboardPosition);
        }
    }
    // The base is called on every path, with or without a schedule to report.
    BaseDialog::OnClosed();
}

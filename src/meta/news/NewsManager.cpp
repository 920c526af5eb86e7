/*
 * Loads the news from the backend's title data, decides which messages are due and shows them as a
 * dialog or as banners on the board. Initialize reads the payload into a configuration and two
 * lists, then drops seen times that no longer belong to a published message. OnUpdate opens the
 * news dialog once after the start and keeps idle banner places supplied. Both paths rely on
 * ShouldShowMessage, which compares the repeat time with the seen time that NewsDialog stores
 * through SetUserHasSeenMessage.
 */
#include "meta/news/NewsManager.h"

#include <unordered_set>

#include "engine/reflect/Codec.h"
#include "framework/game/GameManager.h"
#include "framework/managers/ManagerRegistry.h"
#include "framework/time/TimeManager.h"
#include "meta/news/NewsDialog.h"
#include "progression/prestige/PrestigeManager.h"
#include "services/backend/PlayFabManager.h"
#include "services/session/SessionManager.h"
#include "state/prerequisites/PrerequisiteHelper.h"
#include "state/user/UserManager.h"

DESCRIBE_MANAGER(NewsManager);

namespace {

// A message without prerequisites passes, whereas isEnabled demands that the configuration has
// them.
bool Passes(const std::optional<Prerequisites>& prereqs) {
    return !prereqs || PrerequisiteHelper::CheckPrerequisites(*prereqs);
}

/// Null for a value that does not read as a T.
template <class T>
std::shared_ptr<const T> ReadRecord(const Json& json) {
    try {
        return std::make_shared<const T>(FromJson<T>(json));
    } catch (const JsonError&) {
        return nullptr;
    }
}

/// The seen times belong to the main town, whichever mode is played.
constexpr GameMode SEEN_TIME_MODE = GameMode::Default;

} // namespace

// The payload has to be loaded before the trimming, which compares the stored times with the
// loaded messages. Without a configuration m_initialized stays false, and OnUpdate does nothing.
Routine NewsManager::Initialize() {
    if (AlreadyInitialized())
        co_return;
    LoadNewsPayload();
    TrimUnusedUserBlobNewsMessageTimestamps();
    m_initialized = config != nullptr;
    shouldDisplayMessages = true;
    co_await NextFrame();
}

// Text that does not parse, or is not an object, leaves all parts absent. A messages array, even
// an empty one, makes both lists present, so an absent list means that none was published in a
// readable form.
NewsManager::Payload NewsManager::ReadPayload(std::string_view text) {
    Payload read;
    Json payload;
    try {
        payload = Json::Parse(text);
    } catch (const JsonError&) {
        return read;
    }
    if (!payload.isObject())
        return read;

    if (const Json* configJson = payload.Find("config"); configJson && configJson->isObject()) {
        // A record that does not read becomes null instead of throwing, so a bad configuration
        // does not cost the messages, nor one bad message the others.
        read.config = ReadRecord<NewsManagerConfig>(*configJson);
        if (!read.config)
            Log::Warning("Could not find or parse config string.");
    }
    if (const Json* list = payload.Find("messages"); list && list->isArray()) {
        read.messages.emplace();
        read.crossPromotionMessages.emplace();
        for (const Json& element : list->items()) {
            // An element of another shape is skipped like one that does not read.
            if (!element.isObject())
                continue;
            if (std::shared_ptr<const NewsMessageConfig> message = ReadRecord<NewsMessageConfig>(element))
                (message->IsCrossPromotion() ? *read.crossPromotionMessages : *read.messages)
                    .push_back(std::move(message));
        }
    }
    return read;
}

// Each early return leaves the configuration and the lists as they were; they are replaced
// together once a payload text is found.
void NewsManager::LoadNewsPayload() {
    const PlayFabManager& backend = PlayFabManager::instance();
    if (!backend.IsEnabled())
        return;
    if (!backend.titleData()) {
        Log::Warning("Unable to find title data, playFabManager.titleData is null.");
        return;
    }
    const std::string* text = backend.FindTitleData(PLAYFAB_TITLEDATA_NEWS_PAYLOAD_KEY);
    if (!text)
        return;
    Payload read = ReadPayload(*text);
    config = std::move(read.config);
    messages = std::move(read.messages);
    crossPromotionMessages = std::move(read.crossPromotionMessages);
}

// Removes the seen times whose message is in neither list. With forceClear, or without a loaded
// message list, the published set stays empty and every seen time is removed.
void NewsManager::TrimUnusedUserBlobNewsMessageTimestamps(bool forceClear) {
    std::unordered_set<std::string> published;
    if (!forceClear && messages)
        for (const std::optional<NewsMessages>* list : {&messages, &crossPromotionMessages})
            if (*list)
                for (const auto& message : **list)
                    published.insert(USER_NEWS_MESSAGE_SEEN_TIME_KEY_PREFIX + message->messageID);

    StringMap<int>* timers = UserManager::instance().GetTimers(SEEN_TIME_MODE);
    if (!timers)
        return;
    // The keys are collected first, because erasing from the map inside the loop over it would
    // invalidate the loop's iterator.
    std::vector<std::string> stale;
    for (const auto& [key, time] : *timers)
        if (key.find(USER_NEWS_MESSAGE_SEEN_TIME_KEY_PREFIX) != std::string::npos && !published.contains(key))
            stale.push_back(key);
    for (const std::string& key : stale)
        timers->erase(key);
}

void NewsManager::OnUpdate() {
    if (!isReady() || !GameManager::IsReady())
        return;
    // The start's news waits for the town's board: its links lead to the town's screens, which a festival's board or
    // another open screen would stand in for. Nor does it come while a season's change or a move to the next town
    // is under way: their waiting panel would cover it, and their restart close it unread.
    const ViewManager& views = ViewManager::instance();
    const bool onTownBoard = GameManager::CurrentMode() == GameMode::Default && !views.activeScreen() &&
                             !PrestigeManager::instance().resetting();
    if (shouldDisplayMessages && onTownBoard && !views.activeDialog()) {
        // Cleared before the messages are looked up, so the start's news gets one attempt even if
        // nothing is due.
        shouldDisplayMessages = false;
        ShowNewsMessages();
    }
    // Banners are not held back by the town board condition above; they depend only on idle places
    // and due messages.
    UpdateCrossPromotionNativeBanner();
}

void NewsManager::ShowNewsMessages() {
    if (std::optional<NewsMessages> due = GetMessagesToShow())
        DialogHelper::DisplayNewsDialog(due, true);
}

// Absent rather than empty when nothing is due, so ShowNewsMessages opens no dialog.
std::optional<NewsMessages> NewsManager::GetMessagesToShow() const {
    if (!messages)
        return std::nullopt;
    NewsMessages due;
    std::ranges::copy_if(*messages, std::back_inserter(due),
                         [this](const auto& message) { return ShouldShowMessage(message.get()); });
    if (due.empty())
        return std::nullopt;
    return due;
}

bool NewsManager::ShouldShowMessage(const NewsMessageConfig* message) const {
    if (!message || !config || !Passes(message->prereqs))
        return false;
    // The comparison is strict: with a repeat time of 3600 seconds, a message seen 3600 seconds
    // ago is held back and one seen 3601 seconds ago is due.
    return GetTimeSinceMessageLastSeen(message) > message->RepeatSeconds(config->defaultTimeToRepeatSeconds);
}

int64_t NewsManager::GetTimeSinceMessageLastSeen(const NewsMessageConfig* message) const {
    if (!message)
        return 0;
    const std::string key = GetUserBlobTimestampKeyForMessage(message);
    if (key.empty()) {
        Log::Warning("Cannot retrieve message time last seen, generated key is null");
        return 0;
    }
    // The server time is widened to 64 bits before the subtraction, so the difference is not
    // computed in a narrower type.
    return int64_t{TimeManager::instance().GetServerTime()} - UserManager::instance().GetTimer(key, SEEN_TIME_MODE);
}

// Called by NewsDialog for each page the player lands on, which restarts the repeat time. A
// message without an id is refused, since its key would be the bare prefix.
void NewsManager::SetUserHasSeenMessage(const NewsMessageConfig* message) {
    if (!message)
        return;
    if (message->messageID.empty()) {
        Log::Warning("Cannot set News Message Seen time, the generated key is null");
        return;
    }
    UserManager::instance().SetTimer(GetUserBlobTimestampKeyForMessage(message),
                                     TimeManager::instance().GetServerTime(), SEEN_TIME_MODE);
}

std::string NewsManager::GetUserBlobTimestampKeyForMessage(const NewsMessageConfig* message) const {
    if (!message || message->messageID.empty()) {
        Log::Warning("GetUserBlobTimestampKeyForMessage received invalid or null message");
        return {};
    }
    return USER_NEWS_MESSAGE_SEEN_TIME_KEY_PREFIX + message->messageID;
}

bool NewsManager::isReady() const {
    return m_initialized && isEnabled();
}

bool NewsManager::isEnabled() const {
    return config && config->prereqs && PrerequisiteHelper::CheckPrerequisites(*config->prereqs);
}

bool NewsManager::HasMessages() const {
    return messages && !messages->empty();
}

// Replaces the former places and hides the new ones. A hidden place counts as idle, so the next
// update can fill it.
void NewsManager::RegisterCrossPromotionLocations(const std::vector<Ref<CrossPromotionLocator>>& locators) {
    m_crossPromotionLocators = locators;
    for (const auto& locator : m_crossPromotionLocators)
        if (locator)
            locator->Deactivate();
}

// Picks the first due message in the payload's order, so an earlier entry takes precedence over
// later ones.
std::shared_ptr<const NewsMessageConfig> NewsManager::GetCrossPromotionMessageToShow() const {
    if (!crossPromotionMessages)
        return nullptr;
    const auto due = std::ranges::find_if(*crossPromotionMessages,
                                          [this](const auto& message) { return ShouldShowMessage(message.get()); });
    return due == crossPromotionMessages->end() ? nullptr : *due;
}

void NewsManager::UpdateCrossPromotionNativeBanner() {
    // Asked in every frame: the messages' conditions are read only while a place on the board waits for one.
    if (std::ranges::none_of(m_crossPromotionLocators,
                             [](const auto& locator) { return locator && !locator->IsActive(); }))
        return;
    const std::shared_ptr<const NewsMessageConfig> message = GetCrossPromotionMessageToShow();
    if (!message)
        return;
    // The idle places all get the same message, and the view counter rises once for each of them:
    // two idle places add 2.
    for (const auto& locator : m_crossPromotionLocators) {
        if (!locator || locator->IsActive())
            continue;
        locator->Activate(message);
        UserManager::instance().IncrementCounter(CROSS_PROMO_NATIVE_BANNER_VIEW_COUNT_KEY_PREFIX + message->messageID);
    }
}

// Opens the message alone in the news dialog and clears the board's banners. Landing on its page
// stores the seen time, which keeps UpdateCrossPromotionNativeBanner from choosing it again before
// its repeat time has passed.
void NewsManager::ShowCrossPromotionMessage(std::shared_ptr<const NewsMessageConfig> message) {
    if (!message)
        return;
    DialogHelper::DisplayNewsDialog(NewsMessages{message}, true);
    for (const auto& locator : m_crossPromotionLocators)
        if (locator)
            locator->Deactivate();
    SessionManager::instance().IncrementSessionCounter(CROSS_PROMO_MESSAGE_SESSION_VIEW_COUNT_KEY_PREFIX +
                                                       message->messageID);
}

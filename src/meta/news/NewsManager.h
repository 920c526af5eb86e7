#pragma once

#include <cstdint>

#include "framework/managers/BaseManager.h"
#include "meta/news/CrossPromotionLocator.h"
#include "meta/news/NewsMessageConfig.h"

/// The operators' news, read once a run from the title data. The messages that are due show in one paged dialog at
/// the first moment that the town's board is in front with no dialog open; each comes back only after its repeat
/// period since the player last saw it. Messages with a banner template are shown on the board instead (see
/// `CrossPromotionLocator`).
class NewsManager : public BaseManager<NewsManager> {
public:
    static constexpr const char* PLAYFAB_TITLEDATA_NEWS_PAYLOAD_KEY = "NewsPayload";
    static constexpr const char* USER_NEWS_MESSAGE_SEEN_TIME_KEY_PREFIX = "NewsMessageSeenTime_";
    static constexpr const char* CROSS_PROMO_NATIVE_BANNER_VIEW_COUNT_KEY_PREFIX = "CrossPromoNativeBannerViewCount_";
    static constexpr const char* CROSS_PROMO_MESSAGE_SESSION_VIEW_COUNT_KEY_PREFIX =
        "CrossPromoMessageSessionViewCount_";

    /// What the title data's payload holds: nothing of a text that is no JSON object, and no "config" or message that
    /// does not read.
    struct Payload {
        std::shared_ptr<const NewsManagerConfig> config;
        std::optional<NewsMessages> messages;
        std::optional<NewsMessages> crossPromotionMessages;
    };

    Routine Initialize();

    static Payload ReadPayload(std::string_view text);
    void LoadNewsPayload();
    /// Removes the seen times of messages that are no longer published; with `forceClear`, all of them.
    void TrimUnusedUserBlobNewsMessageTimestamps(bool forceClear = false);

    /// Opens the news dialog with the messages that are due, if any.
    void ShowNewsMessages();
    /// The ordinary messages that are due, in order; none rather than an empty list.
    std::optional<NewsMessages> GetMessagesToShow() const;
    bool ShouldShowMessage(const NewsMessageConfig* message) const;
    /// Server seconds since the player last saw it; a message never seen counts as seen at time 0.
    int64_t GetTimeSinceMessageLastSeen(const NewsMessageConfig* message) const;
    void SetUserHasSeenMessage(const NewsMessageConfig* message);
    /// Empty, with a warning, when the message has no id.
    std::string GetUserBlobTimestampKeyForMessage(const NewsMessageConfig* message) const;

    /// Initialized, and the configured conditions pass.
    bool isReady() const;
    /// The configured conditions pass. Without a list of them there is no news.
    bool isEnabled() const;
    bool HasMessages() const;

    /// The board's banner slots, hidden until a message is due.
    void RegisterCrossPromotionLocations(const std::vector<Ref<CrossPromotionLocator>>& locators);
    /// The first due cross-promotion message, in the order of the payload.
    std::shared_ptr<const NewsMessageConfig> GetCrossPromotionMessageToShow() const;
    /// Shows the due banner on every hidden slot.
    void UpdateCrossPromotionNativeBanner();
    /// Opens the news dialog with this message alone, and hides the banners.
    void ShowCrossPromotionMessage(std::shared_ptr<const NewsMessageConfig> message);

    std::shared_ptr<const NewsManagerConfig> config;
    std::optional<NewsMessages> messages;
    std::optional<NewsMessages> crossPromotionMessages;
    /// The start's news dialog is still to come.
    bool shouldDisplayMessages = false;

private:
    void OnUpdate() override;

    std::vector<Ref<CrossPromotionLocator>> m_crossPromotionLocators;
};

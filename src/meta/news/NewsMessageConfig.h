#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "state/prerequisites/IPrerequisite.h"

/// The "config" of the operators' news: whether news is shown at all, and how soon a message comes back.
struct NewsManagerConfig {
    /// News shows only while these pass. Without the list there is no news.
    std::optional<Prerequisites> prereqs;
    int defaultTimeToRepeatSeconds = 0;
};

/// One message of the operators' news: a page of the news dialog, or with a banner template a banner on the board.
struct NewsMessageConfig {
    static constexpr const char* TITLE_DEFAULT_TEXT_KEY = "News";
    static constexpr const char* LINK_BUTTON_DEFAULT_TEXT_KEY = "NewsLinkButton";

    /// A deep link or an outside address.
    bool HasLink() const { return !deepLinkTarget.empty() || !externalLinkURL.empty(); }
    bool IsCrossPromotion() const { return !nativeBannerPrefabName.empty(); }
    /// The repeat period, or the default when the message sets none.
    int RepeatSeconds(int defaultSeconds) const {
        return timeToRepeatSeconds >= 1 ? timeToRepeatSeconds : defaultSeconds;
    }

    /// Absent passes.
    std::optional<Prerequisites> prereqs;
    std::string messageID;
    std::string messageTitleKey;
    std::string messageBodyKey;
    std::string bannerAssetName;
    /// A shop category, "Inbox", or the name of a screen.
    std::string deepLinkTarget;
    /// Opened outside the game when there is no deep link.
    std::string externalLinkURL;
    std::string linkButtonTextKey;
    int timeToRepeatSeconds = 0;
    /// The template of a board banner; makes the message a cross-promotion.
    std::string nativeBannerPrefabName;
};

using NewsMessages = std::vector<std::shared_ptr<const NewsMessageConfig>>;

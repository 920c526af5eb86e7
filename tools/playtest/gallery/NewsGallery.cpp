// The operators' news, on one page and on two, and the banner of a cross-promotion on the board.
#include "meta/news/NewsDialog.h"
#include "meta/news/NewsManager.h"
#include "playtest/gallery/Gallery.h"
#include "state/user/UserManager.h"

namespace {

/// The published messages of those ids, in that order.
NewsMessages Published(std::initializer_list<std::string_view> ids) {
    const NewsManager& news = NewsManager::instance();
    NewsMessages found;
    for (const std::string_view id : ids)
        for (const std::optional<NewsMessages>* list : {&news.messages, &news.crossPromotionMessages})
            for (const auto& message : list->value_or(NewsMessages()))
                if (message->messageID == id)
                    found.push_back(message);
    if (found.size() != ids.size())
        throw PlaytestError("the news is not published as the gallery expects");
    return found;
}

const GalleryEntry ONE_PAGE("NewsDialog", [](Playtest&) { DialogHelper::DisplayNewsDialog(Published({"TownCrier"})); });

const GalleryEntry TWO_PAGES("NewsDialog_TwoPages",
                             [](Playtest&) { DialogHelper::DisplayNewsDialog(Published({"HarvestFair", "PostBox"})); });

const GalleryEntry CROSS_PROMOTION("NewsDialog_CrossPromotion",
                                   [](Playtest&) { DialogHelper::DisplayNewsDialog(Published({"Lighthouse"})); });

// Never seen, the banner is due again; slots that are shown already keep it.
const GalleryEntry BOARD_BANNER("Gameboard_CrossPromotionBanner", [](Playtest& game) {
    const NewsMessages lighthouse = Published({"Lighthouse"});
    if (StringMap<int>* timers = UserManager::instance().GetTimers(GameMode::Default))
        timers->erase(NewsManager::USER_NEWS_MESSAGE_SEEN_TIME_KEY_PREFIX + lighthouse[0]->messageID);
    game.Step();
});

} // namespace

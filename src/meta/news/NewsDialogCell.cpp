/*
 * Fills one news page with a message's text and banner, leaving the existing widget content in
 * place where the message supplies none.
 */
#include "meta/news/NewsDialogCell.h"

#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "meta/news/NewsMessageConfig.h"

DESCRIBE(NewsDialogCell, BaseBehaviour, bannerImage, bannerMessage);

void NewsDialogCell::Populate(std::shared_ptr<const NewsMessageConfig> newsMessage) {
    if (!newsMessage) {
        Log::Warning("Options are null.");
        return;
    }
    // Stored only when not null; NewsDialog reads it back to learn which message a page shows.
    message = std::move(newsMessage);
    if (!message->messageBodyKey.empty()) {
        // The operators' text is shown as they wrote it.
        const std::optional<std::string> text = LocalizationManager::instance().GetRawText(message->messageBodyKey);
        // If no text is found, the key itself is shown.
        SetText(bannerMessage, text.value_or(message->messageBodyKey));
    }
    SpriteManager& sprites = SpriteManager::instance();
    const Sprite banner = message->bannerAssetName.empty() ? Sprite() : sprites.LoadSprite(message->bannerAssetName);
    // An empty or missing sprite leaves the current image untouched.
    if (bannerImage && banner && banner != sprites.missingSprite)
        bannerImage->sprite = banner;
}

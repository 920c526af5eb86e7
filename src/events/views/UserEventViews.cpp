#include "events/views/UserEventViews.h"

#include "content/assets/SpriteManager.h"
#include "ui/dialogs/BaseDialog.h"
#include "ui/dialogs/BaseDialogFrame.h"

void UserEventViews::TakeEventFrame(BaseDialog& dialog) {
    BaseDialogFrame* frame = dialog.frame();
    if (!frame)
        return;
    SpriteManager& sprites = SpriteManager::instance();
    if (Sprite background = sprites.LoadPrefixedSprite("Dialog_", "Background", true, KeyVariant::EventFirst))
        frame->SetBackground(std::move(background));
    if (Sprite header = sprites.LoadPrefixedSprite("Dialog_", "Header", true, KeyVariant::EventFirst))
        frame->SetHeader(std::move(header));
}

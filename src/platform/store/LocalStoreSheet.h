#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class Label;

/// How the player answers the store's purchase sheet.
enum class SheetAnswer { Buy, Cancel, Fail, Later };

/// The stand-in for the store's own purchase sheet over the game: it says that it is simulated and that no money
/// moves, shows the product and its price, and answers by its four buttons.
class LocalStoreSheet : public Component {
public:
    void Show(const std::string& title, const std::string& price);

    void OnBuyClick() { Answer(SheetAnswer::Buy); }
    void OnCancelClick() { Answer(SheetAnswer::Cancel); }
    void OnFailClick() { Answer(SheetAnswer::Fail); }
    void OnLaterClick() { Answer(SheetAnswer::Later); }

    Ref<Label> titleText;
    Ref<Label> priceText;

    std::function<void(SheetAnswer)> onAnswer;

    /// While a sheet is up it takes the back key, as a cancel, and the game beneath does not see it.
    static bool IsShown() { return s_shown > 0; }

private:
    void OnEnable() override { ++s_shown; }
    void OnDisable() override { --s_shown; }
    void OnUpdate() override;
    void Answer(SheetAnswer answer);

    static inline int s_shown = 0;
};

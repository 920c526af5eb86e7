/*
 * Fills in the sheet's labels and turns the first button click or Escape press into a single call
 * of the answer callback.
 */
#include "platform/store/LocalStoreSheet.h"

#include "engine/input/Input.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Label.h"

DESCRIBE(LocalStoreSheet, Component, titleText, priceText, OnBuyClick, OnCancelClick, OnFailClick, OnLaterClick);

void LocalStoreSheet::Show(const std::string& title, const std::string& price) {
    if (titleText)
        titleText->SetText(title);
    if (priceText)
        priceText->SetText(price);
}

// The answer closes the sheet, so it is taken only once.
void LocalStoreSheet::Answer(SheetAnswer answer) {
    // The member is emptied before the call, so a click made while the callback runs finds nothing
    // to call.
    if (const auto answered = std::exchange(onAnswer, nullptr))
        answered(answer);
}

void LocalStoreSheet::OnUpdate() {
    if (Input::Current().WasPressed(Key::Escape))
        OnCancelClick();
}

/*
 * Looks up the configured key once, when the component starts, and writes the text into its label.
 */
#include "content/text/LocalizeText.h"

#include "content/text/LocalizationManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Label.h"

DESCRIBE(LocalizeText, Component, textfield, localizationKey);

void LocalizeText::OnStart() {
    // A label that was set beforehand wins over the node's own.
    if (!textfield)
        textfield = node().GetComponent<Label>();
    if (textfield && !localizationKey.empty())
        textfield->SetText(LocalizationManager::instance().GetText(localizationKey));
    else
        Log::Warning("Could not localize textfield");
}

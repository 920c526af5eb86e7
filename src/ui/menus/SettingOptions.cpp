/*
 * Maps setting names to the stored preferences and builds the list cells that show them. GetState
 * and Toggle choose a preference by comparing names, while MakeCells takes its state reader and
 * click handler from the caller, so a view can handle further names before falling back on these
 * two.
 */
#include "ui/menus/SettingOptions.h"

#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "framework/preferences/PlayerPrefsManager.h"
#include "services/backend/PlayFabManager.h"

namespace SettingOptions {

namespace {

void WarnOfUnknown(const std::string& optionName) {
    Log::Warning("Failed to toggle player option; optionName is {}", optionName.empty() ? "not set" : "not supported");
}

} // namespace

bool GetState(const std::string& optionName) {
    const PlayerPrefsManager& preferences = PlayerPrefsManager::instance();
    // The preference stores muting and the option shows sound, so the value is inverted: muteMusic
    // true gives false, an option that is off.
    if (optionName == MUSIC)
        return !preferences.muteMusic();
    if (optionName == SOUND_EFFECTS)
        return !preferences.muteEffects();
    if (optionName == LOW_POWER_MODE)
        return preferences.lowPowerMode();
    // There is no stored preference behind this one; the constant true makes its cell pick the
    // "on" icon.
    if (optionName == RESTORE_TRANSACTIONS)
        return true;
    WarnOfUnknown(optionName);
    return false;
}

void Toggle(const std::string& optionName) {
    PlayerPrefsManager& preferences = PlayerPrefsManager::instance();
    if (optionName == MUSIC)
        preferences.SetMuteMusic(!preferences.muteMusic());
    else if (optionName == SOUND_EFFECTS)
        preferences.SetMuteEffects(!preferences.muteEffects());
    else if (optionName == LOW_POWER_MODE)
        preferences.SetLowPowerMode(!preferences.lowPowerMode());
    else
        WarnOfUnknown(optionName);
}

// The state is read once per cell, here. Later clicks flip the cell's own record, without another
// call to getState.
SettingOptionCellLayout::DataList MakeCells(const std::vector<std::string>& optionNames,
                                            const std::vector<std::string>& nonToggleOptions,
                                            const std::function<bool(const std::string&)>& getState,
                                            const std::function<void(const std::string&)>& onClick) {
    SettingOptionCellLayout::DataList cells;
    for (const std::string& name : optionNames) {
        if (name.empty())
            continue;
        // The reference is to the record itself and not to its slot in the list, so it does not
        // depend on where the list keeps its pointers.
        SettingOptionCellData& cell = *cells.emplace_back(std::make_shared<SettingOptionCellData>());
        cell.name = name;
        cell.localizedDescription = LocalizationManager::instance().GetPrefixedText("SettingOption_", name);
        cell.optionIconOn = SpriteManager::instance().LoadPrefixedSprite("SettingOptionOn_", name);
        cell.optionIconOff = SpriteManager::instance().LoadPrefixedSprite("SettingOptionOff_", name);
        cell.optionOn = getState(name);
        cell.onOptionButtonClick = onClick;
        cell.isToggle = !Contains(nonToggleOptions, name);
    }
    return cells;
}

// Login is checked before the id, so a logged-out player gets the login text even if an id is
// present. The two fallback keys start with the caller's prefix, as in prefix +
// "PlayFabId_IsEmpty"; the key for a real id is shared by all callers.
std::string GetPlayerIdLine(const std::string& localizationPrefix) {
    LocalizationManager& texts = LocalizationManager::instance();
    const PlayFabManager& backend = PlayFabManager::instance();
    if (!backend.IsClientLoggedIn())
        return texts.GetText(localizationPrefix + "PlayFabId_NotLoggedIn");
    if (backend.playFabId().empty())
        return texts.GetText(localizationPrefix + "PlayFabId_IsEmpty");
    return texts.GetText("PlayfabId", {{"id", backend.playFabId()}});
}

} // namespace SettingOptions

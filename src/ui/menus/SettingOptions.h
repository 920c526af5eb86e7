#pragma once

#include "ui/menus/SettingOptionCell.h"

/// The device's settings by name, as the More screen and the settings dialog both list them.
namespace SettingOptions {

inline constexpr const char* MUSIC = "Music";
inline constexpr const char* SOUND_EFFECTS = "SoundEffects";
inline constexpr const char* LOW_POWER_MODE = "LowPowerMode";
inline constexpr const char* NOTIFICATIONS = "Notifications";
inline constexpr const char* RESTORE_TRANSACTIONS = "RestoreTransactions";

// These two know the music, the sound effects and the low-power mode, and warn of other names. Restoring is always on.
bool GetState(const std::string& optionName);
void Toggle(const std::string& optionName);

/// One cell for each name that is not empty.
SettingOptionCellLayout::DataList MakeCells(const std::vector<std::string>& optionNames,
                                            const std::vector<std::string>& nonToggleOptions,
                                            const std::function<bool(const std::string&)>& getState,
                                            const std::function<void(const std::string&)>& onClick);

/// The line with the player's id, or the view's own text that says why there is none.
std::string GetPlayerIdLine(const std::string& localizationPrefix);

} // namespace SettingOptions

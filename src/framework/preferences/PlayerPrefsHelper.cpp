/*
 * Forwards reads and writes to the preference store service, which is looked up on each call, so
 * no state is held here. Booleans travel through the integer functions. Each write or deletion
 * changes the store first and then passes through TrySave, which saves only when asked to. To
 * group several changes, pass false for `saveImmediately` and finish with one call to Save.
 */
#include "framework/preferences/PlayerPrefsHelper.h"

#include "engine/scene/Scene.h"
#include "engine/storage/PreferenceStore.h"

bool PlayerPrefsHelper::GetBool(std::string_view key, bool defaultValue) {
    // The default is converted to 0 or 1 and goes through the same comparison: a missing key with
    // a default of true gives 1 and so true, while a stored 2 gives false whatever the default is.
    return GetInt(key, defaultValue) == 1;
}

int PlayerPrefsHelper::GetInt(std::string_view key, int defaultValue) {
    return Service<PreferenceStore>().GetInt(key, defaultValue);
}

float PlayerPrefsHelper::GetFloat(std::string_view key, float defaultValue) {
    return Service<PreferenceStore>().GetFloat(key, defaultValue);
}

std::string PlayerPrefsHelper::GetString(std::string_view key, std::string defaultValue) {
    return Service<PreferenceStore>().GetString(key, std::move(defaultValue));
}

bool PlayerPrefsHelper::HasKey(std::string_view key) {
    return Service<PreferenceStore>().HasKey(key);
}

void PlayerPrefsHelper::SetBool(std::string_view key, bool value, bool saveImmediately) {
    // Stores true as 1 and false as 0, the form that GetBool expects.
    SetInt(key, value, saveImmediately);
}

void PlayerPrefsHelper::SetInt(std::string_view key, int value, bool saveImmediately) {
    Service<PreferenceStore>().SetInt(key, value);
    TrySave(saveImmediately);
}

void PlayerPrefsHelper::SetFloat(std::string_view key, float value, bool saveImmediately) {
    Service<PreferenceStore>().SetFloat(key, value);
    TrySave(saveImmediately);
}

void PlayerPrefsHelper::SetString(std::string_view key, std::string value, bool saveImmediately) {
    Service<PreferenceStore>().SetString(key, std::move(value));
    TrySave(saveImmediately);
}

void PlayerPrefsHelper::DeleteKey(std::string_view key, bool saveImmediately) {
    Service<PreferenceStore>().DeleteKey(key);
    TrySave(saveImmediately);
    // Logged whether or not the key existed or the save succeeded.
    Log::Info("Deleted PlayerPrefs key \"{}\"!", key);
}

void PlayerPrefsHelper::DeleteAll(bool saveImmediately) {
    Service<PreferenceStore>().DeleteAll();
    TrySave(saveImmediately);
    Log::Info("Deleted all PlayerPrefs!");
}

bool PlayerPrefsHelper::Save() {
    return Service<PreferenceStore>().Save();
}

void PlayerPrefsHelper::TrySave(bool saveImmediately) {
    if (saveImmediately)
        Save();
}

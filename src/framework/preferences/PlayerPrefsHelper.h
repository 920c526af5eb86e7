#pragma once

#include <string>
#include <string_view>

/// The one way into the device's preference store.
namespace PlayerPrefsHelper {

/// True only for a stored 1.
bool GetBool(std::string_view key, bool defaultValue = false);
int GetInt(std::string_view key, int defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0);
std::string GetString(std::string_view key, std::string defaultValue = {});
bool HasKey(std::string_view key);

void SetBool(std::string_view key, bool value, bool saveImmediately = true);
void SetInt(std::string_view key, int value, bool saveImmediately = true);
void SetFloat(std::string_view key, float value, bool saveImmediately = true);
void SetString(std::string_view key, std::string value, bool saveImmediately = true);
void DeleteKey(std::string_view key, bool saveImmediately = true);
void DeleteAll(bool saveImmediately = true);

/// False, after an error in the log, when the store could not be written.
bool Save();
void TrySave(bool saveImmediately);

} // namespace PlayerPrefsHelper

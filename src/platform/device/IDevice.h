#pragma once

#include "platform/Platform.h"

#include <string>

struct DeviceInfo {
    Platform platform = Platform::Android;
    std::string model;
    std::string type;
    std::string operatingSystem;
    std::string uniqueIdentifier;
    /// Spelled in English, as in the header of the text tables.
    std::string systemLanguage;
    int systemMemoryMegabytes = 0;
};

/// The machine the game runs on.
class IDevice {
public:
    virtual ~IDevice() = default;

    virtual const DeviceInfo& info() const = 0;
    /// An unguessable identifier in the 36-character hyphenated form. Does not draw on the game's generator.
    virtual std::string NewGuid() = 0;
    /// Shows a web or store address outside the game. An address of any other scheme is refused with a warning.
    virtual void OpenUrl(const std::string& url) = 0;
};

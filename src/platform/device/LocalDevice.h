#pragma once

#include "platform/device/IDevice.h"

#include <functional>

/// Describes this computer as a device of that platform.
DeviceInfo DescribeThisComputer(Platform platform);

/// Hands an address to the desktop's own opener.
void OpenWithDesktop(const std::string& url);

class LocalDevice : public IDevice {
public:
    using Opener = std::function<void(const std::string& url)>;

    /// Without an opener, addresses are only remembered.
    LocalDevice(DeviceInfo info, Opener opener) : m_info(std::move(info)), m_opener(std::move(opener)) {}

    const DeviceInfo& info() const override { return m_info; }
    std::string NewGuid() override;
    void OpenUrl(const std::string& url) override;

    const std::string& lastOpenedUrl() const { return m_lastOpenedUrl; }

private:
    DeviceInfo m_info;
    Opener m_opener;
    std::string m_lastOpenedUrl;
};

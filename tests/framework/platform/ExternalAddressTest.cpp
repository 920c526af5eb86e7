/*
 * Hands addresses to ExternalAddress::Open and checks on a recording device that web and store
 * addresses arrive unchanged and others not at all.
 */
#include "framework/platform/ExternalAddress.h"

#include "platform/device/IDevice.h"
#include "support/SceneTest.h"

namespace {

/// A device that opens whatever it is handed, as some do.
struct OpenHandedDevice : IDevice {
    const DeviceInfo& info() const override { return deviceInfo; }
    std::string NewGuid() override { return {}; }
    // Judges nothing, so a refusal can come only from ExternalAddress.
    void OpenUrl(const std::string& url) override { opened.push_back(url); }

    DeviceInfo deviceInfo;
    std::vector<std::string> opened;
};

struct ExternalAddressTest : SceneTest {
    ExternalAddressTest() { scene.services().Provide<IDevice>(device); }

    std::shared_ptr<OpenHandedDevice> device = std::make_shared<OpenHandedDevice>();
};

TEST_F(ExternalAddressTest, TheGameItselfOpensOnlyWebAndStoreAddresses) {
    // The scheme is matched whatever its case, but a leading space or missing slashes are enough
    // for a refusal. What follows the scheme is passed on as it stands, spaces and symbols
    // included.
    const std::pair<std::string, bool> cases[] = {
        {"https://a.example/news?id=1;x $(y)", true},
        {"HTTP://a.example", true},
        {"market://details?id=org.example.game", true},
        {"itms-apps://apps.example/app/id1", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {" https://a.example", false},
        {"https:a.example", false},
        {"", false},
    };
    for (const auto& [address, opens] : cases) {
        device->opened.clear();
        EXPECT_EQ(ExternalAddress::Open(address), opens) << address;
        EXPECT_EQ(device->opened, opens ? std::vector{address} : std::vector<std::string>{}) << address;
    }
    EXPECT_THAT(log.warnings, testing::Each(testing::HasSubstr("it is not a web or store address")));
    // Needed beside the check above, which an empty log would pass too: each of the six refused
    // addresses warns once.
    EXPECT_EQ(log.warnings.size(), 6u);
    log.warnings.clear();
}

} // namespace

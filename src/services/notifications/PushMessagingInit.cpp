#include "engine/scene/ViewBinding.h"
#include "platform/push/IPushMessaging.h"
#include "services/ProcessState.h"

/// Starts the SDK that push messaging and crash reporting share, and keeps the device's push token. It stands in the
/// first scene.
class PushMessagingInit : public Component {
    void OnCreate() override {
        Service<IPushMessaging>().CheckDependencies(Guard(&PushMessagingInit::OnDependenciesChecked));
    }

    void OnDependenciesChecked(const std::string& status) {
        if (status != IPushMessaging::AVAILABLE) {
            Log::Error("Cannot start push messaging; its dependencies are {}.", status);
            return;
        }
        ProcessState::Get().pushSdkStarted = true;
        Service<IPushMessaging>().SetListener({
            Guard([](const std::string& token) { ProcessState::Get().pushToken = token; }),
            Guard([](const std::string& sender) { Log::Info("Received a new message from: {}", sender); }),
        });
    }
};

DESCRIBE(PushMessagingInit, Component);

#pragma once

#include "platform/Platform.h"
#include "platform/ReplyQueue.h"
#include "platform/backend/LocalBackend.h"
#include "platform/publisher/IWebStorePage.h"

/// Plays the hosting page of the web build. Only there does it load; a purchase that goes through is kept by the
/// backend as an undelivered web purchase of the account that is logged in.
class LocalWebStorePage : public IWebStorePage {
public:
    /// How the page answers a purchase from now on.
    enum class Answer { Buy, Cancel, Fail };

    static constexpr const char* SUCCESS = "SUCCESS";
    static constexpr const char* CANCELLED = "CANCELLED";
    static constexpr const char* FAILED = "FAILED";

    /// The page starts loading the SDK at once, as the game starts.
    LocalWebStorePage(Platform platform, ReplyQueue& replies, LocalBackend& backend)
        : m_platform(platform), m_replies(replies), m_backend(backend) {
        Load();
    }

    void SetListener(Listener listener) override;
    void PurchaseProduct(const std::string& productId) override;

    Answer answer = Answer::Buy;
    /// How long the page takes to load the SDK from its start, and to answer a purchase.
    int loadFrames = 30;
    int latencyFrames = 10;

private:
    void Load();
    void TellLoaded();
    bool Sells(const std::string& productId) const;

    Platform m_platform;
    ReplyQueue& m_replies;
    LocalBackend& m_backend;
    Listener m_listener;
    bool m_loaded = false;
};

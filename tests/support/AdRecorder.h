/*
 * Turns each notification of the ad service into a line of text in one list, so that a test can
 * compare their order and timing as plain strings. The test sets `frame` itself as its game
 * advances, and takes the lines when it wants to compare them.
 */
#pragma once

#include <fmt/core.h>

#include "platform/ads/IAdService.h"

/// Writes down every notification of the ad service, one line each, headed by the frame that `frame` names.
struct AdRecorder : Tracked {
    explicit AdRecorder(IAdService& ads) {
        // Reads `frame` when a notification comes: with `frame` at 3, a close is noted as "3
        // closed".
        const auto note = [this](const std::string& what) { told.push_back(fmt::format("{} {}", frame, what)); };
        const auto failed = [note](const char* what) {
            // Keeps `what` as a bare pointer, so it must be a string literal or live as long as
            // the listener.
            return [note, what](const std::optional<AdError>& error) {
                note(fmt::format("{}: {}", what, error ? error->message : "no error"));
            };
        };
        Listen(ads.rewardedVideoOpened, [note] { note("opened"); });
        Listen(ads.rewardedVideoRewarded, [note](const std::string& placement) { note("rewarded " + placement); });
        Listen(ads.rewardedVideoClosed, [note] { note("closed"); });
        Listen(ads.rewardedVideoShowFailed, failed("show failed"));
        Listen(ads.offerWallOpened, [note] { note("wall opened"); });
        Listen(ads.offerWallClosed, [note] { note("wall closed"); });
        Listen(ads.offerWallShowFailed, failed("wall show failed"));
        Listen(ads.offerWallCredited, [note](const Json& credit) { note("credited " + credit.Dump()); });
        Listen(ads.offerWallCreditsFailed, failed("credits failed"));
        Listen(ads.interstitialShowSucceeded, [note] { note("interstitial shown"); });
        Listen(ads.interstitialClosed, [note] { note("interstitial closed"); });
        Listen(ads.interstitialLoadFailed, failed("interstitial load failed"));
        Listen(ads.interstitialShowFailed, failed("interstitial show failed"));
    }

    std::vector<std::string> Take() { return std::exchange(told, {}); }

    int frame = 0;
    std::vector<std::string> told;
};

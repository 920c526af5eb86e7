// The offer wall: shown, polled, and the credits it brings queued for the game to claim.
#include "ads/platform/AdPlatformManager.h"

#include <charconv>

#include "services/analytics/AnalyticsHelper.h"
#include "services/diagnostics/LogManager.h"
#include "services/publisher/PellavanceManager.h"
#include "state/user/UserManager.h"

namespace {

using Vazorodo::AnalyticsHelper::TrackEvent;

constexpr const char* AD_START = "ad_start";
constexpr const char* AD_END = "ad_end";

IAdService& Ads() {
    return Service<IAdService>();
}

void SendAttribution(const std::string& collection) {
    if (!collection.empty())
        PellavanceManager::instance().AddAnalyticsEvent(collection);
}

/// Whether a credit carries no credits: its count is absent or null, text that reads as no number, or a number (or
/// its decimal text) below 1, which makes no whole credit. Any other count is queued, and the offer wall refuses one
/// that it cannot grant.
bool CarriesNoCredits(const Json* credits) {
    if (!credits || credits->isNull())
        return true;
    // Negated so that a NaN, for which the comparison fails, also counts as none. So 0.5 carries
    // no credits, while 1.5 passes and is left for the offer wall to refuse.
    if (credits->isNumber())
        return !(credits->AsDouble() >= 1);
    if (!credits->isString())
        return false;
    const std::string& text = credits->AsString();
    double value = 0;
    // The parse must reach the end of the text, as from_chars stops at the first character that
    // does not fit: "25" passes, while "25 gems" stops at the blank and counts as no number.
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    return problem != std::errc{} || end != text.data() + text.size() || !(value >= 1);
}

} // namespace

void AdPlatformManager::ShowOfferWall(const std::string& trackingContext) {
    if (!m_isOfferWallAvailable)
        return Log::Warning("Offer Wall is not available.");
    if (m_isOfferWallOpened)
        return Log::Warning("Offer Wall is already opened.");
    // Kept for the ad_start that InternalOfferWallOpened tracks once the service reports the
    // opening.
    m_offerWallContextTracking = trackingContext;
    Ads().ShowOfferWall();
}

void AdPlatformManager::PollOfferWall() {
    // Nothing comes back here: credits arrive through InternalOfferWallCredited, a failure through
    // InternalGetOfferWallCreditsFailed.
    if (!m_isOfferWallOpened)
        Ads().GetOfferWallCredits();
}

std::optional<Json> AdPlatformManager::DequeueNextOfferWallCredit() {
    if (m_offerWallCreditQueue.empty())
        return std::nullopt;
    Json credit = std::move(m_offerWallCreditQueue.front());
    m_offerWallCreditQueue.pop_front();
    return credit;
}

void AdPlatformManager::InternalOfferWallOpened() {
    if (m_isOfferWallOpened)
        return;
    TrackEvent(AD_START, Json::MakeObject({{"ad_type", "Offerwall"},
                                           {"is_optional", true},
                                           {"context_of_offer", m_offerWallContextTracking}}));
    PellavanceManager& publisher = PellavanceManager::instance();
    UserManager& users = UserManager::instance();
    // The flag lives in the default mode's save whatever mode is being played, so another mode
    // does not send the first-wall event again. The first opening sends both events, later ones
    // only the second.
    if (!users.GetFlag(std::string(OFFERWALL_VIEWED), GameMode::Default)) {
        SendAttribution(publisher.adjustFirstOfferwall());
        users.SetFlag(std::string(OFFERWALL_VIEWED), true, GameMode::Default);
    }
    SendAttribution(publisher.adjustOfferwall());
    offerWallOpenedEvent();
    m_isOfferWallOpened = true;
}

void AdPlatformManager::InternalOfferWallClosed() {
    // Cleared before the event, so that a listener can poll at once: PollOfferWall does nothing
    // while the wall counts as open.
    const bool wasOpen = std::exchange(m_isOfferWallOpened, false);
    m_offerWallContextTracking.clear();
    if (wasOpen)
        offerWallClosedEvent();
}

void AdPlatformManager::InternalOfferWallShowFailed() {
    m_offerWallContextTracking.clear();
    m_isOfferWallOpened = false;
    offerWallShowFailedEvent();
}

void AdPlatformManager::InternalOfferWallCredited(const Json& credit) {
    // Dropped before the queue and the tracking, so a credit of 0 leaves no ad_end and wakes no
    // listener.
    if (CarriesNoCredits(credit.Find("credits")))
        return;
    // Queued before the event, so that a listener can dequeue it right away.
    m_offerWallCreditQueue.push_back(credit);
    TrackEvent(AD_END,
               Json::MakeObject({{"ad_type", "Offerwall"}, {"reward", credit.Dump()}, {"context_of_offer", ""}}));
    LogManager::instance().AddBreadcrumb("OfferwallAdCredit");
    offerWallCreditedEvent();
}

void AdPlatformManager::InternalGetOfferWallCreditsFailed() {
    offerWallGetCreditsFailedEvent();
}

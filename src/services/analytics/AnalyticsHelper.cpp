/*
 * Turns the game's reports into analytics records and hands them to the publisher's SDK. General
 * events pass through TrackEvent, which packs them and holds them in a queue until the SDK is
 * ready. Purchases, campaign events and the load statistic bypass that queue and call the
 * publisher directly.
 */
#include "services/analytics/AnalyticsHelper.h"

#include "services/publisher/PellavanceManager.h"

#include <ranges>

namespace Vazorodo::AnalyticsHelper {

namespace {

// Lives in the current scene's systems and holds events that are already packed, oldest first.
struct EventQueue : SceneSystem {
    std::vector<AnalyticsEvent> events;
};

Json TextOrNull(std::string_view text) {
    return text.empty() ? Json() : Json(text);
}

// Shared by the start and the success of a purchase, so that both carry the same two fields.
Json PurchaseFields(std::string_view analyticsType, std::string_view context) {
    return Json::MakeObject({{"type", TextOrNull(analyticsType)}, {"context_of_offer", TextOrNull(context)}});
}

void FinishPurchase(const char* resultCode, const Json& fields) {
    if (auto* analytics = PellavanceManager::FindAnalytics())
        analytics->FinishPurchase(resultCode, "", fields.Dump(), "");
}

} // namespace

void TrackEvent(AnalyticsEvent& event) {
    // Must come before the queueing: only the table name and fields are stored, as a plain
    // AnalyticsEvent, so a derived type's PackData could not run later.
    event.PackData();
    std::vector<AnalyticsEvent>& queue = Scene::Current().System<EventQueue>().events;
    queue.emplace_back(event.tableName, event.data);
    if (PellavanceManager::exists() && PellavanceManager::instance().IsReady())
        for (const AnalyticsEvent& queued : std::exchange(queue, {}))
            PellavanceManager::instance().AddAnalyticsEvent(queued.tableName, queued.data);
}

void TrackEvent(AnalyticsEvent&& event) {
    // A named rvalue reference is an lvalue, so this calls the overload above and not itself.
    TrackEvent(event);
}

void TrackEvent(std::string collection, Json fields) {
    TrackEvent(AnalyticsEvent(std::move(collection), std::move(fields)));
}

void TrackNavActionEvent(std::string_view origin, std::string_view elementName, std::string_view subElementName,
                         std::string_view result, std::string_view content) {
    TrackEvent("nav_actions", Json::MakeObject({{"origin", TextOrNull(origin)},
                                                {"nav_element_name", TextOrNull(elementName)},
                                                {"sub_nav_element_name", TextOrNull(subElementName)},
                                                {"result", TextOrNull(result)},
                                                {"nav_element_content", TextOrNull(content)}}));
}

void TrackTutorialEvent(std::string_view tutorialType, std::string_view description, int stepNumber, bool isFinal) {
    TrackEvent("tutorial_step_ends", Json::MakeObject({{"tutorial_type", TextOrNull(tutorialType)},
                                                       {"description", TextOrNull(description)},
                                                       {"step_number", stepNumber},
                                                       {"is_final", isFinal}}));
}

void TrackQuestEvent(std::string_view taskType, std::string_view questName) {
    std::string id;
    std::string description;
    // "12_Collect_Wood_5" gives the id "12_5" and the description "Collect_Wood". A name of digits
    // alone leaves the description empty, which is sent as null.
    for (const auto range : std::views::split(questName, '_')) {
        const std::string_view part(range.begin(), range.end());
        // An empty part, as between two underscores, is not numeric and goes to the description.
        const bool numeric = !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
        std::string& joined = numeric ? id : description;
        // The separator is added only once something has been joined, so neither text starts with
        // an underscore.
        joined.append(joined.empty() ? "" : "_").append(part);
    }
    TrackEvent("task_completes", Json::MakeObject({{"task_type", TextOrNull(taskType)},
                                                   {"task_id", TextOrNull(id)},
                                                   {"task_description", TextOrNull(description)}}));
}

void TrackFPSEvent(std::string_view eventType, std::string_view minimum, std::string_view average) {
    TrackEvent("fps", Json::MakeObject({{"startups", eventType}, {"avg_fps", average}, {"min_fps", minimum}}));
}

void TrackErrorEvent(std::string_view category, std::string_view message) {
    TrackEvent("error", Json::MakeObject({{"category", TextOrNull(category)}, {"message", TextOrNull(message)}}));
}

void TrackAppInitialized() {
    PellavanceManager::instance().SubmitStat("loaded", 1);
}

void TrackCPEEvent(const std::string& eventName) {
    PellavanceManager& publisher = PellavanceManager::instance();
    // The token found for the event serves as the collection name, and the record has no fields.
    // An event without a token is not sent.
    if (const std::string collection = publisher.GetCPETokenForEvent(eventName); !collection.empty())
        publisher.AddAnalyticsEvent(collection);
}

void TrackStartPurchase(const std::string& productId, std::string_view analyticsType, std::string_view context,
                        int quantity) {
    // Without an analytics object the start is dropped; FinishPurchase treats the end in the same
    // way.
    if (auto* analytics = PellavanceManager::FindAnalytics())
        analytics->StartPurchase(productId, quantity, PurchaseFields(analyticsType, context).Dump());
}

void TrackSuccessfulPurchase(std::string_view analyticsType, std::string_view context,
                             const StringMap<double>& resources) {
    Json fields = PurchaseFields(analyticsType, context);
    // Resources without a reporting name, and amounts of zero or less, are left out. An amount of
    // 2.5 of "Premium" becomes the field "hard_currency_change" with the text "2.5".
    for (const auto& [name, amount] : resources)
        if (const std::string key = GetStatKeyForResourceName(name); !key.empty() && amount > 0)
            fields.Set(key + "_change", fmt::format("{}", amount));
    FinishPurchase("SUCCESS", fields);
}

void TrackFailedPurchase(std::string_view reason) {
    // A failure carries only its reason, without the type and context sent at the start.
    FinishPurchase("FAIL", Json::MakeObject({{"fail_reason", TextOrNull(reason)}}));
}

std::string GetStatKeyForResourceName(std::string_view resourceName) {
    constexpr std::pair<std::string_view, const char*> KEYS[] = {{"Workers", "soft_currency"},
                                                                 {"Premium", "hard_currency"},
                                                                 {"Event", "event_currency"},
                                                                 {"CityCoin", "soft_currency_3"}};
    // Names must match exactly, case included. The empty result for other resources is what makes
    // TrackSuccessfulPurchase skip them.
    for (const auto& [name, key] : KEYS)
        if (name == resourceName)
            return key;
    return {};
}

} // namespace Vazorodo::AnalyticsHelper

#pragma once

#include "engine/core/Collections.h"
#include "services/analytics/AnalyticsEvent.h"
#include "services/analytics/EconomyAnalyticsEvent.h"

/// Where every feature reports analytics. An empty text is sent as null. The economy's report comes with it: a caller
/// makes one before the change that it reports, and tracks it after.
namespace Vazorodo::AnalyticsHelper {

inline constexpr const char* NAV_ACTION_IMPRESSION = "impression";
inline constexpr const char* NAV_ACTION_CLICKED = "clicked";
inline constexpr const char* NAV_ACTION_DISMISSED = "dismissed";

/// Packs the event now. Until the SDK is ready it waits in memory, and goes out ahead of the next one after that.
void TrackEvent(AnalyticsEvent& event);
void TrackEvent(AnalyticsEvent&& event);
void TrackEvent(std::string collection, Json fields);

void TrackNavActionEvent(std::string_view origin, std::string_view elementName, std::string_view subElementName,
                         std::string_view result, std::string_view content = {});
void TrackTutorialEvent(std::string_view tutorialType, std::string_view description, int stepNumber, bool isFinal);
/// The numeric parts of the quest's name, split at "_", become the task's id and the others its description.
void TrackQuestEvent(std::string_view taskType, std::string_view questName);
void TrackFPSEvent(std::string_view eventType, std::string_view minimum, std::string_view average);
void TrackErrorEvent(std::string_view category, std::string_view message);

// These are never queued: before the SDK has started they are lost.
void TrackAppInitialized();
void TrackCPEEvent(const std::string& eventName);
void TrackStartPurchase(const std::string& productId, std::string_view analyticsType, std::string_view context,
                        int quantity);
/// `resources` holds the bundle's resource rewards, summed by name.
void TrackSuccessfulPurchase(std::string_view analyticsType, std::string_view context,
                             const StringMap<double>& resources);
void TrackFailedPurchase(std::string_view reason);

/// The name under which a currency is reported; empty for a resource that is not.
std::string GetStatKeyForResourceName(std::string_view resourceName);

} // namespace Vazorodo::AnalyticsHelper

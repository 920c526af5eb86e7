/*
 * Forwards analytics to the native Android library: each operation passes a method name and boxed
 * arguments to the one wrapper given at construction. Queries use CallFor, which unboxes the
 * answer, while the other operations use Call and ignore its result. Starting or finishing a
 * purchase and adding a transaction first push the common properties again, through
 * RefreshCommonProps in the base class and back into UpdateCommonProps here. No answers or
 * properties are cached in this class.
 */
#include "platform/publisher/AndroidAnalytics.h"

#include "engine/core/Log.h"

namespace Pellavance {

namespace {

// Only logs: a quantity of 0 or 3 gets the warning, and the caller's native call still goes ahead.
void WarnUnlessSingle(int quantity, const char* tracked) {
    if (quantity != 1)
        Log::Warning("DezoruzazuZED: WARN: Android doesn't support purchase of more than 1 instance of a productID. "
                     "Tracking a single {}.",
                     tracked);
}

} // namespace

// Start is virtual, but the class is final, so this call reaches the override below. It runs after
// m_androidApi is bound, which Start needs. With deferAnalytics true, the native start waits until
// someone calls Start.
AndroidAnalytics::AndroidAnalytics(IAndroidWrapper& androidApi, bool deferAnalytics) : m_androidApi(androidApi) {
    if (!deferAnalytics)
        Start();
}

void AndroidAnalytics::Start() {
    // The native start takes the activity as an argument, so the call is made inside the callback
    // that supplies it. The callback holds this, so the object must still exist when the wrapper
    // runs it.
    m_androidApi.WithActivity(
        [this](IAndroidActivity& activity) { m_androidApi.Call("DezoruzazuZEDAnalyticsStart", {&activity}); });
}

void AndroidAnalytics::AddEvent(Text collection, Text eventJson, Text commonPropsJson) {
    m_androidApi.Call("DezoruzazuZEDAnalyticsAddEvent", {collection, eventJson, commonPropsJson});
    // The base version hands the same properties to UpdateCommonProps, overridden here, so one
    // event makes two native calls: the event first, then the properties.
    Analytics::AddEvent(collection, eventJson, commonPropsJson);
}

void AndroidAnalytics::UpdateCommonProps(Text mapJson) {
    m_androidApi.Call("DezoruzazuZEDAnalyticsUpdateCommonProps", {mapJson});
}

void AndroidAnalytics::GameUserUpdate(Text propertiesJson) {
    m_androidApi.Call("DezoruzazuZEDAnalyticsGameUserUpdate", {propertiesJson});
}

void AndroidAnalytics::SetAutoEventListener(Text objectName, Text methodName) {
    m_androidApi.Call("DezoruzazuZEDAnalyticsSetAutoEventListener", {objectName, methodName});
}

void AndroidAnalytics::SetPushToken(Text token) {
    m_androidApi.Call("DezoruzazuZEDAnalyticsSetPushToken", {token});
}

void AndroidAnalytics::AddFilterType(Text word) {
    m_androidApi.Call("DezoruzazuZEDAnalyticsAddFilterType", {word});
}

std::string AndroidAnalytics::GetInstallReferrer() {
    return m_androidApi.CallFor<std::string>("DezoruzazuZEDAnalyticsGetInstallReferrer");
}

std::string AndroidAnalytics::GetAutoPropertiesJSON() {
    return m_androidApi.CallFor<std::string>("DezoruzazuZEDAnalyticsGetAutoPropertiesJSON");
}

std::int64_t AndroidAnalytics::GetAutoLongProperty(Text field) {
    // CallFor wants the exact boxed type: a native answer of int 7 is not a 64-bit integer and
    // gives 0 here.
    return m_androidApi.CallFor<std::int64_t>("DezoruzazuZEDAnalyticsGetAutoLongProperty", {field});
}

std::string AndroidAnalytics::GetAutoStringProperty(Text field) {
    return m_androidApi.CallFor<std::string>("DezoruzazuZEDAnalyticsGetAutoStringProperty", {field});
}

bool AndroidAnalytics::GetAutoBoolProperty(Text field) {
    return m_androidApi.CallFor<bool>("DezoruzazuZEDAnalyticsGetAutoBoolProperty", {field});
}

double AndroidAnalytics::GetAutoDoubleProperty(Text field) {
    return m_androidApi.CallFor<double>("DezoruzazuZEDAnalyticsGetAutoDoubleProperty", {field});
}

int AndroidAnalytics::GetAutoIntProperty(Text field) {
    return m_androidApi.CallFor<int>("DezoruzazuZEDAnalyticsGetAutoIntProperty", {field});
}

std::string AndroidAnalytics::GetAutoUTCProperty(Text field) {
    return m_androidApi.CallFor<std::string>("DezoruzazuZEDAnalyticsGetAutoUTCProperty", {field});
}

std::string AndroidAnalytics::GetResourceNames() {
    return m_androidApi.CallFor<std::string>("DezoruzazuZEDAnalyticsGetResourceNames");
}

std::string AndroidAnalytics::GetResourceAsString(Text resource, Text attribute, Text fallback) {
    return m_androidApi.CallFor<std::string>("DezoruzazuZEDAnalyticsGetResourceAsString",
                                             {resource, attribute, fallback});
}

int AndroidAnalytics::GetResourceAsInt(Text resource, Text attribute, int fallback) {
    // The fallback is the native side's to apply. If the answer comes back as another type,
    // CallFor gives 0, not the fallback.
    return m_androidApi.CallFor<int>("DezoruzazuZEDAnalyticsGetResourceAsInt", {resource, attribute, fallback});
}

float AndroidAnalytics::GetResourceAsFloat(Text resource, Text attribute, float fallback) {
    // The fallback is boxed as a float, not a double, and the answer must be a float too.
    return m_androidApi.CallFor<float>("DezoruzazuZEDAnalyticsGetResourceAsFloat", {resource, attribute, fallback});
}

bool AndroidAnalytics::GetResourceAsBool(Text resource, Text attribute, bool fallback) {
    return m_androidApi.CallFor<bool>("DezoruzazuZEDAnalyticsGetResourceAsBool", {resource, attribute, fallback});
}

void AndroidAnalytics::StartPurchase(Text productId, int quantity, Text fieldsJson) {
    // Pushes what the callback gives now, or "{}" when none is set, ahead of the purchase record.
    RefreshCommonProps();
    WarnUnlessSingle(quantity, "attempt");
    m_androidApi.Call("DezoruzazuZEDAnalyticsStartPurchase", {productId, quantity, fieldsJson});
}

void AndroidAnalytics::FinishPurchase(Text resultCode, Text transactionId, Text fieldsJson, Text signature) {
    RefreshCommonProps();
    m_androidApi.Call("DezoruzazuZEDAnalyticsFinishPurchase", {resultCode, transactionId, fieldsJson, signature});
}

void AndroidAnalytics::AddGoogleIapTransactionWithCurrency(double revenueUsd, Text currency, Text transaction,
                                                           Text signature, Text fieldsJson) {
    RefreshCommonProps();
    // The native names of the two transaction methods have no "Analytics" part.
    m_androidApi.Call("DezoruzazuZEDAddIAPTransaction", {revenueUsd, currency, transaction, signature, fieldsJson});
}

void AndroidAnalytics::AddSimpleIapTransaction(double revenue, Text currency, Text productId, Text fieldsJson) {
    RefreshCommonProps();
    m_androidApi.Call("DezoruzazuZEDAddIAPTransactionWithoutReceipt", {revenue, currency, productId, fieldsJson});
}

void AndroidAnalytics::TrackPurchase(Text productId, int quantity, Text fieldsJson) {
    WarnUnlessSingle(quantity, "purchase");
    // The quantity stops here: for 3 items the native side gets the product and its fields once.
    m_androidApi.Call("DezoruzazuZEDAnalyticsTrackPurchase", {productId, fieldsJson});
}

void AndroidAnalytics::FinishPromoAward(Text promotionId) {
    m_androidApi.Call("DezoruzazuZEDAnalyticsFinishPromoAward", {promotionId});
}

} // namespace Pellavance

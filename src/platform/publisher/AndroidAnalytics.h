/*
 * Declares the analytics used on Android, which overrides every virtual operation of the base
 * class and keeps only a reference to the native wrapper. Game code calls it through the base
 * interface, whose common properties callback supplies the JSON that the overrides pass on. Unless
 * deferred, the native start happens during construction.
 */
#pragma once

#include "platform/publisher/Analytics.h"
#include "platform/publisher/IAndroidWrapper.h"

namespace Pellavance {

/// Turns each analytics operation into one call of the SDK's native Android library.
class AndroidAnalytics final : public Analytics {
public:
    // The wrapper is used at once unless deferAnalytics is true, so it must be ready for calls by
    // then.
    AndroidAnalytics(IAndroidWrapper& androidApi, bool deferAnalytics);

    using Analytics::AddEvent;

    void Start() override;
    // This override would hide the base's two-argument AddEvent, which fills in the common
    // properties, without the using declaration above.
    void AddEvent(Text collection, Text eventJson, Text commonPropsJson) override;
    // Also reached from the base class, by RefreshCommonProps and by its AddEvent.
    void UpdateCommonProps(Text mapJson) override;
    void GameUserUpdate(Text propertiesJson) override;
    void SetAutoEventListener(Text objectName, Text methodName) override;
    void SetPushToken(Text token) override;
    void AddFilterType(Text word) override;
    std::string GetInstallReferrer() override;
    std::string GetAutoPropertiesJSON() override;
    std::int64_t GetAutoLongProperty(Text field) override;
    std::string GetAutoStringProperty(Text field) override;
    bool GetAutoBoolProperty(Text field) override;
    double GetAutoDoubleProperty(Text field) override;
    int GetAutoIntProperty(Text field) override;
    std::string GetAutoUTCProperty(Text field) override;
    std::string GetResourceNames() override;
    std::string GetResourceAsString(Text resource, Text attribute, Text fallback) override;
    int GetResourceAsInt(Text resource, Text attribute, int fallback) override;
    float GetResourceAsFloat(Text resource, Text attribute, float fallback) override;
    bool GetResourceAsBool(Text resource, Text attribute, bool fallback) override;
    void StartPurchase(Text productId, int quantity, Text fieldsJson) override;
    void FinishPurchase(Text resultCode, Text transactionId, Text fieldsJson, Text signature) override;
    void AddGoogleIapTransactionWithCurrency(double revenueUsd, Text currency, Text transaction, Text signature,
                                             Text fieldsJson) override;
    void AddSimpleIapTransaction(double revenue, Text currency, Text productId, Text fieldsJson) override;
    void TrackPurchase(Text productId, int quantity, Text fieldsJson) override;
    void FinishPromoAward(Text promotionId) override;

private:
    // Not owned; it must outlive this object.
    IAndroidWrapper& m_androidApi;
};

} // namespace Pellavance

#pragma once

#include "platform/Journal.h"
#include "platform/publisher/IAndroidWrapper.h"

#include <map>

/// The native side of the publisher's SDK: what it would send goes to a journal, under the native method's name
/// without its prefix ("AddEvent", "StartPurchase").
class LocalPublisherLibrary : public Pellavance::IAndroidWrapper {
public:
    LocalPublisherLibrary(Journal& journal, IAndroidActivity& activity, std::string sessionId);

    Pellavance::NativeValue Call(const std::string& method, const Pellavance::NativeArguments& arguments) override;
    void WithActivity(const std::function<void(IAndroidActivity&)>& callback) override { callback(m_activity); }

    /// The remote resources, by resource and attribute.
    std::map<std::pair<std::string, std::string>, Pellavance::NativeValue> resources;

private:
    Pellavance::NativeValue Query(std::string_view operation, const Pellavance::NativeArguments& arguments) const;

    Journal& m_journal;
    IAndroidActivity& m_activity;
    std::string m_sessionId;
};

#pragma once

#include "platform/backend/BackendStore.h"
#include "platform/backend/IBackend.h"

struct CloudScriptCall {
    BackendStore& store;
    BackendStore::AccountId account;
    std::int64_t now;
    const Json& parameters;
    /// The records of the publisher's web store.
    const Json& webProducts;
};

/// Runs one of the embedded backend's server-side functions. An unknown name is the script's error.
CloudScriptResult RunCloudScript(const std::string& functionName, const CloudScriptCall& call);

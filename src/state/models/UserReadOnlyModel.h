#pragma once

#include <memory>

#include "framework/BaseModel.h"
#include "platform/backend/BackendTypes.h"

/// What the server keeps about a player, and the client never writes.
class UserReadOnlyModel : public BaseModel {
public:
    /// From one record for each member; null without any record.
    static std::shared_ptr<UserReadOnlyModel> UnPack(const UserData& records);

    bool isCheater = false;
    int chatBanEndTimeStamp = 0;
};

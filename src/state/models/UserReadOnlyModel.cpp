/*
 * Builds the model from separate backend records. One that is absent or yields no value leaves its
 * member at the default, so the result may be partly filled.
 */
#include "state/models/UserReadOnlyModel.h"

#include "engine/reflect/Describe.h"
#include "framework/config/JsonUtil.h"

DESCRIBE(UserReadOnlyModel, BaseModel, isCheater, chatBanEndTimeStamp);

namespace {

template <class T>
void ReadMember(const UserData& records, const std::string& key, T& member) {
    if (const UserDataRecord* record = Lookup(records, key))
        if (const auto value = JsonUtil::DeserializeObject<T>(record->value))
            member = *value;
}

} // namespace

std::shared_ptr<UserReadOnlyModel> UserReadOnlyModel::UnPack(const UserData& records) {
    if (records.empty())
        return nullptr;
    // Other keys are ignored, so records without these two still give a model of defaults.
    auto model = std::make_shared<UserReadOnlyModel>();
    ReadMember(records, "isCheater", model->isCheater);
    ReadMember(records, "chatBanEndTimeStamp", model->chatBanEndTimeStamp);
    return model;
}

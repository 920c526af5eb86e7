#include "services/inbox/InboxManager.h"

#include "engine/reflect/Describe.h"

DESCRIBE(InboxModel, BaseModel, inboxItems);

std::string InboxModel::Serialize(const InboxModel&) {
    return {};
}
std::shared_ptr<InboxModel> InboxModel::Deserialize(std::string_view) {
    return nullptr;
}
std::shared_ptr<InboxModel> InboxModel::Clone() const {
    return nullptr;
}

Routine InboxManager::Initialize() {
    co_return;
}
const std::vector<InboxType>& InboxManager::GetInboxTypes() const {
    return defaultInboxTypes;
}
InboxItems* InboxManager::GetInbox(InboxType, bool) {
    return nullptr;
}
InboxItems* InboxManager::GetInbox(const std::shared_ptr<InboxItemModel>&, bool) {
    return nullptr;
}
InboxType InboxManager::GetInboxType(const std::shared_ptr<InboxItemModel>&) {
    return InboxType::None;
}
void InboxManager::AddInboxItem(const std::shared_ptr<InboxItemModel>&, InboxType, Node*) {}
void InboxManager::RemoveInboxItem(const std::shared_ptr<InboxItemModel>&) {}
void InboxManager::ClaimInboxItem(const std::shared_ptr<InboxItemModel>&, std::function<void()>) {}
std::optional<RewardGrant> InboxManager::ClaimInboxItemInternal(const std::shared_ptr<InboxItemModel>&, bool) {
    return std::nullopt;
}
void InboxManager::DisplayInboxRewardFlow(const std::shared_ptr<InboxItemModel>&, const RewardGrant&) {}
void InboxManager::ClaimAndDisplayAllInboxItems() {}
bool InboxManager::HasUnclaimedInboxItems() {
    return false;
}
std::optional<InboxItems> InboxManager::GetUnclaimedInboxItems() {
    return std::nullopt;
}
std::optional<std::map<InboxType, InboxItems>> InboxManager::GetUnclaimedInboxItemsByType() {
    return std::nullopt;
}
bool InboxManager::HasUnclaimedInboxItemsWithTag(std::string_view) {
    return false;
}
std::optional<InboxItems> InboxManager::GetUnclaimedInboxItemsWithReward(const std::shared_ptr<IReward>&) {
    return std::nullopt;
}
std::optional<std::string> InboxManager::SerializeAdminInbox() const {
    return std::nullopt;
}
void InboxManager::RefreshAdminInbox(std::string_view) {}
std::optional<std::string> InboxManager::PrepareAdminInboxForSave(std::string_view) {
    return std::nullopt;
}
void InboxManager::OnAdminInboxSaved() {}
void InboxManager::LoadAdminInbox() {}
Routine InboxManager::PruneInbox() {
    co_return;
}

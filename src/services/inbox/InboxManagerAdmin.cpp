// The operators' document: read, polled, merged with a fresh copy, and written with the claims made here.
#include <functional>
#include <unordered_map>

#include "framework/config/JsonUtil.h"
#include "framework/game/GameManager.h"
#include "services/backend/PlayFabManager.h"
#include "services/inbox/InboxManager.h"
#include "services/session/SessionConfig.h"
#include "services/session/SessionManager.h"

namespace {

/// What an item grants and says, without its claim stamp. The operators' items have no ids, so two items alike in
/// this are the same gift.
std::string ContentKey(const InboxItemModel& item) {
    Json json = JsonUtil::ToDocument(item);
    json.Remove("claimTimestamp");
    return json.Dump();
}

bool IsUnclaimed(const std::shared_ptr<InboxItemModel>& item) {
    return item && item->claimTimestamp <= 0;
}

/// For each item of the fresh copy, the item held that stays for it, as the same object, or null; `oldTaken` marks
/// the items held that stay. Each stays for one alike there: first where both hold the same claim, then a claim made
/// here and not written yet for a gift unclaimed there, then where neither is claimed, then any.
InboxItems MatchAlike(const InboxItems& old, const InboxItems& fresh, std::vector<bool>& oldTaken,
                      const std::function<bool(const InboxItemModel&)>& isUnsavedClaim) {
    // The items that are alike, by content, on each side.
    std::unordered_map<std::string, std::vector<std::size_t>> oldByKey;
    for (std::size_t index = 0; index < old.size(); ++index)
        oldByKey[ContentKey(*old[index])].push_back(index);
    std::vector<std::string> freshKeys;
    for (const auto& item : fresh)
        freshKeys.push_back(ContentKey(*item));

    InboxItems merged(fresh.size());
    const auto match = [&](const auto& fits) {
        for (std::size_t index = 0; index < merged.size(); ++index) {
            if (merged[index])
                continue;
            const auto alike = oldByKey.find(freshKeys[index]);
            if (alike == oldByKey.end())
                continue;
            for (const std::size_t candidate : alike->second) {
                if (oldTaken[candidate] || !fits(*old[candidate], *fresh[index]))
                    continue;
                oldTaken[candidate] = true;
                merged[index] = old[candidate];
                break;
            }
        }
    };
    const auto sameClaim = [](const InboxItemModel& here, const InboxItemModel& there) {
        return here.claimTimestamp == there.claimTimestamp;
    };
    match([&](const InboxItemModel& here, const InboxItemModel& there) {
        return here.IsClaimed() && sameClaim(here, there);
    });
    match([&](const InboxItemModel& here, const InboxItemModel& there) {
        return !there.IsClaimed() && isUnsavedClaim(here);
    });
    match(sameClaim);
    match([](const InboxItemModel&, const InboxItemModel&) { return true; });
    return merged;
}

} // namespace

void InboxManager::LoadAdminInbox() {
    const PlayFabManager& backend = PlayFabManager::instance();
    if (!backend.IsEnabled())
        return;
    if (!backend.userData())
        return Log::Warning("Unable to initialize inbox, playfabUserData is null.");
    const UserDataRecord* record = Lookup(*backend.userData(), ADMIN_INBOX_KEY);
    if (record && !record->value.empty())
        m_adminInbox = InboxModel::Deserialize(record->value);
}

void InboxManager::ReloadAdminInbox() {
    // The save that the claims waited for was dropped with the rest of what was played since, their rewards too.
    m_unsavedClaims.clear();
    m_claimsInWrite.clear();
    const PlayFabManager& backend = PlayFabManager::instance();
    if (!backend.IsEnabled() || !backend.userData())
        return;
    const UserDataRecord* record = Lookup(*backend.userData(), ADMIN_INBOX_KEY);
    MergeAdminInbox(record ? record->value : std::string());
}

void InboxManager::OnUpdate() {
    if (!m_initialized || !GameManager::IsReady() || !SessionManager::exists())
        return;
    const SessionConfig* config = SessionManager::instance().GetConfig();
    const float period = config ? config->pollTitleDataPeriod : 0;
    if (period > 0 && m_pollThrottle.Every(period))
        ReadAdminInboxAgain();
}

void InboxManager::ReadAdminInboxAgain() {
    const PlayFabManager& backend = PlayFabManager::instance();
    if (!m_initialized || !backend.IsEnabled() || !backend.IsClientLoggedIn() || m_reading.running() ||
        backend.requests().getUserData.pending() || SessionManager::instance().savingUser())
        return;
    m_reading = StartRoutine(ReadAdminInbox());
}

Routine InboxManager::ReadAdminInbox() {
    PlayFabManager& backend = PlayFabManager::instance();
    const int writes = m_adminInboxWrites;
    if (!co_await backend.GetUserData(true) || backend.requests().getUserData.error() || !backend.userData())
        co_return;
    // A copy read before a write of the claims would take them back.
    if (writes != m_adminInboxWrites || SessionManager::instance().savingUser())
        co_return;
    const UserDataRecord* record = Lookup(*backend.userData(), ADMIN_INBOX_KEY);
    MergeAdminInbox(record ? record->value : std::string());
}

void InboxManager::MergeAdminInbox(std::string_view document) {
    std::shared_ptr<InboxModel> fresh = document.empty() ? nullptr : InboxModel::Deserialize(document);
    const InboxItems old = m_adminInbox ? m_adminInbox->inboxItems : InboxItems();
    const auto isUnsavedClaim = [&](const InboxItemModel& item) {
        return item.IsClaimed() &&
               std::ranges::any_of(m_unsavedClaims, [&](const auto& claim) { return claim.get() == &item; });
    };

    InboxItems merged;
    InboxItems removed;
    InboxItems reopened;
    if (fresh) {
        std::vector<bool> oldTaken(old.size());
        merged = MatchAlike(old, fresh->inboxItems, oldTaken, isUnsavedClaim);
        for (std::size_t index = 0; index < merged.size(); ++index) {
            const auto& there = fresh->inboxItems[index];
            if (!merged[index]) {
                merged[index] = there;
                continue;
            }
            const auto& here = merged[index];
            if (here->claimTimestamp == there->claimTimestamp || (isUnsavedClaim(*here) && !there->IsClaimed()))
                continue;
            // Claimed elsewhere, or handed out again by the operators: the document tells.
            (here->IsClaimed() ? reopened : removed).push_back(here);
            std::erase(m_unsavedClaims, here);
            here->claimTimestamp = there->claimTimestamp;
        }
        for (std::size_t index = 0; index < old.size(); ++index)
            if (!oldTaken[index] && IsUnclaimed(old[index]))
                removed.push_back(old[index]);
    } else {
        for (const auto& item : old)
            if (IsUnclaimed(item))
                removed.push_back(item);
    }

    std::erase_if(m_unsavedClaims, [&](const auto& claim) { return !Contains(merged, claim); });
    if (fresh) {
        fresh->inboxItems = merged;
        m_adminInbox = fresh;
    } else {
        m_adminInbox = nullptr;
    }

    for (const auto& item : removed)
        inboxItemRemovedEvent(item, InboxType::Admin);
    for (const auto& item : merged)
        if (IsUnclaimed(item) && (!Contains(old, item) || Contains(reopened, item)))
            inboxItemAddedEvent(item, InboxType::Admin);
}

std::optional<std::string> InboxManager::SerializeAdminInbox() const {
    if (!m_adminInbox)
        return std::nullopt;
    return InboxModel::Serialize(*m_adminInbox);
}

std::optional<std::string> InboxManager::PrepareAdminInboxForSave(std::string_view freshDocument) {
    MergeAdminInbox(freshDocument);
    m_claimsInWrite = m_unsavedClaims;
    return SerializeAdminInbox();
}

void InboxManager::OnAdminInboxSaved() {
    ++m_adminInboxWrites;
    std::erase_if(m_unsavedClaims, [&](const auto& claim) { return Contains(m_claimsInWrite, claim); });
    m_claimsInWrite.clear();
}

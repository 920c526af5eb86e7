#pragma once

#include "engine/reflect/Enum.h"

/// Where an inbox lives. Written by name.
enum class InboxType { None, Admin, Default, Global, UserEvent };
DESCRIBE_ENUM(InboxType, None, Admin, Default, Global, UserEvent);

/// The tags that items carry. The inbox reads the first five; the others only travel with the items.
namespace InboxTag {
inline constexpr const char* ADMIN_GRANT = "AdminGrant";
inline constexpr const char* GRANT_TO_EVENT = "GrantToEvent";
inline constexpr const char* GACHA_BOX = "GachaBox";
inline constexpr const char* CHALLENGE_REWARD = "ChallengeReward";
inline constexpr const char* EVENT_REWARD = "EventReward";
inline constexpr const char* RESOURCE = "Resource";
inline constexpr const char* ITEM = "Item";
inline constexpr const char* BANK_ACCOUNT_DEPOSIT = "BankAccountDeposit";
inline constexpr const char* OFFERWALL_CREDIT_REWARD = "OfferWallCreditReward";
} // namespace InboxTag

#pragma once

#include "platform/backend/BackendStore.h"

using Ranking = std::vector<LeaderboardEntry>;

/// The account's position, or the ranking's size when it has none.
int FindPosition(const Ranking& ranking, BackendStore::AccountId account);
Ranking GetPage(const Ranking& ranking, int start, int count);
/// A page with the account as near to its middle as the ranking's ends allow.
Ranking GetPageAround(const Ranking& ranking, BackendStore::AccountId account, int count);

/*
 * Prices something in the cards of one worker, which are read from and taken out of
 * `WorkerManager`. Scaling stores a second amount beside the configured one, and charges,
 * deductions and texts all go through `GetTotalAmount`, so that what is shown matches what is
 * paid. Most entry points check validity first and do nothing, or return an empty result, when the
 * cost is badly configured.
 */
#include "progression/cards/WorkerCardCost.h"

#include <cmath>

#include "content/text/LocalizationManager.h"
#include "engine/reflect/Describe.h"
#include "framework/util/ConvertUtil.h"
#include "progression/workers/WorkerManager.h"
#include "rewards/WorkerCardReward.h"
#include "rewards/costs/CostHelper.h"

DESCRIBE(WorkerCardCost, BaseCost, workerName, amount);

// An amount of 0 is valid and means free; only a negative one fails.
bool WorkerCardCost::IsValid(bool suppressDebugLog) const {
    return Require("workerName", !workerName.empty(), suppressDebugLog) &&
           Require("amount", amount >= 0, suppressDebugLog);
}

// Rounds down in the payer's favour: 3 cards at 1.5 make 4.5, so 4.
void WorkerCardCost::ScaleAmount(float scale) {
    SetScale(scale, std::floor(static_cast<float>(amount) * scale));
}

// Multiplies as double, since the product of two ints may not fit in an int.
void WorkerCardCost::ScaleAmount(int scale) {
    SetScale(static_cast<float>(scale), static_cast<double>(amount) * scale);
}

// Starts from the configured amount each time, so scales do not build up: 10 scaled by 2 and then
// by 3 costs 30, not 60. An invalid cost keeps its earlier scale.
void WorkerCardCost::SetScale(float scale, double scaledAmount) {
    if (!IsValid())
        return;
    m_amountScale = scale;
    // 0 stands for "not scaled" and makes `GetAmount` return the configured amount.
    m_scaledAmount = scale == 1 ? 0 : ConvertUtil::ToInt32(scaledAmount);
}

std::optional<ICost::Charge> WorkerCardCost::GetCharge(int deductionCount) const {
    if (!IsValid())
        return std::nullopt;
    const double held = WorkerManager::instance().GetWorkerCards(workerName);
    return Charge{"Worker_" + workerName, GetTotalAmount(deductionCount), held};
}

void WorkerCardCost::DeductInternal(int deductionCount) {
    // The minus sign turns the price into a loss of cards.
    if (IsValid())
        WorkerManager::instance().ModifyWorkerCards(workerName, ConvertUtil::ToInt32(-GetTotalAmount(deductionCount)));
}

int WorkerCardCost::GetPurchasableCount() const {
    // Whole payments only: 25 cards at 10 each give 2. The test for a positive amount also guards
    // the division, so a free cost gives 0.
    return IsValid(true) && GetAmount() > 0 ? WorkerManager::instance().GetWorkerCards(workerName) / GetAmount() : 0;
}

Sprite WorkerCardCost::GetIcon() const {
    const auto worker = amount > 0 ? WorkerManager::instance().GetWorkerConfig(workerName) : nullptr;
    return worker ? worker->LoadIcon() : nullptr;
}

std::string WorkerCardCost::LocalizeName() const {
    const auto worker = WorkerManager::instance().GetWorkerConfig(workerName);
    // Each language joins the worker to the cards as it writes compounds: "Bram Cards", "Bram-Karten", "布拉姆卡牌".
    return worker ? LocalizationManager::instance().GetText("CostName_WorkerCardCost",
                                                            {{"worker", worker->LocalizeName()}})
                  : "";
}

std::string WorkerCardCost::LocalizeAmount(int deductionCount) const {
    if (!IsValid(true))
        return {};
    // Whether it is free depends on the configured amount, not on the scaled one.
    return CostHelper::LocalizeAmountOrFree(GetTotalAmount(deductionCount), !(amount > 0));
}

/*
 * Holds the tutorial names as constants, so that code and configuration meet on the same strings.
 * TutorialManager looks configurations up by these values and builds each save flag from its
 * prefix and the configured name. Changing a value here and in the configuration therefore leaves
 * flags already saved under the old key unread.
 */
#pragma once

/// The tutorials that code refers to; the configuration must use these names.
namespace TutorialName {

// TryTriggerFTUE tries these three first, in this order, and IsFTUEFinished asks for the same
// three.
inline constexpr const char* FTUEIntroduction = "FTUETutorialIntroduction";
inline constexpr const char* FTUEAutomation = "FTUETutorialAutomation";
inline constexpr const char* FTUEWorker = "FTUETutorialWorker";
// The value is shorter than the constant's name, so search the configuration for the string.
inline constexpr const char* FTUEEndOfContent = "FTUETutorialEOC";
inline constexpr const char* FTUEMap = "FTUETutorialMap";
inline constexpr const char* FTUEHomebase = "FTUETutorialHomebase";
inline constexpr const char* FTUEEvent = "FTUETutorialEvent";

inline constexpr const char* FTUEInvestmentGenerator = "FTUEInvestmentGenerator";
inline constexpr const char* FTUEInvestmentGeneratorPrestigeTwo = "FTUEInvestmentGeneratorPrestigeTwo";
inline constexpr const char* FTUEInvestmentCollector = "FTUEInvestmentCollector";
inline constexpr const char* FTUEInvestmentSeller = "FTUEInvestmentSeller";
inline constexpr const char* FTUEBuyGeneralStore = "FTUEBuyGeneralStore";
inline constexpr const char* FTUEBuyTailorShop = "FTUEBuyTailorShop";
inline constexpr const char* FTUEAutomateGeneratorQuest = "FTUEAutomateGeneratorQuest";
inline constexpr const char* FTUEAutomateGeneratorPrestigeTwo = "FTUEAutomateGeneratorPrestigeTwo";
inline constexpr const char* FTUEAutomateGeneratorPrestigeThree = "FTUEAutomateGeneratorPrestigeThree";
// Here too the value differs from the constant, which ends in Step.
inline constexpr const char* FTUEShopStep = "FTUEShop";
inline constexpr const char* FTUEAutomateCollector = "FTUEAutomateCollector";
inline constexpr const char* FTUEAutomateSeller = "FTUEAutomateSeller";
inline constexpr const char* FTUEPrestigeLevelOne = "FTUEPrestigeLevelOne";
inline constexpr const char* FTUEPrestigeLevelTwo = "FTUEPrestigeLevelTwo";
inline constexpr const char* FTUEComplete = "FTUEComplete";
inline constexpr const char* FTUEEndOfContentIntroduction = "FTUEEndOfContentIntroduction";
inline constexpr const char* FTUEEndOfContentInformation = "FTUEEndOfContentInformation";
// Unlike its two neighbours above, this one is started directly by TryTriggerFTUE, after
// FTUEEndOfContent and before FTUEMap.
inline constexpr const char* FTUEEndOfContentComplete = "FTUEEndOfContentComplete";
inline constexpr const char* FTUEViewMap = "FTUEViewMap";

// The prefix is part of the value, so the second flag's key is
// tutorial_TutorialName_PellSignTutorial.
inline constexpr const char* EventIntro = "TutorialName_EventDialogActiveEventIntroductionDialogs";
inline constexpr const char* PellSignTutorial = "TutorialName_PellSignTutorial";

} // namespace TutorialName

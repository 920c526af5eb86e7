/*
 * Holds the one record of the current mode and live event, and answers from it which key variant,
 * resource set and key suffix apply. Facts about the activated event sit in plain fields, while
 * the eligible event is asked for through callbacks. A scope object exchanges the mode for its
 * lifetime, so questions asked inside it are answered for that mode.
 */
#include "framework/game/GameModeRecord.h"

namespace {

template <class Result>
Result AnswerOf(const std::function<Result()>& answer) {
    // An unset callback gives a default result, here an empty string.
    return answer ? answer() : Result();
}

std::string WithSuffix(const std::string& key, const std::string& templateName) {
    // The key "shop" with the template "Winter" gives "shop_Winter"; with no template it stays
    // "shop".
    return templateName.empty() ? key : key + "_" + templateName;
}

} // namespace

KeyVariant KeyVariantFor(GameMode gameMode) {
    const GameMode mode = gameMode == GameMode::None ? GameModeRecord::current().gameMode : gameMode;
    return mode == GameMode::UserEvent ? KeyVariant::EventFirst : KeyVariant::KeyOnly;
}

ResourceKeys ResourceKeysFor(GameMode gameMode) {
    const GameMode mode = gameMode == GameMode::None ? GameModeRecord::current().gameMode : gameMode;
    return mode == GameMode::UserEvent ? ResourceKeys::Event : ResourceKeys::Main;
}

GameModeRecord& GameModeRecord::current() {
    static GameModeRecord record;
    return record;
}

std::string GameModeRecord::GetEligibleScheduleName() const {
    return AnswerOf(eligibleScheduleName);
}

std::string GameModeRecord::GetEligibleTemplateName() const {
    return AnswerOf(eligibleTemplateName);
}

std::string GameModeRecord::TryAppendActiveEventTemplateName(const std::string& key) const {
    return gameMode == GameMode::UserEvent ? WithSuffix(key, activatedTemplateName) : key;
}

std::string GameModeRecord::TryAppendEligibleEventTemplateName(const std::string& key) const {
    return WithSuffix(key, resultsTemplateName.empty() ? AnswerOf(keyTemplateName) : resultsTemplateName);
}

void GameModeRecord::ClearActivatedEvent() {
    hasActivatedEvent = false;
    activatedScheduleName.clear();
    activatedTemplateName.clear();
    activatedNarratorName.clear();
    activatedConfigFileNames.clear();
}

void GameModeRecord::ClearEvents() {
    // Assigning a fresh record also drops the callbacks and the names to prune. Only the mode is
    // carried over.
    const GameMode mode = gameMode;
    *this = GameModeRecord();
    gameMode = mode;
}

// The old mode is saved even for `None`, so a mode set by other code inside the scope is undone at
// its end too.
GameModeScope::GameModeScope(GameMode gameMode) : m_previous(GameModeRecord::current().gameMode) {
    if (gameMode != GameMode::None)
        GameModeRecord::current().gameMode = gameMode;
}

GameModeScope::~GameModeScope() {
    GameModeRecord::current().gameMode = m_previous;
}

/*
 * Gives each trigger name a single spelling: a mistyped constant fails to compile, where a
 * mistyped literal would not. The strings are matched against names kept in the animation data, so
 * a change to one has to be made in both places.
 */
#pragma once

/// The triggers that the board's animated actors share.
namespace AnimatorParameterNames {
inline constexpr const char* ACTIVATE = "Activate";
inline constexpr const char* AD_ACTIVATED = "AdActivated";
inline constexpr const char* APPEAR = "Appear";
inline constexpr const char* BOOSTED = "Boosted";
inline constexpr const char* DISAPPEAR = "Disappear";
inline constexpr const char* IDLE = "Idle";
inline constexpr const char* STOP_WALK = "StopWalk";
inline constexpr const char* WALK_LEFT = "WalkLeft";
inline constexpr const char* WALK_LEFT_DOWN = "WalkLeftDown";
inline constexpr const char* WALK_LEFT_UP = "WalkLeftUp";
inline constexpr const char* WALK_RIGHT = "WalkRight";
inline constexpr const char* WALK_RIGHT_DOWN = "WalkRightDown";
inline constexpr const char* WALK_RIGHT_UP = "WalkRightUp";
} // namespace AnimatorParameterNames

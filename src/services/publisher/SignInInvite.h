#pragma once

class NarratorConfirmDialog;

namespace DialogHelper {

inline constexpr const char* PELL_SIGN_INVITE_NARRATOR_KEY = "PellavanceLoginNarratorPrompt";
inline constexpr const char* PELL_SIGN_INVITE_DENIAL_RESPONSE_KEY = "PellavanceLoginNarratorDeclineResponse";

/// A narrator invites the player to sign in to the publisher account, and has an answer for one who declines.
NarratorConfirmDialog* DisplayPellSignInviteNarratorDialog(bool hideCurrentDialog = false);

} // namespace DialogHelper

#pragma once

#include <string>

class BaseDialog;

/// What the event's dialogs share.
namespace UserEventViews {

/// The main save's timer of the last time the player was shown a running event.
inline constexpr const char* HIGHLIGHT_LAST_SEEN_TIMER = "NavigationButtonHighlightEventLastSeen";

/// The dialog's frame takes the event's own background and header, where the event has them.
void TakeEventFrame(BaseDialog& dialog);

} // namespace UserEventViews

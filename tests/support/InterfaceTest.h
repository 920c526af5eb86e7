/*
 * Brings a launched game to a quiet board, and lets tests ask what a view shows and which sounds
 * play.
 */
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/widgets/Label.h"
#include "playtest/Sight.h"
#include "support/GameTest.h"
#include "ui/core/ViewManager.h"

/// The whole game, ready, with nothing open over the board.
class InterfaceTest : public GameTest {
protected:
    void Start() {
        Launch();
        // Opening tweens end before the dialogs are closed. The warnings go last, so that the test
        // sees only its own; errors stay and still fail it.
        Settle();
        views().CloseAllDialogs();
        log.TakeWarnings();
    }

    /// Lets the tweens end.
    void Settle() { game().Wait(0.5); }
    static ViewManager& views() { return ViewManager::instance(); }

    static std::vector<std::string> TextsOf(const BaseViewBehaviour* view) {
        std::vector<std::string> texts;
        for (const Label* label : Sight::VisibleLabels(&view->root()))
            texts.push_back(Sight::LineOf(*label));
        return texts;
    }

    bool IsPlaying(std::string_view effect) {
        // A source may have no clip, so that is checked before the name.
        return std::ranges::any_of(
            game().scene().root().GetComponentsInChildren<AudioSource>(),
            [&](AudioSource* source) { return source->isPlaying() && source->clip && source->clip->name() == effect; });
    }
};

/*
 * Keeps one music source as a child node and replaces it whenever a track starts. `Play` either
 * calls `Start` at once or runs `FadeTo`, which lowers the old source, calls `Start` at volume 0
 * and raises the new one. `m_activeMusicName` tells whether there is a track to fade out, and
 * `m_sourceMusic` whether the old clip can be used again.
 */
#include "content/audio/MusicPlayer.h"

#include <cmath>

#include "content/assets/AssetManager.h"
#include "content/assets/PrefabManager.h"
#include "engine/scene/ViewBinding.h"
#include "framework/game/GameModeRecord.h"

DESCRIBE(MusicPlayer, Component);

namespace {

Sound LoadTrack(MusicName musicName) {
    return AssetManager::instance().LoadAssetFromResources<Sound>("Intro/Audio/" + EnumName(musicName));
}

} // namespace

void MusicPlayer::Play(MusicName musicName, bool fade, double time) {
    // Two fades at once would both write the volume of `m_source`.
    StopAllRoutines();
    if (fade)
        StartRoutine(FadeTo(musicName, time));
    else
        Start(musicName, time, 1);
}

Routine MusicPlayer::FadeTo(MusicName musicName, double time) {
    if (m_activeMusicName != MusicName::None) {
        // This is cleared before the wait, so a `Play` that interrupts the fade-out does not begin
        // another one but replaces the source at once.
        m_activeMusicName = MusicName::None;
        co_await FadeVolume(0);
        time = 0;
    }
    Start(musicName, time, 0);
    co_await FadeVolume(1);
}

Routine MusicPlayer::FadeVolume(float target) {
    const float from = m_source ? m_source->volume : target;
    // Unscaled time lets the fade finish even while game time is slowed or stopped.
    const double startTime = Time::unscaledTime();
    for (double share = 0; m_source && share < 1;) {
        co_await NextFrame();
        share = std::min((Time::unscaledTime() - startTime) / FADE_SECONDS, 1.0);
        // The source may have gone during the wait, hence the second test. From 0.8 towards 0, a
        // quarter of the way gives 0.6.
        if (m_source)
            m_source->volume = std::lerp(from, target, static_cast<float>(share));
    }
}

void MusicPlayer::Start(MusicName musicName, double time, float volume) {
    // A track started again, as the board's is when it is rebuilt, is not read and opened again.
    Sound again = m_source && m_sourceMusic == musicName ? m_source->clip : nullptr;
    if (m_source)
        m_source->node().Destroy();
    m_activeMusicName = musicName;
    // It stays `None` for silence and for event music, whose sound depends on the activated
    // template, so a later start does not take over a clip that may be the wrong one.
    m_sourceMusic = MusicName::None;
    if (musicName == MusicName::None)
        return;

    const bool isEvent = musicName == MusicName::GameboardEvent || musicName == MusicName::GameboardMiniEvent;
    m_source = isEvent ? CreateEventSource() : &CreateSource(musicName, std::move(again));
    if (!isEvent)
        m_sourceMusic = musicName;
    m_source->group = AudioGroup::Music;
    m_source->loop = true;
    m_source->volume = volume;
    m_source->Play(time);
}

AudioSource* MusicPlayer::CreateEventSource() {
    const std::string& templateName = GameModeRecord::current().activatedTemplateName;
    // Both a missing prefab and a prefab without an audio source lead to the default event music.
    if (const Template prefab = PrefabManager::instance().GetPrefab("GameboardDynamicMusic_" + templateName))
        if (AudioSource* source = prefab.Instantiate<AudioSource>(&node()))
            return source;
    Log::Warning("Dynamic music not found, using default event music");
    return &CreateSource(MusicName::GameboardEvent, nullptr);
}

AudioSource& MusicPlayer::CreateSource(MusicName musicName, Sound clip) {
    AudioSource& source = Node::Create(EnumName(musicName), &node()).AddComponent<AudioSource>();
    source.clip = clip ? std::move(clip) : LoadTrack(musicName);
    if (!source.clip)
        source.clip = LoadTrack(MusicName::GameboardDefault);
    return source;
}

/*
 * Turns a named clip into a list of sprites and shows the one that the elapsed time selects. Play
 * collects the sprites and shows one at once; each OnUpdate adds time and calls Show, which also
 * decides whether the clip still plays. Once it has ended, the next update switches updating off.
 */
#include "engine/motion/FrameAnimation.h"

#include "engine/scene/Scene.h"
#include "engine/scene/ViewBinding.h"

DESCRIBE(FrameClip, void, frames, count, fps);
DESCRIBE(FrameAnimation, Image, clips, clip);

void FrameAnimation::OnCreate() {
    Image::OnCreate();
    if (!clip.empty())
        Play(clip);
}

void FrameAnimation::Play(const std::string& clipName, bool looping, float startSeconds) {
    const FrameClip* found = Lookup(clips, clipName);
    // Returns before anything changes, so a clip that is already playing goes on.
    if (!found || found->count < 1 || found->fps <= 0)
        return Log::Warning("{} has no clip \"{}\".", node().name(), clipName);

    m_frames.clear();
    // Frames are numbered from 1 without gaps: the first that is missing ends the clip, however many it claims.
    for (int number = 1; number <= found->count; ++number) {
        const std::string key = found->frames + std::to_string(number);
        if (!m_frames.emplace_back(Service<Assets>().FindSprite(key))) {
            Log::Error("An animation shows the unknown sprite \"{}\".", key);
            // A missing first sprite stays in the list as its only entry, because Show needs at
            // least one for its modulo and for back().
            if (m_frames.size() > 1)
                m_frames.pop_back();
            break;
        }
    }
    clip = clipName;
    m_fps = found->fps;
    m_time = std::max(startSeconds, 0.f);
    m_looping = looping;
    m_playing = true;
    SetUpdating(true);
    Show();
}

void FrameAnimation::OnUpdate() {
    if (!m_playing)
        return SetUpdating(false);
    m_time += Time::deltaTime();
    Show();
}

void FrameAnimation::Show() {
    // At 8 fps, 0.3 seconds give frame 2; four frames without looping end at 0.5 seconds and hold
    // the last.
    const auto frame = static_cast<size_t>(m_time * m_fps);
    m_playing = m_looping || frame < m_frames.size();
    sprite = m_playing ? m_frames[frame % m_frames.size()] : m_frames.back();
}

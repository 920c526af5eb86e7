#pragma once

#include "engine/core/Collections.h"
#include "engine/widgets/Image.h"

/// The sprites `frames` + "1" up to `frames` + `count`.
struct FrameClip {
    std::string frames;
    int count = 1;
    float fps = 8;
};

/// An image that plays named clips of sprite frames; it stands in for a skeletal animation.
class FrameAnimation : public Image {
public:
    /// An unknown clip is a warning.
    void Play(const std::string& clipName, bool looping = true, float startSeconds = 0);
    /// Has ended once a clip that does not loop has shown its last frame for its time.
    bool isPlaying() const { return m_playing; }

    StringMap<FrameClip> clips;
    /// The clip that is shown. The one that a template names loops from the start.
    std::string clip;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Show();

    std::vector<Sprite> m_frames;
    float m_fps = 0;
    double m_time = 0;
    bool m_looping = false;
    bool m_playing = false;
};

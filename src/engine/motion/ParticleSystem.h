#pragma once

#include "engine/assets/Sprite.h"
#include "engine/core/Random.h"
#include "engine/motion/Curve.h"
#include "engine/widgets/Graphic.h"

/// Throws out copies of a sprite, in the node's own space. A `Vec2` called a range is [least, most].
class ParticleSystem : public Graphic {
public:
    /// Starts emitting anew; the particles that are out stay.
    void Play();
    /// Ends the emitting.
    void Stop() { m_emitting = false; }
    void Clear() { m_particles.clear(); }
    void SetSeed(uint64_t seed) { m_random.Seed(seed); }
    /// Emitting, or with particles out.
    bool isPlaying() const { return m_emitting || !m_particles.empty(); }
    int particleCount() const { return static_cast<int>(m_particles.size()); }

    void Draw(Painter& painter) override;

    Sprite sprite;
    /// Each particle takes one of them, times `color`.
    std::vector<Color> colors;
    bool playOnEnable = true;
    bool loop = false;
    /// Seconds of emitting.
    float duration = 1;
    /// Particles at the start, and then each second.
    int burst = 0;
    float rate = 0;
    int maxParticles = 64;
    /// Particles start anywhere in a box of this size around the pivot.
    Vec2 area;

    // Ranges. Angles are degrees counter-clockwise from the right, and `size` is the width.
    Vec2 lifetime{1, 1};
    Vec2 direction{0, 360};
    Vec2 speed{100, 100};
    Vec2 size{48, 48};
    Vec2 spin;

    Vec2 gravity;
    // Over a life that runs from 0 to 1.
    Curve sizeOverLife{{{0, 1}}};
    Curve alphaOverLife{{{0.6f, 1}, {1, 0}}};

private:
    struct Particle {
        Vec2 start;
        Vec2 velocity;
        float lifetime;
        float size;
        float spin;
        Color color;
        float age = 0;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void Emit(int count);
    /// Beyond this many an effect shows no more, and would only cost memory and time.
    int mostParticles() const { return std::clamp(maxParticles, 0, 10'000); }
    float Pick(Vec2 range) { return m_random.Range(range.x, range.y); }

    std::vector<Particle> m_particles;
    Random m_random;
    bool m_emitting = false;
    float m_time = 0;
    /// The part of a particle that the rate still owes.
    float m_owed = 0;
};

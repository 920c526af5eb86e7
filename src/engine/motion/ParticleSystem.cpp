/*
 * Emits particles, ages them and draws them as scaled copies of one sprite. Play emits the burst
 * and switches updating on; each OnUpdate drops the particles that are too old, emits what the
 * rate owes, and switches updating off once emission has ended and none are left. Positions are
 * not stepped: Draw works them out from start, velocity and age.
 */
#include "engine/motion/ParticleSystem.h"

#include "engine/render/Painter.h"
#include "engine/scene/Time.h"
#include "engine/scene/ViewBinding.h"

#include <algorithm>

DESCRIBE(ParticleSystem, Graphic, sprite, colors, playOnEnable, loop, duration, burst, rate, maxParticles, area,
         lifetime, direction, speed, size, spin, gravity, sizeOverLife, alphaOverLife, Play, Stop);

void ParticleSystem::OnCreate() {
    Graphic::OnCreate();
    // A generator of its own, so that an effect more or less does not change the game's rolls.
    SetSeed(std::hash<std::string>()(node().path()) + Time::frameCount());
}

void ParticleSystem::OnEnable() {
    Graphic::OnEnable();
    // An effect that is already emitting is left alone, as Play would reset its time and repeat
    // the burst.
    if (playOnEnable && !m_emitting)
        Play();
}

void ParticleSystem::OnDisable() {
    Graphic::OnDisable();
    Stop();
    Clear();
}

void ParticleSystem::Play() {
    m_emitting = true;
    m_time = m_owed = 0;
    Emit(burst);
    SetUpdating(true);
}

void ParticleSystem::OnUpdate() {
    const float seconds = Time::deltaTime();
    // Ageing comes before emitting, so that new particles begin at age 0.
    for (Particle& particle : m_particles)
        particle.age += seconds;
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (m_emitting) {
        // Nothing is owed at a rate below zero, nor more than there is room for.
        const float room = static_cast<float>(std::max(mostParticles() - particleCount(), 0));
        // Carries fractions from frame to frame: a rate of 20 at 0.02 seconds owes 0.4, 0.8, then
        // 1.2, which emits one and keeps 0.2. The upper bound stops a backlog from building up
        // while the effect is full.
        m_owed = std::clamp(m_owed + rate * seconds, 0.f, room + 1);
        const int due = static_cast<int>(m_owed);
        m_owed -= due;
        Emit(due);
        if ((m_time += seconds) >= duration) {
            // Time beyond the duration is dropped, so a long frame brings one new burst at most.
            m_time = 0;
            m_emitting = loop;
            Emit(loop ? burst : 0);
        }
    }
    if (!isPlaying())
        SetUpdating(false);
}

void ParticleSystem::Emit(int count) {
    for (; count > 0 && particleCount() < mostParticles(); --count) {
        // An area 100 wide gives starts from -50 to 50.
        const Vec2 start = area * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
        const Vec2 heading = Affine::From({}, Pick(direction), {1, 1}).xAxis;
        const Color tint = colors.empty() ? Color() : colors[m_random.Range(0, static_cast<int>(colors.size()))];
        m_particles.push_back({start, heading * Pick(speed), Pick(lifetime), Pick(size), Pick(spin), tint});
    }
}

void ParticleSystem::Draw(Painter& painter) {
    if (!sprite)
        return;
    // All are drawn from one rectangle and scaled, so that they share one bitmap.
    const Rect rect = Rect::FromCorners(sprite->size * -0.5f, sprite->size * 0.5f);
    for (const Particle& particle : m_particles) {
        const float age = particle.age;
        const float life = age / particle.lifetime;
        // The size is a width: 48 on a sprite 96 wide gives 0.5, used on both axes to keep the
        // proportions.
        const float scale = particle.size / sprite->size.x * sizeOverLife.Evaluate(life);
        // Closed form of constant acceleration, so the path does not depend on the frame rate;
        // after 2 seconds gravity has added twice its value.
        const Vec2 place = particle.start + particle.velocity * age + gravity * (age * age / 2);
        const Color tint = color * particle.color * Color().WithAlpha(alphaOverLife.Evaluate(life));
        painter.DrawSprite(sprite, rect, {.color = tint}, Affine::From(place, particle.spin * age, {scale, scale}));
    }
}

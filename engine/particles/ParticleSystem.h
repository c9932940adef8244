#pragma once

#include <string>
#include <vector>

#include "engine/assets/SpriteFrame.h"
#include "engine/core/Node.h"
#include "engine/particles/ParticleConfig.h"

namespace engine {

/// A particle emitter node: it emits particles from its position, moves them under its
/// gravity, and draws each as a square of its frame or picture. Particles live in world
/// space, so an emitter that moves leaves its trail behind. Every random spread comes from
/// engine::Random, so a seeded run repeats exactly.
class ParticleSystem : public Node {
public:
    /// An emitter from a particle file ("plist/NAME.plist"); nothing (logged) when the file
    /// is missing or malformed.
    static ParticleSystem* create(const std::string& file);
    /// An emitter from a particle file's text (`file` only names it in the log).
    static ParticleSystem* createWithData(const std::string& file, const std::string& text);
    /// An emitter of the given settings.
    static ParticleSystem* createWithConfig(const ParticleConfig& config);
    using Node::init;
    bool init(const ParticleConfig& config);

    /// When on, the emitter removes itself once it has stopped and its last particle died.
    void setAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }
    /// Stops emitting; the particles alive live out their lives.
    void stopSystem() { active_ = false; }
    /// Clears every particle and starts emitting again from the beginning.
    void resetSystem();
    /// True while it emits.
    bool isActive() const { return active_; }
    /// Number of particles alive.
    std::size_t getParticleCount() const { return particles_.size(); }
    const ParticleConfig& getConfig() const { return config_; }

    void update(float dt) override;
    void draw(RenderQueue& queue, const AffineTransform& nodeToWorld, std::uint8_t opacity,
              Color3B color) override;

    /// A live particle, in world coordinates.
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float timeLeft = 0;
        float size = 0, sizeDelta = 0;  // per second
        float spin = 0, spinDelta = 0;
        ParticleColor color, colorDelta;
    };
    /// The particles alive, oldest first.
    const std::vector<Particle>& getParticles() const { return particles_; }

private:
    void emit(const AffineTransform& toWorld, float worldScale);

    ParticleConfig config_;
    RefPtr<SpriteFrame> frame_;  // nullptr: plain squares
    std::vector<Particle> particles_;
    bool active_ = true;
    bool autoRemove_ = false;
    float elapsed_ = 0;
    float emitCarry_ = 0;  // fraction of a particle owed by the emission rate
};

}  // namespace engine

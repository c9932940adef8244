/*
 * Simulates and draws the particles of one emitter. The factories pass a file's text through the
 * config parser to `init`, which finds the picture and schedules updates. Each update ages and
 * moves the living particles, drops the dead ones, then emits new ones and may take the node out
 * of its parent. Particles are kept in world coordinates from birth, so moving the node affects
 * only those emitted later. Drawing turns each particle into a textured, rotated square and hands
 * them all to the queue in one batch.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Random.h"
#include "engine/render/RenderQueue.h"

namespace engine {
namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180;

/// A value spread evenly in base ± spread.
float spread(float base, float variance) {
    // Maps a draw from 0 … 1 onto -1 … 1. For example, 0.75 becomes 0.5, so a life of 1 ± 0.3
    // comes out as 1.15.
    return base + variance * static_cast<float>(Random::nextUnit() * 2 - 1);
}

// Each channel gets its own random draw, so a spread can shift the hue as well as the brightness.
ParticleColor spreadColor(const ParticleColor& base, const ParticleColor& variance) {
    return {std::clamp(spread(base.r, variance.r), 0.0f, 1.0f),
            std::clamp(spread(base.g, variance.g), 0.0f, 1.0f),
            std::clamp(spread(base.b, variance.b), 0.0f, 1.0f),
            std::clamp(spread(base.a, variance.a), 0.0f, 1.0f)};
}

// Scales a 0 … 1 channel by a node colour or opacity byte: 0.5 with 200 gives 100. The clamp keeps
// small rounding errors from the per-step colour changes inside the byte's range.
std::uint8_t channel(float value, std::uint8_t scale) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * scale));
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& file) {
    auto text = FileUtils::getInstance()->getStringFromFile(file);
    return text ? createWithData(file, *text) : nullptr;
}

ParticleSystem* ParticleSystem::createWithData(const std::string& file, const std::string& text) {
    auto config = ParticleConfig::parse(file, text);
    return config ? createWithConfig(*config) : nullptr;
}

ParticleSystem* ParticleSystem::createWithConfig(const ParticleConfig& config) {
    return createAndInit<ParticleSystem>(config);
}

bool ParticleSystem::init(const ParticleConfig& config) {
    if (!Node::init())
        return false;
    config_ = config;
    // The name is tried as a sprite frame first, then as a picture file, whose whole area becomes
    // the frame. If neither is found, `init` still succeeds and drawing goes on with a null
    // texture.
    if (!config_.texture.empty()) {
        frame_ = SpriteFrameCache::getInstance()->getSpriteFrameByName(config_.texture);
        if (!frame_) {
            if (Texture2D* texture = TextureCache::getInstance()->addImage(config_.texture)) {
                frame_ = SpriteFrame::create(texture, Rect({0, 0}, texture->getContentSize()));
            }
        }
    }
    // `update` never emits beyond this count, so adding particles does not reallocate.
    particles_.reserve(static_cast<std::size_t>(config_.maxParticles));
    scheduleUpdate();
    return true;
}

// Starts emission afresh, also after a finite duration has run out. The leftover fraction in
// `emitCarry_` is cleared too, so nothing carries over from the previous run.
void ParticleSystem::resetSystem() {
    particles_.clear();
    active_ = true;
    elapsed_ = 0;
    emitCarry_ = 0;
}

// The start position goes through the node's full transform, but speed and sizes take only its
// scale. The emission angle is therefore measured from the world's axes, whatever the node's
// rotation.
void ParticleSystem::emit(const AffineTransform& toWorld, float worldScale) {
    Particle particle;
    // A spread wider than its base can go below zero: 0.2 ± 0.3 may give -0.1, which becomes 0.
    const float life = std::max(0.0f, spread(config_.life, config_.lifeVar));
    particle.timeLeft = life;
    const Vec2 local{spread(0, config_.positionVarX), spread(0, config_.positionVarY)};
    particle.position = toWorld.apply(local);
    const float angle = spread(config_.angle, config_.angleVar) * kDegrees;
    const float speed = spread(config_.speed, config_.speedVar) * worldScale;
    particle.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    const float startSize = std::max(0.0f, spread(config_.startSize, config_.startSizeVar)) * worldScale;
    const float endSize = std::max(0.0f, spread(config_.endSize, config_.endSizeVar)) * worldScale;
    const float startSpin = spread(config_.startSpin, config_.startSpinVar);
    const float endSpin = spread(config_.endSpin, config_.endSpinVar);
    const ParticleColor startColor = spreadColor(config_.startColor, config_.startColorVar);
    const ParticleColor endColor = spreadColor(config_.endColor, config_.endColorVar);
    // A zero life would divide by zero, so its rates are 0 and the particle goes at the next
    // update. Otherwise this makes the deltas reach the end values as life runs out: size 24 to 4
    // over 0.5 s changes by -40 per second.
    const float perSecond = life > 0 ? 1 / life : 0;
    particle.size = startSize;
    particle.sizeDelta = (endSize - startSize) * perSecond;
    particle.spin = startSpin;
    particle.spinDelta = (endSpin - startSpin) * perSecond;
    particle.color = startColor;
    particle.colorDelta = {(endColor.r - startColor.r) * perSecond, (endColor.g - startColor.g) * perSecond,
                           (endColor.b - startColor.b) * perSecond, (endColor.a - startColor.a) * perSecond};
    particles_.push_back(particle);
}

void ParticleSystem::update(float dt) {
    if (dt <= 0)
        return;
    RefPtr<ParticleSystem> keepAlive(this);  // it may remove itself below

    for (Particle& p : particles_) {
        p.timeLeft -= dt;
        // Velocity changes before position, so a step already feels its own gravity: 180 upward
        // with gravity -200 and a `dt` of 0.1 becomes 160, and the particle rises 16.
        p.velocity += Vec2{config_.gravityX, config_.gravityY} * dt;
        p.position += p.velocity * dt;
        p.size = std::max(0.0f, p.size + p.sizeDelta * dt);
        p.spin += p.spinDelta * dt;
        p.color = {p.color.r + p.colorDelta.r * dt, p.color.g + p.colorDelta.g * dt,
                   p.color.b + p.colorDelta.b * dt, p.color.a + p.colorDelta.a * dt};
    }
    // Dead particles go before emission, so their places can be refilled in the same update. The
    // survivors keep their order, and with it their drawing order.
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.timeLeft <= 0; }),
                     particles_.end());

    if (active_) {
        elapsed_ += dt;
        const AffineTransform toWorld = getNodeToWorldTransform();
        // The square root of the determinant is the mean scale of both axes: 2 by 8 gives 4. The
        // absolute value keeps a mirrored node from producing a negative root.
        const float worldScale = std::sqrt(std::abs(toWorld.a * toWorld.d - toWorld.b * toWorld.c));
        const auto limit = static_cast<std::size_t>(config_.maxParticles);
        // Carries fractions of a particle between updates: 30 per second at 1/60 s adds 0.5, so
        // one appears every second update. The cap stops the debt growing without limit while the
        // emitter is full or after a very long step.
        emitCarry_ =
            std::min(emitCarry_ + config_.emissionRate * dt, static_cast<float>(config_.maxParticles));
        while (emitCarry_ >= 1 && particles_.size() < limit) {
            emit(toWorld, worldScale);
            emitCarry_ -= 1;
        }
        // Checked after emitting, so the step that reaches the duration still emits. A negative
        // duration never ends.
        if (config_.duration >= 0 && elapsed_ >= config_.duration)
            active_ = false;
    }
    // Waits for the last particle to fade out. This stays the last step because the parent may
    // hold the only other reference.
    if (!active_ && particles_.empty() && autoRemove_ && getParent())
        removeFromParent();
}

// Particle positions are already in world coordinates, so `nodeToWorld` is not applied; doing so
// would transform them twice.
void ParticleSystem::draw(RenderQueue& queue, const AffineTransform& nodeToWorld, std::uint8_t opacity,
                          Color3B color) {
    if (particles_.empty() || opacity == 0)
        return;
    const Texture2D* texture = frame_ ? frame_->getTexture() : nullptr;
    Rect uv(0, 0, 1, 1);
    if (frame_) {
        const Rect& rect = frame_->getRect();
        const float w = static_cast<float>(texture->getPixelsWide());
        const float h = static_cast<float>(texture->getPixelsHigh());
        // Converts the frame's rectangle to texture fractions: a left edge at 64 in a texture 256
        // wide gives 0.25.
        uv = Rect(rect.getMinX() / w, rect.getMinY() / h, rect.size.width / w, rect.size.height / h);
    }
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    vertices.reserve(particles_.size() * 4);
    indices.reserve(particles_.size() * 6);
    for (const Particle& p : particles_) {
        const float half = p.size / 2;
        const float c = std::cos(-p.spin * kDegrees), s = std::sin(-p.spin * kDegrees);  // clockwise
        const Color4B tint{channel(p.color.r, color.r), channel(p.color.g, color.g),
                           channel(p.color.b, color.b), channel(p.color.a, opacity)};
        // Index of this particle's first vertex, taken before its four are added. The second
        // particle has base 4 and triangles 4, 5, 6 and 4, 6, 7.
        const auto base = static_cast<std::uint32_t>(vertices.size());
        const Vec2 corners[4] = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
        // World y points up while the picture's rows run down, so the lower corners take the
        // larger v.
        const Vec2 texCoords[4] = {{uv.getMinX(), uv.getMaxY()},
                                   {uv.getMaxX(), uv.getMaxY()},
                                   {uv.getMaxX(), uv.getMinY()},
                                   {uv.getMinX(), uv.getMinY()}};
        for (int i = 0; i < 4; ++i) {
            const Vec2 corner{corners[i].x * c - corners[i].y * s, corners[i].x * s + corners[i].y * c};
            vertices.push_back({p.position + corner, texCoords[i], tint});
        }
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    queue.addTriangles(vertices, indices, texture, config_.blend, false);
}

}  // namespace engine

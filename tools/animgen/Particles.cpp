// The particle effects: the lit bomb's fuse sparks ("bombfire_1", added at half scale at the
// fuse) and the rocket's energy trail ("evengn", behind the flying arrow; its particles stay
// where they were born, so the moving rocket leaves a swirl behind). Both emit for ever and
// end with their node. Their pictures are white, tinted by the particles' colours.
#include <cmath>

#include "tools/animgen/Paint.h"
#include "tools/animgen/Recipes.h"

namespace animgen {
namespace {

/// A spark: a hot point with a soft halo and a cross of light.
void drawSpark(cairo_t* cr, int size) {
    const double c = size / 2.0;
    radialGlow(cr, c, c, c, palette::kWhite, 0.9);
    twinkle(cr, c, c, c * 0.95, palette::kWhite);
}

/// A wisp of energy: a soft ring with a bright crescent, which reads as a swirl when it spins.
void drawWisp(cairo_t* cr, int size) {
    const double c = size / 2.0;
    radialGlow(cr, c, c, c, palette::kWhite, 0.5);
    cairo_arc(cr, c, c, c * 0.6, 0.2, 3.6);
    cairo_set_line_width(cr, size * 0.12);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setSource(cr, palette::kWhite, 0.95);
    cairo_stroke(cr);
}

engine::ParticleConfig bombFire() {
    engine::ParticleConfig fire;
    fire.maxParticles = 40;
    fire.duration = -1;
    fire.emissionRate = 35;
    fire.life = 0.35f;
    fire.lifeVar = 0.15f;
    fire.angle = 90;
    fire.angleVar = 55;
    fire.speed = 150;
    fire.speedVar = 60;
    fire.gravityX = 0;
    fire.gravityY = -320;
    fire.positionVarX = 3;
    fire.positionVarY = 3;
    fire.startSize = 18;
    fire.startSizeVar = 6;
    fire.endSize = 4;
    fire.endSizeVar = 2;
    fire.startSpin = 0;
    fire.startSpinVar = 180;
    fire.endSpin = 0;
    fire.endSpinVar = 180;
    fire.startColor = {1.0f, 0.85f, 0.3f, 0.9f};
    fire.startColorVar = {0.0f, 0.1f, 0.1f, 0.0f};
    fire.endColor = {1.0f, 0.3f, 0.05f, 0.0f};
    fire.endColorVar = {0.0f, 0.1f, 0.0f, 0.0f};
    fire.blend = engine::BlendMode::Additive;
    return fire;
}

engine::ParticleConfig energyTrail() {
    engine::ParticleConfig trail;
    trail.maxParticles = 90;
    trail.duration = -1;
    trail.emissionRate = 110;
    trail.life = 0.45f;
    trail.lifeVar = 0.15f;
    trail.angle = 0;
    trail.angleVar = 180;
    trail.speed = 28;
    trail.speedVar = 18;
    trail.gravityX = 0;
    trail.gravityY = 0;
    trail.positionVarX = 6;
    trail.positionVarY = 6;
    trail.startSize = 28;
    trail.startSizeVar = 8;
    trail.endSize = 8;
    trail.endSizeVar = 4;
    trail.startSpin = 0;
    trail.startSpinVar = 180;
    trail.endSpin = 360;
    trail.endSpinVar = 180;
    trail.startColor = {0.5f, 0.8f, 1.0f, 0.75f};
    trail.startColorVar = {0.15f, 0.1f, 0.0f, 0.05f};
    trail.endColor = {0.62f, 0.36f, 1.0f, 0.0f};
    trail.endColorVar = {0.1f, 0.1f, 0.0f, 0.0f};
    trail.blend = engine::BlendMode::Additive;
    return trail;
}

}  // namespace

std::vector<ParticleRecipe> particleRecipes() {
    return {{"bombfire_1", 32, drawSpark, bombFire}, {"evengn", 32, drawWisp, energyTrail}};
}

}  // namespace animgen

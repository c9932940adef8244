/*
 * Turns the XML text of a particle file into a checked set of emitter settings. Parsing starts
 * from a config holding the defaults, and a small attribute reader overwrites a field when its
 * attribute is present and valid. The reader collects the first problem instead of stopping, so a
 * single test at the end decides between returning the config and logging one line. Malformed
 * values refuse the whole file, while numbers that are merely too large or too small are clamped.
 */
#include "engine/particles/ParticleConfig.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr float kMaxValue = 1e6f;

/// Reads the attributes of one <emitter>, remembering the first one that is not valid.
class Attributes {
public:
    explicit Attributes(const tinyxml2::XMLElement& element) : element_(element) {}

    // Leaves `value` untouched when the attribute is missing, which is how the defaults survive.
    // The whole text must be a number, so "12px" fails, while an out-of-range one is clamped: -3
    // with a low of 0 becomes 0.
    void number(const char* name, float& value, float low = -kMaxValue, float high = kMaxValue) {
        const char* text = element_.Attribute(name);
        if (!text)
            return;
        char* end = nullptr;
        const float parsed = std::strtof(text, &end);
        // `end == text` catches text with no number in it. strtof also accepts "nan" and "inf" and
        // turns "1e99" into infinity, so the finite test must come before the clamp, which would
        // let NaN through.
        if (end == text || *end != '\0' || !std::isfinite(parsed)) {
            fail(name, "is not a number");
            return;
        }
        value = std::clamp(parsed, low, high);
    }

    // Reads four numbers separated by white space, such as "1 0.5 0 1", each strtof starting where
    // the last one stopped. A comma stops the next read and fails. `value` is written only once
    // all four are good.
    void color(const char* name, ParticleColor& value) {
        const char* text = element_.Attribute(name);
        if (!text)
            return;
        float channels[4];
        const char* cursor = text;
        for (float& channel : channels) {
            char* end = nullptr;
            channel = std::strtof(cursor, &end);
            if (end == cursor || !std::isfinite(channel)) {
                fail(name, "is not four numbers");
                return;
            }
            channel = std::clamp(channel, 0.0f, 1.0f);
            cursor = end;
        }
        // Trailing spaces are allowed; a fifth number or any other text is not.
        while (*cursor == ' ')
            ++cursor;
        if (*cursor != '\0') {
            fail(name, "is not four numbers");
            return;
        }
        value = {channels[0], channels[1], channels[2], channels[3]};
    }

    void fail(const char* name, const char* what) {
        if (problem_.empty())
            problem_ = std::string(name) + " " + what;
    }
    const std::string& problem() const { return problem_; }

private:
    // Held by reference, so the document that owns the element must outlive this reader.
    const tinyxml2::XMLElement& element_;
    std::string problem_;
};

}  // namespace

std::optional<ParticleConfig> ParticleConfig::parse(const std::string& file, const std::string& text) {
    tinyxml2::XMLDocument document;
    if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
        log("Particles: %s: not valid XML (%s)", file.c_str(), document.ErrorStr());
        return std::nullopt;
    }
    const tinyxml2::XMLElement* emitter = document.FirstChildElement("emitter");
    if (!emitter) {
        log("Particles: %s: no <emitter> element", file.c_str());
        return std::nullopt;
    }
    ParticleConfig config;
    Attributes read(*emitter);
    if (const char* texture = emitter->Attribute("texture"))
        config.texture = texture;
    // The reader handles only floats, so the count passes through one. It is clamped to 1 … 2000
    // before the cast, which then drops any fraction: 59.9 gives 59.
    float maxParticles = static_cast<float>(config.maxParticles);
    read.number("maxParticles", maxParticles, 1, kMaxParticlesLimit);
    config.maxParticles = static_cast<int>(maxParticles);
    read.number("duration", config.duration);
    // Every negative duration becomes -1, so configs that emit for ever compare equal.
    if (config.duration < 0)
        config.duration = -1;
    read.number("emissionRate", config.emissionRate, 0);
    read.number("life", config.life, 0);
    read.number("lifeVar", config.lifeVar, 0);
    read.number("angle", config.angle);
    read.number("angleVar", config.angleVar);
    read.number("speed", config.speed);
    read.number("speedVar", config.speedVar);
    read.number("gravityX", config.gravityX);
    read.number("gravityY", config.gravityY);
    read.number("positionVarX", config.positionVarX);
    read.number("positionVarY", config.positionVarY);
    read.number("startSize", config.startSize, 0);
    read.number("startSizeVar", config.startSizeVar, 0);
    read.number("endSize", config.endSize, 0);
    read.number("endSizeVar", config.endSizeVar, 0);
    read.number("startSpin", config.startSpin);
    read.number("startSpinVar", config.startSpinVar);
    read.number("endSpin", config.endSpin);
    read.number("endSpinVar", config.endSpinVar);
    read.color("startColor", config.startColor);
    read.color("startColorVar", config.startColorVar);
    read.color("endColor", config.endColor);
    read.color("endColorVar", config.endColorVar);
    if (const char* blend = emitter->Attribute("blend")) {
        if (std::strcmp(blend, "additive") == 0) {
            config.blend = BlendMode::Additive;
        } else if (std::strcmp(blend, "normal") == 0) {
            config.blend = BlendMode::Normal;
        } else {
            read.fail("blend", "is neither normal nor additive");
        }
    }
    // Tested only after every attribute has been read, including `blend`, so one bad value
    // discards the whole config.
    if (!read.problem().empty()) {
        log("Particles: %s: %s", file.c_str(), read.problem().c_str());
        return std::nullopt;
    }
    return config;
}

}  // namespace engine

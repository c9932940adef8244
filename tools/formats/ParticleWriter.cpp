/*
 * Turns one particle configuration into a single emitter element whose settings are all
 * attributes. Each is written whatever its value, so the text does not lean on a reader's
 * defaults. The float settings go through numberText, which keeps them exact and turns NaN or
 * infinity into 0.
 */
#include "tools/formats/ParticleWriter.h"

#include <tinyxml2.h>

#include "tools/formats/NumberText.h"

namespace formats {
namespace {

// Packs a colour into one attribute as r, g, b, a with single spaces between: 1, 0.5, 0, 1 becomes
// "1 0.5 0 1".
std::string colorText(const engine::ParticleColor& color) {
    return numberText(color.r) + " " + numberText(color.g) + " " + numberText(color.b) + " " +
           numberText(color.a);
}

}  // namespace

std::string writeParticles(const engine::ParticleConfig& emitter) {
    tinyxml2::XMLPrinter printer;
    // The temporary string lives until the call returns, which is long enough because the printer
    // copies the text into its own buffer.
    auto number = [&](const char* name, float value) {
        printer.PushAttribute(name, numberText(value).c_str());
    };
    printer.OpenElement("emitter");
    printer.PushAttribute("texture", emitter.texture.c_str());
    printer.PushAttribute("maxParticles", emitter.maxParticles);
    number("duration", emitter.duration);
    number("emissionRate", emitter.emissionRate);
    number("life", emitter.life);
    number("lifeVar", emitter.lifeVar);
    number("angle", emitter.angle);
    number("angleVar", emitter.angleVar);
    number("speed", emitter.speed);
    number("speedVar", emitter.speedVar);
    number("gravityX", emitter.gravityX);
    number("gravityY", emitter.gravityY);
    number("positionVarX", emitter.positionVarX);
    number("positionVarY", emitter.positionVarY);
    number("startSize", emitter.startSize);
    number("startSizeVar", emitter.startSizeVar);
    number("endSize", emitter.endSize);
    number("endSizeVar", emitter.endSizeVar);
    number("startSpin", emitter.startSpin);
    number("startSpinVar", emitter.startSpinVar);
    number("endSpin", emitter.endSpin);
    number("endSpinVar", emitter.endSpinVar);
    printer.PushAttribute("startColor", colorText(emitter.startColor).c_str());
    printer.PushAttribute("startColorVar", colorText(emitter.startColorVar).c_str());
    printer.PushAttribute("endColor", colorText(emitter.endColor).c_str());
    printer.PushAttribute("endColorVar", colorText(emitter.endColorVar).c_str());
    // Any mode other than Additive is written as normal, so a further blend mode would need its
    // own name here.
    printer.PushAttribute("blend", emitter.blend == engine::BlendMode::Additive ? "additive" : "normal");
    printer.CloseElement();
    // The size includes the closing null, so one is taken off.
    return std::string(printer.CStr(), static_cast<std::size_t>(printer.CStrSize() - 1));
}

}  // namespace formats

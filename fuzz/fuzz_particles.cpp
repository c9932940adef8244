// Particle files from hostile XML: parsing, emitting and drawing never crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/AutoreleasePool.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/RenderQueue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::setLogSink([](const std::string&) {});
    engine::ParticleSystem* system = engine::ParticleSystem::createWithData(
        "fuzz.plist", std::string(reinterpret_cast<const char*>(data), size));
    // A null system means nothing to play, and only the pool is cleared.
    if (system) {
        engine::RenderQueue queue;
        // Six updates of 0.1 advance 0.6 in all; drawing after each one covers the states in
        // between, and one queue collects the six draws.
        for (int frame = 0; frame < 6; ++frame) {
            system->update(0.1f);
            system->draw(queue, engine::AffineTransform::identity(), 255, engine::Color3B::white());
        }
    }
    engine::AutoreleasePool::getInstance().clear();
    return 0;
}

// Skeletal animations from hostile JSON: parsing, building and playing never crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Log.h"

// Parses the input once to learn the armature's name, then registers the same bytes with the
// manager and plays what create builds under that name.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::setLogSink([](const std::string&) {});
    auto parsed = engine::ArmatureData::parse("fuzz.ExportJson",
                                              std::string(reinterpret_cast<const char*>(data), size));
    if (parsed && !parsed->name.empty()) {
        auto* manager = engine::ArmatureDataManager::getInstance();
        manager->addArmatureData("fuzz.ExportJson", std::string(reinterpret_cast<const char*>(data), size));
        if (engine::Armature* armature = engine::Armature::create(parsed->name)) {
            engine::ArmatureAnimation* animation = armature->getAnimation();
            // At most four movements play, each for eight updates of 0.25, 2.0 in all, which
            // bounds the work per input.
            for (int i = 0; i < animation->getMovementCount() && i < 4; ++i) {
                animation->playWithIndex(i);
                for (int frame = 0; frame < 8; ++frame)
                    animation->update(0.25f);
            }
        }
        // The manager outlives this call, so data left in it would reach the next input.
        manager->removeAll();
    }
    engine::AutoreleasePool::getInstance().clear();
    return 0;
}
